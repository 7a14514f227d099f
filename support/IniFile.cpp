#include "IniFile.h"

#include "RegularFile.h"
#include "Win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF");

// One code for bytes of the file and characters asked for: every character these rules look
// at is ASCII, and a byte is taken unsigned so that no high byte passes for one.
char16_t UnitOf(QChar c)
{
    return c.unicode();
}

char16_t UnitOf(char c)
{
    return static_cast<unsigned char>(c);
}

template <class Char>
bool IsBlank(Char c)
{
    return UnitOf(c) == u' ' || UnitOf(c) == u'\t';
}

template <class View>
View TrimBlanks(View text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

template <class View>
bool IsAscii(View text)
{
    return std::all_of(text.begin(), text.end(), [](auto c) { return UnitOf(c) < 128; });
}

// Without a branch: names are hashed and compared a character at a time.
char16_t FoldedAscii(char16_t u)
{
    return char16_t(u | (unsigned(u - u'A') < 26u ? 0x20 : 0));
}

// Names are nearly always ASCII, and Qt's full case folding costs more than all the rest of
// reading a file.
QString Folded(QStringView name)
{
    if (!IsAscii(name))
        return name.toString().toCaseFolded();
    QString folded(name.size(), Qt::Uninitialized);
    std::transform(name.begin(), name.end(), folded.begin(), [](QChar c) { return QChar(FoldedAscii(c.unicode())); });
    return folded;
}

// FNV-1a over the folded characters, from a seed drawn for each run so that no file can be
// made of names that all fall on one place of an index, and mixed at the end so that the low
// bits an index uses depend on every character. Names are short, and a call into a general
// hash costs more than the hashing.
class NameHasher
{
public:
    void add(char16_t unit)
    {
        m_state = (m_state ^ unit) * 0x100000001b3ULL;
    }
    [[nodiscard]] std::size_t result() const
    {
        std::uint64_t mixed = m_state;
        mixed = (mixed ^ (mixed >> 33)) * 0xff51afd7ed558ccdULL;
        mixed = (mixed ^ (mixed >> 33)) * 0xc4ceb9fe1a85ec53ULL;
        return std::size_t(mixed ^ (mixed >> 33));
    }

private:
    std::uint64_t m_state = 0xcbf29ce484222325ULL ^ std::uint64_t(QHashSeed::globalSeed());
};

// Nothing when the name is not all ASCII.
template <class View>
std::optional<std::size_t> HashOfAscii(View name)
{
    NameHasher hasher;
    for (const auto c : name) {
        if (UnitOf(c) >= 128)
            return std::nullopt;
        hasher.add(FoldedAscii(UnitOf(c)));
    }
    return hasher.result();
}

std::size_t HashOfName(QStringView name)
{
    if (const auto hash = HashOfAscii(name))
        return *hash;
    NameHasher hasher;
    for (const QChar c : Folded(name))
        hasher.add(c.unicode());
    return hasher.result();
}

template <class One, class Other>
bool SameAscii(One one, Other other)
{
    return one.size() == other.size() && std::equal(one.begin(), one.end(), other.begin(), [](auto a, auto b) {
               return FoldedAscii(UnitOf(a)) == FoldedAscii(UnitOf(b));
           });
}

// Whether two names are the same, told in one pass while both are ASCII; nothing when either
// is not, as full folding may then make names of other lengths the same.
template <class One, class Other>
std::optional<bool> SameIfAscii(One one, Other other)
{
    const qsizetype common = std::min(one.size(), other.size());
    for (qsizetype at = 0; at < common; ++at) {
        const char16_t a = UnitOf(one[at]);
        const char16_t b = UnitOf(other[at]);
        if ((a | b) >= 128)
            return std::nullopt;
        if (FoldedAscii(a) != FoldedAscii(b))
            return false;
    }
    if (one.size() != other.size() && !(IsAscii(one) && IsAscii(other)))
        return std::nullopt;
    return one.size() == other.size();
}

// Line breaks or NUL in a name or value would let it spill into lines of its own.
bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::Null;
}

bool HasLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), IsLineBreak);
}

QString WithoutLineBreaks(QStringView text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (!IsLineBreak(c))
            clean.append(c);
    return clean;
}

// Whether a file of these bytes would hold more lines than we read. Counted only when it
// could: a line takes at least its ending, so a smaller file cannot.
bool HasTooManyLines(QByteArrayView bytes, qsizetype limit)
{
    return bytes.size() >= limit && std::count(bytes.begin(), bytes.end(), '\n') + 1 > limit;
}

