#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>

#include <array>
#include <optional>

// The languages the game speaks. Its texts are written in Finnish, which is also the language
// it falls back on.
enum class Language { Finnish, English };
inline constexpr std::array SpokenLanguages{Language::Finnish, Language::English};

// By the codes the command line, the settings and the locale names use: "fi", "en".
[[nodiscard]] std::optional<Language> LanguageOfCode(QStringView code);
[[nodiscard]] QString CodeOf(Language language);
// The language by its own name, "suomi", "English": as a player looks for his own language.
[[nodiscard]] QString LanguageName(Language language);

// What the C library reads to choose the language of a program's messages.
struct LocaleVariables
{
    QString language;   // LANGUAGE: preferences in order, "sv:en_GB:fi"
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    [[nodiscard]] static LocaleVariables OfEnvironment();
};

// The desktop's language as the C library finds the language of messages: the first of
// LANGUAGE's preferences that the game speaks, then the locale (LC_ALL, else LC_MESSAGES,
// else LANG). The C and POSIX locales, and none at all, leave LANGUAGE unread. Finnish where
// nothing names a language the game speaks.
[[nodiscard]] Language DesktopLanguage(const LocaleVariables &variables);

// The language of a run: the command line's, else the one chosen in the settings (its code;
// empty or unknown where none was chosen), else the desktop's.
[[nodiscard]] Language LanguageOfRun(std::optional<Language> commandLine, QStringView chosen,
                                     const LocaleVariables &desktop);

// The game's texts and Qt's own (the standard dialogs' buttons) in one language, installed
// into the application while this lives.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(Language language);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage &) = delete;
    InstalledLanguage &operator=(const InstalledLanguage &) = delete;

private:
    QTranslator m_game;
    QTranslator m_qt;
};
