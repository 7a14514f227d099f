#pragma once

#include "Catalogues.h"
#include "Fight.h"
#include "Roles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class IniDocument;

// One fighter of a duel party, as his save slot holds him. A Henki of 0 or below: fallen,
// or nobody in the slot; the duel fights with Voima, Ampuminen is only carried along.
struct TGameCharacter2 : FighterRecord
{
    QString Viimeksi{};
};

// A temporary change to a fighter, settled at the next hand-over to his player.
enum class Effect { DefenceBonus, LostVoima, Count };

struct EffectRecord
{
    int slot = 0;
    Effect effect = Effect::DefenceBonus;
    quint16 amount = 0; // what the change really moved the value by
};

// What the mode of the acting fighter shows: the line under the sword, under the spell
// icon, or under neither.
enum class DuelMode { Attack, Spell, Neither, Count };

// What a click on a fighter's picture does.
enum class PictureRole { Properties, WeaponAttack, OwnSpell, SpellAttack };

// One player of a duel: the party read from his save slot, his name and the changes that
// wait for the next hand-over to him.
struct DuelSide
{
    SlotArray<TGameCharacter2> Party{};
    SlotArray<bool> WeaponLast{};    // per caster slot: his last turn ended with the weapon
    SlotArray<ChoiceBox> HyokkaysBox{}; // attacks per slot
    SlotArray<ChoiceBox> TaikaBox{};    // spells per caster slot
    QString Name;

    QList<EffectRecord> Effects;
    SlotArray<quint8> MindShieldTurns{}; // hand-overs left
    SlotArray<bool> MindShieldOn{};
    SlotArray<quint16> MindShieldAdded{}; // what the shield put on Suojaus
};

// Reads save slot `slotNumber` (1..10) of the file into the side's party, attack and spell
// lists and caster flags. A slot that holds no game changes nothing and gives false. A
// missing maximum life reads as `defaultMaxHenki`.
[[nodiscard]] bool LoadParty(const IniDocument &file, int slotNumber, qint32 defaultMaxHenki, DuelSide &side);
// The two players' defaults for a missing maximum life, by player number 1..2.
inline constexpr auto DefaultMaxHenki = MakeNumberedTable<2, qint32>({1, 0});

// Two saved parties against each other, one click a turn: the first player's fighters
// (numbers 1..7, top row) and then the second's (8..14, bottom row). The window shows these
// fields and passes the players' clicks to the handlers below; the duel changes nothing
// outside itself.
class Duel
{
public:
    explicit Duel(FightOutput &output);

    // A duel from the parties and names in place: a clean state, the first fighter's turn and
    // a new seed. A duel in which a side has nobody standing ends at once.
    void StartDuel();

    // The players' clicks.
    void MiekkaKuvaClick();
    void TaikaKuvaClick();
    void KilpiKuvaClick();
    void ImageClick(int number); // by the role the mode gives the picture
    void SpinButton1UpClick();
    void SpinButton1DownClick();

    [[nodiscard]] DuelSide &Side(int player) { return player == 1 ? Player1 : Player2; }
    [[nodiscard]] const DuelSide &Side(int player) const { return player == 1 ? Player1 : Player2; }
    [[nodiscard]] static int PlayerOf(int number) { return InTopRow(number) ? 1 : 2; }
    [[nodiscard]] TGameCharacter2 &Fighter(int number);
    [[nodiscard]] const TGameCharacter2 &Fighter(int number) const;
    [[nodiscard]] bool IsCasterNumber(int number) const;
    [[nodiscard]] PictureRole RoleOf(int number) const;
    // The acting fighter's boxes, where his chosen attack and spell are checked.
    [[nodiscard]] const ChoiceBox &NytHyokkaysBox() const;
    [[nodiscard]] const ChoiceBox &NytTaikaBox() const;
    // "Soturi: LVL 2 Soturi, 45/60HP, Voima 12, Suojaus 8"
    [[nodiscard]] QString PropertyLine(int number) const;

    DuelSide Player1;
    DuelSide Player2;
    QStringList MessageHistory; // oldest first
    quint8 CurrentFighter = 1;
    quint8 PreviousFighter = 0;
    enum class Action { Hyokkays, Taika };
    Action ActionKind = Action::Hyokkays;
    qint32 Damage = 0;
    qint32 SelfDamage = 0;
    qint32 AttackerVoima = 0;
    quint8 CriticalCount = 0;
    bool DuelOver = true; // no duel yet
    qint32 HealAmount = 0;
    bool ActionRefused = false;

    // What the window shows.
    QString MessageLine1, MessageLine2;
    int HistoryPosition = 0; // the spin button's: the lines shown are p - 1 and p
    DuelMode Mode = DuelMode::Neither;
    bool SpellIconShown = false;
    int Panel2Left = 0;
    int Panel2Top = 0;
    std::array<BarState, FighterNumbers + 1> Bars{};     // by fighter number
    std::array<bool, FighterNumbers + 1> PictureShown{}; // with its bar: standing as the duel began

private:
    // Turns
    void ShowFighterPictures();
    void MoveActionPanel();
    void ShowFighterChoices();
    void EndTurn();
    [[nodiscard]] int NextFighter() const;
    void ClampHp();
    void RefreshHpBars();
    void CheckDuelEnd();
    [[nodiscard]] bool AllFallen(int player) const;
    [[nodiscard]] bool ActsNow() const { return !DuelOver; }

    // Messages
    void AddLine(const QString &line);
    void ShowLatestMessages();
    void ShowHistoryAt(int position);
    void OminaisuudetClick(int number);
    void ShowProperties(int number);

    // Actions
    void HyokkaysClick(int target);
    void TaikaHyokkaysClick(int target);
    void OmaTaikaClick(int target);
    [[nodiscard]] bool BeginAction(int target, Action kind);
    void ComputeDamage();
    void ComputeWeaponDamage();
    void ComputeSpellDamage();
    void RollCritical();
    void ApplySelfDamage();
    void PoisonCloud(Weakening weakening);
    [[nodiscard]] bool CastSumu();
    void PrepareOwnSpell();
    void CastOwnSpell(int target);
    void Hit(int target, qint32 damage);
    void HitExtraTarget(int target, bool freshDamage, QStringView missLine);
    [[nodiscard]] QList<int> ExtraTargets(int target) const;
    void ExpireEffects(int player);
    void Weaken(int player, Weakening weakening, bool livingOnly);

    [[nodiscard]] int ActingPlayer() const { return PlayerOf(CurrentFighter); }
    [[nodiscard]] int ActingSlot() const { return SlotOfNumber(CurrentFighter); }
    [[nodiscard]] TGameCharacter2 &Acting() { return Fighter(CurrentFighter); }

    FightOutput &m_output;
};
