/*
 * Tests the settings store through its file: what a missing, damaged, oversized or unwritable file
 * gives, which bytes a write leaves behind, and when the read at program start itself writes.
 * Before each test, init makes a new empty folder and a path in it, so no store file carries over
 * from one test to the next. A test puts raw bytes at that path or leaves the file missing, goes
 * through SettingsStore, and checks the returned Settings, the error text or the bytes on disk.
 * The data-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "IniFile.h"
#include "SettingsStore.h"

#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first init, so the user folders are settled before any
    // test asks for the default path.
    void initTestCase() { UseTemporaryUserFolders(); }
    void init();
    void theStoreLivesInTheConfigFolder();
    void emptyStoreGivesTheDefaults();
    void menuReadingHasItsOwnDefault();
    void booleans_data();
    void booleans();
    void writeThenReadRoundTrip();
    void fileIsUtf8WithThePlainNames();
    void damagedStoreReadsAsDefaults();
    void unwritableStoreIsReported();
    void unreadableStoreIsNeverWrittenOver();
    void usageMarkerWrittenOnlyWhereMissing_data();
    void usageMarkerWrittenOnlyWhereMissing();

private:
    // Owns the running test's folder: when init replaces it, the earlier QTemporaryDir is
    // destroyed and takes its folder and store file with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(u"Rilmavos (voi poistaa).ini"_s);
}

void TestSettingsStore::theStoreLivesInTheConfigFolder()
{
    QVERIFY(SettingsStore::DefaultFilePath().endsWith(u"/Rilmavos (voi poistaa).ini"_s));
    // The expected path is built from the variable at run time, so the test holds wherever the
    // configuration folder happens to be.
    QCOMPARE(SettingsStore::DefaultFilePath(),
             qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Rilmavos (voi poistaa).ini"_s);
}

void TestSettingsStore::emptyStoreGivesTheDefaults()
{
    const Settings settings = SettingsStore(m_path).ReadAll();
    QVERIFY(settings.ShowHints);
    QVERIFY(!settings.MusicOn);
    QCOMPARE(settings.SavePath, u"C:\\Rilmavos\\Rilmavos.rmv"_s);
    QCOMPARE(settings.PicturePath, u"C:\\Rilmavos\\Kuva1.bmp"_s);
    QVERIFY(settings.TownTrack.isEmpty() && settings.BattleTrack.isEmpty() && settings.DuelTrack.isEmpty());
    QVERIFY(settings.DuelPath1.isEmpty() && settings.DuelPath2.isEmpty());
    QVERIFY(!QFile::exists(m_path)); // reading creates nothing
}

void TestSettingsStore::menuReadingHasItsOwnDefault()
{
    const SettingsStore store(m_path);
    // The same missing store gives C:\Rilmavos\Rilmavos.rmv as SavePath through ReadAll. The two
    // readings differ only in this fallback: once a path is stored, both return it, as
    // writeThenReadRoundTrip checks.
    QCOMPARE(store.ReadMenuSavePath(), u"C:\\Windows\\Työpöytä\\Rilmavos.rmv"_s);
    QVERIFY(store.ReadShowHints());
}

// Each stored text is tried under both keys. Where the two expected columns agree, the text was
// read as a number, zero being false; where they differ, both fell back to their defaults, as "1x"
// does with music off and hints on.
void TestSettingsStore::booleans_data()
{
    // Music defaults to off and hints to on: a malformed value gives the default.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("musicOn");
    QTest::addColumn<bool>("showHints");
    QTest::newRow("1") << QByteArray("1") << true << true;
    QTest::newRow("0") << QByteArray("0") << false << false;
    QTest::newRow("hex 0x1") << QByteArray("0x1") << true << true;
    QTest::newRow("dollar hex") << QByteArray("$A") << true << true;
    QTest::newRow("any other number") << QByteArray("-7") << true << true;
    QTest::newRow("not a number") << QByteArray("abc") << false << true;
    QTest::newRow("trailing junk") << QByteArray("1x") << false << true;
    QTest::newRow("empty") << QByteArray("") << false << true;
}

void TestSettingsStore::booleans()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, musicOn);
    QFETCH(bool, showHints);
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The key is spelled out as UTF-8 bytes, \xc3\xa4 being ä, so the test does not depend on the
    // store's own writing.
    file.write("[Musiikki]\nON/OFF=" + stored + "\n[Vihjeet]\nN\xc3\xa4yt\xc3\xa4=" + stored + "\n");
    // QFile buffers what is written; the store opens the file by its path and would not see the
    // bytes before this close.
    file.close();
    const Settings settings = SettingsStore(m_path).ReadAll();
    QCOMPARE(settings.MusicOn, musicOn);
    QCOMPARE(settings.ShowHints, showHints);
}

// Every field differs from its default, so a field that was skipped in writing or reading would
// come back as the default and fail the comparison.
void TestSettingsStore::writeThenReadRoundTrip()
{
    // Blanks at either end belong to the path: the store gives it back exactly as typed.
    const Settings written{.ShowHints = false,
                           .MusicOn = true,
                           .SavePath = u"/home/p/peli.rmv"_s,
                           .PicturePath = u"C:\\Kuvat\\Kuva1.bmp"_s,
                           .TownTrack = u" C:\\M\\kaupunki.wav"_s,
                           .BattleTrack = u"taistelu.mp3 "_s,
                           .DuelTrack = u"D:\\Track02.cda"_s,
                           .DuelPath1 = u"/a/yksi.rmv"_s,
                           .DuelPath2 = u"/a/kaksi ä.rmv"_s};
    const SettingsStore store(m_path);
    QVERIFY(store.WriteAll(written));
    QCOMPARE(store.ReadAll(), written);
    QCOMPARE(store.ReadMenuSavePath(), written.SavePath);
    QVERIFY(!store.ReadShowHints());
}

void TestSettingsStore::fileIsUtf8WithThePlainNames()
{
    const SettingsStore store(m_path);
    QString error;
    // On a missing store this call writes the [Ohjelma] marker. WriteAll below has to leave that
    // section standing, which the first check on the text shows.
    Settings settings = store.ReadAtStart(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    settings.MusicOn = true;
    QVERIFY(store.WriteAll(settings));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(u"[Ohjelma]\nkäytetty=1\n"_s), qPrintable(text));
    // Matching a whole run of lines checks the section, the order of its keys, the empty values
    // and the line ends together.
    QVERIFY2(text.contains(u"[Musiikki]\nKaupunki=\nTaistelu=\nKaksintaistelu=\nON/OFF=1\n"_s), qPrintable(text));
    QVERIFY2(text.contains(u"[Vihjeet]\nNäytä=1\n"_s), qPrintable(text));
    QVERIFY2(text.contains(u"[Tiedosto1]\npolku=C:\\Rilmavos\\Rilmavos.rmv\n"_s), qPrintable(text));
}

void TestSettingsStore::damagedStoreReadsAsDefaults()
{
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because the data starts with a zero byte: without it QByteArray would
    // stop there and the file would be empty.
    file.write(QByteArray("\x00\xff\xfe[[[=\n=\n[Kuvat\npolku\n", 24));
    file.close();
    const Settings settings = SettingsStore(m_path).ReadAll();
    QCOMPARE(settings.PicturePath, u"C:\\Rilmavos\\Kuva1.bmp"_s);
    QVERIFY(settings.ShowHints);
}

void TestSettingsStore::unwritableStoreIsReported()
{
    // A regular file where the store's folder should be: not even root can write there.
    QFile blocker(m_dir->filePath(u"tiedosto"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SettingsStore store(blocker.fileName() + u"/Rilmavos (voi poistaa).ini"_s);
    QString error;
    QVERIFY(!store.WriteAll(Settings{}, &error));
    QVERIFY2(error.contains(store.filePath()), qPrintable(error));
}

void TestSettingsStore::unreadableStoreIsNeverWrittenOver()
{
    // One byte past the limit is enough for the store to refuse the file.
    const QByteArray oversized(IniDocument::MaxFileSize + 1, 'x');
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(oversized);
    file.close();
    const SettingsStore store(m_path);
    QString error;
    QCOMPARE(store.ReadAtStart(&error).PicturePath, u"C:\\Rilmavos\\Kuva1.bmp"_s);
    QVERIFY2(error.contains(QDir::toNativeSeparators(m_path)), qPrintable(error));
    QVERIFY2(error.contains(u"Asetuksia ei voi tallentaa"_s), qPrintable(error));
    // ReadAll gives defaults here, so a write that went through would replace the player's unread
    // file with them. WriteAll has to fail and leave every byte as it was.
    QVERIFY(!store.WriteAll(store.ReadAll()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), oversized);
}

void TestSettingsStore::usageMarkerWrittenOnlyWhereMissing_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("hints");
    // The marker section exactly as the start writes it; the rows build both stored and expected
    // files from it.
    const QByteArray marked("[Ohjelma]\nk\xc3\xa4ytetty=1\n");
    const QByteArray hintsOff("[Vihjeet]\nN\xc3\xa4yt\xc3\xa4=0\n");
    QTest::newRow("no store") << false << QByteArray() << true << marked << true;
    QTest::newRow("empty store") << true << QByteArray() << true << marked << true;
    QTest::newRow("marker held") << true << marked << false << marked << true;
    QTest::newRow("marker held after settings") << true << hintsOff + marked << false << hintsOff + marked << false;
    // The marker is added after what the file already holds, and the hints setting stays off.
    QTest::newRow("other settings only") << true << hintsOff << true << hintsOff + marked << false;
    QTest::newRow("marker false") << true << QByteArray("[Ohjelma]\nk\xc3\xa4ytetty=0\n") << true << marked << true;
    // True when read, yet not what the start writes: stored as the start stores it.
    QTest::newRow("marker true in hexadecimal") << true << QByteArray("[Ohjelma]\nk\xc3\xa4ytetty=0x1\n") << true
                                                << marked << true;
}

void TestSettingsStore::usageMarkerWrittenOnlyWhereMissing()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, stored);
    QFETCH(bool, written);
    QFETCH(QByteArray, after);
    QFETCH(bool, hints);
    // An old time on the file shows whether it was written again, even with the same bytes.
    const QDateTime old(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    if (exists) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        // The bytes must reach the file before its time is set: a write left for the close would
        // move the time to the present again.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QString error;
    // The block above has closed its file by now. This one call both reads the settings and writes
    // the marker if needed.
    QCOMPARE(SettingsStore(m_path).ReadAtStart(&error).ShowHints, hints);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(ReadAll(m_path), after);
    // In the "no store" row the file is created by the call, so its time is the present one and it
    // counts as written.
    QCOMPARE(QFileInfo(m_path).lastModified() != old, written);
}

// A core application without a GUI is enough, as nothing here makes a widget.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
