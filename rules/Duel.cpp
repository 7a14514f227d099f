/*
 * Fights a duel between two parties, one click at a time. LoadParty fills a side from a save slot,
 * and Start sets two sides against each other and picks who begins. RoleOf turns a click on a
 * picture into looking, striking or casting, by the acting fighter's mode and the row clicked. The
 * steps of one attack share Damage, SelfDamage, CriticalCount and ActionRefused, which BeginAction
 * prepares before anyone is hit. An action carried out closes with EndTurn, which settles lives
 * and passes the turn; a refused one returns earlier, and the same fighter chooses again.
 */
#include "Duel.h"

#include "Arithmetic.h"
#include "IniFile.h"
#include "Names.h"
#include "Random.h"
#include "SaveGame.h"

#include <algorithm>

namespace {

// Given in more than one place; Duel::tr translates them.
constexpr const char *MissedLine = QT_TRANSLATE_NOOP("Duel", "Ohi, ei vahinkoa!");
constexpr const char *SpellUnknown = QT_TRANSLATE_NOOP("Duel", "Et osaa valitsemaasi taikaa!");

constexpr int HistoryLimit = 49;
constexpr int HistoryTrim = 5;
// Only these slots pay for their own blows: the front row and the barbarian's place.
constexpr auto TakesSelfDamage = MakeSlotTable<bool>({true, true, true, false, false, false, true});
// Slot 7 pays for its own blows without being a front slot, so it pays a fixed cost such as Heavy
// Hit's 10 but not a share of its life.
constexpr int FrontSlots = 3;

// Counted down in ExpireEffects, once at each hand-over to the shielded fighter's player.
constexpr quint8 MindShieldHandOvers = 5;

// A target's neighbours by its slot. A Whirling Death's first extra target steps two slots
// further when the one it names has fallen.
struct ExtraSlot
{
    int slot = 0;
    int instead = 0; // when `slot` is down
};
// Slots at the ends have a neighbour on one side only, so they take the two nearest: slot 1
// reaches 2 and 3, slot 7 reaches 5 and 6.
constexpr auto PairTargets = MakeSlotTable<std::array<int, 2>>({{2, 3}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {5, 6}});
// A Whirling Death on slot 4 reaches 2, 3 and 5; with slot 2 down it reaches 6, 3 and 5.
constexpr auto WhirlTargets = MakeSlotTable<std::array<ExtraSlot, 3>>({
    {{{2}, {3}, {4}}},
    {{{1}, {3}, {4}}},
    {{{1, 5}, {2}, {4}}},
    {{{2, 6}, {3}, {5}}},
    {{{3, 7}, {4}, {6}}},
    {{{4}, {5}, {7}}},
    {{{4}, {5}, {6}}},
});

// What a hand-over to the player undoes: which value, and which way.
struct EffectRow
{
    quint16 TGameCharacter2::*value = nullptr;
    int direction = 0;
};
// The rows must stay in the order of Effect, because ExpireEffects picks them by its number. The
// direction is the opposite of what the effect did: a defence bonus is taken off, lost strength is
// given back.
constexpr auto EffectRows = MakeTable<Effect, EffectRow>({
    {.value = &TGameCharacter2::Suojaus, .direction = -1}, // DefenceBonus
    {.value = &TGameCharacter2::Voima, .direction = +1},   // LostVoima
});

// The row as the table names it: a name in other letter case is known but does nothing.
template <class Enum, class Row, std::size_t Rows>
std::optional<Enum> FindExactly(const std::array<Row, Rows> &table, QStringView text)
{
    const std::optional<Enum> found = FindByName<Enum>(table, text);
    return found && table[RowIndex(*found)].name == text ? found : std::nullopt;
}

// Adds to the fighter's defence what the 16-bit field holds, and tells how much that was.
quint16 AddDefence(TGameCharacter2 &fighter, quint16 bonus)
{
    // With Suojaus 65533 and a bonus of 5 the field stops at 65535 and the result is 2. Taking off
    // 2 later restores 65533, where taking off the full 5 would leave the fighter worse than
    // before.
    const quint16 before = fighter.Suojaus;
    fighter.Suojaus = SaturatedAdd(before, bonus);
    return quint16(fighter.Suojaus - before);
}

int Opponent(int player)
{
    return 3 - player;
}

} // namespace