// A line from `begin`: its text without the CRs before its LF, and where the next one begins.
struct RawLine
{
    QByteArrayView content;
    qsizetype next;
};

RawLine LineAt(QByteArrayView text, qsizetype begin)
{
    qsizetype end = text.indexOf('\n', begin);
    if (end < 0)
        end = text.size();
    QByteArrayView content = text.sliced(begin, end - begin);
    // Every CR before the LF: with LF endings a kept one would end the line on the next read.
    while (content.endsWith('\r'))
        content.chop(1);
    return {content, end + 1};
}

// Whether the line ending at `at` (after its text and any CRs) ends as a save ends it.
bool EndsAsSaved(QByteArrayView text, qsizetype at, IniEncoding encoding)
{
    if (encoding == IniEncoding::Windows1252Crlf) {
        if (at >= text.size() || text[at] != '\r')
            return false;
        ++at;
    }
    return at < text.size() && text[at] == '\n';
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<QByteArrayView> SectionName(QByteArrayView line)
{
    // Most lines are keys: they are told by their first character, before any trimming.
    const auto first = std::find_if_not(line.begin(), line.end(), IsBlank<char>);
    if (first == line.end() || *first != '[')
        return std::nullopt;
    const QByteArrayView trimmed = TrimBlanks(line);
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return TrimBlanks(trimmed.sliced(1, close - 1));
}

// Whether every line ends as a save ends it, the last one included: nearly every file does,
// and then only the lines that may be sections' headers need a look. Byte-wide and without a
// branch in its loops, so that the compiler makes vector code of them.
bool AllEndAsSaved(QByteArrayView text, IniEncoding encoding)
{
    if (text.isEmpty())
        return true;
    if (text.back() != '\n')
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype size = text.size();
    unsigned char bad = 0;
    if (encoding == IniEncoding::Utf8Lf) {
        for (qsizetype at = 1; at < size; ++at)
            bad |= (bytes[at] == '\n') & (bytes[at - 1] == '\r');
        return bad == 0;
    }
    // Each LF after exactly one CR.
    bad = (bytes[0] == '\n') | (size > 1 && bytes[1] == '\n' && bytes[0] != '\r');
    for (qsizetype at = 2; at < size; ++at)
        bad |= (bytes[at] == '\n') & ((bytes[at - 1] != '\r') | (bytes[at - 2] == '\r'));
    return bad == 0;
}

// The beginning of the first line from `begin` (itself a line's beginning) whose first
// character after any blanks is '[', or the end of the text.
qsizetype NextBracketLine(QByteArrayView text, qsizetype begin)
{
    for (;;) {
        const qsizetype bracket = text.indexOf('[', begin);
        if (bracket < 0)
            return text.size();
        qsizetype lineBegin = bracket;
        while (lineBegin > begin && IsBlank(text[lineBegin - 1]))
            --lineBegin;
        if (lineBegin == 0 || text[lineBegin - 1] == '\n')
            return lineBegin;
        begin = bracket + 1;
    }
}

int DigitValue(char16_t u, int base)
{
    int digit = base;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    return digit < base ? digit : -1;
}

template <class View>
std::optional<quint32> ParseDigits(View digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const auto c : digits) {
        const int digit = DigitValue(UnitOf(c), base);
        if (digit < 0)
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
        if (value > std::numeric_limits<quint32>::max())
            return std::nullopt;
    }
    return quint32(value);
}

