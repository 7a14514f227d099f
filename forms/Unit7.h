#pragma once

#include "FormBase.h"
#include "MessagePanel.h"
#include "Roles.h"

class Campaign;
class QLabel;
class TClickLabel;
class TItemComboBox;

// The shop: healing, resurrection, and potions bought, sold and described. The inventory
// it shows is the campaign's.
class TForm7 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm7(Campaign &campaign);

    // Handlers
    void Image1Click(int tag);  // shared by the seven pictures; the tag is the slot
    void Label11Click(int tag); // heal: shared by the small crosses and their costs
    void StaticText1Click();    // "+Herätä henkiin": offers the fallen
    void Label26Click(int tag); // a large cross: brings that fallen fighter back
    void FinishResurrection();
    void StaticText2Click(); // "Osta"
    void ComboBox1Change();
    void Label33Click(); // "Myy"
    void TavaratChange();
    void Label35Click(); // "Tutki"

    // The hirelings who may be brought back, as of this showing and the resurrections since.
    SlotArray<bool> Fallen{};

    SlotArray<TClickLabel *> Image{};
    SlotArray<QLabel *> NameLabel{};             // Label1 .. Label7
    SlotArray<TClickLabel *> HealCross{};        // Label11, Label13 .. Label23
    SlotArray<TClickLabel *> CostLabel{};        // Label12, Label14 .. Label24
    SlotArray<TClickLabel *> ResurrectionCross{}; // Label26 .. Label31; none for the hero
    QLabel *Label8 = nullptr;                     // "Rahaa:"
    QLabel *Label9 = nullptr;                     // the money
    TClickLabel *StaticText1 = nullptr;           // "+Herätä henkiin"
    TClickLabel *Label33 = nullptr;               // "Myy"
    TItemComboBox *Tavarat = nullptr;             // the inventory
    QLabel *Label34 = nullptr;                    // sale price
    TClickLabel *Label35 = nullptr;               // "Tutki"
    TClickLabel *StaticText2 = nullptr;           // "Osta"
    TItemComboBox *ComboBox1 = nullptr;           // the potions on offer
    QLabel *Label32 = nullptr;                    // buy price
    TMessagePanel *Panel1 = nullptr;
    TMessageLine *Label10 = nullptr;
    TMessageLine *Label25 = nullptr;

protected:
    void CreateForFirstShowing() override;
    void FormActivate() override;

private:
    void CreateSlotControls();
    void CreateResurrectionCrosses();
    void CreateTradeRows();
    void ShowState();
    // What a screen reader says of the slot's picture and crosses.
    void DescribeSlot(int slot);
    void ShowInventory();
    [[nodiscard]] QString ChosenEntry() const;
    void HideResurrectionCrosses();

    Campaign &m_campaign;
};
