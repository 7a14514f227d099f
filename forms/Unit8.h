#pragma once

#include "FormBase.h"
#include "Roles.h"

class Campaign;
class QLabel;
class TClickLabel;
class TItemComboBox;
enum class ShownSlotChoice;

// The skills: one fighter at a time, with his stats and known attacks and spells, and the
// one place where he takes a level-up.
class TForm8 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm8(Campaign &campaign);

    // Finds the slot whose level-up can be taken now, and hides the spell boxes.
    void UpdateLevelUpState(ShownSlotChoice choice);

    // Handlers
    void Label1Click(int tag); // the slot selectors "1" .. "7": show that slot
    void Label30Click();       // "Hyväksy lvl up"
    void Label25Click();       // "Näytä Tiedot"

    int ShownSlot = 0;   // kept between showings
    int LevelUpSlot = 0; // 0: none

    SlotArray<TClickLabel *> Label{}; // Label1 .. Label7, the slot selectors
    QLabel *Label31 = nullptr;        // the red ">" at the shown slot's selector
    QLabel *Image1 = nullptr;
    QLabel *Label8 = nullptr;  // "Nimi: "
    QLabel *Label9 = nullptr;  // "Tyyppi: "
    QLabel *Label10 = nullptr; // "Voima: "
    QLabel *Label11 = nullptr; // "Ampuminen: ", greyed except for an archer
    QLabel *Label12 = nullptr; // "Suojaus: "
    QLabel *Label13 = nullptr; // "Kokemus: "
    QLabel *Label14 = nullptr; // "Level: "
    QLabel *Label16 = nullptr; // name
    QLabel *Label17 = nullptr; // type
    QLabel *Label18 = nullptr; // strength
    QLabel *Label19 = nullptr; // shooting
    QLabel *Label20 = nullptr; // defence
    QLabel *Label21 = nullptr; // experience
    QLabel *Label22 = nullptr; // level
    QLabel *Label24 = nullptr; // the HP line
    QLabel *Label15 = nullptr; // the HP strip's black ground
    QLabel *Label23 = nullptr; // its red part
    // The level-up preview, in red.
    QLabel *Label26 = nullptr; // strength "+1"
    QLabel *Label27 = nullptr; // shooting "+1"
    QLabel *Label32 = nullptr; // defence "+1"
    QLabel *Label28 = nullptr; // level "+1"
    QLabel *Label29 = nullptr; // the HP gain
    TClickLabel *Label30 = nullptr; // "Hyväksy lvl up"
    TClickLabel *Label25 = nullptr; // "Näytä Tiedot"
    SlotArray<TItemComboBox *> Hyokkaykset{}; // Hyokkaykset1 .. Hyokkaykset7
    SlotArray<TItemComboBox *> Taiat{};       // Taiat4, Taiat6 and Taiat7 only

protected:
    void CreateForFirstShowing() override;
    void FormActivate() override;
    void FormKeyPress(QChar key) override;

private:
    void CreateSelectors();
    void CreateStatLines();
    void CreateHpLine();
    void CreatePreview();
    void CreateListBoxes();
    void ShowFighter(int slot);
    void ShowLists(int slot);
    void ShowPreview(int slot);

    Campaign &m_campaign;
};
