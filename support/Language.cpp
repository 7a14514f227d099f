/*
 * Settles which of the game's languages a run uses and installs the translations for it.
 * LanguageOfRun takes the first source that yields a language and asks DesktopLanguage last, which
 * works on a LocaleVariables snapshot, not on the environment itself. Codes, names and Qt's own
 * language values come from one table indexed by the Language value. InstalledLanguage then ties
 * the translators to its own lifetime.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LanguageRow
{
    QStringView code;
    QStringView ownName;
    QLocale::Language qt;
};

// Rows stand in the order of the Language enumerators: LanguageOfCode turns a row number into a
// Language, and CodeOf, LanguageName and InstalledLanguage index by one. The assertion below
// compares only the counts.
constexpr auto Languages = std::to_array<LanguageRow>({
    {u"fi", u"suomi", QLocale::Finnish},
    {u"en", u"English", QLocale::English},
});
static_assert(Languages.size() == SpokenLanguages.size(), "a row for every language");

// "en_GB.UTF-8@euro" names English.
std::optional<Language> LanguageOfLocaleName(QStringView name)
{
    // Letters are taken up to the first other character, here "_", so "en" is looked up; "C.UTF-8"
    // gives "c", which has no row.
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter())
        ++end;
    return LanguageOfCode(name.first(end).toString().toLower());
}

// No language at all: the C library translates nothing there.
bool IsPlainLocale(QStringView locale)
{
    // The encoding is cut off first, so "C.UTF-8" counts as "C".
    const QStringView name = locale.first(locale.indexOf(u'.') < 0 ? locale.size() : locale.indexOf(u'.'));
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

QString FirstSet(std::initializer_list<const QString *> values)
{
    for (const QString *value : values)
        if (!value->isEmpty())
            return *value;
    return {};
}

} // namespace

std::optional<Language> LanguageOfCode(QStringView code)
{
    // The match is exact and case-sensitive: "EN" finds nothing unless the caller lowers it first,
    // as LanguageOfLocaleName does.
    for (std::size_t row = 0; row < Languages.size(); ++row)
        if (Languages[row].code == code)
            return Language(row);
    return std::nullopt;
}

QString CodeOf(Language language)
{
    return Languages.at(std::size_t(language)).code.toString();
}

QString LanguageName(Language language)
{
    return Languages.at(std::size_t(language)).ownName.toString();
}

LocaleVariables LocaleVariables::OfEnvironment()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

Language DesktopLanguage(const LocaleVariables &variables)
{
    const QString locale = FirstSet({&variables.lcAll, &variables.lcMessages, &variables.lang});
    if (IsPlainLocale(locale))
        return Language::Finnish;
    QStringList preferences = variables.language.split(u':', Qt::SkipEmptyParts);
    // The locale goes last, so LANGUAGE "sv:en" with LANG "fi_FI.UTF-8" gives English.
    preferences.append(locale);
    for (const QString &preference : preferences)
        if (const std::optional<Language> language = LanguageOfLocaleName(preference))
            return *language;
    return Language::Finnish;
}

Language LanguageOfRun(std::optional<Language> commandLine, QStringView chosen, const LocaleVariables &desktop)
{
    if (commandLine)
        return *commandLine;
    if (const std::optional<Language> stored = LanguageOfCode(chosen))
        return *stored;
    return DesktopLanguage(desktop);
}

InstalledLanguage::InstalledLanguage(Language language)
{
    // The game's texts are written in Finnish: only another language has a translation of them.
    if (language != Language::Finnish && m_game.load(u":/i18n/rilmavos_"_s + CodeOf(language)))
        QCoreApplication::installTranslator(&m_game);
    if (m_qt.load(QLocale(Languages.at(std::size_t(language)).qt), u"qtbase"_s, u"_"_s,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

InstalledLanguage::~InstalledLanguage()
{
    // A translator whose load failed was never installed; removing it does nothing.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
}
