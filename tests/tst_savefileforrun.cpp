/*
 * Checks that a save file handed to UseSaveFileForRun takes over the menu's slots and saves while
 * the settings store keeps naming its own file. Before each test two files are laid out in a new
 * folder, one named by the stored settings and one to be named for the run, with different slots
 * filled so that a slot's label tells which file was read. The tests then drive the real windows
 * through the fixture's scripted modal host and compare labels, messages and file contents.
 */
#include "Campaign.h"
#include "ClickLabel.h"
#include "CommandLine.h"
#include "Forms.h"
#include "IniFile.h"
#include "ScriptedModalHost.h"
#include "SettingsStore.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// A save file named when the game starts: in force for the run, the stored settings untouched.
class TestSaveFileForRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theMenuListsItsSlots_data();
    void theMenuListsItsSlots();
    void savesGoThereAndTheStoreStays();
    void aFileThatCannotBeReadIsTold_data();
    void aFileThatCannotBeReadIsTold();

private:
    void OpenMenu(std::function<void()> script);

    // Declared before m_game, so the game is destroyed first and its files outlive it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_storedPath; // the save file the settings name
    QString m_runPath;    // the one named at start
    std::unique_ptr<GameFixture> m_game;
};

void TestSaveFileForRun::init()
{
    // A game left from an earlier test goes before the folder its paths point into is replaced.
    m_game.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_storedPath = m_dir->filePath(u"asetuksissa.rmv"_s);
    m_runPath = m_dir->filePath(u"avattu.rmv"_s);
    QVERIFY(WriteAll(m_storedPath, "[Tallennus1]\r\nOlemassa=1\r\nTNimi=Asetusten peli\r\n"));
    QVERIFY(QFile::copy(QStringLiteral(RILMAVOS_TEST_DATA "/example_slot2.rmv"), m_runPath));
    m_game = std::make_unique<GameFixture>();
    Settings settings;
    settings.SavePath = m_storedPath;
    settings.ShowHints = false;
    QVERIFY(SettingsStore().WriteAll(settings));
    Form1->FormActivate();
}

void TestSaveFileForRun::cleanup()
{
    VerifyNothingUnexpected(m_game->host);
    m_game.reset();
    QDir::setCurrent(QDir::tempPath());
}

// The script must be queued before the click, because it runs while the click is showing the menu.
// Callers read what their scripts captured as soon as this returns.
void TestSaveFileForRun::OpenMenu(std::function<void()> script)
{
    m_game->host.ExpectModal([script = std::move(script)](TModalForm &) { script(); });
    Form1->Button3Click();
}

void TestSaveFileForRun::theMenuListsItsSlots_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("absolute path") << false;
    // As a file manager or a shell in the file's folder passes it.
    QTest::newRow("relative path") << true;
}

void TestSaveFileForRun::theMenuListsItsSlots()
{
    QFETCH(bool, relative);
    QString named = m_runPath;
    if (relative) {
        // With the file's folder as the current one, the bare file name is enough to find it. The
        // campaign must still report the full path.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        named = QFileInfo(m_runPath).fileName();
    }
    UseSaveFileForRun(m_game->campaign(), Form1, named);
    QVERIFY(m_game->host.messages.isEmpty());
    QCOMPARE(m_game->campaign().SaveFileForRun(), m_runPath);
    QDir::setCurrent(QDir::tempPath()); // the path holds wherever the game runs from now
    QString slot1, slot2;
    OpenMenu([&] {
        slot1 = Form2->Label[1]->text();
        slot2 = Form2->Label[2]->text();
    });
    // Slot 1 is filled only in the stored file, so an empty label here proves that file was not
    // listed.
    QCOMPARE(slot1, u"(Tyhjä)"_s);
    QCOMPARE(slot2, u"Eka peli"_s);
}

void TestSaveFileForRun::savesGoThereAndTheStoreStays()
{
    // Both snapshots are taken before the run's file is named, so any later write that changes
    // either file shows up in the comparisons at the end.
    const QByteArray storedBytes = ReadAll(m_storedPath);
    const QByteArray storeBytes = ReadAll(SettingsStore::DefaultFilePath());
    UseSaveFileForRun(m_game->campaign(), Form1, m_runPath);
    OpenMenu([] { Form2->Button4Click(); }); // a new game
    QString savePathShown;
    OpenMenu([&] {
        // The settings window shows and keeps the stored save file; closing it writes the store.
        m_game->host.ExpectModal([&](TModalForm &) { savePathShown = Form10->Edit1->text(); });
        Form2->Button3Click();
        Form2->Edit1->setText(u"Avattu peli"_s);
        QTest::mouseClick(Form2->Label[3], Qt::LeftButton);
        Form2->Button2Click();
    });
    QCOMPARE(savePathShown, m_storedPath);
    IniDocument run;
    QVERIFY(run.load(m_runPath));
    QCOMPARE(run.readString(u"Tallennus3", u"TNimi", {}), u"Avattu peli"_s);
    // Saving into slot 3 must leave the game already in slot 2 as it was.
    QCOMPARE(run.readString(u"Tallennus2", u"TNimi", {}), u"Eka peli"_s);
    QCOMPARE(ReadAll(m_storedPath), storedBytes);
    QCOMPARE(ReadAll(SettingsStore::DefaultFilePath()), storeBytes);
}

void TestSaveFileForRun::aFileThatCannotBeReadIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << u"missing"_s;
    QTest::newRow("a folder") << u"folder"_s;
    // Opened without waiting for a writer: the game never hangs on one.
    QTest::newRow("a pipe") << u"pipe"_s;
    QTest::newRow("too large to be a save file") << u"large"_s;
}

void TestSaveFileForRun::aFileThatCannotBeReadIsTold()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(u"ei.rmv"_s);
    if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == u"large") {
        QFile file(path);
        // One byte over the limit is the smallest size that must be refused.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(IniDocument::MaxFileSize + 1));
    }
    UseSaveFileForRun(m_game->campaign(), Form1, path);
    QCOMPARE(m_game->host.messages,
             QStringList{u"Tallennusta ei löydy! Tarkista, että olet valinnut oikean tallennuspaikan!"_s});
    // A refused file leaves no path in force, so the menu falls back to the stored file, whose
    // slot 1 is filled.
    QVERIFY(m_game->campaign().SaveFileForRun().isEmpty());
    QString slot1;
    OpenMenu([&] { slot1 = Form2->Label[1]->text(); });
    QCOMPARE(slot1, u"Asetusten peli"_s);
}

QTEST_MAIN(TestSaveFileForRun)
#include "tst_savefileforrun.moc"
