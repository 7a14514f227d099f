/*
 * Changes the campaign's state, settings and pictures in place and signals afterwards, so a
 * receiver that reads back sees the finished values. State edits run inside Update, which emits
 * stateChanged once per call; a reset or new game follows that with gameReset. Loop-timer ticks go
 * to the music object, and its unplayable tracks come back out as a signal.
 */
#include "Campaign.h"

#include "SaveGame.h"

Campaign::Campaign(QObject *parent) : QObject(parent), m_music(m_timer1)
{
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_music.Timer1Timer(); });
    m_music.OnUnplayable([this](const QString &fileName) { Q_EMIT trackUnplayable(fileName); });
}

Campaign::~Campaign() = default;

void Campaign::ResetGame()
{
    Update([](GameState &state) {
        ::ResetGame(state);
        // The name edits changed under the player's hands: a battle must not show old names.
        ::StoreHeroNames(state);
    });
    Q_EMIT gameReset();
}

void Campaign::NewGame()
{
    Update([](GameState &state) {
        StartNewGame(state);
        ::StoreHeroNames(state);
    });
    Q_EMIT gameReset();
}

void Campaign::LoadGame(const IniDocument &file, QStringView section)
{
    Update([&](GameState &state) {
        // Both steps share one Update, so no receiver of stateChanged sees a loaded but unfinished
        // state.
        LoadSlot(file, section, state);
        FinishLoad(state);
    });
}

void Campaign::SetNameEdit(int slot, const QString &text)
{
    // Setting the same text again sends no stateChanged.
    if (m_state.NameEdits.at(slot) != text)
        Update([&](GameState &state) { state.NameEdits[slot] = text; });
}

void Campaign::StoreHeroNames()
{
    Update(::StoreHeroNames);
}

void Campaign::SetSettings(const Settings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    // With music off nothing may play, and the loop must not start a track again.
    if (!m_settings.MusicOn)
        m_music.StopMusic();
    Q_EMIT settingsChanged();
}

void Campaign::LoadPictures()
{
    m_pictures = ::LoadPictures(m_settings.PicturePath);
    Q_EMIT picturesChanged();
}

const QImage &Campaign::SlotPicture(int slot) const
{
    return SlotPicture(slot, m_state.Heroes.at(slot).Kind);
}

const QImage &Campaign::SlotPicture(int slot, FighterKind kind) const
{
    const auto &images = m_pictures.SlotImages;
    // Slots 2, 6 and 7 borrow pictures: slot 7 gives the barbarian bitmap for a Barbaari,
    // otherwise images[4], which slot 4 also shows. The reference points into m_pictures, which
    // LoadPictures overwrites.
    switch (slot) {
    case 2:
        return images[1];
    case 6:
        return kind == FighterKind::Parantaja ? m_pictures.HealerBitmap : images[5];
    case 7:
        return kind == FighterKind::Barbaari ? m_pictures.BarbarianBitmap : images[4];
    default:
        return images[slot];
    }
}

void Campaign::PlayIfMusicOn(const QString &track)
{
    m_music.PlayIfExists(m_settings.MusicOn, track);
}
