/*
 * Checks how IniDocument parses, changes and writes sections of key=value lines. The tests work at
 * two levels: parse and serialize on bytes in memory, and load and save on files in a temporary
 * folder. Lines that no write touches must come back with their bytes unchanged apart from their
 * endings, names match without regard to case, and the first of duplicated sections or keys is the
 * one read. A save that fails must leave the old file as it was and name the path in its error.
 */
#include "IniFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Works on its own copy. Expects bare LF: a text that already holds CR LF would get a second CR.
QByteArray Crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// Writes beyond the size limit fail with EFBIG instead of killing the process, so a save
// can be made to fail half-way even when the tests run as root.
class FileSizeLimit
{
public:
    // Ignoring SIGXFSZ comes before the limit, as its default action ends the process. Just the
    // soft limit is lowered; the hard one stays, so an unprivileged process can raise the soft
    // limit again afterwards.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Runs also when a QVERIFY inside the block returns early, so later tests can write again. The
    // limit goes first, so no write meets it under the old handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // The limit and the handler belong to the whole process, so a copy would restore them twice,
    // the first time too early.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void unknownLinesSurviveUnchanged();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void lineEndingsAndByteOrderMark_data();
    void lineEndingsAndByteOrderMark();
    void integers_data();
    void integers();
    void booleans_data();
    void booleans();
    void longValuesAreCut();
    void numberedValues_data();
    void numberedValues();
    void missingFileIsEmpty_data();
    void missingFileIsEmpty();
    void unreadableFileIsReported();
    void failedSaveLeavesOldFile();
    void fileTooLargeToReadBackIsNotWritten();
    void saveIntoMissingFolderIsReported();
};

void TestIniFile::unknownLinesSurviveUnchanged()
{
    // Odd lines on purpose: a preamble before any section, an unclosed bracket, a line without a
    // key, repeated keys and sections. Each line ends in CR LF, so nothing needs normalising and
    // the output must equal the input byte for byte.
    const QByteArray file = Crlf("; a comment before any section\n"
                                 "stray=preamble key\n"
                                 "\n"
                                 "  [ Spaced ]  \n"
                                 "  key  =  spaced value  \n"
                                 "no equals sign here\n"
                                 "[unclosed\n"
                                 "=value without key\n"
                                 "dup=1\n"
                                 "DUP=2\n"
                                 "\t\n"
                                 "[Tallennus1]\n"
                                 "TNimi=K\xe4yr\xe4 \x80 \x81\x8d\x8f\x90\x9d\xff\n"
                                 "empty=\n"
                                 "line with stray\rCR\n"
                                 "[Tallennus1]\n"
                                 "again=1\n");
    IniDocument document;
    document.parse(file);
    QCOMPARE(document.serialize(), file);
    // In Windows-1252 0x80 is the euro sign, while 81, 8D, 8F, 90 and 9D have no character; they
    // read as the control characters of the same number, so they can be written back.
    QCOMPARE(document.readString(u"Tallennus1", u"TNimi", QString()), u"Käyrä € \u0081\u008d\u008f\u0090\u009dÿ"_s);

    IniDocument utf8(IniEncoding::Utf8Lf);
    // FF, and C3 before a line end, are not valid UTF-8, so decoding and encoding the comment
    // again would change it; its bytes have to be kept.
    const QByteArray lf = "[Asetukset]\nnimi=K\xc3\xa4yr\xc3\xa4\n; kept, even what is no UTF-8: \xff\xc3\n";
    utf8.parse(lf);
    QCOMPARE(utf8.serialize(), lf);
    QCOMPARE(utf8.readString(u"asetukset", u"NIMI", QString()), u"Käyrä"_s);
    // Written around, such a line still goes back as it came.
    utf8.writeString(u"Asetukset", u"uusi", u"ö"_s);
    QCOMPARE(utf8.serialize(), "[Asetukset]\nnimi=K\xc3\xa4yr\xc3\xa4\nuusi=\xc3\xb6\n; kept, even what is no UTF-8: \xff\xc3\n");
}

