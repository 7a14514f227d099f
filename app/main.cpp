#include "Forms.h"
#include "Look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Rilmavos"_s);

    // The standard dialog buttons speak Finnish like the rest of the game.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Finnish), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    Look::InstallApplicationLook();

    // The town is on the screen before the windows that wait unseen are made.
    const GameWindows windows([] {
        if (!Form1->TerminateRequested())
            Form1->ShowFirstPicture();
    });
    if (Form1->TerminateRequested())
        return 1;
    Form1->ShowAtStart();
    return QApplication::exec();
}
