/*
 * Tests the settings window together with the campaign's settings in memory and the store on disk.
 * Edits made in the controls reach the campaign at once, settings changed in the campaign show up
 * in the controls, and the store is written when the window closes. Modal windows and file dialogs
 * are scripted: a test first queues what is to happen while a window is open, and any answer for a
 * file dialog, then calls ShowModal or Open, and checks the results after it returns. Each test
 * gets its own GameFixture, through which it reaches the host and the campaign.
 */
#include "Campaign.h"
#include "Forms.h"
#include "IniFile.h"
#include "ScriptedModalHost.h"
#include "SettingsStore.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyStoreAtStart();
    void menuSavePathIsStoredOnceTheWindowCloses();
    void closingStoresEveryControl();
    void browseRows_data();
    void browseRows();
    void cancelKeepsTheEdit();
    void offStopsTheLoopTimer();
    void onlyTheCloseBoxCloses();
    void loadingTurnsMusicOnAndOff();
    void typedSettingsAreInForceAtOnce();
    void unwritableStoreIsReportedAndTheControlsStay();
    void pathEditsTellTheFolderOnDisk_data();
    void pathEditsTellTheFolderOnDisk();

private:
    std::unique_ptr<GameFixture> m_game;
};

void TestSettingsWindow::init()
{
    // Assignment alone would build the new fixture while an old one still lived. Resetting first
    // keeps two from existing at the same time.
    m_game.reset();
    m_game = std::make_unique<GameFixture>();
}

void TestSettingsWindow::cleanup()
{
    // Takes the fixture down while the application object still exists, rather than leaving the
    // last one to the destructor of the test object.
    m_game.reset();
}

void TestSettingsWindow::emptyStoreAtStart()
{
    Form1->FormActivate();
    QVERIFY(Form10->CheckBox1->isChecked());
    QVERIFY(Form10->RadioButton2->isChecked());
    QCOMPARE(Form10->Edit2->text(), u"C:\\Rilmavos\\Kuva1.bmp"_s);
    // Edit1 is left out: its path depends on whether the menu has opened, which
    // menuSavePathIsStoredOnceTheWindowCloses covers.
    for (QLineEdit *edit : {Form10->Edit3, Form10->Edit4, Form10->Edit7, Form10->Edit5, Form10->Edit6})
        QVERIFY(edit->text().isEmpty());
    QCOMPARE(Form10->windowTitle(), u"Rilmavos-Asetukset"_s);
    QCOMPARE(Form10->size(), QSize(752, 495));
}

void TestSettingsWindow::menuSavePathIsStoredOnceTheWindowCloses()
{
    Form1->FormActivate();
    // The scripts are used in the order queued. The first runs inside Form2, and its click opens
    // Form10 while Form2 is still open, which uses up the second script.
    m_game->host.ExpectModal([](TModalForm &) { Form2->Button3Click(); }); // the menu opens the settings
    m_game->host.ExpectModal([](TModalForm &) {});
    Form2->Open();
    QCOMPARE(Form10->Edit1->text(), u"C:\\Windows\\Työpöytä\\Rilmavos.rmv"_s);
    QCOMPARE(m_game->host.shownForms, (QStringList{u"Form2"_s, u"Form10"_s}));
    // ReadAll falls back to C:\Rilmavos\Rilmavos.rmv when nothing is stored, so getting the menu's
    // path here proves that closing wrote it.
    QCOMPARE(SettingsStore().ReadAll().SavePath, u"C:\\Windows\\Työpöytä\\Rilmavos.rmv"_s);
}