// ---------------------------------------------------------------- loading

bool LoadParty(const IniDocument &file, int slotNumber, qint32 defaultMaxHenki, DuelSide &side)
{
    const QString section = SlotSection(slotNumber);
    // Checked before anything is written, so a missing slot leaves the side as it was.
    if (!SlotExists(file, section))
        return false;
    // Fills everything but the side's Name, which CheckDuelEnd reads for the winner.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        side.Party[slot] = TGameCharacter2{ReadFighter(file, section, slot, defaultMaxHenki)};
        side.HyokkaysBox[slot] = {ReadList(file, section, FirstAttackList + slot - 1), NameOf(DefaultAttack)};
    }
    // Spell lists are numbered by the caster's place in CasterSlots, not by his slot, unlike the
    // attack lists above.
    for (std::size_t i = 0; i < CasterSlots.size(); ++i) {
        const int slot = CasterSlots[i];
        side.WeaponLast[slot] = ReadWeaponLast(file, section, slot);
        side.TaikaBox[slot] = {ReadList(file, section, FirstSpellList + int(i)), NoSpellChosen.toString()};
    }
    return true;
}

// ---------------------------------------------------------------- the fighters

Duel::Duel(FightOutput &output) : m_output(output) {}

TGameCharacter2 &DuelState::Fighter(int number)
{
    return Side(Duel::PlayerOf(number)).Party.at(SlotOfNumber(number));
}

const TGameCharacter2 &DuelState::Fighter(int number) const
{
    return Side(Duel::PlayerOf(number)).Party.at(SlotOfNumber(number));
}

bool Duel::IsCasterNumber(int number) const
{
    return IsCaster(SlotOfNumber(number), Fighter(number).Kind);
}

const ChoiceBox &Duel::NytHyokkaysBox() const
{
    return Side(ActingPlayer()).HyokkaysBox[ActingSlot()];
}

const ChoiceBox &Duel::NytTaikaBox() const
{
    return Side(ActingPlayer()).TaikaBox[ActingSlot()];
}

QString Duel::PropertyLine(int number) const
{
    const TGameCharacter2 &f = Fighter(number);
    // One arg call with all the texts replaces every mark in a single pass, so a fighter's name
    // that itself holds "%2" is not filled in. The numbers are made into strings because that form
    // takes only strings.
    return tr("%1: LVL %2 %3, %4/%5HP, Voima %6, Suojaus %7")
        .arg(f.Nimi, QString::number(f.Leveli), ShownName(f.Tyyppi), QString::number(f.Henki),
             QString::number(f.MaxHenki), QString::number(f.Voima), QString::number(f.Suojaus));
}

QString Duel::FighterSummary(int number) const
{
    const TGameCharacter2 &fighter = Fighter(number);
    return FighterSummaryText(fighter.Nimi, tr("pelaaja %1").arg(PlayerOf(number)), fighter.Henki, fighter.MaxHenki);
}

bool Duel::FighterFallen(int number) const
{
    // A place that was empty from the start has no picture and does not count as fallen.
    return pictureShown.at(number) && Fighter(number).Henki <= 0;
}

// ---------------------------------------------------------------- start and turns

void Duel::Start(const DuelSide &first, const DuelSide &second)
{
    // Each side comes without effects or shields waiting.
    Player1 = DuelPlayer{first};
    Player2 = DuelPlayer{second};
    MessageHistory.clear();
    historyPosition = 0;
    // A hand-edited negative life counts as fallen from the start.
    ClampHp();
    ShowFighterPictures();
    MessageLine1.clear();
    MessageLine2.clear();
    CurrentFighter = 1;
    // Stops at the last slot of the first side even when nobody there stands; CheckDuelEnd below
    // then ends the duel before that fighter can act.
    while (CurrentFighter < SlotCount && Fighter(CurrentFighter).Henki <= 0)
        ++CurrentFighter;
    DuelOver = false;
    ActionRefused = false;
    ShowFighterChoices();
    for (int number = 1; number <= FighterNumbers; ++number)
        bars[number].SetMaxHP(Fighter(number).MaxHenki);
    RefreshHpBars();
    GameRandom().Randomize();
    CheckDuelEnd();
    if (DuelOver)
        m_output.RequestClose();
}