void TestIniFile::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray file = Crlf("top=before any section\n"
                                 "[Slot]\n"
                                 "Name=first\n"
                                 "name=second\n"
                                 "  Padded  =  \t value with  inner  blanks \t \n"
                                 "Empty=\n"
                                 "Equals=a=b\n"
                                 "Note=[Fake]\n"
                                 "Kind=kelvin\n"
                                 "[ Spaced ]\n"
                                 "k=spaced section\n"
                                 "[slot]\n"
                                 "Name=duplicate section\n"
                                 "Other=only in the duplicate\n"
                                 "[\xc4\xe4kk\xf6set]\n"
                                 "\xd6ljy=\xe4\n");
    const auto row = [&](const char *name, const QString &section, const QString &key, const QString &expected) {
        QTest::newRow(name) << file << section << key << expected;
    };
    row("exact", u"Slot"_s, u"Name"_s, u"first"_s);
    row("names ignore case", u"SLOT"_s, u"nAmE"_s, u"first"_s);
    row("blanks around value dropped", u"Slot"_s, u"padded"_s, u"value with  inner  blanks"_s);
    // A present but empty value is returned as empty, not as the default.
    row("empty value", u"Slot"_s, u"Empty"_s, QString());
    row("value keeps later equals signs", u"Slot"_s, u"Equals"_s, u"a=b"_s);
    row("a bracket inside a value starts no section", u"Slot"_s, u"Note"_s, u"[Fake]"_s);
    // U+212A is the Kelvin sign, which folds to a plain k, so it finds the key Kind.
    row("case folding beyond ASCII", u"Slot"_s, u"\u212Aind"_s, u"kelvin"_s);
    row("blanks inside brackets dropped", u"Spaced"_s, u"k"_s, u"spaced section"_s);
    // [slot] repeats [Slot] without regard to case. Once the first one is found, a key missing
    // there gives the default; the second is not searched.
    row("later duplicate section unseen", u"Slot"_s, u"Other"_s, u"<default>"_s);
    row("lines before first section in no section", QString(), u"top"_s, u"<default>"_s);
    row("absent key", u"Slot"_s, u"Missing"_s, u"<default>"_s);
    row("absent section", u"Nothing"_s, u"Name"_s, u"<default>"_s);
    row("Finnish letters ignore case", u"ääKKÖSET"_s, u"öljy"_s, u"ä"_s);
}

void TestIniFile::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    IniDocument document;
    document.parse(file);
    QCOMPARE(document.readString(section, key, u"<default>"_s), expected);
}

void TestIniFile::writing_data()
{
    // Each step is "w|section|key|value" or "e|section".
    QTest::addColumn<QByteArray>("before");
    // split() keeps empty parts, so "w|C|z|" still has four and writes an empty value. A '|'
    // inside a value would cut it.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("after");

    const QByteArray two = Crlf("[A]\nk=1\n; trailing comment\n\n[B]\nx=1\n");
    QTest::newRow("replace in place keeps key spelling")
        << two << QStringList{u"w|a|K|9"_s} << Crlf("[A]\nk=9\n; trailing comment\n\n[B]\nx=1\n");
    QTest::newRow("new key after the section's last key")
        << two << QStringList{u"w|A|new|5"_s, u"w|A|more|6"_s}
        << Crlf("[A]\nk=1\nnew=5\nmore=6\n; trailing comment\n\n[B]\nx=1\n");
    QTest::newRow("new section at the end, no blank line")
        << two << QStringList{u"w|C|z|"_s} << Crlf("[A]\nk=1\n; trailing comment\n\n[B]\nx=1\n[C]\nz=\n");
    QTest::newRow("key into a section without keys goes under its name")
        << Crlf("[A]\n; note\n") << QStringList{u"w|A|k|1"_s} << Crlf("[A]\nk=1\n; note\n");
    // [A] and [a] are one name here. Lines up to the next section go with them, while the preamble
    // stays.
    QTest::newRow("erase removes every section of the name")
        << Crlf("top\n[A]\nk=1\n[B]\nx=1\n[a]\ny=2\n") << QStringList{u"e|A"_s} << Crlf("top\n[B]\nx=1\n");
    QTest::newRow("erased section written anew at the end")
        << two << QStringList{u"e|A"_s, u"w|A|k|2"_s} << Crlf("[B]\nx=1\n[A]\nk=2\n");
    // The section already holds a written line when it is erased; the later write must not bring 5
    // back or land in the old place.
    QTest::newRow("a section written, erased and written again")
        << two << QStringList{u"w|A|k|5"_s, u"e|A"_s, u"w|A|k|2"_s} << Crlf("[B]\nx=1\n[A]\nk=2\n");
    QTest::newRow("a written key written again keeps its first spelling")
        << two << QStringList{u"w|A|new|5"_s, u"w|A|NEW|6"_s} << Crlf("[A]\nk=1\nnew=6\n; trailing comment\n\n[B]\nx=1\n");
    QTest::newRow("erase of an absent section changes nothing") << two << QStringList{u"e|Z"_s} << two;
    QTest::newRow("first of duplicated keys replaced")
        << Crlf("[A]\nk=1\nK=2\n") << QStringList{u"w|A|k|3"_s} << Crlf("[A]\nk=3\nK=2\n");
    QTest::newRow("into an empty file") << QByteArray() << QStringList{u"w|A|k|1"_s} << Crlf("[A]\nk=1\n");
    // Lines as read are copied in runs; every run must still end each line as a save file does.
    QTest::newRow("mixed endings around written lines")
        << QByteArray("top\n[A]\r\nk=1\r\n; c\r\r\n\r\n[B]\nx=1\r\nz=\x80") << QStringList{u"w|A|k|2"_s, u"w|B|y|3"_s}
        << Crlf("top\n[A]\nk=2\n; c\n\n[B]\nx=1\nz=\x80\ny=3\n");
    // U+0416 becomes the byte 1A in the section name and in the value. The literal is split
    // because \x1ab would be read as a single escape.
    QTest::newRow("a character Windows-1252 cannot hold is held as the file holds it")
        << QByteArray() << QStringList{u"w|\u0416|k|a\u0416b"_s} << Crlf("[\x1a]\nk=a\x1a" "b\n");
    // The breaks in the section, the key and the value are dropped, as is the NUL. Kept, those in
    // the value would have started a section [B] of its own; now it stays one line, x[B]evil=1!.
    QTest::newRow("line breaks and NUL never reach the file")
        << QByteArray() << QStringList{u"w|A\r\n|k\n|x\r\n[B]\nevil=1\r"_s + QChar::Null + u"!"_s}
        << Crlf("[A]\nk=x[B]evil=1!\n");
}

