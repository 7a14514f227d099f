/*
 * Creates the game's windows in a fixed order and publishes each through a global pointer. The
 * unique_ptr members own the windows; the globals only refer to them. Destruction runs in the
 * reverse order and clears the globals that still point to this set.
 */
#include "Forms.h"

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm6 *Form6 = nullptr;
TForm7 *Form7 = nullptr;
TForm8 *Form8 = nullptr;
TForm9 *Form9 = nullptr;
TForm10 *Form10 = nullptr;
TForm11 *Form11 = nullptr;
TForm12 *Form12 = nullptr;

namespace {

template <class Form, class... Arguments>
void Create(std::unique_ptr<Form> &owner, Form *&reference, Arguments &...arguments)
{
    owner = std::make_unique<Form>(arguments...);
    // Set only after the constructor has returned: a window under construction can reach those
    // made before it, but not itself, through the globals.
    reference = owner.get();
}

template <class Form>
void Destroy(std::unique_ptr<Form> &owner, Form *&reference)
{
    // A newer set of windows may have taken the reference already: leave that one alone.
    if (reference == owner.get())
        reference = nullptr;
    // Deleted after its global is cleared, so code run by the destructor does not find the dying
    // window there.
    owner.reset();
}

} // namespace

GameWindows::GameWindows(const std::function<void()> &townMade)
{
    Create(m_form1, Form1, m_campaign);
    if (townMade)
        townMade();
    Create(m_form2, Form2, m_campaign);
    Create(m_form3, Form3, m_campaign);
    Create(m_form4, Form4, m_campaign);
    Create(m_form5, Form5, m_campaign);
    Create(m_form6, Form6, m_campaign);
    Create(m_form7, Form7, m_campaign);
    Create(m_form8, Form8, m_campaign);
    Create(m_form9, Form9);
    Create(m_form10, Form10, m_campaign);
    Create(m_form11, Form11, m_campaign);
    Create(m_form12, Form12, m_campaign);
}

// The campaign outlives the windows, since members are destroyed only after this body has run.
GameWindows::~GameWindows()
{
    // Later windows may refer to earlier ones while they go.
    Destroy(m_form12, Form12);
    Destroy(m_form11, Form11);
    Destroy(m_form10, Form10);
    Destroy(m_form9, Form9);
    Destroy(m_form8, Form8);
    Destroy(m_form7, Form7);
    Destroy(m_form6, Form6);
    Destroy(m_form5, Form5);
    Destroy(m_form4, Form4);
    Destroy(m_form3, Form3);
    Destroy(m_form2, Form2);
    Destroy(m_form1, Form1);
}
