#include "Battle.h"

#include "Arithmetic.h"
#include "Campaign.h"
#include "GameState.h"
#include "Names.h"
#include "Random.h"
#include "Skills.h"

namespace {


constexpr int HeroicDeedSlot = 3; // where the boss of the heroic deed stands

// Where an enemy's blow lands: the first living fighter in this order.
constexpr auto ScanOrder = MakeSlotTable<std::array<int, SlotCount>>({
    {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 3, 4, 5, 6, 7},
    {7, 6, 5, 4, 3, 2, 1},
    {7, 6, 5, 4, 3, 2, 1},
    {7, 6, 5, 4, 3, 2, 1},
});

// The step after the heroic deed, by the difficulty it was won at.
struct DifficultyStep
{
    quint8 next;
    const char *message;
};
constexpr auto DifficultySteps = MakeNumberedTable<HighestDifficulty, DifficultyStep>({
    {2, QT_TRANSLATE_NOOP("Battle", "Pääsit vaikeustasolle 2! Viholliset muuttuvat nyt paljon voimakkaammiksi, "
                                    "joten ole varovainen..!")},
    {3, QT_TRANSLATE_NOOP("Battle", "Pääset vaikeustasolle 3! Tämä on viimeinen vaikeustaso! Jos voitat Hanarudin "
                                    "tällä vaikeustasolla, olet voittanut pelin pahimman vastustajan.")},
    {3, QT_TRANSLATE_NOOP("Battle", "Voitit Hanarudin viimeisellä vaikeustasolla, onneksi olkoon!")},
});


void ApplyGain(Unit4::TGameCharacter &fighter, StatGain gain)
{
    switch (gain.stat) {
    case Stat::Henki:
        fighter.Henki = SaturatedAdd(fighter.Henki, gain.amount);
        break;
    case Stat::Voima:
        fighter.Voima = Wrapped16(fighter.Voima + gain.amount);
        break;
    case Stat::Suojaus:
        fighter.Suojaus = Wrapped16(fighter.Suojaus + gain.amount);
        break;
    case Stat::None:
        break;
    }
}

void CapHenki(Unit4::TGameCharacter &fighter)
{
    fighter.Henki = std::min(fighter.Henki, fighter.MaxHenki);
}

// The enemy slots an action hits when slot `clicked` is chosen.
std::pair<int, int> SlotsHit(TargetPattern pattern, int clicked)
{
    const int first = std::clamp(clicked + pattern.offset, 1, SlotCount + 1 - pattern.width);
    return {first, first + pattern.width - 1};
}

} // namespace

Battle::Battle(Campaign &campaign, FightOutput &output) : m_campaign(campaign), m_output(output)
{
    // As the window is made: the hero and the first enemy slot are there to see.
    pictureShown[HeroSlot] = pictureShown[FirstEnemyNumber] = true;
}

// ---------------------------------------------------------------- quest board

EnemyGroup::EnemyGroup()
{
    for (Unit4::TGameCharacter &enemy : enemies)
        enemy.MaxHenki = 1;
}

void EnemyGroup::Place(int slot, const QString &name, qint32 henki, quint16 voima)
{
    Unit4::TGameCharacter &enemy = enemies.at(slot);
    enemy.Henki = henki;
    enemy.MaxHenki = henki;
    enemy.Tyyppi = name;
    enemy.Voima = voima;
    enemy.Nimi = name;
    present[slot] = true;
}

EnemyGroup GroupOf(Quest quest)
{
    const QuestRow &row = RowOf(Quests, quest);
    EnemyGroup group;
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (row.enemySlots.Contains(slot))
            group.Place(slot, NameOf(row.enemy), row.henki, row.voima);
    group.reward = row.reward;
    group.findChance = row.findChance;
    group.victoryMessage = QuestText(VictoryMessageText);
    return group;
}

void Battle::LoadQuest(Quest quest)
{
    LoadGroup(GroupOf(quest));
}

void Battle::LoadGroup(const EnemyGroup &group)
{
    Enemies = group.enemies;
    EnemyPresent = group.present;
    Reward = group.reward;
    FindChance = group.findChance;
    VictoryMessage = group.victoryMessage;
}

