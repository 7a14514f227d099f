#include "SettingsStore.h"

#include "IniFile.h"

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
    QString Settings::*member;
    QStringView defaultAtStart;
};

// In the order the settings window writes them on closing.
const std::array<TextSetting, 7> TextSettings{{
    {u"Tiedosto1", u"polku", &Settings::SavePath, u"C:\\Rilmavos\\Rilmavos.rmv"},
    {u"Kuvat", u"polku", &Settings::PicturePath, u"C:\\Rilmavos\\Kuva1.bmp"},
    {u"Musiikki", u"Kaupunki", &Settings::TownTrack, u""},
    {u"Musiikki", u"Taistelu", &Settings::BattleTrack, u""},
    {u"Musiikki", u"Kaksintaistelu", &Settings::DuelTrack, u""},
    {u"Kaksintaistelu", u"Polku1", &Settings::DuelPath1, u""},
    {u"Kaksintaistelu", u"Polku2", &Settings::DuelPath2, u""},
}};

struct FlagSetting
{
    QStringView section;
    QStringView name;
    bool Settings::*member;
    bool defaultValue;
};

const std::array<FlagSetting, 2> FlagSettings{{
    {u"Vihjeet", u"Näytä", &Settings::ShowHints, true},
    {u"Musiikki", u"ON/OFF", &Settings::MusicOn, false},
}};

constexpr QStringView MenuDefaultSavePath = u"C:\\Windows\\Työpöytä\\Rilmavos.rmv";

IniDocument Open(const QString &filePath)
{
    IniDocument store(IniEncoding::Utf8Lf);
    store.load(filePath); // an unreadable store reads as empty: every value its default
    return store;
}

bool Write(const QString &filePath, const IniDocument &store, QString *error)
{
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
    const IniDocument store = Open(m_filePath);
    Settings settings;
    for (const TextSetting &text : TextSettings)
        settings.*text.member = store.readString(text.section, text.name, text.defaultAtStart.toString());
    for (const FlagSetting &flag : FlagSettings)
        settings.*flag.member = store.readBool(flag.section, flag.name, flag.defaultValue);
    return settings;
}

QString SettingsStore::ReadMenuSavePath() const
{
    return Open(m_filePath).readString(u"Tiedosto1", u"polku", MenuDefaultSavePath.toString());
}

bool SettingsStore::ReadShowHints() const
{
    return Open(m_filePath).readBool(u"Vihjeet", u"Näytä", true);
}

bool SettingsStore::MarkUsed(QString *error) const
{
    IniDocument store = Open(m_filePath);
    store.writeBool(u"Ohjelma", u"käytetty", true);
    return Write(m_filePath, store, error);
}

bool SettingsStore::WriteAll(const Settings &settings, QString *error) const
{
    IniDocument store = Open(m_filePath);
    for (const TextSetting &text : TextSettings)
        store.writeString(text.section, text.name, settings.*text.member);
    for (const FlagSetting &flag : FlagSettings)
        store.writeBool(flag.section, flag.name, settings.*flag.member);
    return Write(m_filePath, store, error);
}
