#pragma once

#include "GameState.h"
#include "Hiring.h"
#include "Music.h"
#include "Pictures.h"
#include "SettingsStore.h"
#include "Skills.h"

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

    // One player action, for as long as it lasts: whatever its commands change is announced
    // once, as it ends, rather than once a command.
    class ActionScope
    {
    public:
        explicit ActionScope(Campaign &campaign);
        ~ActionScope();
        ActionScope(const ActionScope &) = delete;
        ActionScope &operator=(const ActionScope &) = delete;

    private:
        Campaign &m_campaign;
    };

    // The commands. Each changes the game state as its name says and announces it.

    // A whole game.
    void ResetGame();
    void NewGame();
    // Loads a slot that exists and shows its living fighters.
    void LoadGame(const IniDocument &file, QStringView section);
    // The town's name edits, and the names fighters go by.
    void SetNameEdit(int slot, const QString &text);
    void StoreHeroNames();

    // The town's services, each after its check allowed it (CheckHire, CanDismiss,
    // CanPayHealing, CanPayResurrection, CheckBuy, CheckSale, CanTakeLevelUp).
    void Hire(HireOption option);
    void Dismiss(int slot);
    void Heal(int slot);
    void Resurrect(int slot);
    void Buy(Item item);
    void Sell(const QString &entry);
    // The lesson of the new level, to be told before Learn adds it.
    [[nodiscard]] std::optional<Lesson> RaiseLevel(int slot);
    void Learn(int slot, const Lesson &lesson);

    // What a battle writes into the game as it goes: the choices it remembers for the next
    // turn and the next battle, the experience of every hit, and what a victory brings home.
    void RememberAttack(int slot, const QString &attack);
    void RememberSpell(int slot, const QString &spell);
    void RememberAttackMode(int slot, bool attackMode);
    void GainExperience(int slot, qint32 experience);
    void WriteBackBattle(const BattleSpoils &spoils);
    void StepUpDifficulty(quint8 next);
    void AddFoundItem(Item item);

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
    // A save file named when the game was started: the menu uses it for this whole run in
    // place of the settings' save path, which stays as it is, in force and in the store.
    [[nodiscard]] const QString &SaveFileForRun() const { return m_saveFileForRun; }
    void SetSaveFileForRun(const QString &path) { m_saveFileForRun = path; }
    // The save file the menu saves into and loads from: the run's, else the settings'.
    [[nodiscard]] const QString &SavePathInUse() const
    {
        return m_saveFileForRun.isEmpty() ? m_settings.SavePath : m_saveFileForRun;
    }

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
    friend struct CampaignTestAccess; // tests put a state of their own choosing in place

    template <class Change>
    void Apply(Change &&change)
    {
        change(m_state);
        Announce();
    }
    void Announce();

    GameState m_state;
    int m_openActions = 0;
    bool m_changedInAction = false;
    Settings m_settings;
    QString m_saveFilePath;
    QString m_saveFileForRun;
    TownPictures m_pictures;
    QTimer m_timer1;
    MusicPlayback m_music; // after m_timer1: it keeps a reference to that timer
};