int Battle::EnemyKind(int slot) const
{
    const std::optional<EnemyType> type = FindEnemy(Enemies.at(slot).Tyyppi);
    return type ? int(RowIndex(*type)) + 1 : 0;
}

bool Battle::EnemyFallen(int slot) const
{
    // A blow stops an enemy's life at 0, and only a blow takes it.
    return EnemyPresent.at(slot) && Enemies[slot].Henki == 0;
}

// ---------------------------------------------------------------- set-up

int Battle::Difficulty() const
{
    // A hand-edited difficulty above the last one fights as the last one.
    return std::clamp<int>(m_campaign.State().Taso, 1, HighestDifficulty);
}

void Battle::SetUp()
{
    const Campaign::ActionScope action(m_campaign);
    // Set before any hint can show: a close asked for meanwhile must not end a battle that
    // has only begun.
    BattleOver = false;
    Label29.clear();
    Label30.clear();
    lostInEnemyPhase.fill(0);
    m_afterSpellHintShown = false;
    // The names typed since the last load, new game or hire are the ones the battle shows.
    m_campaign.StoreHeroNames();
    ScaleEnemies();
    pictureShown.fill(false);
    pictureShown[HeroSlot] = true;
    CopyParty();
    attackMode = false;
    clickMode = EnemyClickMode::Status;
    ShowPictures();
    ShowHints();
    itemBox.Items = m_campaign.State().Tavarat;
    spellBox.Items = m_campaign.State().Taiat[4];
    ApplyUniqueItems();
    CurrentFighter = 1;
}

void Battle::ScaleEnemies()
{
    const int level = Difficulty();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Unit4::TGameCharacter &enemy = Enemies[slot];
        enemy.Voima = Wrapped16(enemy.Voima * level);
        enemy.Henki = SaturatedMul(enemy.Henki, level);
        enemy.MaxHenki = SaturatedMul(enemy.MaxHenki, level);
    }
}

void Battle::CopyParty()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TGameCharacter &hero = m_campaign.State().Heroes[slot];
        Fighters[slot] = Unit4::TGameCharacter{hero};
        Fighters[slot].Ampuminen = 0; // an archer's shooting comes with his picture
        Defending[slot] = false;
    }
}

void Battle::ShowPictures()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        BarState &bar = bars[SlotCount + slot];
        bar.SetMaxHP(Enemies[slot].Henki);
        if (EnemyPresent[slot]) {
            pictureShown[SlotCount + slot] = true;
            bar.SetHP(bar.MaxHP);
        }
    }
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Unit4::TGameCharacter &fighter = Fighters[slot];
        if (slot != HeroSlot && fighter.Henki > 0) {
            pictureShown[slot] = true;
            if (SlotRoles[slot].shootingSlot)
                fighter.Ampuminen = m_campaign.State().Heroes[slot].Ampuminen;
        }
        if (slot == HeroSlot || fighter.Henki > 0) {
            bars[slot].SetMaxHP(fighter.MaxHenki);
            bars[slot].SetHP(fighter.Henki);
        }
    }
}

void Battle::ShowHints()
{
    if (!m_campaign.settings().ShowHints)
        return;
    m_output.ShowMessage(tr("Olet nyt taistelussa. Häviät jos sankarisi kuolee. Jos taistelet valitse miekka, jos "
                            "suojaudut, valitse kilpi."));
    m_output.ShowMessage(tr("Voit käyttää tavaroita valitsemalla tavaran ja painamalla reppua. Voit myös käyttää "
                            "taikoja valitsemalla taian ja painamalla pullon kuvaa."));
}

bool Battle::Carries(Item item) const
{
    return m_campaign.State().Tavarat.contains(RowOf(item).name, Qt::CaseInsensitive);
}

void Battle::ApplyUniqueItems()
{
    for (Item item : UniqueItems) {
        const BattleStart &effect = RowOf(item).battleStart;
        if (!Carries(item))
            continue;
        for (int slot = 1; slot <= SlotCount; ++slot) {
            Unit4::TGameCharacter &fighter = Fighters[slot];
            if (fighter.Henki <= 0)
                continue;
            // The ring may take a fighter above his maximum for the battle.
            ApplyGain(fighter, effect.party);
            if (effect.alsoShooting && SlotRoles[slot].shootingSlot)
                fighter.Ampuminen = Wrapped16(fighter.Ampuminen + effect.party.amount);
        }
        if (effect.weakensEnemies)
            WeakenByDifficulty();
        // The messages keep their trailing blank so that two of them read as one line.
        (effect.onSecondLine ? Label30 : Label29) += CatalogueText(effect.message);
    }
}

