/*
 * Translates between the Finnish names the game keeps and what the player reads. Both directions
 * walk the same list of kept texts in order, and the first match wins.
 */
#include "Names.h"

#include "Catalogues.h"
#include "Fight.h"
#include "Roles.h"

#include <vector>

namespace {

struct KeptText
{
    const char *context;
    QStringView text;
};

template <class Row, std::size_t Rows>
void AddNames(std::vector<KeptText> &texts, const std::array<Row, Rows> &table)
{
    for (const Row &row : table)
        texts.push_back({"Catalogues", row.name});
}

// Built once, on first use. It holds the untranslated texts with their contexts; the translation
// is looked up anew in each call.
const std::vector<KeptText> &KeptTexts()
{
    static const std::vector<KeptText> texts = [] {
        std::vector<KeptText> all;
        AddNames(all, EnemyTypes);
        AddNames(all, Spells);
        AddNames(all, Attacks);
        AddNames(all, Items);
        for (QStringView kind : FighterKindNames)
            all.push_back({"Roles", kind});
        for (QStringView boxText : {NoItemChosen, NoSpellChosen})
            all.push_back({"Fight", boxText});
        return all;
    }();
    return texts;
}

} // namespace

QString ShownName(const QString &kept)
{
    for (const KeptText &text : KeptTexts())
        if (text.text == kept)
            return Translated(text.context, text.text);
    return kept;
}

QString KeptName(const QString &shown)
{
    for (const KeptText &text : KeptTexts()) {
        const QString translated = Translated(text.context, text.text);
        // Shown as it is kept: what was typed is kept as typed.
        if (translated == text.text)
            continue;
        // Tested before the looser comparison, which would accept an exact match too and lower its
        // case. If "Soturi" is shown as "Warrior", then "Warrior" gives "Soturi" and "WARRIOR"
        // gives "soturi".
        if (translated == shown)
            return text.text.toString();
        if (translated.compare(shown, Qt::CaseInsensitive) == 0)
            return text.text.toString().toLower();
    }
    return shown;
}