void TestSettingsWindow::closingStoresEveryControl()
{
    Form1->FormActivate();
    // No field has its default value, so a control that was not stored shows up in the comparison.
    // The script below refers to this object and runs inside ShowModal.
    const Settings chosen{.ShowHints = false,
                          .MusicOn = true,
                          .SavePath = u"/tmp/peli.rmv"_s,
                          .PicturePath = u"C:\\Kuvat\\Kuva1.bmp"_s,
                          .TownTrack = u"C:\\M\\kaupunki.wav"_s,
                          .BattleTrack = u"C:\\M\\taistelu.mp3"_s,
                          .DuelTrack = u"D:\\Track02.cda"_s,
                          .DuelPath1 = u"/a/yksi.rmv"_s,
                          .DuelPath2 = u"/a/kaksi.rmv"_s};
    m_game->host.ExpectModal([&](TModalForm &) {
        Form10->CheckBox1->setChecked(chosen.ShowHints);
        Form10->RadioButton1->setChecked(chosen.MusicOn);
        Form10->Edit1->setText(chosen.SavePath);
        Form10->Edit2->setText(chosen.PicturePath);
        Form10->Edit3->setText(chosen.TownTrack);
        Form10->Edit4->setText(chosen.BattleTrack);
        Form10->Edit7->setText(chosen.DuelTrack);
        Form10->Edit5->setText(chosen.DuelPath1);
        Form10->Edit6->setText(chosen.DuelPath2);
    });
    Form10->ShowModal();
    QCOMPARE(SettingsStore().ReadAll(), chosen);
    QCOMPARE(m_game->campaign().settings(), chosen);
}

// The button number ties a row together: browseRows uses it to find the button, the edit and the
// stored field. The filters are pairs of a caption and a pattern separated by bars, so the music
// filter offers three choices.
void TestSettingsWindow::browseRows_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<bool>("startsAtEdit");
    const QString music = u"Aaltoääni(*.wav)|*.wav|MP3|*.mp3|Kaikki tiedostot|*.*"_s;
    const QString duel = u"Rilmavos Tallennus|*.rmv|Kaikki Tiedostot|*.*"_s;
    QTest::newRow("save file") << 1 << u"Tallennustiedosto (rmv)|*.rmv"_s << u"rmv"_s << true;
    QTest::newRow("picture") << 2 << u"bittikartta(*.bmp)|*.bmp"_s << u"bmp"_s << true;
    QTest::newRow("town music") << 3 << music << u"wav"_s << true;
    QTest::newRow("battle music") << 4 << music << u"wav"_s << true;
    QTest::newRow("duel save 1") << 5 << duel << u"rmv"_s << true;
    QTest::newRow("duel save 2") << 6 << duel << u"rmv"_s << true;
    // The one row whose dialog opens with no initial file, even though its edit holds a path.
    QTest::newRow("duel music") << 7 << music << u"wav"_s << false;
}

void TestSettingsWindow::browseRows()
{
    QFETCH(int, button);
    QFETCH(QString, filter);
    QFETCH(QString, defaultExt);
    QFETCH(bool, startsAtEdit);
    // Slot 0 is a filler so that the button number is the index: button 5 goes with Edit5, and
    // button 7 with Edit7.
    const std::array<QLineEdit *, 8> edits{nullptr, Form10->Edit1, Form10->Edit2, Form10->Edit3,
                                           Form10->Edit4, Form10->Edit5, Form10->Edit6, Form10->Edit7};
    QLineEdit *edit = edits[button];
    edit->setText(u"/vanha/tiedosto"_s);
    // Must be queued before the click, since the dialog takes its answer while the script is
    // running.
    m_game->host.QueueFileAnswer(u"/uusi/valinta"_s);
    m_game->host.ExpectModal([&](TModalForm &) {
        Form10->findChild<QPushButton *>(u"Button%1"_s.arg(button))->click();
    });
    Form10->ShowModal();

    QCOMPARE(edit->text(), u"/uusi/valinta"_s);
    QCOMPARE(m_game->host.fileDialogs.size(), 1);
    const FileDialogRequest &dialog = m_game->host.fileDialogs.constFirst();
    QCOMPARE(dialog.filter, filter);
    QCOMPARE(dialog.defaultExt, defaultExt);
    QCOMPARE(dialog.initialFile, startsAtEdit ? u"/vanha/tiedosto"_s : QString());
    // Pointers to members, indexed by the button number like the edits: button 5 reads DuelPath1
    // and button 7 DuelTrack. Slot 0 is again a filler, as the rows start at 1.
    const std::array<QString Settings::*, 8> stored{&Settings::SavePath, &Settings::SavePath,
                                                   &Settings::PicturePath, &Settings::TownTrack,
                                                   &Settings::BattleTrack, &Settings::DuelPath1,
                                                   &Settings::DuelPath2, &Settings::DuelTrack};
    QCOMPARE(SettingsStore().ReadAll().*stored[button], u"/uusi/valinta"_s);
}