void Duel::ShowFighterPictures()
{
    // Those standing now are shown with their bars for the whole duel, fallen or not.
    for (int number = 1; number <= FighterNumbers; ++number)
        pictureShown[number] = Fighter(number).Henki > 0;
}

void Duel::ShowFighterChoices()
{
    spellIconShown = IsCasterNumber(CurrentFighter);
    // A fighter without spells starts with the weapon, whatever WeaponLast holds for his slot. No
    // turn starts in Neither.
    const bool weapon = !spellIconShown || Side(ActingPlayer()).WeaponLast[ActingSlot()];
    mode = weapon ? DuelMode::Attack : DuelMode::Spell;
}

PictureRole Duel::RoleOf(int number) const
{
    // By the mode, for the acting fighter's own row and for the opposing row.
    static constexpr auto Roles = MakeTable<DuelMode, std::array<PictureRole, 2>>({
        {PictureRole::Properties, PictureRole::WeaponAttack}, // Attack
        {PictureRole::OwnSpell, PictureRole::SpellAttack},    // Spell
        {PictureRole::Properties, PictureRole::Properties},   // Neither
    });
    const bool opposing = PlayerOf(number) != ActingPlayer();
    return Roles[RowIndex(mode)][opposing ? 1 : 0];
}

// The order matters. Lives are clamped first because AllFallen looks for exactly 0, and the weapon
// or spell choice is stored while CurrentFighter is still the one who acted.
void Duel::EndTurn()
{
    ClampHp();
    RefreshHpBars();
    CheckDuelEnd();
    if (IsCasterSlot(ActingSlot()))
        Side(ActingPlayer()).WeaponLast[ActingSlot()] = mode != DuelMode::Spell;
    PreviousFighter = CurrentFighter;
    if (DuelOver) {
        m_output.RequestClose();
        return;
    }
    CurrentFighter = quint8(NextFighter());
    // Only the step from one side to the other lets effects run out, and only those of the side
    // about to act. A defence bonus thus lasts through the opponent's turns and is gone when play
    // returns to its owner.
    if (PlayerOf(PreviousFighter) != PlayerOf(CurrentFighter))
        ExpireEffects(ActingPlayer());
    ShowFighterChoices();
}

int Duel::NextFighter() const
{
    // Both sides still have someone standing, so one of the next fourteen acts.
    int candidate = CurrentFighter;
    for (int step = 0; step < FighterNumbers; ++step) {
        // Numbers run from 1 to 14, so the remainder is taken before adding: 13 gives 14, and 14
        // gives 0 + 1 = 1.
        candidate = candidate % FighterNumbers + 1;
        if (Fighter(candidate).Henki > 0)
            break;
    }
    return candidate;
}

void Duel::ClampHp()
{
    for (int number = 1; number <= FighterNumbers; ++number)
        Fighter(number).Henki = std::max(Fighter(number).Henki, 0);
}

void Duel::RefreshHpBars()
{
    for (int number = 1; number <= FighterNumbers; ++number)
        bars[number].SetHP(Fighter(number).Henki);
}

bool Duel::AllFallen(int player) const
{
    // Compares with 0 exactly: a life below 0 would count as standing, so ClampHp has to run
    // first.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (Side(player).Party[slot].Henki != 0)
            return false;
    return true;
}

void Duel::CheckDuelEnd()
{
    const bool firstDown = AllFallen(1);
    const bool secondDown = AllFallen(2);
    if (!firstDown && !secondDown)
        return;
    // Set before the message is shown, so the duel already counts as over while the player reads
    // it.
    DuelOver = true;
    if (firstDown && secondDown)
        m_output.ShowMessage(tr("Taistelu on ohi! Valitettavasti kaikki kuolivat taistelussa, joten voittajaa ei "
                                "löydy! Parempi tuuri ensikerralla.."));
    else
        m_output.ShowMessage(
            tr("Taistelu on ohi! %1 voitti tämän taistelun taistelun!").arg(Side(firstDown ? 2 : 1).Name));
}

// ---------------------------------------------------------------- the message lines

void Duel::AddLine(const QString &line)
{
    MessageHistory.append(line);
    ShowLatestMessages();
}

