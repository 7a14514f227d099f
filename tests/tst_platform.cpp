/*
 * Checks the layer between the game and the system: turning drive-letter paths into Linux ones,
 * choosing the folder a file is read from, reading only regular files up to a size limit,
 * Windows-1252 text, random numbers and the smallest screen accepted. The path tests build on one
 * another's subject: MapPath gives the player's own place, and MapPathForReading looks there first
 * before going on to the system's folders and the shipped set. The file tests work on real files,
 * folders and pipes, while the remaining ones only call functions on values.
 */
#include "PathMap.h"
#include "Random.h"
#include "RegularFile.h"
#include "Screen.h"
#include "Win1252.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// The class holds no fields; what the tests have in common is the user folders that initTestCase
// sets up before any of them runs.
class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseTemporaryUserFolders(); }
    void mapPath_data();
    void mapPath();
    void readingLooksInThePlayersFolderThenTheSystems_data();
    void readingLooksInThePlayersFolderThenTheSystems();
    void foldersAreMadeOnlyUnderTheDriveRoot();
    void fileExists();
    void regularFilesOnly_data();
    void regularFilesOnly();
    void win1252RoundTrip();
    void win1252Representable_data();
    void win1252Representable();
    void randomIsReproducibleFromTheFixedStart();
    void randomStaysInRange();
    void scriptedSourceReplacesTheGenerator();
    void screenSize_data();
    void screenSize();
};

