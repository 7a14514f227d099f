// Feeds arbitrary bytes to the INI reader alone, in both encodings, then writes a key named by
// the input. Aborts when anything reads past its bounds, when what we write does not read back
// the same, or when a written document and the file it saves to answer a read differently.
// No save-slot rules: thousands of inputs a second.
#include "FuzzChecks.h"
#include "Win1252.h"

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

// Names as the game writes them: letters and digits, here taken from the input's bytes.
QString NameFrom(QByteArrayView bytes)
{
    QString name;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        name += QChar(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[b % 62]);
    }
    return name;
}

QString TextFrom(QByteArrayView bytes, IniEncoding encoding)
{
    return encoding == IniEncoding::Utf8Lf ? QString::fromUtf8(bytes) : FromWin1252(bytes);
}

// The input's first bytes name a section and a key, the rest is the value.
void WriteAndReadBack(IniDocument &document, QByteArrayView bytes, IniEncoding encoding)
{
    if (bytes.size() < 2)
        return;
    const qsizetype sectionLength = 1 + static_cast<unsigned char>(bytes[0]) % 8;
    const qsizetype keyLength = 1 + static_cast<unsigned char>(bytes[1]) % 8;
    const QByteArrayView names = bytes.sliced(2);
    if (names.size() < sectionLength + keyLength)
        return;
    const QString section = NameFrom(names.first(sectionLength));
    const QString key = NameFrom(names.sliced(sectionLength, keyLength));
    const QString value = TextFrom(names.sliced(sectionLength + keyLength), encoding);

    document.writeString(section, key, value);
    const IniDocument saved = Reread(document, encoding);
    const QString read = document.readString(section, key, u"-"_s);
    Require(saved.readString(section, key, u"-"_s) == read);
    Require(saved.readInteger(section, key, -7) == document.readInteger(section, key, -7));
    Require(read.size() <= value.size());
    // Written names are found again, in whatever case they are asked for.
    Require(document.hasSection(section.toUpper()) && saved.hasSection(section.toLower()));

    document.eraseSection(section);
    Require(!document.hasSection(section) && !Reread(document, encoding).hasSection(section));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const IniEncoding encoding : {IniEncoding::Windows1252Crlf, IniEncoding::Utf8Lf}) {
        IniDocument document(encoding);
        document.parse(bytes);
        RequireStable(document, encoding);
        WriteAndReadBack(document, bytes, encoding);
        RequireStable(document, encoding);
    }
    return 0;
}