void TestSettingsWindow::cancelKeepsTheEdit()
{
    Form10->Edit2->setText(u"C:\\Omat\\Kuva1.bmp"_s);
    // An empty answer stands for a dialog the player cancelled; the path in the edit must survive
    // it.
    m_game->host.QueueFileAnswer({});
    m_game->host.ExpectModal([](TModalForm &) { Form10->Button1Click(2); });
    Form10->ShowModal();
    QCOMPARE(Form10->Edit2->text(), u"C:\\Omat\\Kuva1.bmp"_s);
}

void TestSettingsWindow::onlyTheCloseBoxCloses()
{
    m_game->host.ExpectModal([](TModalForm &) {
        Form10->Edit4->setText(u"/musiikki/taistelu.wav"_s);
        // Escape closes an ordinary QDialog. Here it must not even ask for closing, while close()
        // must.
        QTest::keyClick(Form10, Qt::Key_Escape);
        // A failing check returns from this script only, not from the test: ShowModal still
        // returns and the lines after it still run, though the test is marked as failed.
        QVERIFY(!Form10->CloseRequested());
        Form10->close();
        QVERIFY(Form10->CloseRequested());
    });
    Form10->ShowModal();
    QVERIFY(!Form10->IsShowing());
    QCOMPARE(SettingsStore().ReadAll().BattleTrack, u"/musiikki/taistelu.wav"_s);
}

void TestSettingsWindow::offStopsTheLoopTimer()
{
    Campaign &campaign = m_game->campaign();
    // The window is not open here: switching the button is enough to change the campaign's
    // settings.
    Form10->RadioButton1->setChecked(true);
    QVERIFY(campaign.settings().MusicOn);
    campaign.Music().PlayTrack(u"/musiikki/kaupunki.wav"_s);
    // Shows that the timer really runs, so that finding it stopped after the click means
    // something.
    QVERIFY(campaign.MusicLoopTimer().isActive());
    Form10->RadioButton2->click();
    QVERIFY(!campaign.settings().MusicOn);
    QVERIFY(!campaign.MusicLoopTimer().isActive());
}

void TestSettingsWindow::loadingTurnsMusicOnAndOff()
{
    Campaign &campaign = m_game->campaign();
    Settings settings = campaign.settings();
    settings.MusicOn = true;
    // The campaign passes the settings on to the window: the radio button follows without anyone
    // touching it.
    campaign.SetSettings(settings);
    QVERIFY(Form10->RadioButton1->isChecked());
    campaign.Music().PlayTrack(u"/musiikki/kaupunki.wav"_s);

    settings.MusicOn = false;
    campaign.SetSettings(settings);
    QVERIFY(Form10->RadioButton2->isChecked());
    // The two buttons must not both stay on when the values come from the campaign instead of a
    // click.
    QVERIFY(!Form10->RadioButton1->isChecked());
    QVERIFY(!campaign.MusicLoopTimer().isActive());
}

void TestSettingsWindow::typedSettingsAreInForceAtOnce()
{
    Campaign &campaign = m_game->campaign();
    m_game->host.ExpectModal([&](TModalForm &) {
        // Emptied first, so that the edit holds just the typed characters and can be compared
        // exactly.
        Form10->Edit4->clear();
        QTest::keyClicks(Form10->Edit4, u"/m/t.wav"_s);
        QCOMPARE(campaign.settings().BattleTrack, u"/m/t.wav"_s); // before the window closes
        // Anywhere in its box, past the end of its caption too.
        const QPoint farRight(Form10->CheckBox1->width() - 2, Form10->CheckBox1->height() / 2);
        // Hints are on by default, so a single click has to turn them off.
        QTest::mouseClick(Form10->CheckBox1, Qt::LeftButton, {}, farRight);
        QVERIFY(!campaign.settings().ShowHints);
        QVERIFY(SettingsStore().ReadAll().ShowHints); // stored only on closing
    });
    Form10->ShowModal();
    const Settings stored = SettingsStore().ReadAll();
    QCOMPARE(stored.BattleTrack, u"/m/t.wav"_s);
    QVERIFY(!stored.ShowHints);
}

