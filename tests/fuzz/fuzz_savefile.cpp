// Feeds arbitrary bytes to the save-file reader and the slot loader, then saves a slot over
// what was read. Aborts when anything reads past its bounds, when a list grows beyond its
// cap, or when what we write does not read back the same.
#include "FuzzChecks.h"
#include "SaveGame.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

void ExerciseSlots(IniDocument &document)
{
    const SlotListing listing = ListSlots(document);
    for (int number = 1; number <= SaveSlotCount; ++number)
        Require(listing.names[number].size() <= IniDocument::MaxValueLength);

    for (int number = 1; number <= SaveSlotCount; ++number) {
        const QString section = SlotSection(number);
        if (!SlotExists(document, section))
            continue;
        GameState state;
        LoadSlot(document, section, state);
        Require(state.Taso != 0);
        for (int k = 1; k <= ListCount; ++k)
            Require(GameList(state, k).size() <= MaxListEntries);
        for (int slot = 1; slot <= SlotCount; ++slot)
            Require(state.Heroes[slot].Henki >= 0 && !state.Hyokkaykset[slot].isEmpty());

        // Saved over itself, the slot loads back as it was loaded.
        SaveSlot(document, section, state, listing.names[number]);
        IniDocument reread;
        reread.parse(document.serialize());
        GameState reloaded;
        LoadSlot(reread, section, reloaded);
        Require(reloaded.Tavarat == state.Tavarat && reloaded.Rahat == state.Rahat && reloaded.Heroes == state.Heroes);
        EraseSlot(document, section);
        Require(!SlotExists(document, section) && !document.hasSection(section + u"C5"_s));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ParseIniInteger(QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 64))));

    for (const IniEncoding encoding : {IniEncoding::Windows1252Crlf, IniEncoding::Utf8Lf}) {
        IniDocument document(encoding);
        document.parse(bytes);
        RequireStable(document, encoding);
        if (encoding == IniEncoding::Windows1252Crlf) {
            // After the slot rules have read and written it, the document still reads back as it
            // serializes.
            ExerciseSlots(document);
            RequireStable(document, encoding);
        }
    }
    return 0;
}
