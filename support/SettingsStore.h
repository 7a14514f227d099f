#pragma once

#include <QString>
#include <QStringView>

// Where the game looks for its save file and pictures unless told otherwise.
inline constexpr QStringView DefaultSavePath = u"C:\\Rilmavos\\Rilmavos.rmv";
inline constexpr QStringView DefaultPicturePath = u"C:\\Rilmavos\\Kuva1.bmp";

// The ten user settings while the game runs. They start as the settings window is made,
// until the store is read.
struct Settings
{
    bool ShowHints = true;
    bool MusicOn = false;
    QString SavePath = DefaultSavePath.toString();
    QString PicturePath = DefaultPicturePath.toString();
    QString TownTrack;
    QString BattleTrack;
    QString DuelTrack;
    QString DuelPath1 = DefaultSavePath.toString();
    QString DuelPath2 = DefaultSavePath.toString();
    // The language the player chose, by its code ("fi", "en"); empty: the desktop's. It is in
    // force from the next start on.
    QString ChosenLanguage{};

    friend bool operator==(const Settings &, const Settings &) = default;
};

// The per-user store: an INI file of sections and named text values, opened anew for
// each reading and writing. Booleans are stored as "1" and "0".
class SettingsStore
{
public:
    // <XDG config>/Rilmavos (voi poistaa).ini
    [[nodiscard]] static QString DefaultFilePath();
    explicit SettingsStore(QString filePath = DefaultFilePath());

    // The stored settings, with the defaults of the reading at start. An unreadable store
    // reads as empty.
    [[nodiscard]] Settings ReadAll() const;
    // The reading at start: the settings, and the usage marker stored unless the store holds
    // it already, from one reading of the file. An unreadable store reads as empty and is
    // left as it is. A store that cannot be read or written leaves a message naming the file
    // in `error`, which stays untouched otherwise.
    [[nodiscard]] Settings ReadAtStart(QString *error = nullptr) const;
    // The menu reads these two again, with a different default save path.
    [[nodiscard]] QString ReadMenuSavePath() const;
    [[nodiscard]] bool ReadShowHints() const;
    // Read before the windows are made, which take their texts in that language.
    [[nodiscard]] QString ReadChosenLanguage() const;

    // False with a message naming the file when the store cannot be written, or cannot be
    // read: a store we could not read is never written over.
    bool WriteAll(const Settings &settings, QString *error = nullptr) const;

    [[nodiscard]] const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};