void TestIniFile::writing()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, after);
    IniDocument document;
    document.parse(before);
    for (const QString &step : steps) {
        const QStringList parts = step.split(u'|');
        if (parts[0] == u"w")
            document.writeString(parts[1], parts[2], parts[3]);
        else
            document.eraseSection(parts[1]);
    }
    QCOMPARE(document.serialize(), after);

    // What was written reads back through a fresh parse, and reads as it will from the file.
    IniDocument reread;
    reread.parse(document.serialize());
    QCOMPARE(reread.serialize(), after);
    // The two documents are compared with each other, not with the step: a later step may have
    // replaced or erased the key, and a character the encoding cannot hold reads back changed.
    for (const QString &step : steps) {
        const QStringList parts = step.split(u'|');
        if (parts[0] == u"w")
            QCOMPARE(document.readString(parts[1], parts[2], u"<none>"_s), reread.readString(parts[1], parts[2], u"<none>"_s));
    }
}

void TestIniFile::lineEndingsAndByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");

    // Whatever the endings of the input, each line is written with one CR LF, and the byte-order
    // mark is not written back.
    const QByteArray expected = Crlf("[A]\nk=v\nm=w\n");
    QTest::newRow("CR LF") << expected << expected;
    QTest::newRow("LF only") << QByteArray("[A]\nk=v\nm=w\n") << expected;
    QTest::newRow("mixed") << QByteArray("[A]\r\nk=v\nm=w\r\n") << expected;
    QTest::newRow("no ending on the last line") << QByteArray("[A]\r\nk=v\r\nm=w") << expected;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[A]\r\nk=v\r\nm=w\r\n") << expected;
    // The last line ends in a CR with no LF after it; that CR is dropped too and is not part of
    // the value w.
    QTest::newRow("stray CRs before the ending") << QByteArray("[A]\r\r\nk=v\r\r\r\nm=w\r") << expected;
    QTest::newRow("doubled byte-order mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nk=v\r\nm=w\r\n") << expected;
    QTest::newRow("all three") << QByteArray("\xEF\xBB\xBF[A]\nk=v\nm=w") << expected;
}

