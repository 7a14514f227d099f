#pragma once

#include "ActionIcons.h"
#include "Fight.h"
#include "FormBase.h"

#include <functional>

class Campaign;
class QFrame;
class THPline;
class TClickLabel;
class TItemComboBox;

// The fighters' columns stand 104 pixels apart in both rows; each window puts the first
// where it likes.
inline constexpr int ColumnStep = 104;
inline constexpr int BattleFirstColumn = 8;

[[nodiscard]] constexpr int ColumnLeft(int column, int firstColumnLeft = BattleFirstColumn)
{
    return firstColumnLeft + ColumnStep * (column - 1);
}

// A window that shows a fight and passes the players' clicks to it: the fight is drawn after
// every click and under every message box, the fight's end closes the window, and the town's
// track comes back however the window closes.
class TFightForm : public TModalForm, protected FightOutput
{
    Q_OBJECT

public:
    TFightForm(Campaign &campaign, const QString &caption, QSize clientSize,
               Look::TitleButtons buttons = Look::TitleButtons::SystemMenuAndMinimise);

    // Draws the fight as it stands.
    virtual void ShowFight() = 0;

protected:
    void FormClose() override;

    // Runs a click through the fight, then shows what it did.
    template <class Click>
    void Forward(Click &&click)
    {
        click();
        ShowFight();
    }
    TClickLabel *MakeIcon(QWidget *parent, QPoint place, const QString &hint, ActionIcon icon,
                          std::function<void()> click);
    // The line under an icon that says its mode is on: the bottom of a 32 × 10 box.
    [[nodiscard]] static QFrame *MakeUnderline(QWidget *parent, QPoint boxPlace);
    // A yellow ring round an icon's edge, which moves and hides with it: the fight waits for
    // the player to choose this or another. Clicks go through to the icon.
    [[nodiscard]] static QFrame *MakeChoiceRing(QWidget *icon);
    // A box the player may type in; what he types or picks goes to the fight's input at once.
    // Without a height the style's own is taken; an empty hint shows none.
    TItemComboBox *MakeChoiceBox(QPoint place, const QString &hint, std::function<void(const QString &)> changed,
                                 int height = 0);
    // A box, a bar and its picture as the fight has them: both fights draw them alike.
    static void ShowChoiceBox(TItemComboBox &combo, const ChoiceBox &box);
    static void ShowBar(THPline &line, const BarState &bar, bool shown);
    // A fighter's picture: shown or not, and telling who he is when hovered.
    static void ShowFighterPicture(TClickLabel &picture, bool shown, const QString &summary);

    // The fight's message boxes, shown over it, and its end.
    void ShowMessage(const QString &text) override;
    void RequestClose() override;

    Campaign &m_campaign;
};