void Battle::WeakenByDifficulty()
{
    // Only enemies that are there: an empty slot's strength would wrap round to 65535.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Unit4::TGameCharacter &enemy = Enemies[slot];
        if (!EnemyPresent[slot])
            continue;
        enemy.Voima = Wrapped16(enemy.Voima - Difficulty());
        if (enemy.Voima == 0)
            enemy.Voima = 1;
    }
}

// ---------------------------------------------------------------- turns

bool Battle::EnemyCanAct(int slot) const
{
    return EnemyPresent[slot] && Enemies[slot].Henki > 0;
}

bool Battle::IsActingCaster() const
{
    return CurrentFighter <= SlotCount && IsCaster(CurrentFighter, Fighters[CurrentFighter].Kind);
}

void Battle::ScanParty()
{
    // Only the living act: a hand-edited negative life counts as fallen.
    while (CurrentFighter <= SlotCount && Fighters[CurrentFighter].Henki <= 0)
        ++CurrentFighter;
}

void Battle::FirstTurn()
{
    NextFighter();
}

void Battle::NextFighter()
{
    if (Fighters[HeroSlot].Henki <= 0)
        return;
    ScanParty();
    while (CurrentFighter > SlotCount && CurrentFighter <= FighterNumbers && !EnemyCanAct(CurrentFighter - SlotCount))
        ++CurrentFighter;
    // Past the last enemy: the party's turn again. Right after enemy 7 has acted it still can,
    // and the enemy phase hands the turn back itself.
    if (CurrentFighter > FighterNumbers - 1 && !EnemyCanAct(SlotCount)) {
        CurrentFighter = 1;
        ScanParty();
    }
    if (CurrentFighter <= SlotCount)
        SetAttackBase();
    PrepareTurn();
}

void Battle::SetAttackBase()
{
    const Unit4::TGameCharacter &fighter = Acting();
    AttackBase = IsArcher(CurrentFighter, fighter.Kind) ? fighter.Ampuminen : fighter.Voima;
}

void Battle::PrepareTurn()
{
    const int n = CurrentFighter;
    if (n <= SlotCount)
        iconSlot = n;
    spellChoiceShown = false;
    spellBox.Text = NoSpellChosen.toString();
    const bool caster = IsActingCaster();
    // Casters start as they ended their last turn; everyone else ready to attack.
    const bool startsAttacking = caster ? m_campaign.State().ViimeksiH[n] : n <= SlotCount ? true : attackMode;
    if (startsAttacking != attackMode)
        ToggleAttackMode();
    if (caster && !m_campaign.State().ViimeksiTaika[n].isEmpty())
        spellBox.Text = m_campaign.State().ViimeksiTaika[n];
    if (n <= SlotCount && !m_campaign.State().Viimeksi[n].isEmpty())
        attackBox.Text = m_campaign.State().Viimeksi[n];
    PendingSpell.clear();
    if (caster) {
        spellChoiceShown = true;
        spellBox.Items = m_campaign.State().Taiat[n];
    }
    if (n <= SlotCount)
        attackBox.Items = m_campaign.State().Hyokkaykset[n];
    // Told over the turn it speaks of, once that is laid out.
    if (caster && !startsAttacking)
        HintAfterSpell();
}

void Battle::HintAfterSpell()
{
    if (m_afterSpellHintShown || !m_campaign.settings().ShowHints)
        return;
    m_afterSpellHintShown = true;
    // The caster's turn after a spell begins with the sword off: a click on an enemy would only
    // show its values, and a new player takes the turn for stuck.
    m_output.ShowMessage(tr("%1 teki viimeksi taian, joten miekka ei ole valittuna: vihollisen kuvan painaminen "
                            "näyttää vain sen tiedot. Jos haluat hyökätä, paina ensin miekkaa. Jos haluat tehdä "
                            "taian, valitse taika ja paina pulloa.")
                             .arg(Acting().Nimi));
}

