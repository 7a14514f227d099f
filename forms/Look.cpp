#include "Look.h"

#include "ClickLabel.h"
#include "FocusMark.h"
#include "GameState.h"
#include "ItemComboBox.h"
#include "Names.h"
#include "WindowHints.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Look {

namespace {

const QString GameFamily = u"Lucida Calligraphy"_s;
// A free calligraphic face close to the original look (fonts-urw-base35 on Debian), found by
// its family wherever fontconfig lists it.
const QString FreeFamily = u"Z003"_s;

// The family the windows ask for; the application's look settles it once.
QString &GameFace()
{
    static QString face = GameFamily;
    return face;
}

QFont GameFont(int pixels)
{
    QFont font(GameFace());
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Writes the window's hints when it is about to be mapped, after Qt has written its own.
class TitleButtonsKeeper : public QObject
{
public:
    TitleButtonsKeeper(QWidget &window, TitleButtons buttons) : QObject(&window), m_buttons(buttons) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            WriteTitleButtonHints(static_cast<QWidget &>(*watched).winId(), m_buttons);
        return false;
    }

private:
    TitleButtons m_buttons;
};

// Whether the font list holds a family, alone or as a family several foundries install
// ("Z003 [urw]" and "Z003 [UKWN]"). Looked up in the list rather than asked with hasFamily,
// which first resolves the name through fontconfig's aliases at the cost of a line of text.
bool Listed(const QStringList &families, const QString &family)
{
    return std::ranges::any_of(families, [&family](const QString &listed) {
        return listed.startsWith(family) && (listed.size() == family.size() || listed.sliced(family.size()).startsWith(u" ["));
    });
}

} // namespace

void InstallApplicationLook()
{
    const QStringList families = QFontDatabase::families();
    // The original face where it is installed, else the free one, named directly rather than
    // through a substitution: a family that is missing sends the first text in it through a
    // search of every installed font for a fallback before any substitute is tried.
    if (!Listed(families, GameFamily))
        GameFace() = FreeFamily;
    // The game's font is the application's, so that no widget first lays its text out in
    // another (a line edit does so in its constructor) and start-up loads one font, not two.
    // Qt's own message boxes, file dialogs, menus and tooltips keep the desktop's font.
    const QFont desktop = QApplication::font();
    QApplication::setFont(GameFont(FontPixels));
    for (const char *qtOwn : {"QMessageBox", "QFileDialog", "QMenu"})
        QApplication::setFont(desktop, qtOwn);
    QToolTip::setFont(desktop);
    // Named, not guessed: guessing loads every image plug-in and libjpeg before the first window.
    QImageReader icon(u":/icons/rilmavos.png"_s, "png");
    icon.setAutoDetectImageFormat(false);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
}

void SetUpWindow(QWidget &window, const QString &caption, QSize clientSize, TitleButtons buttons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (buttons != TitleButtons::None)
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons == TitleButtons::SystemMenuAndMinimise)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
    window.installEventFilter(new TitleButtonsKeeper(window, buttons));
    window.setWindowTitle(caption);
    window.setFixedSize(clientSize);
    window.setFont(GameFont(FontPixels));
    // Only the window itself: edits keep their own light background unless made green.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Green);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    new TFocusMark(window);
}

void CentreOnScreen(QWidget &window)
{
    // The client area, not the frame: a window manager's frame is known only once a window
    // has been shown, so frame positions put windows of one size at different heights.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(QRect(screen->geometry().center() - window.rect().center(), window.size()));
}

QPushButton *MakeButton(const QString &caption, const QRect &geometry, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

TClickLabel *MakeCommand(const QString &caption, const QRect &geometry, QWidget *parent, int tag, CommandLook look)
{
    auto *command = new TClickLabel(caption, parent, tag);
    command->setGeometry(geometry);
    command->setCursor(Qt::PointingHandCursor);
    command->TakeKeyboardFocus();
    if (look == CommandLook::StaticText) {
        QFont font = command->font();
        font.setItalic(true);
        command->setFont(font);
    }
    return command;
}

bool IsEnterKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool ClickFocusedButton(const QWidget &window)
{
    auto *focused = qobject_cast<QPushButton *>(window.focusWidget());
    if (!focused)
        return false;
    if (focused->isEnabled())
        focused->click();
    return true;
}

void SetTabOrder(const std::vector<QWidget *> &controls)
{
    if (controls.empty())
        return;
    // Qt's ring of focus runs through the window itself, and Tab from the window goes to the
    // first control after it. Qt moves a control only after one that takes the focus, so the
    // window's first child, its focus mark, stands in for the window while the order is laid.
    auto *mark = controls.front()->window()->findChild<TFocusMark *>(QString(), Qt::FindDirectChildrenOnly);
    mark->setFocusPolicy(Qt::TabFocus);
    QWidget *before = mark;
    for (QWidget *control : controls) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
    mark->setFocusPolicy(Qt::NoFocus);
}

void SetAccessibleName(QWidget &widget, const QString &name)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

QString FighterPictureName(const GameState &state, int slot)
{
    const TGameCharacter &hero = state.Heroes.at(slot);
    return QCoreApplication::translate("Look", "%1, %2/%3")
        .arg(state.NameEdits.at(slot), QString::number(hero.Henki), QString::number(hero.MaxHenki));
}

void ShowGameNames(TItemComboBox &box)
{
    box.SetEntryNames({&ShownName, &KeptName});
}

void SetTextColour(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

void SetPixelSize(QWidget &widget, int pixels)
{
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

void SetBackground(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace Look
