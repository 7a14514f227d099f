#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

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
// What is written is held as the file will hold it: a character the encoding cannot hold
// reads back as it would from the saved file. The file is held decoded, a line at a time;
// sections are found through an index made as the file is read, keys by a look along their
// section, and a save encodes the whole file anew.
class IniDocument
{
public:
    // Larger files are refused rather than read: ten full save slots take a few dozen
    // kilobytes, and a file's contents must never decide how much memory we take.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
    // Each line costs about a hundred bytes to hold; ten full slots take two thousand.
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
    struct Line
    {
        qsizetype begin = 0; // a line as read: where it lies in m_text, without its line ending
        qsizetype size = 0;
        qsizetype equalsAt = -1; // the first '=' of a key line; else -1
        qsizetype keyAt = 0;     // its key, without the blanks around it
        qsizetype keySize = -1;
        QString written;   // a line written since: all of it
    };
    struct Section
    {
        Line header; // unused for the lines before the first section
        QString foldedName;
        std::vector<Line> lines;
        qsizetype lastKeyLine = -1; // where a new key goes after
        qsizetype readKeyLines = 0; // the lines as read up to their last key
        QHash<QString, qsizetype> writtenKeys; // the keys written anew, folded: their lines
        bool erased = false;
    };

    void clear();
    [[nodiscard]] QString decoded(QByteArrayView bytes) const;
    [[nodiscard]] QByteArray encoded(QStringView text) const;
    [[nodiscard]] QString stored(QString text) const;
    static void locateKey(Line &line, QStringView text);
    [[nodiscard]] static Line writtenLine(QString text);
    [[nodiscard]] QStringView textOf(const Line &line) const;
    template <class Visit>
    void forEachLine(const Visit &visit) const;
    [[nodiscard]] QStringView keyOf(const Line &line) const;
    [[nodiscard]] QString valueOf(const Line &line) const;
    [[nodiscard]] const Section *findSection(QStringView section) const;
    [[nodiscard]] qsizetype keyLine(const Section &section, QStringView key) const;
    [[nodiscard]] const Line *findKey(QStringView section, QStringView key) const;
    [[nodiscard]] Section &sectionForWriting(QStringView section);

    IniEncoding m_encoding;
    QString m_text;                          // the file as last parsed, decoded
    // Of the lines as read, by where they begin in m_text, those that decoding does not give
    // back (what is no UTF-8): their bytes as read.
    QHash<qsizetype, QByteArray> m_asRead;
    std::vector<Section> m_sections;         // m_sections[0] holds the lines before the first section
    QHash<QString, qsizetype> m_sectionIndex; // folded section name: its first section not erased
};