void TestSettingsWindow::unwritableStoreIsReportedAndTheControlsStay()
{
    QTemporaryDir temporary;
    QFile blocker(temporary.filePath(u"config"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // The store's folder is looked up from this variable, so saving on close runs into a regular
    // file where a folder is needed.
    qputenv("XDG_CONFIG_HOME", blocker.fileName().toUtf8()); // a file: nothing can go under it

    m_game->host.ExpectModal([](TModalForm &) { Form10->Edit3->setText(u"/musiikki/kaupunki.wav"_s); });
    Form10->ShowModal();
    // Put back before the checks: a failing check leaves the function at once, and later tests
    // would then inherit the broken folder.
    qputenv("XDG_CONFIG_HOME", configHome);

    QCOMPARE(m_game->host.messages.size(), 1);
    QVERIFY2(m_game->host.messages.constFirst().contains(u"Rilmavos (voi poistaa).ini"_s),
             qPrintable(m_game->host.messages.constFirst()));
    // The failed save must not cost the player what was typed.
    QCOMPARE(Form10->Edit3->text(), u"/musiikki/kaupunki.wav"_s);
}

void TestSettingsWindow::pathEditsTellTheFolderOnDisk_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder"); // below the player's data folder; empty: no tooltip
    QTest::newRow("the default save file") << u"C:\\Rilmavos\\Rilmavos.rmv"_s << u"/Rilmavos/drive_c/Rilmavos"_s;
    QTest::newRow("the menu's default") << u"C:\\Windows\\Työpöytä\\Rilmavos.rmv"_s
                                        << u"/Rilmavos/drive_c/Windows/Työpöytä"_s;
    // The drive letter is folded to lower case, either kind of slash separates folders, and the
    // file name is dropped: d:/Pelit/Kuva1.bmp gives drive_d/Pelit.
    QTest::newRow("another drive, forward slashes") << u"d:/Pelit/Kuva1.bmp"_s << u"/Rilmavos/drive_d/Pelit"_s;
    // With no folder between the drive and the name, the drive's own folder is shown, without a
    // slash at its end.
    QTest::newRow("at the drive's root") << u"E:\\musiikki.wav"_s << u"/Rilmavos/drive_e"_s;
    // Without a drive letter nothing is mapped, so there is no tooltip.
    QTest::newRow("a path used as it is") << u"/home/pelaaja/pelit.rmv"_s << QString();
    QTest::newRow("a name alone") << u"pelit.rmv"_s << QString();
    QTest::newRow("nothing") << QString() << QString();
}

void TestSettingsWindow::pathEditsTellTheFolderOnDisk()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString expected = folder.isEmpty() ? QString() : data + folder;
    for (QLineEdit *edit : {Form10->Edit1, Form10->Edit2, Form10->Edit3, Form10->Edit4, Form10->Edit7,
                            Form10->Edit5, Form10->Edit6}) {
        // Gives the edit a tooltip first, so that the rows expecting none check that an old one is
        // cleared.
        edit->setText(u"C:\\Vanha\\tiedosto"_s);
        edit->setText(path);
        QCOMPARE(edit->toolTip(), expected);
    }
    // As the player types, letter by letter, and as the store's values come in.
    Form10->Edit3->clear();
    // The part after the last separator counts as the file name: C:\a\b shows folder a, and typing
    // on to C:\a\b\c.wav turns b into a folder.
    QTest::keyClicks(Form10->Edit3, u"C:\\a\\b"_s);
    QCOMPARE(Form10->Edit3->toolTip(), data + u"/Rilmavos/drive_c/a"_s);
    QTest::keyClicks(Form10->Edit3, u"\\c.wav"_s);
    QCOMPARE(Form10->Edit3->toolTip(), data + u"/Rilmavos/drive_c/a/b"_s);
    // Changes the campaign, not the edit: the tooltip has to follow text set by the program too.
    m_game->campaign().EditSettings([](Settings &settings) { settings.DuelPath1 = u"F:\\Kaksin\\x.rmv"_s; });
    QCOMPARE(Form10->Edit5->toolTip(), data + u"/Rilmavos/drive_f/Kaksin"_s);
}

// The forms are widgets, so this needs the full application object rather than the GUI-less one.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