void Duel::ShowLatestMessages()
{
    // The fiftieth line drops the five oldest and leaves 45, so trimming happens now and then
    // rather than at each line.
    if (MessageHistory.size() > HistoryLimit)
        MessageHistory.remove(0, HistoryTrim);
    // A single line has no line before it to pair with. It goes on the first message line, and the
    // second stays empty as Start left it.
    if (MessageHistory.size() == 1)
        MessageLine1 = MessageHistory.first();
    else
        ShowHistoryAt(int(MessageHistory.size()) - 1);
    historyPosition = int(MessageHistory.size()) - 1;
}

// Shows the line at the position below the one before it, so the position must lie between 1 and
// the last index.
void Duel::ShowHistoryAt(int position)
{
    historyPosition = position;
    MessageLine1 = MessageHistory.at(position - 1);
    MessageLine2 = MessageHistory.at(position);
}

void Duel::SpinButton1DownClick()
{
    if (historyPosition < MessageHistory.size() - 1)
        ShowHistoryAt(historyPosition + 1);
}

void Duel::SpinButton1UpClick()
{
    if (MessageHistory.size() < 2)
        return;
    // Position 1 is the oldest that still has a line before it, so scrolling up stops there.
    ShowHistoryAt(std::max(historyPosition - 1, 1));
}

bool Duel::IsClickable(int number) const
{
    // Nobody absent from the start has a picture to click, and nothing reacts once it is over.
    return ActsNow() && number >= 1 && number <= FighterNumbers && pictureShown[number];
}

void Duel::OminaisuudetClick(int number)
{
    if (IsClickable(number))
        ShowProperties(number);
}

void Duel::ShowProperties(int number)
{
    AddLine(PropertyLine(number));
}

// ---------------------------------------------------------------- the clicks

void Duel::HyokkaysBoxChange(int number, const QString &text)
{
    // The text is taken unchecked; the box's own list is consulted only when the attack is used,
    // in ComputeWeaponDamage.
    Side(PlayerOf(number)).HyokkaysBox.at(SlotOfNumber(number)).Text = text;
}

void Duel::TaikaBoxChange(int number, const QString &text)
{
    Side(PlayerOf(number)).TaikaBox.at(SlotOfNumber(number)).Text = text;
}

void Duel::MiekkaKuvaClick()
{
    // A second click on the same icon puts the choice away, and in Neither a click on any fighter
    // only shows his properties.
    if (ActsNow())
        mode = mode == DuelMode::Attack ? DuelMode::Neither : DuelMode::Attack;
}

void Duel::TaikaKuvaClick()
{
    if (ActsNow() && spellIconShown)
        mode = mode == DuelMode::Spell ? DuelMode::Neither : DuelMode::Spell;
}

void Duel::ImageClick(int number)
{
    if (!IsClickable(number))
        return;
    switch (RoleOf(number)) {
    case PictureRole::Properties:
        OminaisuudetClick(number);
        break;
    case PictureRole::WeaponAttack:
        HyokkaysClick(number);
        break;
    case PictureRole::OwnSpell:
        OmaTaikaClick(number);
        break;
    case PictureRole::SpellAttack:
        TaikaHyokkaysClick(number);
        break;
    }
}

void Duel::KilpiKuvaClick()
{
    if (!ActsNow())
        return;
    TGameCharacter2 &fighter = Acting();
    // The record keeps what was really added, which is what ExpireEffects takes off again. No dice
    // are rolled, and the defence uses up the turn.
    Side(ActingPlayer()).Effects.append({ActingSlot(), Effect::DefenceBonus, AddDefence(fighter, DefenceBonus)});
    AddLine(DefendsLine(fighter.Nimi));
    EndTurn();
}

// ---------------------------------------------------------------- actions

bool Duel::BeginAction(int target, Action kind)
{
    if (Fighter(target).Henki <= 0) {
        m_output.ShowMessage(FightText(AlreadyDead));
        return false;
    }
    // Reset once for the whole action and not for each target, so criticals add up over the extra
    // targets.
    CriticalCount = 0;
    ActionKind = kind;
    ActionRefused = false;
    ComputeDamage();
    return !ActionRefused;
}

