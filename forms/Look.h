#pragma once

#include "ControlLook.h"
#include "WindowHints.h"

#include <QColor>
#include <QPushButton>
#include <QSize>
#include <QString>

#include <vector>

struct GameState;
class QWidget;
class QKeyEvent;
class QRect;
class TClickLabel;
class TItemComboBox;

// The shared look of the game's windows.
namespace Look {

inline const QColor Green = ControlLook::Green;
inline const QColor Yellow{255, 255, 0};
inline const QColor Blue{0, 0, 255};
// Crosses, level-up previews and the enemies' bars.
inline const QColor Red{255, 0, 0};
inline constexpr int FontPixels = 19;
inline constexpr int PictureSize = ControlLook::PictureSize;

using TitleButtons = ::TitleButtons;

// Sets the game's text in "Lucida Calligraphy", or where that is missing in the free
// calligraphic font the package depends on, and gives every window the game's icon.
void InstallApplicationLook();

void SetUpWindow(QWidget &window, const QString &caption, QSize clientSize,
                 TitleButtons buttons = TitleButtons::SystemMenuAndMinimise);
void CentreOnScreen(QWidget &window);
// Enter presses a button only while it has the focus (see ClickFocusedButton) or when the
// window names it its default: Qt would otherwise make the first button of a dialog the default.
QPushButton *MakeButton(const QString &caption, const QRect &geometry, QWidget *parent);
// A button of the window that runs the window's handler when clicked.
template <class Form>
QPushButton *MakeButton(const QString &caption, const QRect &geometry, Form *form, void (Form::*handler)())
{
    QPushButton *button = MakeButton(caption, geometry, static_cast<QWidget *>(form));
    QObject::connect(button, &QPushButton::clicked, form, handler);
    return button;
}
// The service windows' commands are texts that react to a click, reached with Tab and pressed
// with Enter or Space as well; the main command of a window is a static text, bold italic.
enum class CommandLook { Label, StaticText };
TClickLabel *MakeCommand(const QString &caption, const QRect &geometry, QWidget *parent, int tag = 0,
                         CommandLook look = CommandLook::Label);
[[nodiscard]] bool IsEnterKey(const QKeyEvent &event);
// Enter on a focused button presses it, as players expect; false when no button has the focus.
bool ClickFocusedButton(const QWidget &window);
// Tab and Shift+Tab go through the window's controls in this order, the order they are read
// in, from the window itself: the list names every control of the window that takes the focus.
void SetTabOrder(const std::vector<QWidget *> &controls);
// Told to screen readers only when it changed: a redraw that changes nothing tells them nothing.
void SetAccessibleName(QWidget &widget, const QString &name);
// What a screen reader says of a fighter's picture in town: his name and his hit points.
[[nodiscard]] QString FighterPictureName(const GameState &state, int slot);
// The box shows the game's names in the player's language, and what the player picks or types
// reaches the rules as the game keeps it.
void ShowGameNames(TItemComboBox &box);
void SetTextColour(QWidget &widget, const QColor &colour);
void SetPixelSize(QWidget &widget, int pixels);
void SetBackground(QWidget &widget, const QColor &colour);

} // namespace Look
