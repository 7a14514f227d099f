#pragma once

#include "Battle.h"
#include "FormBase.h"

#include <array>

class Campaign;
class QFrame;
class QLabel;
class THPline;
class TClickLabel;
class TItemComboBox;
class TMessagePanel;

// The battle window shows the battle and passes the player's clicks to it.
class TForm4 : public TModalForm, private FightOutput
{
    Q_OBJECT

public:
    explicit TForm4(Campaign &campaign);

    [[nodiscard]] Battle &Engine() { return m_battle; }
    // Draws the battle as it stands.
    void ShowBattle();

    std::array<THPline *, FighterNumbers + 1> HPline{};      // HPline1 .. HPline14
    std::array<TClickLabel *, FighterNumbers + 1> Image{};   // Image1 .. Image14
    TClickLabel *MiekkaKuva = nullptr;
    TClickLabel *KilpiKuva = nullptr;
    QFrame *Bevel1 = nullptr;
    TClickLabel *TavaraKuva = nullptr;
    TClickLabel *TaikaKuva = nullptr;
    TItemComboBox *ComboBox1 = nullptr; // items
    TItemComboBox *ComboBox3 = nullptr; // attacks
    TItemComboBox *ComboBox2 = nullptr; // spells
    TMessagePanel *Panel1 = nullptr;
    QLabel *Label29 = nullptr;
    QLabel *Label30 = nullptr;

protected:
    void CreateForFirstShowing() override;
    void FormActivate() override;
    [[nodiscard]] bool FormCloseQuery() override;
    void FormClose() override;

private:
    void ShowMessage(const QString &text) override;
    void RequestClose() override;

    void CreateRows();
    void CreateActions();
    void CreateChoiceBoxes();
    TClickLabel *MakeIcon(int y, const QString &hint, const QImage &icon, void (Battle::*click)());
    // Runs a click through the battle, then shows what it did.
    template <class Click>
    void Forward(Click &&click);
    void ShowEnemyPictures();
    void ShowBars();
    void ShowTurn();

    Campaign &m_campaign;
    Battle m_battle;
};