void TestIniFile::lineEndingsAndByteOrderMark()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    IniDocument document;
    document.parse(file);
    // A byte-order mark left in the text would stand before the bracket, and section A would not
    // be found.
    QCOMPARE(document.readString(u"A", u"k", QString()), u"v"_s);
    QCOMPARE(document.readString(u"A", u"m", QString()), u"w"_s);
    QCOMPARE(document.serialize(), saved);

    IniDocument utf8(IniEncoding::Utf8Lf);
    utf8.parse(file);
    QCOMPARE(utf8.serialize(), QByteArray(saved).replace("\r\n", "\n"));
}

void TestIniFile::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    const auto good = [](const char *text, int value) { QTest::newRow(text) << QString::fromUtf8(text) << true << value; };
    const auto bad = [](const char *text) { QTest::newRow(text) << QString::fromUtf8(text) << false << 0; };
    good("12", 12);
    good(" \t12", 12);
    good("-5", -5);
    good("+7", 7);
    good("0", 0);
    good("007", 7);
    good("2147483647", 2147483647);
    good("-2147483648", -2147483647 - 1);
    good("$1F", 31);
    good("$1f", 31);
    good("0x1", 1);
    good("0X1f", 31);
    good("-$10", -16);
    // Hexadecimal digits are taken as a 32-bit pattern: FFFFFFFF is -1 and 80000000 the lowest
    // int, whose negation wraps to itself. Decimal 2147483648 is out of range all the same.
    good("$FFFFFFFF", -1);
    good("$80000000", -2147483647 - 1);
    good("-$80000000", -2147483647 - 1);
    bad("");
    bad("   ");
    bad("abc");
    bad("12abc");
    bad("1 2");
    bad("-");
    bad("+-1");
    bad("0x");
    bad("$");
    bad("$G");
    bad("2147483648");
    bad("-2147483649");
    bad("99999999999999999999");
    // Nine digits exceed 32 bits and are refused, not cut to the low 32.
    bad("$100000000");
    bad("\xd9\xa1\xd9\xa2"); // Arabic-Indic digits are not decimal digits here
    bad("\xef\xbc\x91");     // nor is a full-width one
}

void TestIniFile::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<qint32> parsed = ParseIniInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);

    // Through the file the blanks around the value are dropped first.
    IniDocument document;
    // The document reads Windows-1252, so the UTF-8 bytes of the two non-ASCII rows arrive as
    // other characters; these are no digits either, so the default is returned.
    document.parse(u"[S]\r\nk= %1 \r\n"_s.arg(text).toUtf8());
    // -777 is the value of no row, so it shows that the default was used.
    QCOMPARE(document.readInteger(u"S", u"k", -777), valid ? value : -777);
}

void TestIniFile::booleans_data()
{
    QTest::addColumn<QByteArray>("line");
    // A malformed, empty or absent value gives the caller's default, so both defaults are tried:
    // columns that differ mark the default, equal columns a parsed value.
    QTest::addColumn<bool>("whenTrue");  // read with default true
    QTest::addColumn<bool>("whenFalse"); // read with default false

    QTest::newRow("1") << QByteArray("b=1") << true << true;
    QTest::newRow("0") << QByteArray("b=0") << false << false;
    QTest::newRow("other numbers are true") << QByteArray("b=-2") << true << true;
    QTest::newRow("hex zero") << QByteArray("b=$0") << false << false;
    QTest::newRow("words are malformed") << QByteArray("b=true") << true << false;
    QTest::newRow("empty") << QByteArray("b=") << true << false;
    QTest::newRow("absent") << QByteArray("other=1") << true << false;
}

void TestIniFile::booleans()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, whenTrue);
    QFETCH(bool, whenFalse);
    IniDocument document;
    document.parse("[S]\r\n" + line);
    QCOMPARE(document.readBool(u"s", u"B", true), whenTrue);
    QCOMPARE(document.readBool(u"s", u"B", false), whenFalse);

    document.writeBool(u"S", u"b", true);
    QVERIFY(document.serialize().contains("b=1\r\n"));
    document.writeBool(u"S", u"b", false);
    QVERIFY(document.serialize().contains("b=0\r\n"));
}