bool Battle::AwaitsChoice() const
{
    return PlayersTurn() && !attackMode && PendingSpell.isEmpty();
}

void Battle::EndTurn()
{
    RefreshAllBars();
    // The caster slots remember how a turn ended, whoever stood there: a healer or wizard hired
    // later starts as the slot's last fighter ended.
    if (IsCasterSlot(CurrentFighter))
        m_campaign.RememberAttackMode(CurrentFighter, attackMode);
    const int old = CurrentFighter;
    CurrentFighter = quint8(old + 1);
    NextFighter();
    if (old <= SlotCount && CurrentFighter > SlotCount) {
        EnemyPhase();
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (Defending[slot]) {
                Fighters[slot].Suojaus = Wrapped16(Fighters[slot].Suojaus - DefenceBonus);
                Defending[slot] = false;
            }
    }
}

void Battle::RefreshAllBars()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (pictureShown[slot])
            RefreshBar(slot);
    for (int slot = 1; slot <= SlotCount; ++slot)
        RefreshBar(SlotCount + slot);
}

void Battle::RefreshBar(int number)
{
    const qint32 henki = number <= SlotCount ? Fighters.at(number).Henki : Enemies.at(number - SlotCount).Henki;
    bars.at(number).SetHP(henki);
}

// ---------------------------------------------------------------- the player's actions

void Battle::ComboBox1Change(const QString &text)
{
    itemBox.Text = text;
}

void Battle::ComboBox2Change(const QString &text)
{
    spellBox.Text = text;
}

void Battle::ComboBox3Change(const QString &text)
{
    attackBox.Text = text;
}

Campaign::ActionScope Battle::BeginClick()
{
    lostInEnemyPhase.fill(0);
    return Campaign::ActionScope(m_campaign);
}

bool Battle::PlayersTurn() const
{
    return !BattleOver && CurrentFighter <= SlotCount;
}

void Battle::MiekkaKuvaClick()
{
    const Campaign::ActionScope action = BeginClick();
    if (PlayersTurn())
        ToggleAttackMode();
}

void Battle::ToggleAttackMode()
{
    PendingSpell.clear();
    if (CurrentFighter <= SlotCount)
        SetAttackBase();
    attackMode = !attackMode;
    clickMode = attackMode ? EnemyClickMode::Attack : EnemyClickMode::Status;
}

void Battle::KilpiKuvaClick()
{
    const Campaign::ActionScope action = BeginClick();
    if (!PlayersTurn())
        return;
    PendingSpell.clear();
    Unit4::TGameCharacter &fighter = Acting();
    fighter.Suojaus = Wrapped16(fighter.Suojaus + DefenceBonus);
    Defending[CurrentFighter] = true;
    Label29 = DefendsLine(fighter.Nimi);
    Label30.clear();
    EndTurn();
}

void Battle::EnemyClick(int slot)
{
    const Campaign::ActionScope action = BeginClick();
    if (!PlayersTurn())
        return;
    switch (clickMode) {
    case EnemyClickMode::Attack:
        AttackEnemy(slot);
        break;
    case EnemyClickMode::SpellTarget:
        // A caster whose turn began after another caster's spell finds the pictures still
        // waiting for a target, with nothing pending: the click shows the enemy, as always.
        if (PendingSpell.isEmpty())
            ShowEnemyStatus(slot);
        else
            CastOnEnemy(slot);
        break;
    case EnemyClickMode::Status:
        ShowEnemyStatus(slot);
        break;
    }
}

void Battle::Image1Click(int slot)
{
    const Campaign::ActionScope action = BeginClick();
    if (PlayersTurn())
        ClickFighter(slot);
}

void Battle::ClickFighter(int slot)
{
    Unit4::TGameCharacter &fighter = Fighters.at(slot);
    if (const std::optional<Spell> spell = FindSpell(PendingSpell); spell && RowOf(*spell).side == SpellSide::Own) {
        // No failure roll and no test of life: a fallen fighter comes back.
        ApplyGain(fighter, RowOf(*spell).gain);
        EndTurn();
    }
    // After the turn has passed: the enemies have already struck at the raised value.
    CapHenki(fighter);
    Label30 = tr("Kokemus: %1, Suojaus: %2")
                  .arg(ExperienceLine(m_campaign.State().Heroes[slot]), QString::number(fighter.Suojaus));
    Label29 = FighterStatusText(slot);
    RefreshBar(slot);
}

