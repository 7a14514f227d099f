#pragma once

#include "Campaign.h"
#include "Catalogues.h"
#include "Fight.h"
#include "GameState.h"
#include "Quests.h"
#include "Roles.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Unit4 {

// One fighter in battle. The battle works on these copies, so potions, defence and the
// unique items change nothing outside it.
struct TGameCharacter : FighterRecord
{
};

} // namespace Unit4

// What a click on an enemy picture does.
enum class EnemyClickMode { Status, Attack, SpellTarget };

// An enemy group as the quest board writes it before the battle: the enemies in their slots
// with their base values, the gold of a victory, the percent chance of a unique item and the
// first message of a victory.
struct EnemyGroup
{
    EnemyGroup();
    // An enemy of the kind named, with its base values, in slot 1..7.
    void Place(int slot, const QString &name, qint32 henki, quint16 voima);

    SlotArray<Unit4::TGameCharacter> enemies; // an empty slot has MaxHenki 1 and nothing else
    SlotArray<bool> present{};
    qint32 reward = 0;
    qint32 findChance = 0;
    QString victoryMessage;
};

// The quest's group, its reward, its find chance and the victory message.
[[nodiscard]] EnemyGroup GroupOf(Quest quest);

// The battle as it stands: what the window shows and a reader may ask. Only the battle
// writes it.
struct BattleState
{
    SlotArray<Unit4::TGameCharacter> Fighters{};
    SlotArray<Unit4::TGameCharacter> Enemies{};
    SlotArray<bool> EnemyPresent{};
    SlotArray<bool> Defending{};
    quint8 CurrentFighter = 1;
    bool BattleOver = true; // no battle yet: nothing to refuse a close for
    qint32 AttackBase = 0;
    QString PendingSpell;
    qint32 Damage = 0;
    quint8 TargetEnemy = 0;
    qint32 Reward = 0;
    qint32 FindChance = 0;
    QString VictoryMessage;

    // What the window shows besides the fighters.
    QString Label29, Label30; // the two message lines
    bool attackMode = false;  // the line under the sword
    EnemyClickMode clickMode = EnemyClickMode::Status;
    bool spellChoiceShown = false; // the flask icon and the spell box
    // The action icons stand under the party fighter who acted last, from his first turn on;
    // 0: at their start place, as before the first battle's first turn.
    int iconSlot = 0;
    ChoiceBox itemBox{{}, NoItemChosen.toString()};
    ChoiceBox attackBox{{}, NameOf(DefaultAttack)};
    ChoiceBox spellBox{{}, NoSpellChosen.toString()};
    std::array<BarState, FighterNumbers + 1> bars{};     // by fighter number
    std::array<bool, FighterNumbers + 1> pictureShown{}; // with its bar, by fighter number
    // The life each party fighter lost to the enemies' last phase, by roster slot: shown
    // beside his bar until the player's next click.
    SlotArray<qint32> lostInEnemyPhase{};
};

// One campaign battle: the party against a group of up to seven enemies, turn by turn. The
// window shows the battle's state and passes the player's clicks and choices to the inputs
// below; every change to the game itself goes through the campaign, one action a click.
class Battle : private BattleState
{
    Q_DECLARE_TR_FUNCTIONS(Battle)

public:
    Battle(Campaign &campaign, FightOutput &output);

    // Written by the quest board before the battle starts: every slot emptied, then the
    // group in place.
    void LoadQuest(Quest quest);
    void LoadGroup(const EnemyGroup &group);

    // Sets the battle up as the window opens, up to the first turn; the hints come as
    // message boxes. Then FirstTurn, once the window has started the battle's track.
    void SetUp();
    void FirstTurn();

    // The player's actions.
    void MiekkaKuvaClick();
    void KilpiKuvaClick();
    void TavaraKuvaClick();
    void TaikaKuvaClick();
    void EnemyClick(int slot); // Image8 .. Image14, by the click mode
    void Image1Click(int slot); // Image1 .. Image7
    // The text chosen or typed in the item box, the spell box and the attack box.
    void ComboBox1Change(const QString &text);
    void ComboBox2Change(const QString &text);
    void ComboBox3Change(const QString &text);

    [[nodiscard]] const BattleState &View() const { return *this; }
    [[nodiscard]] int EnemyKind(int slot) const; // 1..10; 0 for an empty slot
    [[nodiscard]] bool EnemyFallen(int slot) const; // its picture shows it fallen
    [[nodiscard]] QString EnemyStatusText(int slot) const;
    [[nodiscard]] QString FighterStatusText(int slot) const;
    // Fighter `number` (1..14) in words: "Sampo, oma sotilas, 45/70", "Örkki, vihollinen, 25/25".
    [[nodiscard]] QString FighterSummary(int number) const;
    // A party fighter's turn with neither the sword on nor a spell waiting for its target: a
    // click on an enemy only shows it, until the player chooses what to do.
    [[nodiscard]] bool AwaitsChoice() const;

private:
    friend struct BattleTestAccess; // tests set what no click can, such as a value left behind

    // Every click of the player is one action of the campaign, and takes the marks of the
    // enemies' last blows away.
    [[nodiscard]] Campaign::ActionScope BeginClick();

    // Turns
    void NextFighter();
    [[nodiscard]] bool PlayersTurn() const; // clicks count only then
    void ToggleAttackMode();
    void PrepareTurn();
    void EndTurn();
    void SetAttackBase();
    void ScanParty();
    [[nodiscard]] bool EnemyCanAct(int slot) const;
    [[nodiscard]] bool IsActingCaster() const;

    // Weapon actions
    void AttackEnemy(int slot);
    bool ComputeDamage();
    void SetSpellDamage(Spell spell);
    void RememberAttack();
    void ApplyAttack();
    void HitEnemy(int slot);
    void HitPattern(TargetPattern pattern, int clicked);
    void RollCritical();
    void AfterHit();
    void ShowEnemyStatus(int slot);

    // Items and spells
    void ClickFighter(int slot);
    void CastOnEnemy(int slot);
    bool CheckSpellOnEnemy(int slot);
    void CastSumu(Weakening weakening);
    void RefreshBar(int number);
    void RefreshAllBars();
    [[nodiscard]] bool NoEnemyLeft() const;

    // Enemies and the outcome
    void EnemyPhase();
    void EnemyAct(int slot);
    bool EnemyStrike(int enemySlot, int rosterSlot);
    void WinBattle();
    [[nodiscard]] BattleSpoils Spoils() const;
    void StepUpDifficulty();
    void FindUniqueItem();
    void LoseBattle();

    // Set-up
    void ScaleEnemies();
    void CopyParty();
    void ShowPictures();
    void ShowHints();
    void HintAfterSpell();
    void ApplyUniqueItems();
    void WeakenByDifficulty();
    [[nodiscard]] bool Carries(Item item) const;

    [[nodiscard]] Unit4::TGameCharacter &Acting() { return Fighters[CurrentFighter]; }
    [[nodiscard]] int Difficulty() const; // the enemies' scale: 1..3

    Campaign &m_campaign;
    FightOutput &m_output;
    bool m_afterSpellHintShown = false; // once a battle: a hint at every such turn would nag
};
