#include "CommandLine.h"

#include "Campaign.h"
#include "IniFile.h"
#include "ModalHost.h"
#include "RegularFile.h"
#include "Unit2.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Like a command-line tool's usage errors, apart from the game's own exit status 1.
constexpr int UsageError = 2;

const QString LanguageOption = u"language"_s;

// The options are made after the translators are installed: their texts are read then.
void DescribeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Suomenkielinen fantasiaroolipeli: johda taistelijoiden joukkoa vuoropohjaisissa taisteluissa."));
    // Our own help option: Qt's comes with a text its Finnish translation lacks.
    parser.addOption({{u"h"_s, u"help"_s}, QCoreApplication::translate("CommandLine", "Näyttää tämän ohjeen.")});
    parser.addVersionOption();
    parser.addOption(
        {LanguageOption,
         QCoreApplication::translate("CommandLine", "Pelin kieli: fi (suomi) tai en (englanti). Ilman tätä kieli on "
                                                    "asetuksissa valittu tai työpöydän."),
         QCoreApplication::translate("CommandLine", "kieli")});
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "tiedosto"),
        QCoreApplication::translate("CommandLine", "Tallennustiedosto, jonka paikat valikko näyttää tämän pelikerran "
                                                   "ajan. Asetuksiin tallennettu tiedosto ei muutu."),
        QCoreApplication::translate("CommandLine", "[tiedosto.rmv]"));
}

QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int n = 0; n < argc; ++n)
        arguments.append(QString::fromLocal8Bit(argv[n]));
    return arguments;
}

[[noreturn]] void RefuseCommandLine(const QCommandLineParser &parser, const QString &reason)
{
    std::fputs(qPrintable(reason + u"\n\n"_s + parser.helpText()), stderr);
    std::exit(UsageError);
}

} // namespace

bool AsksForInformation(int argc, char *argv[])
{
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // Options meant for Qt itself (-platform, -display) are unknown here, so a command line
    // is refused only once the application has taken them: only asked here is whether help
    // or the version was.
    (void)parser.parse(ArgumentsOf(argc, argv));
    return parser.isSet(u"help"_s) || parser.isSet(u"version"_s);
}

std::optional<Language> LanguageOnCommandLine(int argc, char *argv[])
{
    // As the parser reads it: the last one given counts, and "--" ends the options.
    const QStringList arguments = ArgumentsOf(argc, argv);
    const QString option = u"--"_s + LanguageOption;
    std::optional<QString> code;
    for (qsizetype n = 1; n < arguments.size() && arguments[n] != u"--"_s; ++n) {
        if (arguments[n] == option && n + 1 < arguments.size())
            code = arguments[++n];
        else if (arguments[n].startsWith(option + u'='))
            code = arguments[n].sliced(option.size() + 1);
    }
    return code ? LanguageOfCode(*code) : std::nullopt;
}

QString ReadCommandLine(const QCoreApplication &application)
{
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    if (!parser.parse(application.arguments()))
        RefuseCommandLine(parser, parser.errorText());
    if (parser.isSet(u"help"_s))
        parser.showHelp();
    parser.process(application); // answers --version
    if (parser.isSet(LanguageOption) && !LanguageOfCode(parser.value(LanguageOption)))
        RefuseCommandLine(parser,
                          QCoreApplication::translate("CommandLine", "Peli ei puhu kieltä \"%1\": valitse fi tai en.")
                              .arg(parser.value(LanguageOption)));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        RefuseCommandLine(parser, QCoreApplication::translate("CommandLine", "Anna enintään yksi tallennustiedosto."));
    return files.value(0);
}

void UseSaveFileForRun(Campaign &campaign, QWidget *parent, const QString &path)
{
    // As absolute as the path the settings window's dialog would give.
    const QString file = QFileInfo(path).absoluteFilePath();
    if (ReadRegularFile(file, IniDocument::MaxFileSize).outcome != FileRead::Read) {
        ModalHost::Instance().ShowMessage(parent, NoSaveFileMessage());
        return;
    }
    campaign.SetSaveFileForRun(file);
}
