#pragma once

#include "Campaign.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"

#include <functional>
#include <memory>

// The twelve windows live for the whole run; every window reaches the others through
// these references.
extern TForm1 *Form1;
extern TForm2 *Form2;
extern TForm3 *Form3;
extern TForm4 *Form4;
extern TForm5 *Form5;
extern TForm6 *Form6;
extern TForm7 *Form7;
extern TForm8 *Form8;
extern TForm9 *Form9;
extern TForm10 *Form10;
extern TForm11 *Form11;
extern TForm12 *Form12;

// Makes the campaign, then creates the windows over it once, in order, and owns them; the
// references are cleared again on destruction.
class GameWindows
{
public:
    // `townMade` runs once the town exists and before the other windows are made: the program
    // puts the town on the screen there, so that its first picture waits for none of them.
    explicit GameWindows(const std::function<void()> &townMade = {});
    ~GameWindows();
    GameWindows(const GameWindows &) = delete;
    GameWindows &operator=(const GameWindows &) = delete;

    [[nodiscard]] Campaign &campaign() { return m_campaign; }

private:
    Campaign m_campaign; // first: every window holds on to it
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm6> m_form6;
    std::unique_ptr<TForm7> m_form7;
    std::unique_ptr<TForm8> m_form8;
    std::unique_ptr<TForm9> m_form9;
    std::unique_ptr<TForm10> m_form10;
    std::unique_ptr<TForm11> m_form11;
    std::unique_ptr<TForm12> m_form12;
};
