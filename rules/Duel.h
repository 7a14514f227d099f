#pragma once

#include "Catalogues.h"
#include "Fight.h"
#include "Roles.h"

#include <QCoreApplication>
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

// One player of a duel as the set-up brings him: the party read from his save slot, his
// attack and spell lists, his casters' last modes, and his name.
struct DuelSide
{
    SlotArray<TGameCharacter2> Party{};
    SlotArray<bool> WeaponLast{};    // per caster slot: his last turn ended with the weapon
    SlotArray<ChoiceBox> HyokkaysBox{}; // attacks per slot
    SlotArray<ChoiceBox> TaikaBox{};    // spells per caster slot
    QString Name;
};

// Reads save slot `slotNumber` (1..10) of the file into the side's party, attack and spell
// lists and caster flags. A slot that holds no game changes nothing and gives false. A
// missing maximum life reads as `defaultMaxHenki`.
[[nodiscard]] bool LoadParty(const IniDocument &file, int slotNumber, qint32 defaultMaxHenki, DuelSide &side);
// The two players' defaults for a missing maximum life, by player number 1..2.
inline constexpr auto DefaultMaxHenki = MakeNumberedTable<2, qint32>({1, 0});

// A player as the duel holds him: his side as it fares, and the changes that wait for the
// next hand-over to him.
struct DuelPlayer : DuelSide
{
    QList<EffectRecord> Effects{};
    SlotArray<quint8> MindShieldTurns{}; // hand-overs left
    SlotArray<bool> MindShieldOn{};
    SlotArray<quint16> mindShieldAdded{}; // what the shield put on Suojaus
};

// The duel as it stands: what the window shows and a reader may ask. Only the duel writes it.
struct DuelState
{
    [[nodiscard]] DuelPlayer &Side(int player) { return player == 1 ? Player1 : Player2; }
    [[nodiscard]] const DuelPlayer &Side(int player) const { return player == 1 ? Player1 : Player2; }
    // By fighter number 1..14.
    [[nodiscard]] TGameCharacter2 &Fighter(int number);
    [[nodiscard]] const TGameCharacter2 &Fighter(int number) const;

    DuelPlayer Player1;
    DuelPlayer Player2;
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

    // What the window shows besides the fighters; the action icons it shows under the acting
    // fighter, in his row.
    QString MessageLine1, MessageLine2;
    int historyPosition = 0; // the spin button's: the lines shown are p - 1 and p
    DuelMode mode = DuelMode::Neither;
    bool spellIconShown = false;
    std::array<BarState, FighterNumbers + 1> bars{};     // by fighter number
    std::array<bool, FighterNumbers + 1> pictureShown{}; // with its bar: standing as the duel began
};

// Two saved parties against each other, one click a turn: the first player's fighters
// (numbers 1..7, top row) and then the second's (8..14, bottom row). The window shows the
// duel's state and passes the players' clicks and choices to the inputs below; the duel
// changes nothing outside itself.
class Duel : private DuelState
{
    Q_DECLARE_TR_FUNCTIONS(Duel)

public:
    explicit Duel(FightOutput &output);

    // A duel between these two sides: a clean state, the first fighter's turn and a new
    // seed. A duel in which a side has nobody standing ends at once.
    void Start(const DuelSide &first, const DuelSide &second);

    // The players' clicks.
    void MiekkaKuvaClick();
    void TaikaKuvaClick();
    void KilpiKuvaClick();
    void ImageClick(int number); // by the role the mode gives the picture
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    // A fighter's property line, whatever role his picture has: what a player who watches the
    // other's turn may look at. It adds to the history only.
    void OminaisuudetClick(int number);
    // The text chosen or typed in fighter `number`'s attack box, or in a caster's spell box.
    void HyokkaysBoxChange(int number, const QString &text);
    void TaikaBoxChange(int number, const QString &text);

    [[nodiscard]] const DuelState &View() const { return *this; }
    [[nodiscard]] static int PlayerOf(int number) { return InTopRow(number) ? 1 : 2; }
    [[nodiscard]] bool IsCasterNumber(int number) const;
    [[nodiscard]] PictureRole RoleOf(int number) const;
    // The acting fighter's boxes, where his chosen attack and spell are checked.
    [[nodiscard]] const ChoiceBox &NytHyokkaysBox() const;
    [[nodiscard]] const ChoiceBox &NytTaikaBox() const;
    // "Soturi: LVL 2 Soturi, 45/60HP, Voima 12, Suojaus 8"
    [[nodiscard]] QString PropertyLine(int number) const;
    // Fighter `number` in words: "Sampo, pelaaja 1, 45/70".
    [[nodiscard]] QString FighterSummary(int number) const;
    // He stood as the duel began and has fallen since: his picture shows it.
    [[nodiscard]] bool FighterFallen(int number) const;

private:
    friend struct DuelTestAccess; // tests set what no click can, such as a fighter felled off stage

    // Turns
    void ShowFighterPictures();
    void ShowFighterChoices();
    void EndTurn();
    [[nodiscard]] int NextFighter() const;
    void ClampHp();
    void RefreshHpBars();
    void CheckDuelEnd();
    [[nodiscard]] bool AllFallen(int player) const;
    [[nodiscard]] bool ActsNow() const { return !DuelOver; }
    [[nodiscard]] bool IsClickable(int number) const;

    // Messages
    void AddLine(const QString &line);
    void ShowLatestMessages();
    void ShowHistoryAt(int position);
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
    void HitExtraTarget(int target, bool freshDamage, const QString &missLine);
    [[nodiscard]] QList<int> ExtraTargets(int target) const;
    void ExpireEffects(int player);
    void Weaken(int player, Weakening weakening, WeakenWhom whom);

    [[nodiscard]] int ActingPlayer() const { return PlayerOf(CurrentFighter); }
    [[nodiscard]] int ActingSlot() const { return SlotOfNumber(CurrentFighter); }
    [[nodiscard]] TGameCharacter2 &Acting() { return Fighter(CurrentFighter); }

    FightOutput &m_output;
};
