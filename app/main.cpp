#include "CommandLine.h"
#include "Forms.h"
#include "Look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The standard dialog buttons and the command line's own texts speak Finnish like the rest
// of the game.
void InstallQtTranslation(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::Finnish), u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(u"Rilmavos"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(RILMAVOS_VERSION));
    QTranslator qtTranslator;
    // A start without arguments, the usual one, leaves the parser's code unread.
    if (argc > 1 && AsksForInformation(argc, argv)) {
        const QCoreApplication application(argc, argv);
        InstallQtTranslation(qtTranslator);
        (void)ReadCommandLine(application);
    }

    QApplication application(argc, argv);
    // The windows belong to the desktop entry: docks and task bars show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RILMAVOS_APP_ID));
    InstallQtTranslation(qtTranslator);
    // The application has taken its own options out of argc and argv.
    const QString saveFile = argc > 1 ? ReadCommandLine(application) : QString();
    Look::InstallApplicationLook();

    // The town is on the screen before the windows that wait unseen are made.
    GameWindows windows([] {
        if (!Form1->TerminateRequested())
            Form1->ShowFirstPicture();
    });
    if (Form1->TerminateRequested())
        return 1;
    Form1->ShowAtStart();
    if (!saveFile.isEmpty())
        UseSaveFileForRun(windows.campaign(), Form1, saveFile);
    return QApplication::exec();
}
