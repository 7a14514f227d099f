#include "CommandLine.h"
#include "Forms.h"
#include "Language.h"
#include "Look.h"
#include "SettingsStore.h"

#include <QApplication>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Decided before any text is made: the windows take theirs as they are built.
Language LanguageAtStart(std::optional<Language> onCommandLine)
{
    return LanguageOfRun(onCommandLine, SettingsStore().ReadChosenLanguage(), LocaleVariables::OfEnvironment());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(u"Rilmavos"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(RILMAVOS_VERSION));
    const std::optional<Language> languageAsked = LanguageOnCommandLine(argc, argv);
    // A start without arguments, the usual one, leaves the parser's code unread.
    if (argc > 1 && AsksForInformation(argc, argv)) {
        const QCoreApplication application(argc, argv);
        const InstalledLanguage language(LanguageAtStart(languageAsked));
        (void)ReadCommandLine(application);
    }

    QApplication application(argc, argv);
    // The windows belong to the desktop entry: docks and task bars show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RILMAVOS_APP_ID));
    // The game's texts, the standard dialog buttons and the command line's own texts all speak
    // the player's language.
    const InstalledLanguage language(LanguageAtStart(languageAsked));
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