void Duel::HyokkaysClick(int target)
{
    if (!BeginAction(target, Action::Hyokkays))
        return;
    // One blow in ten misses. Defence is taken off Damage itself, and a hit costs at least 1:
    // Voima 12 with Normaali against Suojaus 4 takes 8, against Suojaus 20 it takes 1.
    if (GameRandom().Random(10) != 0) {
        Damage = std::max<qint32>(Damage - Fighter(target).Suojaus, 1);
        Hit(target, Damage);
    } else {
        AddLine(tr(MissedLine));
    }
    // Paid once, hit or miss, and before the extra targets, because weighing the damage anew
    // overwrites SelfDamage.
    ApplySelfDamage();
    // The second player's blows carry on as they struck the first target; the first
    // player's are weighed anew for each.
    const bool freshDamage = PlayerOf(target) == 2;
    // The targets are listed once, after the first blow has landed. With Voima 12 and a Multi Hit
    // on Suojaus 4, without criticals, the second player's extra hits take 8 each after a first
    // hit, the first player's 12 each.
    for (int extra : ExtraTargets(target))
        HitExtraTarget(extra, freshDamage, tr(MissedLine));
    EndTurn();
}

void Duel::TaikaHyokkaysClick(int target)
{
    // Comes before BeginAction, which would turn down a fallen target, while Sumu works on the
    // whole side whoever was clicked.
    if (CastSumu())
        return;
    if (!BeginAction(target, Action::Taika))
        return;
    // Spells ignore Suojaus. Either player's spell is weighed anew for each extra target.
    if (GameRandom().Random(10) != 0)
        Hit(target, Damage);
    else
        AddLine(FightText(SpellFailed));
    for (int extra : ExtraTargets(target))
        HitExtraTarget(extra, true, FightText(SpellFailed));
    EndTurn();
}

void Duel::Hit(int target, qint32 damage)
{
    TGameCharacter2 &fighter = Fighter(target);
    // May go below 0 for the rest of the action; EndTurn brings it back to 0, and the checks in
    // between ask for 0 or less.
    fighter.Henki = SaturatedAdd(fighter.Henki, -std::int64_t(damage));
    AddLine(tr("%1 menetti %2 HP:tä!").arg(fighter.Nimi, QString::number(damage)));
}

// An extra target is a step of the action: it ends no turn and reaches no further.
void Duel::HitExtraTarget(int target, bool freshDamage, const QString &missLine)
{
    if (Fighter(target).Henki <= 0)
        return;
    // The miss is decided before the damage is weighed, so an extra target that is missed rolls no
    // critical and does not raise the count.
    if (GameRandom().Random(10) == 0) {
        AddLine(missLine);
        return;
    }
    if (freshDamage)
        ComputeDamage();
    Hit(target, Damage);
}

QList<int> Duel::ExtraTargets(int target) const
{
    DuelReach extra = DuelReach::None;
    if (ActionKind == Action::Hyokkays) {
        // Uses the same exact lookup as the damage, so a name that deals nothing of its own also
        // reaches no one else.
        if (const std::optional<Attack> attack = FindExactly<Attack>(Attacks, NytHyokkaysBox().Text))
            extra = RowOf(*attack).duel.reach;
    } else if (const std::optional<Spell> spell = FindExactly<Spell>(Spells, NytTaikaBox().Text)) {
        extra = RowOf(*spell).duelReach;
    }
    const int player = PlayerOf(target);
    const int slot = SlotOfNumber(target);
    QList<int> numbers;
    switch (extra) {
    case DuelReach::None:
        break;
    case DuelReach::Pair:
        for (int other : PairTargets[slot])
            numbers.append(NumberOf(player, other));
        break;
    case DuelReach::Whirl:
        for (const ExtraSlot &other : WhirlTargets[slot]) {
            // The replacement is taken without asking whether it stands; HitExtraTarget passes
            // over anyone who has fallen.
            const bool down = Side(player).Party[other.slot].Henki <= 0;
            numbers.append(NumberOf(player, down && other.instead ? other.instead : other.slot));
        }
        break;
    case DuelReach::WholeRow:
        for (int other = 1; other <= SlotCount; ++other)
            if (other != slot)
                numbers.append(NumberOf(player, other));
        break;
    }
    return numbers;
}

void Duel::ComputeDamage()
{
    AttackerVoima = 0;
    Damage = 0;
    // Cleared on every weighing, so an early return below leaves 0 and not the value of the target
    // before.
    SelfDamage = 0;
    if (ActionKind == Action::Hyokkays)
        ComputeWeaponDamage();
    else
        ComputeSpellDamage();
    if (!ActionRefused)
        RollCritical();
}

