// The smallest Qt Widgets program with a window of the town's size and one line of text in
// the game's font: what any Qt game with text pays before its first window is on the screen
// (fontconfig, the font database, FreeType), the yardstick for the game's own start-up.
// Started with "empty" it shows no text, the floor of a Qt window at all.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// The face the game's "Lucida Calligraphy" resolves to, at the game's size.
QFont GameFont()
{
    QFont font(u"Z003"_s);
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(u"Bare window"_s);
    window.resize(752, 453);
    if (!empty) {
        auto *line = new QLabel(u"Tervetuloa Rilmavosiin!"_s, &window);
        line->setFont(GameFont());
        line->move(16, 16);
    }
    window.show();
    return QApplication::exec();
}