void Battle::TavaraKuvaClick()
{
    const Campaign::ActionScope action = BeginClick();
    if (!PlayersTurn())
        return;
    PendingSpell.clear();
    if (itemBox.Text == NoItemChosen) {
        m_output.ShowMessage(tr("Et ole valinnut tavaraa!"));
        return;
    }
    if (!itemBox.Contains(itemBox.Text)) {
        m_output.ShowMessage(tr("Sinulla ei ole tätä tavaraa"));
        return;
    }
    Label30.clear();
    const std::optional<Item> item = FindItem(itemBox.Text);
    // A unique item only works as the battle starts: choosing it costs no turn.
    const bool potion = item && RowOf(*item).potion.stat != Stat::None;
    if (potion) {
        const ItemRow &row = RowOf(*item);
        Label29 = CatalogueText(row.usedMessage);
        itemBox.RemoveFirst(row.name);
        ApplyGain(Acting(), row.potion);
    }
    CapHenki(Acting());
    itemBox.Text = NoItemChosen.toString();
    if (potion)
        EndTurn();
}

void Battle::TaikaKuvaClick()
{
    const Campaign::ActionScope action = BeginClick();
    if (!PlayersTurn() || !spellChoiceShown)
        return;
    if (spellBox.Text == NoSpellChosen) {
        m_output.ShowMessage(FightText(SpellNotChosen));
        return;
    }
    if (!spellBox.Contains(spellBox.Text))
        return;
    // A name the game does not know (a hand-edited list) is refused before anything changes.
    const std::optional<Spell> spell = FindSpell(spellBox.Text);
    if (!spell) {
        m_output.ShowMessage(tr("Sinulla ei ole tätä taikaa"));
        return;
    }
    attackMode = false;
    clickMode = EnemyClickMode::SpellTarget;
    Label29 = tr("Keneen haluat käyttää taian?");
    Label30.clear();
    m_campaign.RememberSpell(CurrentFighter, spellBox.Text);
    PendingSpell = NameOf(*spell);
}

void Battle::CastOnEnemy(int slot)
{
    if (!CheckSpellOnEnemy(slot))
        return;
    const SpellRow &row = RowOf(*FindSpell(PendingSpell));
    if (row.damage > 0)
        HitPattern(row.targets, slot);
    if (row.weakening.by > 0)
        CastSumu(row.weakening);
    if (NoEnemyLeft())
        WinBattle();
    EndTurn();
}

// The spell checked is the one the flask chose, whatever the spell box shows by now.
bool Battle::CheckSpellOnEnemy(int slot)
{
    const std::optional<Spell> spell = FindSpell(PendingSpell);
    if (!spell)
        return false;
    if (RowOf(*spell).side == SpellSide::Own) {
        Label29 = tr("Valitsemasi taika kuuluu käyttää omiin sotilaisiisi!");
        return false;
    }
    SetSpellDamage(*spell);
    if (Enemies.at(slot).Henki < 1) {
        m_output.ShowMessage(FightText(AlreadyDead));
        return false;
    }
    Label30.clear();
    if (OneInTen()) {
        Label29 = FightText(SpellFailed);
        EndTurn();
        return false;
    }
    return true;
}

void Battle::CastSumu(Weakening weakening)
{
    // Only enemies still standing; with no one to weaken the target prompt would linger on.
    Label29 = WeakenRow(Enemies, weakening, WeakenWhom::Standing) ? tr("Sumu laskee vihollisen voimaa viidellä(5)")
                                                                  : QString();
}

void Battle::ShowEnemyStatus(int slot)
{
    Label30.clear();
    Label29 = EnemyStatusText(slot);
}

