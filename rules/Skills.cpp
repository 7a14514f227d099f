/*
 * Raises fighters by level and builds the skills window's experience, HP and preview values.
 * LevelUpSlotFor chooses whose level-up to offer, PreviewLevelUp reads the same gains row that
 * RaiseLevel later applies, and RaiseLevel returns the lesson of the new level, if there is one.
 * RaiseLevel leaves the attack and spell lists alone, so the returned lesson has to be passed to
 * Learn to take effect.
 */
#include "Skills.h"

#include "Arithmetic.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsMultiple(std::int64_t level, int step)
{
    // Step 0 marks a stat that never rises, and testing it first also keeps the remainder from
    // dividing by zero.
    return step > 0 && level % step == 0;
}

std::optional<Lesson> LessonAt(FighterClass fighterClass, int level)
{
    // Unused places carry level 0 and a raised level is at least 1, so they never match: a Wizard
    // reaching 5 gets Tulipallo, one reaching 6 nothing.
    for (const Lesson &lesson : Lessons[RowIndex(fighterClass)])
        if (lesson.level == level)
            return lesson;
    return std::nullopt;
}

// After the level has risen.
void ApplyGains(TGameCharacter &hero, const LevelGainsRow &gains)
{
    // Hand-edited saves can hold values at a field's very limit: a gain stops there rather than
    // wrapping round.
    const auto stepGain = [&hero](int step) { return NewLevelIsMultiple(hero, step) ? 1 : 0; };
    // Both values grow alike, so the wounds remain: a Warrior at 45/50 goes to 55/60.
    hero.Henki = SaturatedAdd(hero.Henki, gains.henki);
    hero.MaxHenki = SaturatedAdd(hero.MaxHenki, gains.henki);
    hero.Voima = SaturatedAdd(hero.Voima, stepGain(gains.voimaStep));
    hero.Suojaus = SaturatedAdd(hero.Suojaus, stepGain(gains.suojausStep));
    hero.Ampuminen = SaturatedAdd(hero.Ampuminen, stepGain(gains.ampuminenStep));
}

} // namespace

const LevelGainsRow &GainsOf(int slot, const TGameCharacter &hero)
{
    return LevelGains[RowIndex(ClassOf(slot, hero.Kind))];
}

QString LevelThresholdText(const TGameCharacter &hero)
{
    return QString::number(LevelThreshold(hero.Leveli));
}

QString ExperienceText(const TGameCharacter &hero)
{
    return QString::number(hero.Kokemus) + u'/' + LevelThresholdText(hero);
}

QString ExperienceLine(const TGameCharacter &hero)
{
    return hero.Leveli >= MaxLevel ? QString::number(hero.Kokemus) : ExperienceText(hero);
}

QString HpText(const TGameCharacter &hero)
{
    return QCoreApplication::translate("Skills", "%1/%2HP")
        .arg(QString::number(hero.Henki), QString::number(hero.MaxHenki));
}

int HpBarWidth(const TGameCharacter &hero)
{
    // A negative maximum only comes from a hand-edited file: it shows as nothing left.
    if (hero.MaxHenki <= 0)
        return 0;
    // Widened before multiplying, since hit points near the 32-bit limit times 256 would overflow;
    // 45/50 gives 11520 / 50 = 230.
    const std::int64_t width = std::int64_t(hero.Henki) * HpBarFullWidth / hero.MaxHenki;
    return int(std::clamp<std::int64_t>(width, 0, HpBarFullWidth));
}

bool NextLevelIsMultiple(const TGameCharacter &hero, int step)
{
    return hero.Leveli < MaxLevel && IsMultiple(std::int64_t(hero.Leveli) + 1, step);
}

bool NewLevelIsMultiple(const TGameCharacter &hero, int step)
{
    return hero.Leveli < MaxLevel && IsMultiple(hero.Leveli, step);
}

LevelUpPreview PreviewLevelUp(int slot, const TGameCharacter &hero)
{
    const LevelGainsRow &gains = GainsOf(slot, hero);
    return {NextLevelIsMultiple(hero, gains.voimaStep), NextLevelIsMultiple(hero, gains.ampuminenStep),
            NextLevelIsMultiple(hero, gains.suojausStep), u"+"_s + QString::number(gains.henki)};
}

int LevelUpSlotFor(const GameState &state, int shownSlot, ShownSlotChoice choice)
{
    // The range test comes first because shownSlot indexes Heroes; 0 or any other outside number
    // goes on to the search below.
    if (shownSlot >= 1 && shownSlot <= SlotCount
        && (choice == ShownSlotChoice::Picked ? CanLevelUp(state.Heroes[shownSlot]) : ShowsLevelUpMark(state, shownSlot)))
        return shownSlot;
    // Only where the town shows a mark: a dismissed or fallen fighter is looked at on purpose.
    for (int slot = SlotCount; slot >= 1; --slot)
        if (ShowsLevelUpMark(state, slot))
            return slot;
    return 0;
}

bool CanTakeLevelUp(const TGameCharacter &hero)
{
    return CanLevelUp(hero) && hero.Henki > 0;
}

std::optional<Lesson> RaiseLevel(GameState &state, int slot)
{
    TGameCharacter &hero = state.Heroes.at(slot);
    if (!CanTakeLevelUp(hero))
        return std::nullopt;
    ++hero.Leveli; // below the top level, as CanLevelUp says
    // Must follow the increment, as the gains test the new level: a Warrior going from 4 to 5
    // gains 10 HP, 1 Voima and 1 Suojaus.
    ApplyGains(hero, GainsOf(slot, hero));
    return LessonAt(ClassOf(slot, hero.Kind), hero.Leveli);
}

QString LessonMessage(const Lesson &lesson)
{
    if (const Spell *spell = std::get_if<Spell>(&lesson.skill))
        return QCoreApplication::translate("Skills", "Uusi taika: %1").arg(ShownNameOf(*spell));
    return QCoreApplication::translate("Skills", "Uusi hyökkäys: %1")
        .arg(ShownNameOf(std::get<Attack>(lesson.skill)));
}

// The list gets NameOf's text, while LessonMessage shows the ShownNameOf one.
void Learn(GameState &state, int slot, const Lesson &lesson)
{
    if (const Spell *spell = std::get_if<Spell>(&lesson.skill))
        state.Taiat[slot].append(NameOf(*spell));
    else
        state.Hyokkaykset[slot].append(NameOf(std::get<Attack>(lesson.skill)));
}