void Duel::ComputeWeaponDamage()
{
    const TGameCharacter2 &attacker = Acting();
    AttackerVoima = attacker.Voima;
    const ChoiceBox &box = NytHyokkaysBox();
    // The box must offer the attack, so a text that is not in the fighter's own list is refused
    // with a message and costs no turn.
    if (!box.Contains(box.Text)) {
        m_output.ShowMessage(FightText(UnknownAttack));
        ActionRefused = true;
        return;
    }
    const std::optional<Attack> attack = FindExactly<Attack>(Attacks, box.Text);
    // A listed name that matches no row exactly is not refused: Damage stays 0, and a hit on the
    // first target then takes the minimum of 1.
    if (!attack)
        return;
    const DuelAttack &row = RowOf(*attack).duel;
    const bool front = ActingSlot() <= FrontSlots;
    // Kamikaze in a front slot with Voima 12 and Henki 41 deals 12 + 41 / 2 = 32 and costs 20.
    // From any other slot it deals and costs nothing here. The sum is made in 64 bits, so it
    // cannot overflow before Saturated narrows it.
    if (front || !row.frontOnly) {
        const qint32 lifeShare = row.lifeDivisor ? attacker.Henki / row.lifeDivisor : 0;
        Damage = Saturated(std::int64_t(AttackerVoima) * row.voimaTimes + lifeShare);
    }
    SelfDamage = row.selfFixed;
    // A share of life replaces the fixed cost. Berserk at Henki 41 costs 41 / 20 = 2 in a front
    // slot and nothing in the others, though its damage is the same everywhere.
    if (front && row.selfLifeDivisor)
        SelfDamage = attacker.Henki / row.selfLifeDivisor;
    // Happens while the damage is weighed, before the roll to hit, so the opposing side is
    // weakened even when the blow misses.
    if (row.weakening.by > 0)
        PoisonCloud(row.weakening);
}

void Duel::ComputeSpellDamage()
{
    const ChoiceBox &box = NytTaikaBox();
    if (!box.Contains(box.Text)) {
        // A box still at its starting text gets a request to choose; any other text missing from
        // the list is a spell the fighter does not know.
        m_output.ShowMessage(box.Text == NoSpellChosen ? FightText(SpellNotChosen) : tr(SpellUnknown));
        ActionRefused = true;
        return;
    }
    const std::optional<Spell> spell = FindExactly<Spell>(Spells, box.Text);
    if (!spell)
        return;
    if (RowOf(*spell).side == SpellSide::Own) {
        m_output.ShowMessage(tr("Tämä taika toimii vain omalla puolella oleviin!"));
        ActionRefused = true;
        return;
    }
    Damage = RowOf(*spell).damage;
}

void Duel::RollCritical()
{
    // The count is the multiplier: the first critical of an action leaves the damage as it is.
    // (The battle's critical doubles instead, and says so in its damage line: its rules differ.)
    if (!OneInTen())
        return;
    ++CriticalCount;
    // Meteoriitti deals 25 on its first critical, 50 on the second and 75 on the third, as each
    // target starts again from 25.
    Damage = SaturatedMul(Damage, CriticalCount);
    AddLine(tr("Critical Hit!!!"));
}

void Duel::ApplySelfDamage()
{
    TGameCharacter2 &attacker = Acting();
    // The table and not the attack decides who pays: Heavy Hit sets a SelfDamage of 10 for anyone,
    // but slots 4, 5 and 6 lose nothing.
    if (TakesSelfDamage[ActingSlot()])
        attacker.Henki = SaturatedAdd(attacker.Henki, -std::int64_t(SelfDamage));
}

// Every point taken comes back, one at each hand-over to the weakened player.
void Duel::Weaken(int player, Weakening weakening, WeakenWhom whom)
{
    DuelPlayer &side = Side(player);
    WeakenRow(side.Party, weakening, whom, [&side, weakening](int slot) {
        // One record for each point, because ExpireEffects settles one record of a kind per
        // fighter at a hand-over. A fighter whom Sumu takes from 14 to 9 is back at 14 after five
        // of them.
        for (int point = 0; point < weakening.by; ++point)
            side.Effects.append({slot, Effect::LostVoima, 1});
    });
}

void Duel::PoisonCloud(Weakening weakening)
{
    Weaken(Opponent(ActingPlayer()), weakening, WeakenWhom::All);
}

