#include "SaveGame.h"

#include <QStringBuilder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView Olemassa = u"Olemassa";

// What a slot written by hand without these keys loads as.
constexpr auto DefaultTyyppi = MakeSlotTable<QStringView>(
    {u"Soturi", u"Soturi", u"Sankari", u"Velho", u"Jousimies", u"Velho", u"Barbaari"});
constexpr auto DefaultNimi = MakeSlotTable<QStringView>(
    {u"Soturi", u"Soturi", u"Sankari", u"Velho", u"Jousimies", u"", u""});

// A key name and its number: "Henki3", "Line12".
QString Numbered(QStringView name, int number)
{
    return name % QString::number(number);
}

QString ListSection(QStringView section, int k)
{
    return section % u'C' % QString::number(k);
}

// The casters' remembered spell and action kind: "ViimeksiTaika4", "ViimeksiH4" and so on.
QString RememberedSpellKey(int casterSlot)
{
    return Numbered(u"ViimeksiTaika", casterSlot);
}

QString WeaponLastKey(int casterSlot)
{
    return Numbered(u"ViimeksiH", casterSlot);
}

// A longer list could not be loaded back whole, so it is stored cut to what a load takes.
int StoredCount(const QStringList &list)
{
    return int(std::min<qsizetype>(list.size(), MaxListEntries));
}

// Only the archers' slots 5 and 6 keep their shooting skill, as "Ampuminen1" and "Ampuminen2".
std::optional<QString> ShootingKey(int slot)
{
    if (SlotRoles[slot].shootingSlot)
        return Numbered(u"Ampuminen", slot - 4);
    return std::nullopt;
}

void SaveFighter(IniDocument &file, QStringView section, const GameState &state, int slot)
{
    const TGameCharacter &hero = state.Heroes[slot];
    file.writeInteger(section, Numbered(u"Henki", slot), hero.Henki);
    file.writeInteger(section, Numbered(u"MaxHenki", slot), hero.MaxHenki);
    file.writeInteger(section, Numbered(u"Kokemus", slot), hero.Kokemus);
    file.writeInteger(section, Numbered(u"Voima", slot), hero.Voima);
    file.writeInteger(section, Numbered(u"Leveli", slot), hero.Leveli);
    file.writeString(section, Numbered(u"Tyyppi", slot), hero.Tyyppi);
    file.writeInteger(section, Numbered(u"Suojaus", slot), hero.Suojaus);
    file.writeString(section, Numbered(u"Viimeksi", slot), state.Viimeksi[slot]);
    if (const auto key = ShootingKey(slot))
        file.writeInteger(section, *key, hero.Ampuminen);
}

quint16 ReadWord(const IniDocument &file, QStringView section, QStringView key)
{
    return static_cast<quint16>(file.readInteger(section, key, 0)); // the low 16 bits, on purpose
}

} // namespace

QString SlotSection(int number)
{
    return u"Tallennus"_s + QString::number(number);
}

bool SlotExists(const IniDocument &file, QStringView section)
{
    return file.readBool(section, Olemassa, false);
}

void SaveSlot(IniDocument &file, QStringView section, const GameState &state, const QString &slotName)
{
    file.writeBool(section, Olemassa, true);
    file.writeString(section, u"TNimi", slotName);
    for (int slot = 1; slot <= SlotCount; ++slot)
        SaveFighter(file, section, state, slot);
    file.writeInteger(section, u"Rahat", state.Rahat);
    file.writeInteger(section, u"Taso", state.Taso);
    for (int slot = 1; slot <= SlotCount; ++slot)
        file.writeString(section, Numbered(u"Nimi", slot), state.NameEdits[slot]);
    for (int slot : CasterSlots)
        file.writeString(section, RememberedSpellKey(slot), state.ViimeksiTaika[slot]);
    for (int slot : CasterSlots)
        file.writeBool(section, WeaponLastKey(slot), state.ViimeksiH[slot]);
    for (int k = 1; k <= ListCount; ++k)
        file.writeInteger(section, Numbered(u"ComboM", k), StoredCount(GameList(state, k)));

    for (int k = 1; k <= ListCount; ++k)
        file.eraseSection(ListSection(section, k));
    for (int k = 1; k <= ListCount; ++k) {
        const QString listSection = ListSection(section, k);
        const QStringList &list = GameList(state, k);
        for (int n = 0; n < StoredCount(list); ++n)
            file.writeString(listSection, Numbered(u"Line", n + 1), list[n]);
    }
}

TGameCharacter ReadFighter(const IniDocument &file, QStringView section, int slot, qint32 defaultMaxHenki)
{
    TGameCharacter hero;
    hero.Henki = file.readInteger(section, Numbered(u"Henki", slot), 0);
    hero.MaxHenki = file.readInteger(section, Numbered(u"MaxHenki", slot), defaultMaxHenki);
    hero.Kokemus = file.readInteger(section, Numbered(u"Kokemus", slot), 0);
    hero.Voima = ReadWord(file, section, Numbered(u"Voima", slot));
    if (const auto key = ShootingKey(slot))
        hero.Ampuminen = ReadWord(file, section, *key);
    hero.Leveli = ReadWord(file, section, Numbered(u"Leveli", slot));
    hero.Suojaus = ReadWord(file, section, Numbered(u"Suojaus", slot));
    hero.SetTyyppi(file.readString(section, Numbered(u"Tyyppi", slot), DefaultTyyppi[slot].toString()));
    hero.Nimi = file.readString(section, Numbered(u"Nimi", slot), DefaultNimi[slot].toString());
    return hero;
}