void TestIniFile::longValuesAreCut()
{
    const QString hundredThousand(100000, u'x');
    IniDocument document;
    // The two leading blanks do not count towards the length: cut first and trimmed afterwards,
    // the value would be two characters short.
    document.writeString(u"S", u"long", u"  "_s + hundredThousand);
    document.writeString(u"S", u"exact", QString(IniDocument::MaxValueLength, u'y') + u"   "_s);
    document.writeString(u"S", u"number", u"1"_s + QString(2000, u'0'));

    IniDocument reread;
    reread.parse(document.serialize());
    QCOMPARE(reread.readString(u"S", u"long", QString()), QString(IniDocument::MaxValueLength, u'x'));
    QCOMPARE(reread.readString(u"S", u"exact", QString()), QString(IniDocument::MaxValueLength, u'y'));
    QCOMPARE(reread.readInteger(u"S", u"number", 5), 5);
}

void TestIniFile::numberedValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<QString>("expected"); // number=value, in the order given

    const int any = 2147483647;
    QTest::newRow("none") << QByteArray("[L]\r\nother=1\r\n") << any << QString();
    QTest::newRow("absent section") << QByteArray("[M]\r\nLine5=1\r\n") << any << QString();
    // The match of the prefix ignores case, as line7 shows, and the result is sorted by number,
    // not by place in the file.
    QTest::newRow("gaps are no entries, the order is by number")
        << QByteArray("[L]\r\nLine1=a\r\nline7=b\r\nLine3=c\r\n") << any << u"1=a|3=c|7=b"_s;
    // A number counts when it is plain digits from 1 up without a leading zero; with that, Line9
    // and Line09 cannot both give 9.
    QTest::newRow("not plain decimal")
        << QByteArray("[L]\r\nLine2=a\r\nLine09=b\r\nLine-5=c\r\nLine+4=d\r\nLine3x=e\r\nLine0=f\r\n") << any
        << u"2=a"_s;
    QTest::newRow("largest 32-bit")
        << QByteArray("[L]\r\nLine2147483647=a\r\nLine2147483648=b\r\nLine99999999999=c\r\n") << any
        << u"2147483647=a"_s;
    QTest::newRow("only the first of duplicated sections") << QByteArray("[L]\r\nLine1=a\r\n[l]\r\nLine9=b\r\n") << any
                                                           << u"1=a"_s;
    QTest::newRow("only the first of duplicated keys") << QByteArray("[L]\r\nLine1=a\r\nLINE1=b\r\n") << any << u"1=a"_s;
    QTest::newRow("nothing beyond the highest number asked")
        << QByteArray("[L]\r\nLine3=c\r\nLine1=a\r\nLine2=b\r\nLine65535=z\r\n") << 2 << u"1=a|2=b"_s;
    QTest::newRow("nothing at all below 1") << QByteArray("[L]\r\nLine1=a\r\n") << 0 << QString();
    // Blanks round a value are dropped, and a key with an empty value is still an entry.
    QTest::newRow("values as a read gives them") << QByteArray("[L]\r\nLine1=  a b \t\r\nLine2=\r\n") << any
                                                 << u"1=a b|2="_s;
}

void TestIniFile::numberedValues()
{
    QFETCH(QByteArray, file);
    QFETCH(int, maxNumber);
    QFETCH(QString, expected);
    IniDocument document;
    document.parse(file);
    QStringList found;
    for (const NumberedValue &entry : document.numberedValues(u"L", u"Line", maxNumber))
        found.append(QString::number(entry.number) + u'=' + entry.value);
    QCOMPARE(found.join(u'|'), expected);
}

void TestIniFile::missingFileIsEmpty_data()
{
    // This call has to come first: the rows below fill a column that is not added here.
    AddNoRegularFileRows();
    QTest::newRow("link to a pipe") << u"link"_s;
    QTest::newRow("missing") << u"missing"_s;
}

