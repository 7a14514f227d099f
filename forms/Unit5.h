#pragma once

#include "FormBase.h"
#include "Hiring.h"
#include "MessagePanel.h"

#include <optional>

class Campaign;
class QLabel;
class TClickLabel;

// Hiring: a fresh fighter for a free place, for money.
class TForm5 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm5(Campaign &campaign);

    void RefreshHireWindow();

    // Handlers
    void Label2Click(int tag); // shared by the eight options; the tag is the option's row
    void StaticText1Click();   // "Palkkaa"

    // The option clicked last; none at each showing, so a fighter placed meanwhile (by a
    // load, say) is never hired over.
    std::optional<HireOption> HireChoice;

    QLabel *Label1 = nullptr; // "Palkattavat:"
    // Label2, Label3, Label4, Label5, Label6, Label8, Label9, Label11
    EnumTable<HireOption, TClickLabel *> OptionLabel{};
    QLabel *Label7 = nullptr;  // "tai", slot 6
    QLabel *Label10 = nullptr; // "tai", slot 7
    SlotArray<QLabel *> PriceLabel{}; // Label12 .. Label17, by slot
    QLabel *Image1 = nullptr;         // the chosen option's picture
    QLabel *Label19 = nullptr;        // "Rahaa:"
    QLabel *Label20 = nullptr;        // the money
    TClickLabel *StaticText1 = nullptr;
    TMessagePanel *Panel1 = nullptr;
    TMessageLine *Label18 = nullptr; // the option's fighter
    TMessageLine *Label21 = nullptr; // its defence and price

protected:
    void FormActivate() override;
    void FormKeyPress(QChar key) override;

private:
    void CreateOptionRows();

    Campaign &m_campaign;
};
