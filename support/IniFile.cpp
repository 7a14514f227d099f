#include "IniFile.h"

#include "RegularFile.h"
#include "Win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringBuilder>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF");

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

char16_t FoldedAscii(char16_t u)
{
    return char16_t(u | (unsigned(u - u'A') < 26 ? 0x20 : 0));
}

// Names are nearly always ASCII, and Qt's full case folding costs more than all the rest
// of reading a file.
QString Folded(QStringView name)
{
    QString folded(name.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : name) {
        if (c.unicode() >= 128)
            return name.toString().toCaseFolded();
        *out++ = QChar(FoldedAscii(c.unicode()));
    }
    return folded;
}

// Letter case aside; told by Qt only where a name is not ASCII.
bool SameName(QStringView one, QStringView other)
{
    if (one.size() != other.size())
        return false;
    for (qsizetype at = 0; at < one.size(); ++at) {
        const char16_t a = one[at].unicode();
        const char16_t b = other[at].unicode();
        if ((a | b) >= 128)
            return one.compare(other, Qt::CaseInsensitive) == 0;
        if (FoldedAscii(a) != FoldedAscii(b))
            return false;
    }
    return true;
}

// Line breaks or NUL in a name or value would let it spill into lines of its own.
bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::Null;
}

QString WithoutLineBreaks(QString text)
{
    text.removeIf(IsLineBreak);
    return text;
}

// Qt's search costs more than the few characters of a line it searches.
qsizetype IndexOf(QStringView text, QChar c, qsizetype from = 0)
{
    const auto found = std::find(text.begin() + from, text.end(), c);
    return found == text.end() ? -1 : found - text.begin();
}

qsizetype IndexOf(QByteArrayView bytes, char c, qsizetype from)
{
    return bytes.indexOf(c, from);
}

// The line from `begin` of a text or its bytes, without the CRs before its LF (with LF endings
// a kept one would end the line on the next read), and where the next line begins.
template <class View>
std::pair<View, qsizetype> LineFrom(View text, qsizetype begin)
{
    using Char = typename View::value_type;
    qsizetype end = IndexOf(text, Char(u'\n'), begin);
    if (end < 0)
        end = text.size();
    View content = text.sliced(begin, end - begin);
    while (content.endsWith(Char(u'\r')))
        content.chop(1);
    return {content, end + 1};
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<QStringView> SectionName(QStringView line)
{
    // Most lines are keys: told by their first character, before any trimming.
    const auto first = std::find_if_not(line.begin(), line.end(), IsBlank);
    if (first == line.end() || *first != u'[')
        return std::nullopt;
    const QStringView trimmed = TrimBlanks(line);
    const qsizetype close = IndexOf(trimmed, u']');
    if (close < 0)
        return std::nullopt;
    return TrimBlanks(trimmed.sliced(1, close - 1));
}

// A line holds at least its ending, so counting the LFs tells; the last line may have none.
bool HasTooManyLines(QByteArrayView bytes)
{
    return std::count(bytes.begin(), bytes.end(), '\n') + 1 > IniDocument::MaxLineCount;
}

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int digit = base;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    return digit < base ? digit : -1;
}

std::optional<quint32> ParseDigits(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
        if (value > std::numeric_limits<quint32>::max())
            return std::nullopt;
    }
    return quint32(value);
}