// A pipe or a folder reads as a file that is not there, and nothing waits for a writer of the
// pipe; but where a missing file is made by a save, a save never puts a file in their place.
void TestIniFile::missingFileIsEmpty()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ei ole.rmv"_s);
    if (kind == u"link") {
        QVERIFY(MakeNoRegularFile(dir.filePath(u"putki"_s), u"pipe"));
        QVERIFY(QFile::link(dir.filePath(u"putki"_s), path));
    } else if (kind != u"missing") {
        QVERIFY(MakeNoRegularFile(path, kind));
    }
    // Taken before the save, to show later that a refused save leaves no extra file behind.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    IniDocument document;
    // With old content in place, the load has to empty the document and cannot pass by leaving it
    // alone.
    document.parse("[Old]\r\nk=1\r\n");
    QString error;
    QVERIFY(document.load(path, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(document.serialize().isEmpty());

    document.writeString(u"Uusi", u"k", u"ä"_s);
    if (kind != u"missing") {
        QVERIFY(!document.save(path, &error));
        QCOMPARE(error, u"Tiedostoon \"%1\" ei voitu kirjoittaa."_s.arg(path));
        QCOMPARE(QFileInfo(path).isDir(), kind == u"folder");
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
        return;
    }
    // A save creates it; a load reads it back.
    QVERIFY(document.save(path, &error));
    QCOMPARE(ReadAll(path), QByteArray("[Uusi]\r\nk=\xe4\r\n"));
    IniDocument reread;
    QVERIFY(reread.load(path));
    QCOMPARE(reread.readString(u"Uusi", u"k", QString()), u"ä"_s);
}

void TestIniFile::unreadableFileIsReported()
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(u"iso.rmv"_s);
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(IniDocument::MaxFileSize + 1)); // sparse: nothing really written
    }
    const QString manyLines = dir.filePath(u"rivit.rmv"_s);
    QVERIFY(WriteAll(manyLines, QByteArray(IniDocument::MaxLineCount, '\n')));
    for (const QString &path : {huge, manyLines}) {
        IniDocument document;
        document.parse("[Old]\r\nk=1\r\n");
        QString error;
        QVERIFY(!document.load(path, &error));
        QVERIFY2(error.startsWith(u"Tiedostoa \"%1\" ei voitu lukea"_s.arg(path)), qPrintable(error));
        // After a failed load the document is empty; the old section is gone as well.
        QVERIFY(document.serialize().isEmpty());
    }
}

void TestIniFile::failedSaveLeavesOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Rilmavos.rmv"_s);
    const QByteArray old = Crlf("[Tallennus1]\nOlemassa=1\nTNimi=vanha\n");
    QVERIFY(WriteAll(path, old));

    IniDocument document;
    QVERIFY(document.load(path));
    // The value has to take the output past the 1024 bytes allowed below, or the save would
    // succeed.
    document.writeString(u"Tallennus1", u"TNimi", QString(4096, u'u'));
    QString error;
    {
        // The block ends the limit as soon as the save has failed, before test output or other
        // files are written.
        const FileSizeLimit limit(1024);
        QVERIFY(!document.save(path, &error));
    }
    QCOMPARE(error, u"Tiedostoon \"%1\" ei voitu kirjoittaa."_s.arg(path));
    QCOMPARE(ReadAll(path), old);
    // Hidden files are listed too, so a temporary file left by the failed save would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Rilmavos.rmv"_s});
}

void TestIniFile::fileTooLargeToReadBackIsNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Rilmavos.rmv"_s);
    const QByteArray old = "[Tallennus1]\r\nOlemassa=1\r\nx=" + QByteArray(IniDocument::MaxFileSize - 100, 'x');
    QVERIFY(WriteAll(path, old));
    IniDocument document;
    QVERIFY(document.load(path));
    document.writeString(u"Tallennus1", u"TNimi", QString(200, u'n'));
    QString error;
    QVERIFY(!document.save(path, &error));
    QVERIFY2(error.startsWith(u"Tiedostoon \"%1\" ei voitu kirjoittaa:"_s.arg(path)), qPrintable(error));
    QCOMPARE(ReadAll(path), old);
}

void TestIniFile::saveIntoMissingFolderIsReported()
{
    QTemporaryDir dir;
    const QString regularFile = dir.filePath(u"tiedosto"_s);
    QVERIFY(WriteAll(regularFile, "not a folder"));
    // One path lies in folders that do not exist, the other uses a regular file as a folder. For
    // both, a save reports the plain write error and creates no file.
    const QStringList paths{dir.filePath(u"puuttuva/kansio/Rilmavos.rmv"_s), regularFile + u"/Rilmavos.rmv"_s};
    for (const QString &path : paths) {
        IniDocument document;
        document.writeString(u"Tallennus", u"nimi", u"x"_s);
        QString error;
        QVERIFY(!document.save(path, &error));
        QCOMPARE(error, u"Tiedostoon \"%1\" ei voitu kirjoittaa."_s.arg(path));
        QVERIFY(!QFileInfo::exists(path));
    }
    QCOMPARE(ReadAll(regularFile), QByteArray("not a folder"));
}

// No widgets are used, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
