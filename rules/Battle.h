#pragma once

#include "Catalogues.h"
#include "Fight.h"
#include "GameState.h"
#include "Quests.h"
#include "Roles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Campaign;

namespace Unit4 {

// One fighter in battle. The battle works on these copies, so potions, defence and the
// unique items change nothing outside it.
struct TGameCharacter : FighterRecord
{
};

} // namespace Unit4

// What a click on an enemy picture does.
enum class EnemyClickMode { Status, Attack, SpellTarget };

// Where the action icons stand until the first turn moves them.
inline constexpr int FirstIconLeft = 208;

// One campaign battle: the party against a group of up to seven enemies, turn by turn. The
// window shows these fields and passes the player's clicks to the handlers below; every
// change to the game itself goes through the campaign.
class Battle
{
public:
    Battle(Campaign &campaign, FightOutput &output);

    // Written by the quest board before the battle starts.
    void ClearEnemies();
    void SetEnemy(const QString &name, qint32 hp, quint16 voima, int slot);
    // Every slot emptied, then the quest's group with its base values, its reward, its find
    // chance and the victory message.
    void LoadQuest(Quest quest);

    // Sets the battle up as the window opens, up to the first turn; the hints come as
    // message boxes. NextFighter then gives the first turn.
    void SetUp();
    void NextFighter();

    // The player's actions.
    void MiekkaKuvaClick();
    void KilpiKuvaClick();
    void TavaraKuvaClick();
    void TaikaKuvaClick();
    void EnemyClick(int slot); // Image8 .. Image14, by the click mode
    void Image1Click(int slot); // Image1 .. Image7

    [[nodiscard]] int EnemyKind(int slot) const; // 1..10; 0 for an empty slot
    [[nodiscard]] bool EnemyFallen(int slot) const; // its picture shows it fallen
    [[nodiscard]] QString EnemyStatusText(int slot) const;
    [[nodiscard]] QString FighterStatusText(int slot) const;

    SlotArray<Unit4::TGameCharacter> Fighters{};
    SlotArray<Unit4::TGameCharacter> Enemies{};
    SlotArray<bool> EnemyPresent{};
    SlotArray<bool> Defending{};
    quint8 CurrentFighter = 1;
    bool BattleOver = true; // no battle yet: nothing to refuse a close for
    qint32 AttackBase = 0;
    qint32 IconLeft = FirstIconLeft;
    QString PendingSpell;
    qint32 Damage = 0;
    quint8 TargetEnemy = 0;
    qint32 Reward = 0;
    qint32 FindChance = 0;
    QString VictoryMessage;

    // What the window shows.
    QString Label29, Label30; // the two message lines
    bool AttackMode = false;   // the line under the sword
    EnemyClickMode ClickMode = EnemyClickMode::Status;
    bool SpellChoiceShown = false; // the flask icon and the spell box
    ChoiceBox ItemBox{{}, NoItemChosen.toString()};
    ChoiceBox AttackBox{{}, NameOf(DefaultAttack)};
    ChoiceBox SpellBox{{}, NoSpellChosen.toString()};
    std::array<BarState, FighterNumbers + 1> Bars{};       // by fighter number
    std::array<bool, FighterNumbers + 1> PictureShown{};   // with its bar, by fighter number

private:
    // Turns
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
    enum class EnemyFilter { All, Standing };
    bool Weaken(Weakening weakening, EnemyFilter filter); // true when anyone was weakened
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
    void ApplyUniqueItems();
    void WeakenByDifficulty();
    [[nodiscard]] bool Carries(Item item) const;

    [[nodiscard]] Unit4::TGameCharacter &Acting() { return Fighters[CurrentFighter]; }
    [[nodiscard]] int Difficulty() const; // the enemies' scale: 1..3

    Campaign &m_campaign;
    FightOutput &m_output;
};