// N of a key named prefix+N, N in plain decimal from 1: "Line01" is not the key "Line1".
std::optional<qint32> NumberAfter(QStringView prefix, QStringView key)
{
    if (key.size() < prefix.size() || !SameName(key.first(prefix.size()), prefix))
        return std::nullopt;
    const QStringView digits = key.sliced(prefix.size());
    if (digits.startsWith(u'0'))
        return std::nullopt;
    const auto number = ParseDigits(digits, 10);
    if (!number || *number > quint32(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(*number);
}

bool Failed(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// QSaveFile renames its new file over whatever the name stands for: a pipe or a device would
// be replaced by a regular file. Only a regular file, or nothing, is written over.
bool MayBeReplaced(const QString &filePath)
{
    return IsRegularFile(filePath) || !QFileInfo::exists(filePath);
}

} // namespace

std::optional<qint32> ParseIniInteger(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const bool negative = at < text.size() && text[at] == u'-';
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    QStringView rest = text.sliced(at);

    qint64 value = 0;
    if (rest.startsWith(u'$') || rest.startsWith(u"0x", Qt::CaseInsensitive)) {
        const auto hex = ParseDigits(rest.sliced(rest.startsWith(u'$') ? 1 : 2), 16);
        if (!hex)
            return std::nullopt;
        value = qint32(*hex); // all 32 bits, two's complement on purpose
    } else {
        const auto decimal = ParseDigits(rest, 10);
        if (!decimal)
            return std::nullopt;
        value = *decimal;
        const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min())
                                      : qint64(std::numeric_limits<qint32>::max());
        if (value > limit)
            return std::nullopt;
    }
    // Negating wider, then keeping 32 bits, so "-$80000000" wraps instead of overflowing.
    return qint32(quint32(quint64(negative ? -value : value)));
}

IniDocument::IniDocument(IniEncoding encoding)
    : m_encoding(encoding)
{
    clear();
}

void IniDocument::clear()
{
    m_text.clear();
    m_asRead.clear();
    m_sections.clear();
    m_sections.emplace_back();
    m_sectionIndex.clear();
}

QString IniDocument::decoded(QByteArrayView bytes) const
{
    return m_encoding == IniEncoding::Utf8Lf ? QString::fromUtf8(bytes) : FromWin1252(bytes);
}

QByteArray IniDocument::encoded(QStringView text) const
{
    return m_encoding == IniEncoding::Utf8Lf ? text.toUtf8() : ToWin1252(text);
}

// Through the file and back only where the encoding cannot hold every character.
QString IniDocument::stored(QString text) const
{
    const bool holds = m_encoding == IniEncoding::Utf8Lf
                           ? text.isValidUtf16()
                           : std::all_of(text.cbegin(), text.cend(), IsWin1252Representable);
    return holds ? text : decoded(encoded(text));
}

bool IniDocument::load(const QString &filePath, QString *error)
{
    clear();
    const QString shownPath = QDir::toNativeSeparators(filePath);
    const FileBytes file = ReadRegularFile(filePath, MaxFileSize);
    switch (file.outcome) {
    case FileRead::NotThere:
        return true;
    case FileRead::Unreadable:
        return Failed(error, QCoreApplication::translate("IniFile", "Tiedostoa \"%1\" ei voitu lukea.").arg(shownPath));
    case FileRead::TooLarge:
        return Failed(error, QCoreApplication::translate("IniFile", "Tiedostoa \"%1\" ei voitu lukea: se on yli %2 "
                                                                    "megatavun kokoinen.")
                                 .arg(shownPath, QString::number(MaxFileSize / (1024 * 1024))));
    case FileRead::Read:
        break;
    }
    if (HasTooManyLines(file.bytes))
        return Failed(error,
                      QCoreApplication::translate("IniFile", "Tiedostoa \"%1\" ei voitu lukea: siinä on yli %2 riviä.")
                          .arg(shownPath, QString::number(MaxLineCount)));
    parse(file.bytes);
    return true;
}

// A line ending is never part of a character, so the text has a line for each line of the
// bytes. Nearly always the text encodes back to the bytes; where it does not (what is no UTF-8),
// the lines it does not give back are kept as read.
void IniDocument::parse(QByteArrayView bytes)
{
    clear();
    // All of them: one left behind would read as text and be taken for a mark on the next load.
    while (bytes.startsWith(Utf8ByteOrderMark))
        bytes = bytes.sliced(Utf8ByteOrderMark.size());
    m_text = decoded(bytes);
    const bool lossless = m_encoding == IniEncoding::Windows1252Crlf || encoded(m_text) == bytes;
    const QStringView text(m_text);
    qsizetype begin = 0;
    qsizetype byteBegin = 0;
    while (begin < text.size()) {
        const auto [content, next] = LineFrom(text, begin);
        const auto name = SectionName(content);
        if (name) {
            // The first of duplicated sections is the one that counts.
            QString folded = Folded(*name);
            if (!m_sectionIndex.contains(folded))
                m_sectionIndex.insert(folded, qsizetype(m_sections.size()));
            m_sections.emplace_back().foldedName = std::move(folded);
        }
        Section &section = m_sections.back();
        Line &line = name ? section.header : section.lines.emplace_back();
        line.begin = begin;
        locateKey(line, content);
        if (!name && line.keySize >= 0) {
            section.lastKeyLine = qsizetype(section.lines.size()) - 1;
            section.readKeyLines = section.lastKeyLine + 1;
        }
        if (!lossless) {
            const auto [contentBytes, nextByte] = LineFrom(bytes, byteBegin);
            if (encoded(content) != contentBytes)
                m_asRead.insert(begin, contentBytes.toByteArray());
            byteBegin = nextByte;
        }
        begin = next;
    }
}

// Where the line's key lies, if it has one: before the first '=', without the blanks around it.
void IniDocument::locateKey(Line &line, QStringView text)
{
    line.size = text.size();
    line.equalsAt = IndexOf(text, u'=');
    if (line.equalsAt >= 0) {
        const QStringView key = TrimBlanks(text.first(line.equalsAt));
        line.keyAt = key.data() - text.data();
        line.keySize = key.size();
    }
}

// A line written is held whole; its key is found as in a line read.
IniDocument::Line IniDocument::writtenLine(QString text)
{
    Line line;
    locateKey(line, text);
    line.written = std::move(text);
    return line;
}

QStringView IniDocument::textOf(const Line &line) const
{
    return line.written.isNull() ? QStringView(m_text).sliced(line.begin, line.size) : QStringView(line.written);
}

QStringView IniDocument::keyOf(const Line &line) const
{
    return textOf(line).sliced(line.keyAt, line.keySize);
}

template <class Visit>
void IniDocument::forEachLine(const Visit &visit) const
{
    for (const Section &section : m_sections) {
        if (section.erased)
            continue;
        if (&section != &m_sections.front())
            visit(section.header);
        for (const Line &line : section.lines)
            visit(line);
    }
}

// Measured, then copied into one text and encoded whole: appending line by line costs more
// than the lines themselves. A line kept as read goes out as its bytes, between the text
// before it and the text after it.
QByteArray IniDocument::serialize() const
{
    const QStringView ending = m_encoding == IniEncoding::Utf8Lf ? u"\n" : u"\r\n";
    qsizetype size = 0;
    forEachLine([&](const Line &line) { size += textOf(line).size() + ending.size(); });
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    const QChar *run = out;
    QByteArray bytes;
    forEachLine([&](const Line &line) {
        const auto asRead = line.written.isNull() ? m_asRead.constFind(line.begin) : m_asRead.cend();
        if (asRead == m_asRead.cend()) {
            const QStringView lineText = textOf(line);
            out = std::copy(lineText.begin(), lineText.end(), out);
        } else {
            bytes += encoded(QStringView(run, out));
            bytes += *asRead;
            run = out;
        }
        out = std::copy(ending.begin(), ending.end(), out);
    });
    bytes += encoded(QStringView(run, out));
    return bytes;
}

bool IniDocument::save(const QString &filePath, QString *error) const
{
    const QByteArray bytes = serialize();
    const QString shownPath = QDir::toNativeSeparators(filePath);
    if (bytes.size() > MaxFileSize || HasTooManyLines(bytes))
        return Failed(error, QCoreApplication::translate("IniFile", "Tiedostoon \"%1\" ei voitu kirjoittaa: siitä "
                                                                    "tulisi liian suuri luettavaksi.")
                                 .arg(shownPath));
    const QString cannotWrite =
        QCoreApplication::translate("IniFile", "Tiedostoon \"%1\" ei voitu kirjoittaa.").arg(shownPath);
    if (!MayBeReplaced(filePath))
        return Failed(error, cannotWrite);
    QSaveFile file(filePath);
    // A short write (a full disk, a size limit) raises no error flag, and through Qt's write
    // buffer it is not even seen: committing would then put a cut-off file in place of the
    // old one. Unbuffered, the count of bytes written tells.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    return Failed(error, cannotWrite);
}

const IniDocument::Section *IniDocument::findSection(QStringView section) const
{
    const auto found = m_sectionIndex.constFind(Folded(section));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

bool IniDocument::hasSection(QStringView section) const
{
    return findSection(section) != nullptr;
}

// The keys as read by a look along them: a slot holds two hundred keys, and an index of every
// key of ten slots would cost a save more than the looks into the one slot it writes. The keys
// written anew by their index, so that writing a long list costs in proportion to it.
qsizetype IniDocument::keyLine(const Section &section, QStringView key) const
{
    for (qsizetype at = 0; at < section.readKeyLines; ++at) {
        const Line &line = section.lines[at];
        if (line.keySize == key.size() && SameName(keyOf(line), key))
            return at;
    }
    return section.writtenKeys.isEmpty() ? -1 : section.writtenKeys.value(Folded(key), -1);
}

const IniDocument::Line *IniDocument::findKey(QStringView section, QStringView key) const
{
    const Section *found = findSection(section);
    if (!found)
        return nullptr;
    const qsizetype at = keyLine(*found, key);
    return at < 0 ? nullptr : &found->lines[at];
}

// What a read gives is exactly what a write of it would store: no CR or NUL (a write strips
// them), and in a save file no blanks around it and cut to the longest value we read.
QString IniDocument::valueOf(const Line &line) const
{
    QStringView value = textOf(line).sliced(line.equalsAt + 1);
    QString clean;
    if (std::any_of(value.cbegin(), value.cend(), IsLineBreak)) {
        clean = WithoutLineBreaks(value.toString());
        value = clean;
    }
    // The settings store is ours alone and gives back a path exactly as it was typed.
    if (m_encoding == IniEncoding::Utf8Lf)
        return value.toString();
    return TrimBlanks(TrimBlanks(value).left(MaxValueLength)).toString();
}

QString IniDocument::readString(QStringView section, QStringView key, const QString &defaultValue) const
{
    const Line *line = findKey(section, key);
    return line ? valueOf(*line) : defaultValue;
}

qint32 IniDocument::readInteger(QStringView section, QStringView key, qint32 defaultValue) const
{
    const Line *line = findKey(section, key);
    return line ? ParseIniInteger(valueOf(*line)).value_or(defaultValue) : defaultValue;
}

bool IniDocument::readBool(QStringView section, QStringView key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

// Of duplicated keys the first counts: sorted without moving equals, it stays the first.
std::vector<NumberedValue> IniDocument::numberedValues(QStringView section, QStringView prefix, qint32 maxNumber) const
{
    std::vector<NumberedValue> values;
    const Section *found = findSection(section);
    if (!found)
        return values;
    std::vector<std::pair<qint32, const Line *>> numbered;
    for (const Line &line : found->lines) {
        if (line.keySize < 0)
            continue;
        const auto number = NumberAfter(prefix, keyOf(line));
        if (number && *number <= maxNumber)
            numbered.emplace_back(*number, &line);
    }
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto sameNumber = [](const auto &a, const auto &b) { return a.first == b.first; };
    numbered.erase(std::unique(numbered.begin(), numbered.end(), sameNumber), numbered.end());
    values.reserve(numbered.size());
    for (const auto &[number, line] : numbered)
        values.push_back({number, valueOf(*line)});
    return values;
}

// Nearly always by the name asked; a new one by the name a read of the saved file will find.
IniDocument::Section &IniDocument::sectionForWriting(QStringView section)
{
    if (const auto found = m_sectionIndex.constFind(Folded(section)); found != m_sectionIndex.cend())
        return m_sections[*found];
    Line header;
    header.written = stored(WithoutLineBreaks(u'[' % section % u']'));
    QString folded = Folded(*SectionName(header.written));
    if (const auto found = m_sectionIndex.constFind(folded); found != m_sectionIndex.cend())
        return m_sections[*found];
    m_sectionIndex.insert(folded, qsizetype(m_sections.size()));
    Section &added = m_sections.emplace_back();
    added.header = std::move(header);
    added.foldedName = std::move(folded);
    return added;
}

void IniDocument::writeString(QStringView section, QStringView key, const QString &value)
{
    Section &target = sectionForWriting(section);
    Line line = writtenLine(stored(WithoutLineBreaks(key % u'=' % value)));
    if (const qsizetype at = keyLine(target, keyOf(line)); at >= 0) {
        // In place, with the key as the file spells it.
        Line &old = target.lines[at];
        if (keyOf(old) != keyOf(line))
            line = writtenLine(keyOf(old) % QStringView(line.written).sliced(line.equalsAt));
        old = std::move(line);
        return;
    }
    // After the section's last key, so comments and blank lines that follow it stay below: no
    // key moves.
    target.lastKeyLine += 1;
    target.writtenKeys.insert(Folded(keyOf(line)), target.lastKeyLine);
    target.lines.insert(target.lines.begin() + target.lastKeyLine, std::move(line));
}

void IniDocument::writeInteger(QStringView section, QStringView key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

void IniDocument::writeBool(QStringView section, QStringView key, bool value)
{
    writeString(section, key, value ? u"1"_s : u"0"_s);
}

// The index holds the first of the name; any others come after it.
void IniDocument::eraseSection(QStringView section)
{
    const QString folded = Folded(section);
    const auto found = m_sectionIndex.constFind(folded);
    if (found == m_sectionIndex.cend())
        return;
    for (auto candidate = m_sections.begin() + *found; candidate != m_sections.end(); ++candidate) {
        if (QStringView(candidate->foldedName) == folded) {
            *candidate = Section();
            candidate->erased = true;
        }
    }
    m_sectionIndex.erase(found);
}