// Only the entries the list section holds: a count or a line number in a damaged file can
// never make us build millions of empty ones.
QStringList ReadList(const IniDocument &file, QStringView section, int k)
{
    const qint32 count = std::min(file.readInteger(section, Numbered(u"ComboM", k), 0), MaxListEntries);
    QStringList list;
    for (NumberedValue &entry : file.numberedValues(ListSection(section, k), u"Line", count))
        list.append(std::move(entry.value));
    return list;
}

bool ReadWeaponLast(const IniDocument &file, QStringView section, int casterSlot)
{
    return file.readBool(section, WeaponLastKey(casterSlot), true);
}

void LoadSlot(const IniDocument &file, QStringView section, GameState &state)
{
    if (!SlotExists(file, section))
        return;
    state.Rahat = file.readInteger(section, u"Rahat", 0);
    // Enemies are scaled by the level: at 0 none could ever be beaten.
    state.Taso = static_cast<quint8>(file.readInteger(section, u"Taso", 1));
    if (state.Taso == 0)
        state.Taso = 1;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        TGameCharacter hero = ReadFighter(file, section, slot);
        // A negative life would count as neither alive nor fallen anywhere in the game, and a
        // living fighter without a maximum would fall the moment anything held him to it.
        hero.Henki = std::max(hero.Henki, 0);
        if (hero.Henki > 0)
            hero.MaxHenki = std::max(hero.MaxHenki, 1);
        // The name edit could hold no more, and the town must show the name a battle will.
        state.NameEdits[slot] = hero.Nimi.left(HeroNameLength);
        hero.Nimi = state.Heroes[slot].Nimi; // refreshed from the edits by StoreHeroNames
        state.Heroes[slot] = hero;
        state.Viimeksi[slot] = file.readString(section, Numbered(u"Viimeksi", slot), QString());
    }
    for (int slot : CasterSlots) {
        state.ViimeksiTaika[slot] = file.readString(section, RememberedSpellKey(slot), QString());
        state.ViimeksiH[slot] = ReadWeaponLast(file, section, slot);
    }
    for (int k = 1; k <= ListCount; ++k) {
        QStringList list = ReadList(file, section, k);
        // A fighter without a single attack could never act in battle.
        if (list.isEmpty() && k >= FirstAttackList)
            list.append(NameOf(DefaultAttack));
        GameList(state, k) = std::move(list);
    }
}

void EraseSlot(IniDocument &file, QStringView section)
{
    file.eraseSection(section);
    for (int k = 1; k <= ListCount; ++k)
        file.eraseSection(ListSection(section, k));
}

void CopySlot(const IniDocument &from, QStringView section, IniDocument &to, QStringView as)
{
    // No value read from a file holds a line break, so this tells an absent key from an empty one.
    static const QString Absent = u"\n"_s;
    const auto copy = [&](QStringView key) {
        const QString value = from.readString(section, key, Absent);
        if (value != Absent)
            to.writeString(as, key, value);
    };
    copy(Olemassa);
    copy(u"TNimi");
    for (int slot = 1; slot <= SlotCount; ++slot) {
        for (QStringView name : {u"Henki", u"MaxHenki", u"Kokemus", u"Voima", u"Leveli", u"Tyyppi", u"Suojaus", u"Viimeksi"})
            copy(Numbered(name, slot));
        if (const auto key = ShootingKey(slot))
            copy(*key);
    }
    copy(u"Rahat");
    copy(u"Taso");
    for (int slot = 1; slot <= SlotCount; ++slot)
        copy(Numbered(u"Nimi", slot));
    for (int slot : CasterSlots)
        copy(RememberedSpellKey(slot));
    for (int slot : CasterSlots)
        copy(WeaponLastKey(slot));
    // A list as it loads: the entries ReadList reads, numbered anew from 1 and counted.
    for (int k = 1; k <= ListCount; ++k) {
        const QStringList list = ReadList(from, section, k);
        to.writeInteger(as, Numbered(u"ComboM", k), int(list.size()));
        const QString listSection = ListSection(as, k);
        for (int n = 0; n < list.size(); ++n)
            to.writeString(listSection, Numbered(u"Line", n + 1), list[n]);
    }
}

SlotListing ListSlots(const IniDocument &file)
{
    SlotListing listing;
    for (int number = 1; number <= SaveSlotCount; ++number)
        listing.names[number] = file.readString(SlotSection(number), u"TNimi", EmptySlotName.toString());
    listing.lastName = file.readString(u"Tallennus", u"nimi", DefaultSlotName.toString());
    listing.lastNumber = file.readInteger(u"TallennusV", u"Numero", 1);
    return listing;
}

void RememberMenu(IniDocument &file, const QString &slotName, int slotNumber)
{
    file.writeString(u"Tallennus", u"nimi", slotName);
    file.writeInteger(u"TallennusV", u"Numero", slotNumber);
}
