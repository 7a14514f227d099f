#pragma once

#include "FormBase.h"
#include "MessagePanel.h"
#include "Roles.h"

class Campaign;
class QLabel;
class TClickLabel;

// Dismissal: a hired fighter leaves the party, for nothing and without asking.
class TForm6 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm6(Campaign &campaign);

    // Handlers
    void Image1Click(int tag); // shared by the six pictures; the tag is the slot
    void StaticText1Click();   // "Erota"

    int DismissChoice = 0; // the slot of the picture clicked last; 0: none

    // Image1 .. Image6 and their names Label1 .. Label6, by slot; the hero's place stays empty.
    SlotArray<TClickLabel *> Image{};
    SlotArray<QLabel *> NameLabel{};
    TClickLabel *StaticText1 = nullptr;
    TMessagePanel *Panel1 = nullptr;
    TMessageLine *Label8 = nullptr;

protected:
    void FormActivate() override;
    void FormKeyPress(QChar key) override;

private:
    void CreatePictures();
    void ShowParty();

    Campaign &m_campaign;
};