// N of a key named prefix+N, N in plain decimal; "Line01" is not the key "Line1".
template <class Key>
std::optional<qint32> NumberAfter(QStringView foldedPrefix, Key key)
{
    if (!SameAscii(key.first(std::min(key.size(), foldedPrefix.size())), foldedPrefix))
        return std::nullopt;
    const Key digits = key.sliced(foldedPrefix.size());
    if (!digits.isEmpty() && UnitOf(digits.front()) == u'0')
        return std::nullopt;
    const auto number = ParseDigits(digits, 10);
    if (!number || *number > quint32(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(*number);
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

void IniDocument::NameIndex::clear()
{
    m_slots.clear();
    m_count = 0;
}

void IniDocument::NameIndex::reserve(qsizetype count)
{
    std::size_t size = 16;
    while (size < std::size_t(count) * 2)
        size *= 2;
    if (size <= m_slots.size())
        return;
    std::vector<Entry> old(size);
    old.swap(m_slots);
    for (const Entry &entry : old)
        if (entry.named >= 0)
            place(entry);
}

void IniDocument::NameIndex::place(const Entry &entry)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = entry.hash & mask;
    while (m_slots[at].named >= 0)
        at = (at + 1) & mask;
    m_slots[at] = entry;
}

// Ends: the index is never more than half full, so a free place ends every run.
template <class SameName>
const IniDocument::NameIndex::Entry *IniDocument::NameIndex::find(std::size_t hash, const SameName &sameName) const
{
    if (m_slots.empty())
        return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask; m_slots[at].named >= 0; at = (at + 1) & mask)
        if (m_slots[at].hash == hash && sameName(m_slots[at].named))
            return &m_slots[at];
    return nullptr;
}

template <class SameName>
IniDocument::NameIndex::Entry *IniDocument::NameIndex::find(std::size_t hash, const SameName &sameName)
{
    return const_cast<Entry *>(std::as_const(*this).find(hash, sameName));
}

void IniDocument::NameIndex::insert(std::size_t hash, qsizetype position)
{
    reserve(m_count + 1);
    place(Entry{hash, position, position});
    ++m_count;
}

IniDocument::IniDocument(IniEncoding encoding)
    : m_encoding(encoding)
{
    clear();
}

void IniDocument::clear()
{
    m_bytes.clear();
    m_written.clear();
    m_sections.clear();
    m_sections.emplace_back();
    m_sectionIndex.clear();
    m_lastWritten = {};
}

bool IniDocument::load(const QString &filePath, QString *error)
{
    clear();
    const QString shownPath = QDir::toNativeSeparators(filePath);
    FileBytes file = ReadRegularFile(filePath, MaxFileSize);
    switch (file.outcome) {
    case FileRead::NotThere:
        return true;
    case FileRead::Unreadable:
        if (error)
            *error = u"Tiedostoa \"%1\" ei voitu lukea."_s.arg(shownPath);
        return false;
    case FileRead::TooLarge:
        if (error)
            *error = u"Tiedostoa \"%1\" ei voitu lukea: se on yli %2 megatavun kokoinen."_s.arg(shownPath).arg(
                MaxFileSize / (1024 * 1024));
        return false;
    case FileRead::Read:
        break;
    }
    if (HasTooManyLines(file.bytes, MaxLineCount)) {
        if (error)
            *error = u"Tiedostoa \"%1\" ei voitu lukea: siinä on yli %2 riviä."_s.arg(shownPath).arg(MaxLineCount);
        return false;
    }
    take(std::move(file.bytes));
    return true;
}

void IniDocument::parse(QByteArrayView bytes)
{
    take(bytes.toByteArray());
}

// Only the sections are found here; their lines are split when first looked into, and are
// decoded only when read.
void IniDocument::take(QByteArray bytes)
{
    clear();
    // All of them: one left behind would read as text and be taken for a mark on the next load.
    qsizetype marks = 0;
    while (QByteArrayView(bytes).sliced(marks).startsWith(Utf8ByteOrderMark))
        marks += Utf8ByteOrderMark.size();
    m_bytes = std::move(bytes);
    m_bytes.remove(0, marks);

    const QByteArrayView text(m_bytes);
    const Span whole{0, text.size(), false};
    const bool allEndAsSaved = AllEndAsSaved(text, m_encoding);
    qsizetype begin = 0;
    while (begin < text.size()) {
        if (allEndAsSaved) {
            begin = NextBracketLine(text, begin);
            if (begin == text.size())
                break;
        }
        const RawLine line = LineAt(text, begin);
        if (const auto name = SectionName(line.content)) {
            m_sections.back().readEnd = begin;
            Section &section = addSection(Span{begin, line.content.size(), false}, spanOf(*name, whole));
            section.readBegin = std::min(line.next, text.size());
        } else if (!EndsAsSaved(text, begin + line.content.size(), m_encoding)) {
            m_sections.back().readAsSaved = false;
        }
        begin = line.next;
    }
    m_sections.back().readEnd = text.size();
}

QByteArrayView IniDocument::bytesOf(const Span &span) const
{
    return QByteArrayView(span.written ? m_written : m_bytes).sliced(span.begin, span.size);
}

// `part` must lie within the text of `within`.
IniDocument::Span IniDocument::spanOf(QByteArrayView part, const Span &within) const
{
    return Span{within.begin + (part.data() - bytesOf(within).data()), part.size(), within.written};
}

QString IniDocument::decoded(QByteArrayView bytes) const
{
    return m_encoding == IniEncoding::Utf8Lf ? QString::fromUtf8(bytes) : FromWin1252(bytes);
}

void IniDocument::appendEncoded(QByteArray &bytes, QStringView text) const
{
    if (m_encoding == IniEncoding::Utf8Lf)
        bytes += text.toUtf8();
    else
        AppendWin1252(bytes, text);
}

std::size_t IniDocument::hashOf(QByteArrayView name) const
{
    if (const auto hash = HashOfAscii(name))
        return *hash;
    return HashOfName(decoded(name));
}

bool IniDocument::sameName(QStringView asked, QByteArrayView held) const
{
    if (const auto same = SameIfAscii(asked, held))
        return *same;
    return Folded(asked) == Folded(decoded(held));
}

bool IniDocument::sameName(QByteArrayView one, QByteArrayView other) const
{
    if (const auto same = SameIfAscii(one, other))
        return *same;
    return Folded(decoded(one)) == Folded(decoded(other));
}

QByteArrayView IniDocument::ending() const
{
    return m_encoding == IniEncoding::Utf8Lf ? "\n" : "\r\n";
}

IniDocument::Body &IniDocument::bodyOf(const Section &section) const
{
    if (!section.body) {
        // Named in full: clang takes a nested struct with default member initialisers for one
        // it cannot default-construct.
        Body &body = section.body.emplace(Body{});
        const QByteArrayView text(m_bytes);
        for (qsizetype begin = section.readBegin; begin < section.readEnd;) {
            const RawLine line = LineAt(text, begin);
            body.lines.push_back(Line{Span{begin, line.content.size(), false}, line.content.indexOf('=')});
            if (body.lines.back().equalsAt >= 0)
                body.lastKeyLine = qsizetype(body.lines.size()) - 1;
            begin = line.next;
        }
    }
    return *section.body;
}

QByteArrayView IniDocument::keyOf(const Line &line) const
{
    return TrimBlanks(bytesOf(line.text).first(line.equalsAt));
}

// Built when a section is first looked into: a load or save touches a dozen sections of a
// file that may hold a hundred.
IniDocument::NameIndex &IniDocument::keyIndexOf(const Section &section) const
{
    if (!section.keyIndex) {
        NameIndex &index = section.keyIndex.emplace(NameIndex{}); // named in full for clang, as above
        const std::vector<Line> &lines = bodyOf(section).lines;
        index.reserve(qsizetype(lines.size()));
        for (qsizetype at = 0; at < qsizetype(lines.size()); ++at) {
            if (lines[at].equalsAt < 0)
                continue;
            const QByteArrayView key = keyOf(lines[at]);
            const std::size_t hash = hashOf(key);
            // The first of duplicated keys is the one that counts.
            if (!index.find(hash, [&](qsizetype named) { return sameName(key, keyOf(lines[named])); }))
                index.insert(hash, at);
        }
    }
    return *section.keyIndex;
}

// Lines as read that already end as we write them are given in runs of the file's bytes: a
// save changes one slot of ten, and line by line the rest would cost more than all the other
// work of a save.
template <class Put>
void IniDocument::forEachPiece(const Put &put) const
{
    qsizetype runBegin = 0;
    qsizetype runEnd = 0;
    const auto endRun = [&] {
        if (runBegin < runEnd)
            put(QByteArrayView(m_bytes).sliced(runBegin, runEnd - runBegin));
        runBegin = runEnd;
    };
    const auto extendRun = [&](qsizetype begin, qsizetype end) {
        if (begin != runEnd) {
            endRun();
            runBegin = begin;
        }
        runEnd = end;
    };
    const auto putLine = [&](const Span &line) {
        const qsizetype lineEnd = line.begin + line.size;
        if (!line.written && EndsAsSaved(m_bytes, lineEnd, m_encoding)) {
            extendRun(line.begin, lineEnd + ending().size());
            return;
        }
        endRun();
        put(bytesOf(line));
        put(ending());
    };
    for (const Section &section : m_sections) {
        if (section.erased)
            continue;
        if (&section != &m_sections.front())
            putLine(section.header);
        if (!section.body && section.readAsSaved) {
            if (section.readBegin < section.readEnd)
                extendRun(section.readBegin, section.readEnd);
            continue;
        }
        for (const Line &line : bodyOf(section).lines)
            putLine(line.text);
    }
    endRun();
}

// Measured first and then copied into place: appending piece by piece costs more than the
// pieces themselves.
QByteArray IniDocument::serialize() const
{
    qsizetype size = 0;
    forEachPiece([&](QByteArrayView piece) { size += piece.size(); });
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    forEachPiece([&](QByteArrayView piece) { out = std::copy(piece.begin(), piece.end(), out); });
    return bytes;
}

bool IniDocument::save(const QString &filePath, QString *error) const
{
    const QByteArray bytes = serialize();
    const QString shownPath = QDir::toNativeSeparators(filePath);
    if (bytes.size() > MaxFileSize || HasTooManyLines(bytes, MaxLineCount)) {
        if (error)
            *error = u"Tiedostoon \"%1\" ei voitu kirjoittaa: siitä tulisi liian suuri luettavaksi."_s.arg(shownPath);
        return false;
    }
    QSaveFile file(filePath);
    // QSaveFile renames its new file over whatever the name stands for: a pipe or a device would
    // be replaced by a regular file. Only a regular file, or nothing, is written over.
    const bool mayBeReplaced = IsRegularFile(filePath) || !QFileInfo::exists(filePath);
    // A short write (a full disk, a size limit) raises no error flag, and through Qt's write
    // buffer it is not even seen: committing would then put a cut-off file in place of the
    // old one. Unbuffered, the count of bytes written tells.
    if (mayBeReplaced && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
        && file.commit())
        return true;
    if (error)
        *error = u"Tiedostoon \"%1\" ei voitu kirjoittaa."_s.arg(shownPath);
    return false;
}

// Whether the section at a position is named `section`.
auto IniDocument::sectionNamed(QStringView section) const
{
    return [this, section](qsizetype named) { return sameName(section, bytesOf(m_sections[named].name)); };
}

IniDocument::NameIndex::Entry *IniDocument::findSectionEntry(QStringView section)
{
    return m_sectionIndex.find(HashOfName(section), sectionNamed(section));
}

const IniDocument::Section *IniDocument::findSection(QStringView section) const
{
    const NameIndex::Entry *entry = m_sectionIndex.find(HashOfName(section), sectionNamed(section));
    return entry && entry->live >= 0 ? &m_sections[entry->live] : nullptr;
}

bool IniDocument::hasSection(QStringView section) const
{
    return findSection(section) != nullptr;
}

const IniDocument::Line *IniDocument::findKey(QStringView section, QStringView key) const
{
    const Section *found = findSection(section);
    if (!found)
        return nullptr;
    const std::vector<Line> &lines = bodyOf(*found).lines;
    const NameIndex::Entry *entry = keyIndexOf(*found).find(
        HashOfName(key), [&](qsizetype named) { return sameName(key, keyOf(lines[named])); });
    return entry ? &lines[entry->live] : nullptr;
}

// What a read gives is exactly what a write of it would store: blanks around it dropped,
// no CR or NUL (a write strips them), and cut to the longest value we read.
QString IniDocument::valueOf(const Line &line) const
{
    const QString text = decoded(bytesOf(line.text).sliced(line.equalsAt + 1));
    QStringView value(text);
    QString clean;
    if (HasLineBreak(value)) {
        clean = WithoutLineBreaks(value);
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
    const QString foldedPrefix = Folded(prefix);
    std::vector<std::pair<qint32, const Line *>> numbered;
    for (const Line &line : bodyOf(*found).lines) {
        if (line.equalsAt < 0)
            continue;
        const QByteArrayView key = keyOf(line);
        const auto number = IsAscii(key) && IsAscii(prefix)
                                ? NumberAfter(QStringView(foldedPrefix), key)
                                : NumberAfter(QStringView(foldedPrefix), QStringView(Folded(decoded(key))));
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

IniDocument::Section &IniDocument::addSection(const Span &header, const Span &name)
{
    const qsizetype position = qsizetype(m_sections.size());
    Section &section = m_sections.emplace_back();
    section.header = header;
    section.name = name;
    const QByteArrayView bytes = bytesOf(name);
    section.nameHash = hashOf(bytes);
    NameIndex::Entry *entry = m_sectionIndex.find(
        section.nameHash, [&](qsizetype named) { return sameName(bytes, bytesOf(m_sections[named].name)); });
    if (!entry)
        m_sectionIndex.insert(section.nameHash, position);
    else if (entry->live < 0)
        entry->live = position;
    // Otherwise a duplicate: the first of them is the one that counts.
    return section;
}

IniDocument::Section &IniDocument::sectionForWriting(QStringView section)
{
    if (HasLineBreak(section))
        return sectionForWriting(WithoutLineBreaks(section));
    // A save writes a hundred keys into one section, and a hundred more into a few others.
    if (m_lastWritten.position >= 0 && !m_sections[m_lastWritten.position].erased && section == m_lastWritten.asked)
        return m_sections[m_lastWritten.position];
    m_lastWritten.asked = section.toString();
    if (const NameIndex::Entry *entry = findSectionEntry(section); entry && entry->live >= 0) {
        m_lastWritten.position = entry->live;
        return m_sections[entry->live];
    }
    const qsizetype begin = m_written.size();
    m_written += '[';
    appendEncoded(m_written, section);
    m_written += ']';
    const Span header{begin, m_written.size() - begin, true};
    m_lastWritten.position = qsizetype(m_sections.size());
    return addSection(header, Span{begin + 1, header.size - 2, true});
}

// "key=value" onto the end of the written bytes: the key is there already from `begin`, the
// value is put after it by `appendValue`.
template <class AppendValue>
IniDocument::Span IniDocument::finishLine(qsizetype begin, const AppendValue &appendValue)
{
    m_written += '=';
    appendValue();
    return Span{begin, m_written.size() - begin, true};
}

template <class AppendValue>
void IniDocument::write(QStringView section, QStringView key, const AppendValue &appendValue)
{
    Section &target = sectionForWriting(section);
    Body &body = bodyOf(target);
    NameIndex &index = keyIndexOf(target);
    const QString cleanedKey = HasLineBreak(key) ? WithoutLineBreaks(key) : QString();
    const QStringView cleanKey = cleanedKey.isNull() ? key : QStringView(cleanedKey);
    const std::size_t hash = HashOfName(cleanKey);
    const NameIndex::Entry *found =
        index.find(hash, [&](qsizetype named) { return sameName(cleanKey, keyOf(body.lines[named])); });
    const qsizetype begin = m_written.size();
    if (found) {
        Line &line = body.lines[found->live];
        // The key as the file spells it, copied by place: it may lie in the written bytes,
        // which the copy itself moves.
        const Span keptKey = spanOf(keyOf(line), line.text);
        m_written.resize(begin + keptKey.size);
        std::copy_n(bytesOf(keptKey).data(), keptKey.size, m_written.data() + begin);
        line.text = finishLine(begin, appendValue);
        line.equalsAt = keptKey.size;
        return;
    }
    // After the section's last key, so comments and blank lines that follow it stay below.
    appendEncoded(m_written, cleanKey);
    const qsizetype keySize = m_written.size() - begin;
    const qsizetype at = body.lastKeyLine + 1;
    body.lines.insert(body.lines.begin() + at, Line{finishLine(begin, appendValue), keySize});
    body.lastKeyLine = at;
    // The hash of the name as asked is the hash of the name as held, the encoding being able
    // to hold every character of a name the game writes.
    index.insert(hash, at);
}

void IniDocument::writeString(QStringView section, QStringView key, const QString &value)
{
    write(section, key, [&] {
        appendEncoded(m_written, HasLineBreak(value) ? QStringView(WithoutLineBreaks(value)) : QStringView(value));
    });
}

// Digits straight into the written bytes: a save writes some two hundred numbers.
void IniDocument::writeInteger(QStringView section, QStringView key, qint32 value)
{
    write(section, key, [&] {
        char digits[std::numeric_limits<qint32>::digits10 + 2];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        m_written.append(digits, end - digits);
    });
}

void IniDocument::writeBool(QStringView section, QStringView key, bool value)
{
    write(section, key, [&] { m_written += value ? '1' : '0'; });
}

void IniDocument::eraseSection(QStringView section)
{
    NameIndex::Entry *entry = findSectionEntry(section);
    if (!entry || entry->live < 0)
        return;
    const QByteArrayView name = bytesOf(m_sections[entry->named].name);
    for (auto candidate = m_sections.begin() + entry->live; candidate != m_sections.end(); ++candidate) {
        if (!candidate->erased && candidate->nameHash == entry->hash && sameName(bytesOf(candidate->name), name)) {
            candidate->erased = true;
            candidate->body.reset();
            candidate->keyIndex.reset();
        }
    }
    entry->live = -1;
}