void Battle::AttackEnemy(int slot)
{
    if (Enemies.at(slot).Henki < 1) {
        m_output.ShowMessage(FightText(AlreadyDead));
        return;
    }
    if (!ComputeDamage())
        return;
    RememberAttack();
    TargetEnemy = quint8(slot);
    Label30.clear();
    if (OneInTen())
        Label29 = tr("Et osunut! Ei vahinkoa!");
    else
        ApplyAttack();
    EndTurn();
}

void Battle::SetSpellDamage(Spell spell)
{
    // A spell that hits no one leaves the damage as it was.
    if (RowOf(spell).damage > 0)
        Damage = RowOf(spell).damage;
}

bool Battle::ComputeDamage()
{
    if (const std::optional<Spell> spell = FindSpell(PendingSpell)) {
        SetSpellDamage(*spell);
        return true;
    }
    if (!attackBox.Contains(attackBox.Text)) {
        m_output.ShowMessage(FightText(UnknownAttack));
        return false;
    }
    // A name the game does not know (a hand-edited list) hits nothing, for nothing.
    Damage = 0;
    if (const std::optional<Attack> attack = FindAttack(attackBox.Text)) {
        const AttackRow &row = RowOf(*attack);
        const std::int64_t halfLife = row.addsHalfLife ? Acting().Henki / 2 : 0;
        Damage = Saturated(std::int64_t(AttackBase) * row.multiplier + halfLife);
    }
    return true;
}

void Battle::RememberAttack()
{
    if (!attackBox.Contains(attackBox.Text))
        return;
    m_campaign.RememberAttack(CurrentFighter, attackBox.Text);
}

void Battle::ApplyAttack()
{
    const std::optional<Attack> attack = FindAttack(attackBox.Text);
    if (!attack)
        return;
    const AttackRow &row = RowOf(*attack);
    HitPattern(row.targets, TargetEnemy);
    // The cost falls on whoever attacked, and before a victory writes the party back, so a
    // fighter felled by his own blow does not come home as he was before it.
    Unit4::TGameCharacter &attacker = Acting();
    if (row.cost.kind == CostKind::LoseHenki)
        attacker.Henki = SaturatedAdd(attacker.Henki, -std::int64_t(row.cost.henki));
    else if (row.cost.kind == CostKind::HalveHenki)
        attacker.Henki /= 2;
    WeakenRow(Enemies, row.weakening, WeakenWhom::All);
    if (attacker.Henki < 0)
        attacker.Henki = 0;
    if (NoEnemyLeft())
        WinBattle();
    if (Fighters[HeroSlot].Henki <= 0)
        LoseBattle();
}

void Battle::HitPattern(TargetPattern pattern, int clicked)
{
    const auto [first, last] = SlotsHit(pattern, clicked);
    for (int slot = first; slot <= last; ++slot)
        HitEnemy(slot);
}

void Battle::HitEnemy(int slot)
{
    Unit4::TGameCharacter &enemy = Enemies[slot];
    if (enemy.Henki <= 0)
        return;
    RollCritical();
    enemy.Henki = SaturatedAdd(enemy.Henki, -std::int64_t(Damage));
    if (enemy.Henki <= 0) {
        enemy.Henki = 0;
        Label30 = tr("Vihollinen kuoli!");
    }
    AfterHit();
}

void Battle::RollCritical()
{
    Label30.clear();
    // The doubled damage stays for the rest of the action. (The duel's critical multiplies by
    // the number of criticals so far and tells it in a line of its own: its rules differ.)
    if (OneInTen()) {
        Damage = SaturatedMul(Damage, 2);
        Label29 = tr("Critical hit! Teit %1 vahinkoa!").arg(Damage);
    } else {
        Label29 = tr("Teit %1 vahinkoa!").arg(Damage);
    }
}

void Battle::AfterHit()
{
    if (CurrentFighter <= SlotCount) {
        m_campaign.GainExperience(CurrentFighter, AttackBase);
        RefreshBar(CurrentFighter);
    }
    for (int slot = 1; slot <= SlotCount; ++slot)
        RefreshBar(SlotCount + slot);
}

bool Battle::NoEnemyLeft() const
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (EnemyPresent[slot] && Enemies[slot].Henki != 0)
            return false;
    return true;
}

