// The smallest Qt Widgets program with a window of the town's size: what any Qt game pays
// before its first window is on the screen, the yardstick for the game's own start-up.
#include <QApplication>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(u"Bare window"_s);
    window.resize(752, 453);
    window.show();
    return QApplication::exec();
}
