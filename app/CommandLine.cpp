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

const char *const Context = "CommandLine";

// The options are made after the translators are installed: their texts are read then.
void DescribeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate(Context, "Suomenkielinen fantasiaroolipeli: johda taistelijoiden joukkoa "
                                             "vuoropohjaisissa taisteluissa."));
    // Our own help option: Qt's comes with a text its Finnish translation lacks.
    parser.addOption({{u"h"_s, u"help"_s}, QCoreApplication::translate(Context, "Näyttää tämän ohjeen.")});
    parser.addVersionOption();
    parser.addPositionalArgument(
        u"tiedosto"_s,
        QCoreApplication::translate(Context, "Tallennustiedosto, jonka paikat valikko näyttää tämän pelikerran "
                                             "ajan. Asetuksiin tallennettu tiedosto ei muutu."),
        u"[tiedosto.rmv]"_s);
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

QString ReadCommandLine(const QCoreApplication &application)
{
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    if (!parser.parse(application.arguments()))
        RefuseCommandLine(parser, parser.errorText());
    if (parser.isSet(u"help"_s))
        parser.showHelp();
    parser.process(application); // answers --version
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        RefuseCommandLine(parser, QCoreApplication::translate(Context, "Anna enintään yksi tallennustiedosto."));
    return files.value(0);
}

void UseSaveFileForRun(Campaign &campaign, QWidget *parent, const QString &path)
{
    // As absolute as the path the settings window's dialog would give.
    const QString file = QFileInfo(path).absoluteFilePath();
    if (ReadRegularFile(file, IniDocument::MaxFileSize).outcome != FileRead::Read) {
        ModalHost::Instance().ShowMessage(parent, NoSaveFileMessage.toString());
        return;
    }
    campaign.SetSaveFileForRun(file);
}