QString Battle::EnemyStatusText(int slot) const
{
    const Unit4::TGameCharacter &enemy = Enemies.at(slot);
    return tr("Henki: %1/%2,Tyyppi: %3, Voima: %4")
        .arg(QString::number(enemy.Henki), QString::number(enemy.MaxHenki), ShownName(enemy.Tyyppi),
             QString::number(enemy.Voima));
}

QString Battle::FighterStatusText(int slot) const
{
    const Unit4::TGameCharacter &fighter = Fighters.at(slot);
    return fighter.Nimi + FightStatusText(fighter.Henki, fighter.MaxHenki, fighter.Tyyppi, fighter.Voima);
}

QString Battle::FighterSummary(int number) const
{
    const bool party = InTopRow(number);
    const Unit4::TGameCharacter &fighter = party ? Fighters.at(number) : Enemies.at(SlotOfNumber(number));
    // An enemy goes by his kind's name, which the player reads in his language; a fighter of the
    // party by the name the player gave him.
    return FighterSummaryText(party ? fighter.Nimi : ShownName(fighter.Nimi),
                              party ? tr("oma sotilas") : tr("vihollinen"), fighter.Henki,
                              fighter.MaxHenki);
}

// ---------------------------------------------------------------- the enemies

void Battle::EnemyPhase()
{
    for (int slot = 1; slot <= SlotCount && Fighters[HeroSlot].Henki > 0; ++slot)
        if (EnemyCanAct(slot))
            EnemyAct(slot);
    CurrentFighter = 1;
    NextFighter();
}

void Battle::EnemyAct(int slot)
{
    if (!OneInTen())
        for (int target : ScanOrder[slot])
            if (EnemyStrike(slot, target))
                break;
    EndTurn();
    if (Fighters[HeroSlot].Henki <= 0)
        LoseBattle();
}

bool Battle::EnemyStrike(int enemySlot, int rosterSlot)
{
    Unit4::TGameCharacter &fighter = Fighters[rosterSlot];
    if (fighter.Henki <= 0)
        return false;
    const bool critical = OneInTen();
    int blow = std::max(int(Enemies[enemySlot].Voima) - int(fighter.Suojaus), 1);
    if (critical)
        blow *= 2;
    const qint32 before = fighter.Henki;
    fighter.Henki = std::max(fighter.Henki - blow, 0);
    lostInEnemyPhase[rosterSlot] += before - fighter.Henki;
    RefreshBar(rosterSlot);
    return true;
}

// ---------------------------------------------------------------- the outcome

void Battle::WinBattle()
{
    m_output.ShowMessage(VictoryMessage);
    for (int slot = 1; slot <= SlotCount; ++slot)
        CapHenki(Fighters[slot]);
    m_output.ShowMessage(tr("%1 kultaa!").arg(Reward));
    m_campaign.WriteBackBattle(Spoils());
    if (FindEnemy(Enemies[HeroicDeedSlot].Tyyppi) == EnemyType::Hanarud)
        StepUpDifficulty();
    FindUniqueItem();
    BattleOver = true;
    m_output.RequestClose();
}

BattleSpoils Battle::Spoils() const
{
    BattleSpoils spoils;
    for (int slot = 1; slot <= SlotCount; ++slot)
        spoils.henki[slot] = Fighters[slot].Henki;
    spoils.reward = Reward;
    spoils.carried = itemBox.Items; // the potions used are gone
    return spoils;
}

void Battle::StepUpDifficulty()
{
    const DifficultyStep &step = DifficultySteps[Difficulty()];
    m_campaign.StepUpDifficulty(step.next);
    m_output.ShowMessage(tr(step.message));
}

void Battle::FindUniqueItem()
{
    GameRandom().Randomize();
    const int roll = GameRandom().Random(100) + 1;
    if (roll > FindChance)
        return;
    const Item item = UniqueItems[std::size_t(GameRandom().Random(int(UniqueItems.size())))];
    // Found again, it shows its message but adds no second copy.
    if (!Carries(item))
        m_campaign.AddFoundItem(item);
    m_output.ShowMessage(CatalogueText(RowOf(item).foundMessage));
}

void Battle::LoseBattle()
{
    m_output.ShowMessage(tr("Kuolit taistelussa."));
    m_campaign.ResetGame();
    BattleOver = true;
    m_output.RequestClose();
}
