#pragma once

#include "GameState.h"
#include "Music.h"
#include "Pictures.h"
#include "SettingsStore.h"

#include <QObject>
#include <QTimer>

class IniDocument;

// The pictures hold one picture, and one fallen picture, for every enemy kind.
static_assert(EnemyKindCount == int(CountOf<EnemyType>), "a picture for every enemy kind");

// The one campaign of a run: the game state, the settings in force, the town's pictures and
// the music. Made once and handed to every window; the windows change it only through here
// and redraw themselves when it says something changed.
class Campaign final : public QObject
{
    Q_OBJECT

public:
    explicit Campaign(QObject *parent = nullptr);
    ~Campaign() override;

    [[nodiscard]] const GameState &State() const { return m_state; }
    // Every change of the game state goes through here and is announced once.
    template <class Change>
    void Update(Change &&change)
    {
        change(m_state);
        Q_EMIT stateChanged();
    }
    void ResetGame();
    void NewGame();
    // Loads a slot that exists and shows its living fighters.
    void LoadGame(const IniDocument &file, QStringView section);
    void SetNameEdit(int slot, const QString &text);
    void StoreHeroNames();

    // The settings as the settings window shows them: a reader sees a change at once.
    [[nodiscard]] const Settings &settings() const { return m_settings; }
    void SetSettings(const Settings &settings);
    template <class Edit>
    void EditSettings(Edit &&edit)
    {
        Settings settings = m_settings;
        edit(settings);
        SetSettings(settings);
    }
    // The save path as last read from the store when the menu was opened.
    [[nodiscard]] const QString &SaveFilePath() const { return m_saveFilePath; }
    void SetSaveFilePath(const QString &path) { m_saveFilePath = path; }

    // Reads the picture files named by the picture path in force.
    void LoadPictures();
    [[nodiscard]] const TownPictures &Pictures() const { return m_pictures; }
    // The town picture of a slot: slots 2, 6 and 7 show who stands there.
    [[nodiscard]] const QImage &SlotPicture(int slot) const;
    // The picture the slot shows with a fighter of this kind in it, as hiring previews it.
    [[nodiscard]] const QImage &SlotPicture(int slot, FighterKind kind) const;

    [[nodiscard]] MusicPlayback &Music() { return m_music; }
    [[nodiscard]] const QTimer &MusicLoopTimer() const { return m_timer1; }
    // Plays a track when music is on and its file exists.
    void PlayIfMusicOn(const QString &track);

Q_SIGNALS:
    void stateChanged();
    void gameReset();
    void settingsChanged();
    void picturesChanged();
    // Sent from within the media back end's own handling: receivers queue what they show.
    void trackUnplayable(const QString &fileName);

private:
    GameState m_state;
    Settings m_settings;
    QString m_saveFilePath;
    TownPictures m_pictures;
    QTimer m_timer1;
    MusicPlayback m_music; // after m_timer1: it keeps a reference to that timer
};
