#include "Win1252.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Bytes 0x80..0x9F; the five bytes the code page leaves undefined keep the C1 control of the
// same number, so that any file reads and writes back byte for byte.
constexpr std::array<char16_t, 32> HighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

constexpr char SubstituteByte = 0x1A;

// The byte for a character, or -1 when the code page cannot hold it.
int ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c)
            return int(0x80 + i);
    return -1;
}

std::u16string_view Units(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

// Outside 0x80..0x9F the code page is Latin-1, and nearly every file and text holds nothing
// else. These checks have no branch in their loops, so the compiler makes vector code of them,
// and the conversions then take Qt's and the compiler's vector paths too.
bool IsLatin1Alike(QByteArrayView bytes)
{
    unsigned c1 = 0;
    for (const char byte : bytes)
        c1 |= unsigned(unsigned(static_cast<unsigned char>(byte)) - 0x80u < 0x20u);
    return c1 == 0;
}

bool IsLatin1Alike(QStringView text)
{
    unsigned other = 0;
    for (const char16_t u : Units(text))
        other |= unsigned(u >= 0x100) | unsigned(unsigned(u) - 0x80u < 0x20u);
    return other == 0;
}

} // namespace

QString FromWin1252(QByteArrayView bytes)
{
    if (IsLatin1Alike(bytes))
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray ToWin1252(QStringView text)
{
    if (IsLatin1Alike(text))
        return text.toLatin1();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const int byte = ByteOf(c.unicode());
        *out++ = byte < 0 ? SubstituteByte : char(byte);
    }
    return bytes;
}

bool IsWin1252Representable(QChar c)
{
    return ByteOf(c.unicode()) >= 0;
}

bool IsPrintableWin1252(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() && IsWin1252Representable(c); });
}
