#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <vector>

// Save files are Windows-1252 with CR LF, and follow the INI conventions for values;
// the settings store is UTF-8 with LF, and keeps each value whole, blanks and all.
enum class IniEncoding { Windows1252Crlf, Utf8Lf };

// Leading blanks skipped, optional sign, decimal digits; a leading "$", or "0x"/"0X" when
// the text is longer than two characters, marks hexadecimal. Anything else (empty, trailing
// junk, outside 32 bits) gives nullopt. Hex may fill all 32 bits and is taken as two's
// complement on purpose, so "$FFFFFFFF" is -1.
[[nodiscard]] std::optional<qint32> ParseIniInteger(QStringView text);

// A key named prefix+N and its value, as IniDocument::numberedValues finds them.
struct NumberedValue
{
    qint32 number = 0;
    QString value;
};

// An INI file held in memory. Section and key names are compared without regard to case
// (the first matching section, the first matching key wins); values are raw text. Lines
// this class does not understand are kept as they are, so a file loaded and saved unchanged
// comes out byte for byte, apart from line endings (and a byte-order mark, which is dropped).
// Names and values are held as the file will hold them: what is written is encoded at once,
// so a character the encoding cannot hold reads back as it would from the saved file.
// Reading builds a section's key index on first use, so one document is for one thread.
class IniDocument
{
public:
    // Larger files are refused rather than read: ten full save slots take a few dozen
    // kilobytes, and a file's contents must never decide how much memory we take.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
    // Each line costs a few dozen bytes to hold; ten full slots take about a thousand.
    static constexpr qsizetype MaxLineCount = 256 * 1024;
    static constexpr qsizetype MaxValueLength = 1023;

    explicit IniDocument(IniEncoding encoding = IniEncoding::Windows1252Crlf);

    // A missing file, or a name that stands for no regular file (a pipe, a device, a folder),
    // gives an empty document and true; the name is never waited on. A file that cannot be
    // read, or is larger than MaxFileSize or MaxLineCount, gives false and a message naming
    // the file; the document is then empty.
    bool load(const QString &filePath, QString *error = nullptr);
    // Replaces the contents. LF-only lines, a UTF-8 byte-order mark and a last line without
    // an ending are all read.
    void parse(QByteArrayView bytes);
    [[nodiscard]] QByteArray serialize() const;
    // The whole file is written beside the old one and renamed over it: on failure the old
    // file is untouched and the message names the file. A file too large to be loaded again
    // is not written at all, and neither is a name that stands for anything but a regular file.
    bool save(const QString &filePath, QString *error = nullptr) const;

    [[nodiscard]] bool hasSection(QStringView section) const;
    // CR and NUL are dropped. In a save file so are the blanks around the value, and it
    // is cut at MaxValueLength characters.
    [[nodiscard]] QString readString(QStringView section, QStringView key, const QString &defaultValue) const;
    [[nodiscard]] qint32 readInteger(QStringView section, QStringView key, qint32 defaultValue) const;
    [[nodiscard]] bool readBool(QStringView section, QStringView key, bool defaultValue) const;
    // The keys prefix+N the section holds, N in plain decimal from 1 to maxNumber, in the order
    // of N, each with its value as readString gives it. Only what the file holds is there,
    // whatever numbers it names.
    [[nodiscard]] std::vector<NumberedValue> numberedValues(QStringView section, QStringView prefix,
                                                            qint32 maxNumber) const;

