#pragma once

#include "Battle.h"
#include "FightForm.h"

#include <array>

class Campaign;
class QFrame;
class QLabel;
class THPline;
class TClickLabel;
class TItemComboBox;
class TMessagePanel;

// The battle window shows the battle and passes the player's clicks to it.
class TForm4 : public TFightForm
{
    Q_OBJECT

public:
    explicit TForm4(Campaign &campaign);

    // The quest board's way into a battle: the quest's group in place, then the window.
    void ShowQuest(Quest quest);
    [[nodiscard]] const Battle &Engine() const { return m_battle; }
    void ShowFight() override;

    std::array<THPline *, FighterNumbers + 1> HPline{};      // HPline1 .. HPline14
    std::array<TClickLabel *, FighterNumbers + 1> Image{};   // Image1 .. Image14
    TClickLabel *MiekkaKuva = nullptr;
    TClickLabel *KilpiKuva = nullptr;
    QFrame *Bevel1 = nullptr;
    TClickLabel *TavaraKuva = nullptr;
    TClickLabel *TaikaKuva = nullptr;
    QFrame *MiekkaRing = nullptr; // the sword and the flask wait for the player's choice
    QFrame *TaikaRing = nullptr;
    // Beside each party bar: the life the enemies' last phase took from him.
    std::array<QLabel *, SlotCount + 1> LostHpMark{};
    TItemComboBox *ComboBox1 = nullptr; // items
    TItemComboBox *ComboBox3 = nullptr; // attacks
    TItemComboBox *ComboBox2 = nullptr; // spells
    // Must stay declared before Label29 and Label30, which are initialised from its lines: members
    // are initialised in the order of declaration.
    TMessagePanel *Panel1 = nullptr;
    QLabel *Label29 = nullptr;
    QLabel *Label30 = nullptr;

protected:
    void CreateForFirstShowing() override;
    void FormActivate() override;
    [[nodiscard]] bool FormCloseQuery() override;

private:
    friend struct BattleWindowTestAccess; // ends a battle that a test has seen enough of

    void CreateRows();
    [[nodiscard]] QLabel *MakeLostHpMark(int slot);
    void CreateActions();
    void CreateChoiceBoxes();
    TClickLabel *MakeIcon(int y, const QString &hint, ActionIcon icon, void (Battle::*click)());
    void ShowEnemyPictures();
    void ShowBars();
    void ShowLostHp();
    void ShowTurn();

    Battle m_battle;
};
