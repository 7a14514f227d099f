/*
 * Runs each change of the game state through Apply, which calls the rule function on m_state and
 * then Announce. Outside an ActionScope that sends stateChanged at once; inside one the change is
 * only noted, and the outermost scope sends a single signal as it closes. Settings and pictures
 * are kept beside the game state and have signals of their own, which no scope holds back. The
 * music follows the settings: PlayIfMusicOn asks them, and SetSettings stops it when they turn it
 * off.
 */
#include "Campaign.h"

#include "Arithmetic.h"
#include "SaveGame.h"
#include "Shop.h"

#include <utility>

Campaign::Campaign(QObject *parent) : QObject(parent), m_music(m_timer1)
{
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_music.Timer1Timer(); });
    m_music.OnUnplayable([this](const QString &fileName) { Q_EMIT trackUnplayable(fileName); });
}

Campaign::~Campaign() = default;

Campaign::ActionScope::ActionScope(Campaign &campaign) : m_campaign(campaign)
{
    ++m_campaign.m_openActions;
}

Campaign::ActionScope::~ActionScope()
{
    // The count drops first, so with two nested scopes the inner one goes from 2 to 1, sends
    // nothing and leaves the flag for the outer. The flag is cleared before the signal goes out,
    // so a receiver that opens a scope of its own starts without a leftover change.
    if (--m_campaign.m_openActions == 0 && std::exchange(m_campaign.m_changedInAction, false))
        Q_EMIT m_campaign.stateChanged();
}

void Campaign::Announce()
{
    if (m_openActions > 0)
        m_changedInAction = true;
    else
        Q_EMIT stateChanged();
}

void Campaign::ResetGame()
{
    Apply([](GameState &state) {
        ::ResetGame(state);
        // The name edits changed under the player's hands: a battle must not show old names.
        ::StoreHeroNames(state);
    });
    // Not held back by an ActionScope: within one, gameReset arrives before the stateChanged of
    // the same reset.
    Q_EMIT gameReset();
}

void Campaign::NewGame()
{
    Apply([](GameState &state) {
        StartNewGame(state);
        ::StoreHeroNames(state);
    });
    Q_EMIT gameReset();
}

void Campaign::LoadGame(const IniDocument &file, QStringView section)
{
    // Both steps share one Apply, so no receiver is told of a state that is loaded but not
    // finished.
    Apply([&](GameState &state) {
        LoadSlot(file, section, state);
        FinishLoad(state);
    });
}

void Campaign::SetNameEdit(int slot, const QString &text)
{
    // Setting the text already there announces nothing, so a window that writes its own text back
    // starts no new round of redrawing.
    if (m_state.NameEdits.at(slot) != text)
        Apply([&](GameState &state) { state.NameEdits[slot] = text; });
}

void Campaign::StoreHeroNames()
{
    Apply(::StoreHeroNames);
}

void Campaign::Hire(HireOption option)
{
    Apply([option](GameState &state) { ::Hire(state, option); });
}

void Campaign::Dismiss(int slot)
{
    Apply([slot](GameState &state) { ::Dismiss(state, slot); });
}

void Campaign::Heal(int slot)
{
    Apply([slot](GameState &state) { ::Heal(state, slot); });
}

void Campaign::Resurrect(int slot)
{
    Apply([slot](GameState &state) { ::Resurrect(state, slot); });
}

void Campaign::Buy(Item item)
{
    Apply([item](GameState &state) { ::Buy(state, item); });
}

void Campaign::Sell(const QString &entry)
{
    Apply([&entry](GameState &state) { ::Sell(state, entry); });
}

std::optional<Lesson> Campaign::RaiseLevel(int slot)
{
    // Apply returns nothing, so the lesson is carried out through the captured reference. It stays
    // empty when the rule gives none.
    std::optional<Lesson> lesson;
    Apply([&](GameState &state) { lesson = ::RaiseLevel(state, slot); });
    return lesson;
}

void Campaign::Learn(int slot, const Lesson &lesson)
{
    Apply([&](GameState &state) { ::Learn(state, slot, lesson); });
}

void Campaign::RememberAttack(int slot, const QString &attack)
{
    Apply([&](GameState &state) { state.Viimeksi.at(slot) = attack; });
}

void Campaign::RememberSpell(int slot, const QString &spell)
{
    Apply([&](GameState &state) { state.ViimeksiTaika.at(slot) = spell; });
}

void Campaign::RememberAttackMode(int slot, bool attackMode)
{
    Apply([&](GameState &state) { state.ViimeksiH.at(slot) = attackMode; });
}

void Campaign::GainExperience(int slot, qint32 experience)
{
    Apply([&](GameState &state) {
        qint32 &kokemus = state.Heroes.at(slot).Kokemus;
        kokemus = SaturatedAdd(kokemus, experience);
    });
}

void Campaign::WriteBackBattle(const BattleSpoils &spoils)
{
    Apply([&spoils](GameState &state) { ::WriteBackBattle(state, spoils); });
}

void Campaign::StepUpDifficulty(quint8 next)
{
    Apply([next](GameState &state) { ::StepUpDifficulty(state, next); });
}

void Campaign::AddFoundItem(Item item)
{
    Apply([item](GameState &state) { state.Tavarat.append(NameOf(item)); });
}

void Campaign::SetSettings(const Settings &settings)
{
    if (settings == m_settings)
        return;
    // Stored before the music is stopped and the signal sent, so receivers that read settings()
    // see the new values.
    m_settings = settings;
    // With music off nothing may play, and the loop must not start a track again.
    if (!m_settings.MusicOn)
        m_music.StopMusic();
    Q_EMIT settingsChanged();
}

void Campaign::LoadPictures()
{
    // SetSettings does not reload pictures: a new picture path takes effect here only once this is
    // called.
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
    // Slot 2 shares image 1 with slot 1. Without its special fighter, slot 6 shares image 5 with
    // slot 5, and slot 7 shares image 4 with slot 4. The result refers into m_pictures, so it
    // should not be kept across LoadPictures.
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