    // CR, LF and NUL are stripped from names and values, so no value can inject keys.
    void writeString(QStringView section, QStringView key, const QString &value);
    void writeInteger(QStringView section, QStringView key, qint32 value);
    void writeBool(QStringView section, QStringView key, bool value); // "1" / "0"
    // Removes every section of that name with all its lines.
    void eraseSection(QStringView section);

private:
    // Where a piece of text is held: the file's bytes as read, or the bytes written since. Both
    // only ever grow at their end, so a span stays good for the document's whole life.
    struct Span
    {
        qsizetype begin = 0;
        qsizetype size = 0;
        bool written = false;
    };
    struct Line
    {
        Span text;               // without its line ending
        qsizetype equalsAt = -1; // the first '=' of a key line, counted from the line's start; else -1
    };
    // Positions of sections or lines by a seeded hash of their case-folded names, one entry for
    // each name; the names themselves stay in the text. Open addressing in one block: a save
    // looks up some three hundred names, and a node for each would cost more than the lookups.
    class NameIndex
    {
    public:
        struct Entry
        {
            std::size_t hash = 0;
            qsizetype named = -1; // whose name it is: the first section or line that had it
            qsizetype live = -1;  // the first live section or line of that name; -1 when none is
        };
        void clear();
        void reserve(qsizetype count);
        template <class SameName>
        [[nodiscard]] const Entry *find(std::size_t hash, const SameName &sameName) const;
        template <class SameName>
        [[nodiscard]] Entry *find(std::size_t hash, const SameName &sameName);
        void insert(std::size_t hash, qsizetype position);

    private:
        void place(const Entry &entry);
        std::vector<Entry> m_slots; // a power of two in size, at most half full; free: named < 0
        qsizetype m_count = 0;
    };
    struct Body
    {
        std::vector<Line> lines;
        qsizetype lastKeyLine = -1; // where a new key goes after
    };
    // A section's lines as read stay one span of the file until something looks into them: a
    // save touches a dozen sections of a file that may hold a hundred, and the rest is written
    // back byte for byte as it was read.
    struct Section
    {
        Span header; // unused for the lines before the first section
        Span name;
        std::size_t nameHash = 0;
        bool erased = false;
        qsizetype readBegin = 0; // the lines as read: m_bytes from readBegin up to readEnd
        qsizetype readEnd = 0;
        bool readAsSaved = true;                   // every line as read ends as serialize ends it
        mutable std::optional<Body> body;          // split from the span on first use
        mutable std::optional<NameIndex> keyIndex; // built on first use
    };

    void take(QByteArray bytes);
    [[nodiscard]] QByteArrayView bytesOf(const Span &span) const;
    [[nodiscard]] Span spanOf(QByteArrayView part, const Span &within) const;
    [[nodiscard]] QString decoded(QByteArrayView bytes) const;
    void appendEncoded(QByteArray &bytes, QStringView text) const;
    [[nodiscard]] std::size_t hashOf(QByteArrayView name) const;
    [[nodiscard]] bool sameName(QStringView asked, QByteArrayView held) const;
    [[nodiscard]] bool sameName(QByteArrayView one, QByteArrayView other) const;
    [[nodiscard]] QByteArrayView keyOf(const Line &line) const;
    [[nodiscard]] QString valueOf(const Line &line) const;
    [[nodiscard]] QByteArrayView ending() const;
    template <class Put>
    void forEachPiece(const Put &put) const;
    [[nodiscard]] Body &bodyOf(const Section &section) const;
    [[nodiscard]] NameIndex &keyIndexOf(const Section &section) const;
    [[nodiscard]] const Section *findSection(QStringView section) const;
    [[nodiscard]] auto sectionNamed(QStringView section) const;
    [[nodiscard]] NameIndex::Entry *findSectionEntry(QStringView section);
    Section &addSection(const Span &header, const Span &name);
    [[nodiscard]] Section &sectionForWriting(QStringView section);
    [[nodiscard]] const Line *findKey(QStringView section, QStringView key) const;
    template <class AppendValue>
    [[nodiscard]] Span finishLine(qsizetype begin, const AppendValue &appendValue);
    template <class AppendValue>
    void write(QStringView section, QStringView key, const AppendValue &appendValue);
    void clear();

    IniEncoding m_encoding;
    QByteArray m_bytes;              // the file as last parsed, without a byte-order mark
    QByteArray m_written;            // every line and section name written since, encoded
    std::vector<Section> m_sections; // m_sections[0] holds the lines before the first section
    NameIndex m_sectionIndex;
    struct
    {
        QString asked;
        qsizetype position = -1;
    } m_lastWritten; // the section written last, by the name it was asked by
};