// A healer's Sumu weakens the whole opposing side, whoever was clicked, and is the turn.
bool Duel::CastSumu()
{
    const int slot = ActingSlot();
    if (ClassOf(slot, Acting().Kind) != FighterClass::Healer)
        return false;
    const ChoiceBox &box = NytTaikaBox();
    const QString sumu = NameOf(Spell::Sumu);
    // The spell must be both chosen and in the healer's own list. Otherwise the click goes on as
    // an ordinary spell attack, where an unknown spell is refused with its message.
    if (box.Text != sumu || !box.Contains(sumu))
        return false;
    Weaken(Opponent(ActingPlayer()), RowOf(Spell::Sumu).weakening, WeakenWhom::Standing);
    EndTurn();
    return true;
}

void Duel::OmaTaikaClick(int target)
{
    CastOwnSpell(target);
}

void Duel::PrepareOwnSpell()
{
    HealAmount = 0;
    const ChoiceBox &box = NytTaikaBox();
    if (!box.Contains(box.Text)) {
        m_output.ShowMessage(tr(SpellUnknown));
        ActionRefused = true;
        return;
    }
    // Only spells that raise Henki set an amount. Mielen Kilpi passes with 0 and gets its effect
    // in CastOwnSpell.
    if (const std::optional<Spell> exact = FindExactly<Spell>(Spells, box.Text); exact && RowOf(*exact).gain.stat == Stat::Henki) {
        HealAmount = RowOf(*exact).gain.amount;
        return;
    }
    // A spell for the other side, cast at one's own, is simply not cast.
    if (const std::optional<Spell> spell = FindSpell(box.Text); spell && RowOf(*spell).side == SpellSide::Enemy)
        ActionRefused = true;
}

void Duel::CastOwnSpell(int target)
{
    // This path does not go through BeginAction, so it must clear the refusal an earlier click may
    // have left.
    ActionRefused = false;
    PrepareOwnSpell();
    if (ActionRefused)
        return;
    // No cap: a fighter may stand above his maximum, and one who fell stands up again.
    TGameCharacter2 &fighter = Fighter(target);
    fighter.Henki = SaturatedAdd(fighter.Henki, HealAmount);
    if (NytTaikaBox().Text == RowOf(Spell::MielenKilpi).name) {
        DuelPlayer &side = Side(PlayerOf(target));
        const int slot = SlotOfNumber(target);
        // Casting again on a shielded fighter adds no more defence; it only sets the count back to
        // five hand-overs.
        if (!side.MindShieldOn[slot]) {
            side.mindShieldAdded[slot] = AddDefence(fighter, quint16(RowOf(Spell::MielenKilpi).gain.amount));
            side.MindShieldOn[slot] = true;
        }
        side.MindShieldTurns[slot] = MindShieldHandOvers;
    }
    EndTurn();
}

// Undoes, for the side about to act, one record of each effect for each fighter, then counts down
// the mind shields. Fallen fighters are included, so one who is raised again does not carry old
// effects.
void Duel::ExpireEffects(int player)
{
    DuelPlayer &side = Side(player);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        TGameCharacter2 &fighter = side.Party[slot];
        for (std::size_t e = 0; e < CountOf<Effect>; ++e) {
            // Finds the oldest record of this kind for this fighter; others of the same kind wait
            // for later hand-overs.
            const auto found = std::find_if(side.Effects.begin(), side.Effects.end(), [&](const EffectRecord &record) {
                return record.slot == slot && record.effect == Effect(e);
            });
            if (found == side.Effects.end())
                continue;
            const EffectRow &row = EffectRows[e];
            fighter.*row.value = SaturatedAdd(fighter.*row.value, row.direction * found->amount);
            side.Effects.erase(found);
        }
    }
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // A count of 0 means no shield and must not be lowered. Otherwise 5 goes down to 4, 3, 2
        // and 1 with the shield kept, and the fifth hand-over reaches 0 and removes it.
        if (side.MindShieldTurns[slot] == 0 || --side.MindShieldTurns[slot] > 0)
            continue;
        side.MindShieldOn[slot] = false;
        // Takes off what was really added, which is less than the spell's 5 if the field was
        // nearly full.
        side.Party[slot].Suojaus = SaturatedAdd(side.Party[slot].Suojaus, -side.mindShieldAdded[slot]);
        side.mindShieldAdded[slot] = 0;
    }
}
