#pragma once

#include <QStringView>

#include <array>

// The fixed role of each roster slot (index = slot number; element 0 unused).
struct SlotRole
{
    QStringView resetType;   // Tyyppi after a reset
    QStringView initialName; // the name edit's text at start and after a reset
    bool archerSlot = false; // an archer here has a shooting skill of his own
};

inline constexpr std::array<SlotRole, 8> SlotRoles{{
    {},
    {u"Soturi", u"Soturi"},
    {u"Soturi", u"Soturi"},
    {u"Sankari", u"Sankari"},
    {u"Velho", u"Velho"},
    {u"Jousimies", u"Jousimies", true},
    {u"Jousimies", u"Jousimies", true},
    {u"Barbaari", u"Barbaari"},
}};

inline constexpr int HeroSlot = 3;

struct NewHeroValues
{
    qint32 henki;
    quint16 voima;
    quint16 suojaus;
    quint16 leveli;
    qint32 rahat;
};
inline constexpr NewHeroValues NewGameHero{70, 10, 8, 1, 200};

inline constexpr int MaxLevel = 99;
