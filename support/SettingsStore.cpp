/*
 * Keeps the player's settings in an INI file, through tables that tie a section and name to a
 * member of Settings. The same rows drive SettingsIn and WriteAll, so a value is read back from
 * where it was written. Plain readings go through Open and fall back to defaults, while
 * ReadAtStart and WriteAll go through LoadToChange and save only when it succeeds. No document is
 * kept between calls, so each call works on the file as it then stands.
 */
#include "SettingsStore.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TextSetting
{
    QStringView section;
    QStringView name;
    // Every row must set this. An array sized larger than its rows would end in a null member
    // pointer, which the loops in SettingsIn and WriteAll would dereference.
    QString Settings::*member;
    QStringView defaultAtStart;
};

// Named apart from the table because the single-value readers use its section and name too, so
// both look in the same place.
const TextSetting SavePathSetting{u"Tiedosto1", u"polku", &Settings::SavePath, DefaultSavePath};
const TextSetting LanguageSetting{u"Ohjelma", u"kieli", &Settings::ChosenLanguage, u""};

// In the order the settings window writes them on closing.
const std::array<TextSetting, 8> TextSettings{{
    SavePathSetting,
    {u"Kuvat", u"polku", &Settings::PicturePath, DefaultPicturePath},
    {u"Musiikki", u"Kaupunki", &Settings::TownTrack, u""},
    {u"Musiikki", u"Taistelu", &Settings::BattleTrack, u""},
    {u"Musiikki", u"Kaksintaistelu", &Settings::DuelTrack, u""},
    {u"Kaksintaistelu", u"Polku1", &Settings::DuelPath1, u""},
    {u"Kaksintaistelu", u"Polku2", &Settings::DuelPath2, u""},
    LanguageSetting,
}};

struct FlagSetting
{
    QStringView section;
    QStringView name;
    bool Settings::*member;
    bool defaultValue;
};

const FlagSetting HintsSetting{u"Vihjeet", u"Näytä", &Settings::ShowHints, true};

const std::array<FlagSetting, 2> FlagSettings{{
    HintsSetting,
    {u"Musiikki", u"ON/OFF", &Settings::MusicOn, false},
}};

constexpr QStringView MenuDefaultSavePath = u"C:\\Windows\\Työpöytä\\Rilmavos.rmv";

constexpr QStringView UsageSection = u"Ohjelma";
constexpr QStringView UsageKey = u"käytetty";
// What writeBool(true) stores.
constexpr QStringView UsageMarker = u"1";

// An unreadable store reads as empty: every value its default.
IniDocument Open(const QString &filePath)
{
    IniDocument store(IniEncoding::Utf8Lf);
    store.load(filePath);
    return store;
}

Settings SettingsIn(const IniDocument &store)
{
    // The two tables cover all ten members, eight texts and two flags, so the initial values in
    // Settings never survive this function. With no "Polku1" stored, DuelPath1 becomes the row's
    // empty text, not the DefaultSavePath it was constructed with.
    Settings settings;
    for (const TextSetting &text : TextSettings)
        settings.*text.member = store.readString(text.section, text.name, text.defaultAtStart.toString());
    for (const FlagSetting &flag : FlagSettings)
        settings.*flag.member = store.readBool(flag.section, flag.name, flag.defaultValue);
    return settings;
}

// False, with the message, for a store that cannot be read: it is never written over.
bool LoadToChange(IniDocument &store, const QString &filePath, QString *error)
{
    if (store.load(filePath, error))
        return true;
    // Appended, not assigned: the message from load comes first and this advice follows it, hence
    // the leading space in the text.
    if (error)
        *error += QCoreApplication::translate(
            "SettingsStore", " Asetuksia ei voi tallentaa, ennen kuin tiedosto on korjattu tai poistettu.");
    return false;
}

bool Save(const IniDocument &store, const QString &filePath, QString *error)
{
    // The folder may not exist before the first save. The result of mkpath is not checked; what
    // the caller gets is the outcome of store.save alone.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    return store.save(filePath, error);
}

} // namespace

QString SettingsStore::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + u"/Rilmavos (voi poistaa).ini"_s;
}

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

Settings SettingsStore::ReadAll() const
{
    return SettingsIn(Open(m_filePath));
}

Settings SettingsStore::ReadAtStart(QString *error) const
{
    IniDocument store(IniEncoding::Utf8Lf);
    const bool readable = LoadToChange(store, m_filePath, error);
    const Settings settings = SettingsIn(store);
    // Written only where it is missing: a start must not rewrite the file and wait for the
    // disk only to store what it already holds.
    if (readable && store.readString(UsageSection, UsageKey, {}) != UsageMarker) {
        store.writeBool(UsageSection, UsageKey, true);
        // A failed save does not hold up the start: the settings already read are returned, and
        // the failure shows only through the message in error.
        Save(store, m_filePath, error);
    }
    return settings;
}

QString SettingsStore::ReadMenuSavePath() const
{
    return Open(m_filePath).readString(SavePathSetting.section, SavePathSetting.name,
                                       MenuDefaultSavePath.toString());
}

bool SettingsStore::ReadShowHints() const
{
    return Open(m_filePath).readBool(HintsSetting.section, HintsSetting.name, HintsSetting.defaultValue);
}

QString SettingsStore::ReadChosenLanguage() const
{
    return Open(m_filePath).readString(LanguageSetting.section, LanguageSetting.name, {});
}

bool SettingsStore::WriteAll(const Settings &settings, QString *error) const
{
    IniDocument store(IniEncoding::Utf8Lf);
    if (!LoadToChange(store, m_filePath, error))
        return false;
    // The values go into the document just loaded, not a fresh one, because the file also holds
    // the usage marker, which neither table lists.
    for (const TextSetting &text : TextSettings)
        store.writeString(text.section, text.name, settings.*text.member);
    for (const FlagSetting &flag : FlagSettings)
        store.writeBool(flag.section, flag.name, settings.*flag.member);
    return Save(store, m_filePath, error);
}