void TestPlatform::mapPath_data()
{
    // Asked for here and not in a constant, so that it is read after UseTemporaryUserFolders has
    // run.
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Rilmavos"_s;
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mapped");
    QTest::newRow("default picture") << u"C:\\Rilmavos\\Kuva1.bmp"_s << root + u"/drive_c/Rilmavos/Kuva1.bmp"_s;
    // The drive letter becomes a lower-case folder name and the backslashes turn into slashes,
    // while the rest keeps its case: D:\Track02.cda ends in drive_d/Track02.cda.
    QTest::newRow("other letter, upper case") << u"D:\\Track02.cda"_s << root + u"/drive_d/Track02.cda"_s;
    QTest::newRow("forward slashes") << u"e:/Pelit/a.rmv"_s << root + u"/drive_e/Pelit/a.rmv"_s;
    QTest::newRow("Finnish folder") << u"C:\\Windows\\Työpöytä\\Rilmavos.rmv"_s
                                    << root + u"/drive_c/Windows/Työpöytä/Rilmavos.rmv"_s;
    QTest::newRow("Linux path") << u"/home/pelaaja/a.bmp"_s << u"/home/pelaaja/a.bmp"_s;
    QTest::newRow("relative") << u"Kuva1.bmp"_s << u"Kuva1.bmp"_s;
    // A letter and a colon are not enough: without a slash of either kind after them the path
    // stays as it is.
    QTest::newRow("drive without folder") << u"C:"_s << u"C:"_s;
    QTest::newRow("digit is no drive") << u"1:\\a"_s << u"1:\\a"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestPlatform::mapPath()
{
    QFETCH(QString, path);
    QFETCH(QString, mapped);
    QCOMPARE(MapPath(path), mapped);
}

// Which of the data folders hold something at the path's place, and where reading it goes:
// "player", "system1", "system2" (in the order XDG_DATA_DIRS names them), "program" (the shipped
// set beside the program), "mapped" (the player's place, where nothing is) or "itself".
void TestPlatform::readingLooksInThePlayersFolderThenTheSystems_data()
{
    // Each row gives the path to read, the places filled beforehand and the place the answer must
    // come from.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QString>("found");
    const QString picture = u"C:\\Haku\\Kuva1.bmp"_s;
    QTest::newRow("the player's alone") << picture << QStringList{u"player"_s} << u"player"_s;
    QTest::newRow("the system's alone") << picture << QStringList{u"system1"_s} << u"system1"_s;
    QTest::newRow("the player's before the system's")
        << picture << QStringList{u"player"_s, u"system1"_s, u"system2"_s} << u"player"_s;
    QTest::newRow("the first system folder before the second")
        << picture << QStringList{u"system1"_s, u"system2"_s} << u"system1"_s;
    QTest::newRow("the second system folder") << picture << QStringList{u"system2"_s} << u"system2"_s;
    QTest::newRow("nowhere") << picture << QStringList{} << u"mapped"_s;
    // Something that bears the name but is no regular file does not stop the search; it goes on to
    // the next folder.
    QTest::newRow("the player's folder of that name is no file")
        << picture << QStringList{u"player-folder"_s, u"system2"_s} << u"system2"_s;
    QTest::newRow("the player's pipe of that name is no file")
        << picture << QStringList{u"player-pipe"_s, u"system1"_s} << u"system1"_s;
    QTest::newRow("music alike") << u"D:\\Musiikki\\kaupunki.wav"_s << QStringList{u"system2"_s} << u"system2"_s;
    // The shipped set lies beside the program; this test program lies one folder down in the
    // build tree as the game does, so its prefix is the game's.
    const QString shipped = u"C:\\Rilmavos\\Kuva2.bmp"_s;
    QTest::newRow("the shipped set last") << shipped << QStringList{} << u"program"_s;
    QTest::newRow("the system's before the shipped set") << shipped << QStringList{u"system2"_s} << u"system2"_s;
    QTest::newRow("the player's before the shipped set") << shipped << QStringList{u"player"_s} << u"player"_s;
    QTest::newRow("not a drive path") << u"/ei/ole/Kuva1.bmp"_s << QStringList{} << u"itself"_s;
}

void TestPlatform::readingLooksInThePlayersFolderThenTheSystems()
{
    QFETCH(QString, path);
    QFETCH(QStringList, placed);
    QFETCH(QString, found);
    const DataFolders folders;
    // Holds only the places that get an ordinary file. The folder and the pipe are handled before
    // the lookup, since at throws for a name the map lacks.
    const std::map<QString, QString> folderOf{
        {u"player"_s, folders.Player()}, {u"system1"_s, folders.System(1)}, {u"system2"_s, folders.System(2)}};
    for (const QString &place : placed) {
        if (place == u"player-folder"_s) {
            // Makes a folder at the very place where the file would be.
            QVERIFY(QDir().mkpath(folders.In(folders.Player(), path)));
        } else if (place == u"player-pipe"_s) {
            const QString pipe = folders.In(folders.Player(), path);
            // mkfifo creates no folders, so the pipe's own folder has to be there first.
            QVERIFY(QDir().mkpath(QFileInfo(pipe).absolutePath()));
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        } else {
            // Each file contains the name of its place, which lets the reading below prove which
            // one was found.
            QVERIFY(folders.Put(folderOf.at(place), path, place.toUtf8()));
        }
    }

    const QString read = MapPathForReading(path);
    if (found == u"itself"_s) {
        QCOMPARE(read, path);
    } else if (found == u"mapped"_s) {
        // With no file anywhere the answer is still the player's place, though nothing is there.
        QCOMPARE(read, MapPath(path));
    } else if (found == u"program"_s) {
        const QString shipped = QDir(QStringLiteral(RILMAVOS_SHIPPED_PICTURES)).filePath(QFileInfo(read).fileName());
        // Has to come before the comparison: canonicalFilePath is empty for a missing file, so two
        // missing files would compare equal.
        QVERIFY2(QFileInfo::exists(shipped), qPrintable(shipped));
        // The program reaches the shipped set by a path of its own, so both are resolved to
        // canonical form before they are compared.
        QCOMPARE(QFileInfo(read).canonicalFilePath(), QFileInfo(shipped).canonicalFilePath());
    } else {
        QCOMPARE(read, folders.In(folderOf.at(found), path));
        QCOMPARE(ReadAll(read), found.toUtf8()); // and it holds what was put there
    }
    // Save files never look further than the player's folder.
    QCOMPARE(FileExists(path), placed.contains(u"player"_s));
}

void TestPlatform::foldersAreMadeOnlyUnderTheDriveRoot()
{
    const QString drivePath = u"C:\\Uusi kansio\\alikansio\\tallennus.rmv"_s;
    // Several levels are missing here, and one call has to make them all.
    QVERIFY(PrepareFolderForWriting(drivePath));
    QVERIFY(QDir(QFileInfo(MapPath(drivePath)).absolutePath()).exists());

    QTemporaryDir temporary;
    const QString plain = temporary.filePath(u"ei/ole/tallennus.rmv"_s);
    // Outside the drive folders true does not mean that the folder exists: nothing is made, and
    // the write that follows has to fail by itself.
    QVERIFY(PrepareFolderForWriting(plain));
    QVERIFY(!QDir(temporary.filePath(u"ei"_s)).exists());
}

void TestPlatform::fileExists()
{
    QVERIFY(!FileExists(QString()));
    QVERIFY(!FileExists(u"C:\\ei\\ole.wav"_s));
    QTemporaryDir temporary;
    QVERIFY(!FileExists(temporary.path())); // a folder is no file
    QFile file(temporary.filePath(u"a.wav"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening for writing was enough to create the file; it stays empty and still counts as
    // existing.
    file.close();
    QVERIFY(FileExists(file.fileName()));
}

// What a path the player names may stand for, and what reading it must come to. The pipe
// has no writer: a read that waited for one would hang the test here.
void TestPlatform::regularFilesOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("bytes");
    // 21 bytes long, so the rows at the limit use 21 and 20. regularFilesOnly writes the same text
    // out again, and the two have to be changed together.
    const QByteArray text("[Tallennus]\r\nnimi=a\r\n");
    QTest::newRow("regular file") << u"file"_s << qint64(1024) << int(FileRead::Read) << text;
    QTest::newRow("exactly at the limit") << u"file"_s << qint64(text.size()) << int(FileRead::Read) << text;
    // A file over the limit gives no bytes at all, not its first part.
    QTest::newRow("one byte over the limit") << u"file"_s << qint64(text.size() - 1) << int(FileRead::TooLarge)
                                             << QByteArray();
    // An empty file is read successfully; only the outcome tells it from a missing one, as both
    // give no bytes.
    QTest::newRow("empty file") << u"empty"_s << qint64(1024) << int(FileRead::Read) << QByteArray();
    QTest::newRow("pipe without a writer") << u"fifo"_s << qint64(1024) << int(FileRead::NotThere) << QByteArray();
    QTest::newRow("folder") << u"folder"_s << qint64(1024) << int(FileRead::NotThere) << QByteArray();
    QTest::newRow("missing") << u"missing"_s << qint64(1024) << int(FileRead::NotThere) << QByteArray();
    // Uses a regular file as if it were a folder, which has to end like a missing file.
    QTest::newRow("under a file") << u"under-file"_s << qint64(1024) << int(FileRead::NotThere) << QByteArray();
    QTest::newRow("device") << u"device"_s << qint64(1024) << int(FileRead::NotThere) << QByteArray();
}

void TestPlatform::regularFilesOnly()
{
    QFETCH(QString, kind);
    QFETCH(qint64, limit);
    QFETCH(int, outcome);
    QFETCH(QByteArray, bytes);
    QTemporaryDir temporary;
    QVERIFY(WriteAll(temporary.filePath(u"file"_s), "[Tallennus]\r\nnimi=a\r\n"));
    QVERIFY(WriteAll(temporary.filePath(u"empty"_s), {}));
    QVERIFY(::mkfifo(QFile::encodeName(temporary.filePath(u"fifo"_s)).constData(), 0600) == 0);
    QVERIFY(QDir(temporary.path()).mkdir(u"folder"_s));
    // The other kinds are themselves the names of what was made above, except missing, which names
    // nothing.
    const QString path = kind == u"device"_s       ? u"/dev/null"_s
                         : kind == u"under-file"_s ? temporary.filePath(u"file/x.rmv"_s)
                                                   : temporary.filePath(kind);
    const FileBytes read = ReadRegularFile(path, limit);
    QCOMPARE(int(read.outcome), outcome);
    QCOMPARE(read.bytes, bytes);
    // The limit plays no part here: the file that was too large to read is still a regular one.
    QCOMPARE(IsRegularFile(path), kind == u"file"_s || kind == u"empty"_s);
}

void TestPlatform::win1252RoundTrip()
{
    const QString text = u"Örkki Metsänhenki Hirviö €"_s;
    const QByteArray bytes = ToWin1252(text);
    // One byte for each character; in UTF-8 the Finnish letters and the euro sign would take more.
    QCOMPARE(bytes.size(), text.size());
    QCOMPARE(quint8(bytes[0]), quint8(0xD6));
    // The euro sign tells this encoding from Latin-1, where 0x80 is a control character.
    QCOMPARE(quint8(bytes.back()), quint8(0x80));
    QCOMPARE(FromWin1252(bytes), text);

    // Every byte, the five undefined ones included, reads and writes back unchanged.
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    // This can only hold if no two bytes are read as the same character.
    QCOMPARE(ToWin1252(FromWin1252(all)), all);
    // A character the encoding lacks becomes the byte 0x1A. The literal is split because a
    // hexadecimal escape takes in every hex digit after it, and the b is one.
    QCOMPARE(ToWin1252(u"aЖb"_s), QByteArray("a\x1a" "b"));
}

void TestPlatform::win1252Representable_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<bool>("representable");
    QTest::newRow("a") << QChar(u'a') << true;
    QTest::newRow("ä") << QChar(u'ä') << true;
    QTest::newRow("Ö") << QChar(u'Ö') << true;
    QTest::newRow("euro") << QChar(u'€') << true;
    QTest::newRow("Cyrillic") << QChar(u'Ж') << false;
    QTest::newRow("Chinese") << QChar(u'中') << false;
}

void TestPlatform::win1252Representable()
{
    QFETCH(QChar, character);
    QFETCH(bool, representable);
    QCOMPARE(IsWin1252Representable(character), representable);
}

void TestPlatform::randomIsReproducibleFromTheFixedStart()
{
    LinearCongruentialRandom generator;
    QList<int> drawn;
    for (int i = 0; i < 6; ++i)
        drawn.append(generator.Random(100));
    // Pins the exact sequence, so any change to the generator's arithmetic or its starting value
    // shows here. The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(drawn, (QList<int>{0, 3, 86, 20, 27, 67}));
}

void TestPlatform::randomStaysInRange()
{
    // Starts with all 32 bits set, where a calculation that slips into signed numbers would soon
    // give negative results.
    LinearCongruentialRandom generator(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int drawn = generator.Random(10);
        QVERIFY(drawn >= 0 && drawn < 10);
        // A range of 1 leaves only 0 to draw, and an empty or negative range has to give 0 as
        // well, without a division by zero.
        QCOMPARE(generator.Random(1), 0);
        QCOMPARE(generator.Random(0), 0);
        QCOMPARE(generator.Random(-5), 0);
    }
}

void TestPlatform::scriptedSourceReplacesTheGenerator()
{
    // Gives the highest value of the range every time, so Random(10) is 9. It is declared outside
    // the block below, so it outlives the time it is in use.
    class Scripted final : public RandomSource
    {
    public:
        int Random(int n) override { return n - 1; }
        void Randomize() override {}
    } scripted;
    {
        const ScopedRandomSource inPlace(scripted);
        QCOMPARE(GameRandom().Random(10), 9);
    }
    // Compares addresses: once inPlace has gone out of scope, the game must no longer draw from
    // scripted.
    QVERIFY(&GameRandom() != &scripted);
}

void TestPlatform::screenSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("accepted");
    // Both limits are inclusive, and one pixel less in either direction is refused.
    QTest::newRow("exactly 800 x 600") << QSize(800, 600) << true;
    QTest::newRow("799 x 600") << QSize(799, 600) << false;
    QTest::newRow("800 x 599") << QSize(800, 599) << false;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
    // A default QSize is -1 x -1, which has to be refused like any screen that is too small.
    QTest::newRow("no screen") << QSize() << false;
}

void TestPlatform::screenSize()
{
    QFETCH(QSize, screen);
    QFETCH(bool, accepted);
    QCOMPARE(IsScreenLargeEnough(screen), accepted);
}

// The screen check takes a plain size, so no display is needed here either.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
