#include "IniFile.h"

#include "Win1252.h"

#include <QDir>
#include <QFile>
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

qsizetype LineCount(QByteArrayView bytes)
{
    return std::count(bytes.begin(), bytes.end(), '\n') + 1;
}

// Names are nearly always ASCII, and Qt's full case folding costs more than all the rest
// of reading a file.
QString Folded(QStringView name)
{
    QString folded(name.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 128)
            return name.toString().toCaseFolded();
        *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    return folded;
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

// Nearly every value is clean already, and then it is shared rather than copied.
QString WithoutLineBreaks(const QString &text)
{
    return HasLineBreak(text) ? WithoutLineBreaks(QStringView(text)) : text;
}

// Sized by the file rather than by the limit: a buffer of the largest file we accept would
// cost more than the rest of a save. What the size did not tell (a file that grew while we
// read it, a device that reports none) is read on, up to one byte past the limit.
QByteArray ReadAtMost(QFile &file, qint64 limit)
{
    const qint64 expected = std::min(file.size(), limit) + 1;
    QByteArray bytes = file.read(expected);
    if (bytes.size() == expected && expected <= limit)
        bytes += file.read(limit + 1 - expected);
    return bytes;
}

// A line from `begin`: its text without the CRs before its LF, and where the next one begins.
struct RawLine
{
    QStringView content;
    qsizetype next;
};

RawLine LineAt(QStringView text, qsizetype begin)
{
    qsizetype end = text.indexOf(u'\n', begin);
    if (end < 0)
        end = text.size();
    QStringView content = text.sliced(begin, end - begin);
    // Every CR before the LF: with LF endings a kept one would end the line on the next read.
    while (content.endsWith(u'\r'))
        content.chop(1);
    return {content, end + 1};
}

// Whether the line ending at `at` (after its text and any CRs) ends as a save ends it.
bool EndsAsSaved(QStringView text, qsizetype at, IniEncoding encoding)
{
    if (encoding == IniEncoding::Windows1252Crlf) {
        if (at >= text.size() || text[at] != u'\r')
            return false;
        ++at;
    }
    return at < text.size() && text[at] == u'\n';
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<QStringView> SectionName(QStringView line)
{
    // Most lines are keys: they are told by their first character, before any trimming.
    const auto first = std::find_if_not(line.begin(), line.end(), IsBlank);
    if (first == line.end() || *first != u'[')
        return std::nullopt;
    const QStringView trimmed = TrimBlanks(line);
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return TrimBlanks(trimmed.sliced(1, close - 1));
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
    m_sections.clear();
    m_sections.emplace_back();
    m_sectionIndex.clear();
}

bool IniDocument::load(const QString &filePath, QString *error)
{
    clear();
    if (!QFileInfo::exists(filePath))
        return true;
    const QString shownPath = QDir::toNativeSeparators(filePath);
    QFile file(filePath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = ReadAtMost(file, MaxFileSize);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (error)
            *error = u"Tiedostoa \"%1\" ei voitu lukea."_s.arg(shownPath);
        return false;
    }
    if (bytes.size() > MaxFileSize) {
        if (error)
            *error = u"Tiedostoa \"%1\" ei voitu lukea: se on yli %2 megatavun kokoinen."_s.arg(shownPath).arg(
                MaxFileSize / (1024 * 1024));
        return false;
    }
    if (LineCount(bytes) > MaxLineCount) {
        if (error)
            *error = u"Tiedostoa \"%1\" ei voitu lukea: siinä on yli %2 riviä."_s.arg(shownPath).arg(MaxLineCount);
        return false;
    }
    parse(bytes);
    return true;
}

void IniDocument::parse(QByteArrayView bytes)
{
    clear();
    // All of them: one left behind would read as text and be taken for a mark on the next load.
    while (bytes.startsWith(Utf8ByteOrderMark))
        bytes = bytes.sliced(Utf8ByteOrderMark.size());
    m_text = m_encoding == IniEncoding::Utf8Lf ? QString::fromUtf8(bytes) : FromWin1252(bytes);

    // Only the sections are found here; their lines are split when first looked into.
    const QStringView text(m_text);
    qsizetype begin = 0;
    while (begin < text.size()) {
        const RawLine line = LineAt(text, begin);
        if (const auto name = SectionName(line.content)) {
            m_sections.back().readEnd = begin;
            Section &section = m_sections.emplace_back();
            section.header = Line{begin, line.content.size(), -1, QString()};
            section.foldedName = Folded(*name);
            section.readBegin = std::min(line.next, text.size());
            // The first of duplicated sections is the one that counts.
            m_sectionIndex.try_emplace(section.foldedName, qsizetype(m_sections.size()) - 1);
        } else if (!EndsAsSaved(text, begin + line.content.size(), m_encoding)) {
            m_sections.back().readAsSaved = false;
        }
        begin = line.next;
    }
    m_sections.back().readEnd = text.size();
}

QStringView IniDocument::ending() const
{
    return m_encoding == IniEncoding::Utf8Lf ? u"\n" : u"\r\n";
}

IniDocument::Body &IniDocument::bodyOf(const Section &section) const
{
    if (!section.body) {
        // Named in full: clang takes a nested struct with default member initialisers for one
        // it cannot default-construct.
        Body &body = section.body.emplace(Body{});
        const QStringView text(m_text);
        for (qsizetype begin = section.readBegin; begin < section.readEnd;) {
            const RawLine line = LineAt(text, begin);
            body.lines.push_back(Line{begin, line.content.size(), line.content.indexOf(u'='), QString()});
            if (body.lines.back().equalsAt >= 0)
                body.lastKeyLine = qsizetype(body.lines.size()) - 1;
            begin = line.next;
        }
    }
    return *section.body;
}

QStringView IniDocument::textOf(const Line &line) const
{
    return line.written.isEmpty() ? QStringView(m_text).sliced(line.begin, line.size) : QStringView(line.written);
}

QStringView IniDocument::keyOf(const Line &line) const
{
    return TrimBlanks(textOf(line).left(line.equalsAt));
}

// Built when a section is first looked into: a load or save touches a dozen sections of a
// file that may hold a hundred.
IniDocument::NameIndex &IniDocument::keyIndexOf(const Section &section) const
{
    if (!section.keyIndex) {
        NameIndex &index = section.keyIndex.emplace();
        const std::vector<Line> &lines = bodyOf(section).lines;
        for (qsizetype at = 0; at < qsizetype(lines.size()); ++at)
            if (lines[at].equalsAt >= 0)
                index.try_emplace(Folded(keyOf(lines[at])), at);
    }
    return *section.keyIndex;
}

// Encoded straight into the bytes. Lines as read that already end as we write them are
// encoded together, a run of the text at a time: a save changes one slot of ten, and line by
// line the rest would cost more than all the other work of a save.
QByteArray IniDocument::serialize() const
{
    const bool utf8 = m_encoding == IniEncoding::Utf8Lf;
    const QStringView text(m_text);
    QByteArray bytes;
    bytes.reserve(m_text.size() + 1024);
    const auto encode = [&](QStringView part) {
        if (utf8)
            bytes += part.toUtf8();
        else
            AppendWin1252(bytes, part);
    };
    qsizetype runBegin = 0;
    qsizetype runEnd = 0;
    const auto endRun = [&] {
        encode(text.sliced(runBegin, runEnd - runBegin));
        runBegin = runEnd;
    };
    const auto extendRun = [&](qsizetype begin, qsizetype end) {
        if (begin != runEnd) {
            endRun();
            runBegin = begin;
        }
        runEnd = end;
    };
    const auto append = [&](const Line &line) {
        const qsizetype lineEnd = line.begin + line.size;
        if (line.written.isEmpty() && EndsAsSaved(text, lineEnd, m_encoding)) {
            extendRun(line.begin, lineEnd + ending().size());
            return;
        }
        endRun();
        encode(textOf(line));
        encode(ending());
    };
    for (const Section &section : m_sections) {
        if (section.erased)
            continue;
        if (&section != &m_sections.front())
            append(section.header);
        if (!section.body && section.readAsSaved) {
            if (section.readBegin < section.readEnd)
                extendRun(section.readBegin, section.readEnd);
            continue;
        }
        for (const Line &line : bodyOf(section).lines)
            append(line);
    }
    endRun();
    return bytes;
}

bool IniDocument::save(const QString &filePath, QString *error) const
{
    const QByteArray bytes = serialize();
    const QString shownPath = QDir::toNativeSeparators(filePath);
    if (bytes.size() > MaxFileSize || LineCount(bytes) > MaxLineCount) {
        if (error)
            *error = u"Tiedostoon \"%1\" ei voitu kirjoittaa: siitä tulisi liian suuri luettavaksi."_s.arg(shownPath);
        return false;
    }
    QSaveFile file(filePath);
    // A short write (a full disk, a size limit) raises no error flag, and through Qt's write
    // buffer it is not even seen: committing would then put a cut-off file in place of the
    // old one. Unbuffered, the count of bytes written tells.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = u"Tiedostoon \"%1\" ei voitu kirjoittaa."_s.arg(shownPath);
    return false;
}

const IniDocument::Section *IniDocument::findSection(QStringView section) const
{
    const auto found = m_sectionIndex.find(Folded(section));
    return found == m_sectionIndex.end() ? nullptr : &m_sections[found->second];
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
    const NameIndex &index = keyIndexOf(*found);
    const auto line = index.find(Folded(key));
    return line == index.end() ? nullptr : &bodyOf(*found).lines[line->second];
}

// What a read gives is exactly what a write of it would store: blanks around it dropped,
// no CR or NUL (a write strips them), and cut to the longest value we read.
QString IniDocument::valueOf(const Line &line) const
{
    QStringView value = textOf(line).sliced(line.equalsAt + 1);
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

qint32 IniDocument::highestNumberedKey(QStringView section, QStringView prefix) const
{
    const Section *found = findSection(section);
    if (!found)
        return 0;
    const QString foldedPrefix = Folded(prefix);
    qint32 highest = 0;
    for (const auto &[key, line] : keyIndexOf(*found)) {
        if (!key.startsWith(foldedPrefix))
            continue;
        const QStringView digits = QStringView(key).sliced(foldedPrefix.size());
        if (digits.startsWith(u'0'))
            continue; // "Line01" is not the key "Line1"
        const auto number = ParseDigits(digits, 10);
        if (number && *number <= quint32(std::numeric_limits<qint32>::max()))
            highest = std::max(highest, qint32(*number));
    }
    return highest;
}

IniDocument::Section &IniDocument::sectionForWriting(QStringView section)
{
    if (HasLineBreak(section))
        return sectionForWriting(WithoutLineBreaks(section));
    const auto [found, created] = m_sectionIndex.try_emplace(Folded(section), qsizetype(m_sections.size()));
    if (!created)
        return m_sections[found->second];
    Section &added = m_sections.emplace_back();
    added.header.written = u'[' % section % u']';
    added.foldedName = found->first;
    return added;
}

void IniDocument::writeString(QStringView section, QStringView key, const QString &value)
{
    Section &target = sectionForWriting(section);
    const QString cleanKey = WithoutLineBreaks(key.toString());
    const QString cleanValue = WithoutLineBreaks(value);
    NameIndex &index = keyIndexOf(target);
    const QString foldedKey = Folded(cleanKey);
    if (const auto found = index.find(foldedKey); found != index.end()) {
        Line &line = bodyOf(target).lines[found->second];
        // The key as the file spells it; the view is read before the line's text is replaced.
        const QStringView keptKey = keyOf(line);
        const qsizetype keyLength = keptKey.size();
        line.written = keptKey % u'=' % cleanValue;
        line.equalsAt = keyLength;
        return;
    }
    // After the section's last key, so comments and blank lines that follow it stay below.
    Body &body = bodyOf(target);
    const qsizetype at = body.lastKeyLine + 1;
    body.lines.insert(body.lines.begin() + at, Line{0, 0, cleanKey.size(), cleanKey % u'=' % cleanValue});
    body.lastKeyLine = at;
    index.try_emplace(foldedKey, at);
}

void IniDocument::writeInteger(QStringView section, QStringView key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

void IniDocument::writeBool(QStringView section, QStringView key, bool value)
{
    writeString(section, key, value ? u"1"_s : u"0"_s);
}

void IniDocument::eraseSection(QStringView section)
{
    const QString folded = Folded(section);
    if (m_sectionIndex.erase(folded) == 0)
        return;
    for (qsizetype i = 1; i < qsizetype(m_sections.size()); ++i) {
        Section &candidate = m_sections[i];
        if (!candidate.erased && candidate.foldedName == folded) {
            candidate.erased = true;
            candidate.body.reset();
            candidate.keyIndex.reset();
        }
    }
}
