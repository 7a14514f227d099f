/*
 * Drives the set-up window (Form11) and the duel window (Form12) through a scripted host that runs
 * a queued callback in place of a modal loop. SetUp nests two of these: the outer one fills in the
 * set-up and clicks its load button, and the inner one acts in the duel window while that click is
 * still being handled. Saves are written beforehand as plain text and blows are steered by queued
 * random numbers. Messages, shown forms and file dialogs are read back from the host afterwards.
 * Each test gets a new fixture, and its cleanup checks that the host met nothing unexpected.
 */
#include "Campaign.h"
#include "ClickLabel.h"
#include "FakePlayer.h"
#include "Forms.h"
#include "HPlines.h"
#include "ItemComboBox.h"
#include "PathMap.h"
#include "ScriptedModalHost.h"
#include "ScriptedRandom.h"
#include "TestFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drive paths as the settings hold them. MapPath turns them into real ones, so C:\Pelit\c.rmv lies
// in Rilmavos/drive_c/Pelit under the data folder; direct file access has to go through it.
const QString File1 = u"C:\\Rilmavos\\Ensimmainen.rmv"_s;
const QString File2 = u"C:\\Kaksintaistelu\\Toinen.rmv"_s;
const QString TownTrack = u"C:\\Musiikki\\kaupunki.wav"_s;
const QString DuelTrack = u"C:\\Musiikki\\kaksintaistelu.wav"_s;

// A save file with a one-fighter party in each listed slot: the hero with `henki` and `voima`.
QByteArray SaveFile(const QList<int> &saveSlots, const QString &heroName, qint32 henki, quint16 voima)
{
    // Only fighter 3 gets life, so each party has its hero and nobody else. Slots not listed have
    // no section and read as empty. With {1, 4} the set-up lists "Peli 1" and "Peli 4".
    QByteArray bytes;
    for (int slot : saveSlots)
        bytes += "[Tallennus" + QByteArray::number(slot) + "]\r\nOlemassa=1\r\nTNimi=Peli " + QByteArray::number(slot)
                 + "\r\nHenki3=" + QByteArray::number(henki) + "\r\nMaxHenki3=" + QByteArray::number(henki)
                 + "\r\nVoima3=" + QByteArray::number(voima) + "\r\nNimi3=" + heroName.toLatin1()
                 + "\r\nComboM7=1\r\n[Tallennus" + QByteArray::number(slot) + "C7]\r\nLine1=Normaali\r\n";
    return bytes;
}

// Slot 1 holding a whole party of seven, 50 life each.
QByteArray FullParty()
{
    QByteArray bytes = "[Tallennus1]\r\nOlemassa=1\r\n";
    // Gives no names, as the test that uses this looks at places only.
    for (const QByteArray slot : {"1", "2", "3", "4", "5", "6", "7"})
        bytes += "Henki" + slot + "=50\r\nMaxHenki" + slot + "=50\r\nVoima" + slot + "=5\r\n";
    return bytes;
}

// Slot 1 holding the hero with 30 life and Kalle, a warrior in slot 1 with 5.
QByteArray HeroAndWarrior()
{
    return "[Tallennus1]\r\nOlemassa=1\r\nHenki1=5\r\nMaxHenki1=5\r\nNimi1=Kalle\r\n"
           "Henki3=30\r\nMaxHenki3=30\r\nVoima3=5\r\n";
}

QColor CentreOf(const QLabel &picture)
{
    // The middle pixel tells a struck-through picture from a whole one, since the stroke passes
    // over it.
    const QImage image = picture.pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

[[nodiscard]] bool Write(const QString &path, const QByteArray &bytes)
{
    // The folder is made first, and nothing is written if that fails. The first call takes the
    // path as given, the second the mapped one.
    return PrepareFolderForWriting(path) && WriteAll(MapPath(path), bytes);
}

QStringList SlotNames(int player)
{
    // Reads the labels, not the file, so it gives what the set-up shows at that moment.
    QStringList names;
    for (int k = 1; k <= SaveSlotCount; ++k)
        names.append(Form11->SlotName(player, k)->text());
    return names;
}

QStringList Repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list.append(text);
    return list;
}

} // namespace

class TestDuelWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void setUpListsTheSlotsOfBothFiles();
    void loadChecks_data();
    void loadChecks();
    void pipeOrFolderReadsAsMissing_data();
    void pipeOrFolderReadsAsMissing();
    void duelPlaysToItsWinnerAndTheTownTrack();
    void actionIconsStandUnderTheActingFighter();
    void closeBoxEndsTheDuelTheSameWay();
    void duelTrackEndsWithTheDuel_data();
    void duelTrackEndsWithTheDuel();
    void fallenAreStruckThroughAndRowsNamed();
    void browseStartsWhereTheSavesAre_data();
    void browseStartsWhereTheSavesAre();
    void typedPathListsItsSlotsOnLeaving();

private:
    // Opens the set-up with both names typed; `inDuel` runs if the duel window opens.
    void SetUp(std::function<void()> beforeLoad, std::function<void()> inDuel = {});
    // Belongs to the current fixture, so a reference must not be kept beyond the test.
    [[nodiscard]] Campaign &campaign() { return m_fixture->game.campaign(); }

    std::unique_ptr<ScriptedGameFixture> m_fixture;
};

void TestDuelWindow::init()
{
    // The old fixture has to be gone before the new one is built; assigning alone would have both
    // alive for a moment. After a cleanup there is nothing left to free.
    m_fixture.reset();
    m_fixture = std::make_unique<ScriptedGameFixture>();
    // Saves outlive the fixture on disk, so a missing file is made the starting point and each
    // test writes those it needs.
    QFile::remove(MapPath(File1));
    QFile::remove(MapPath(File2));
    campaign().EditSettings([](Settings &settings) {
        settings.DuelPath1 = File1;
        settings.DuelPath2 = File2;
    });
}

void TestDuelWindow::cleanup()
{
    // Before the reset, as the host is part of the fixture.
    VerifyNothingUnexpected(m_fixture->game.host);
    m_fixture.reset();
}

void TestDuelWindow::SetUp(std::function<void()> beforeLoad, std::function<void()> inDuel)
{
    // Capturing by reference works because ShowModal runs the callback before it returns, while
    // the arguments still exist.
    m_fixture->game.host.ExpectModal([&](TModalForm &) {
        Form11->Edit3()->setText(u"Aino"_s);
        Form11->Edit4()->setText(u"Ville"_s);
        // Runs after the names are typed, so a test can replace them, and before the click that
        // checks them.
        beforeLoad();
        // Queued before the click, since the duel window opens inside it. Without inDuel no second
        // callback is queued, so the test does not count on a duel.
        if (inDuel)
            m_fixture->game.host.ExpectModal([&](TModalForm &) { inDuel(); });
        // Returns only when the duel, if one opens, is over, because the window is modal within
        // the click.
        QTest::mouseClick(Form11->Button3, Qt::LeftButton);
    });
    Form11->ShowModal();
}

void TestDuelWindow::setUpListsTheSlotsOfBothFiles()
{
    // Slots 1 and 4 are apart, so a name listed in the wrong row would show.
    QVERIFY(Write(File1, SaveFile({1, 4}, u"A"_s, 10, 1)));
    const QString browsed = u"C:\\Muualla\\Kolmas.rmv"_s;
    // Uses the last slot, 10, to check the end of the list.
    QVERIFY(Write(browsed, SaveFile({10}, u"B"_s, 10, 1)));
    const QString empty = EmptySlotName.toString();
    m_fixture->game.host.ExpectModal([&](TModalForm &) {
        QCOMPARE(Form11->windowTitle(), u"Rilmavos - Kaksintaistelu - Asetukset"_s);
        QCOMPARE(Form11->size(), QSize(772, 482));
        QCOMPARE(Form11->Edit1()->text(), File1);
        QCOMPARE(Form11->Edit2()->text(), File2);
        // The second file is missing: its column lists no names at all.
        QCOMPARE(SlotNames(1), (QStringList{u"Peli 1"_s, empty, empty, u"Peli 4"_s} + Repeated(empty, 6)));
        QCOMPARE(SlotNames(2), Repeated(empty, 10));
        // The answer must be queued first, since the dialog is asked for and answered inside
        // Button2Click().
        m_fixture->game.host.QueueFileAnswer(MapPath(browsed));
        Form11->Button2Click();
        QCOMPARE(Form11->Edit2()->text(), MapPath(browsed));
        QCOMPARE(SlotNames(2), Repeated(empty, 9) + QStringList{u"Peli 10"_s});
        QCOMPARE(m_fixture->game.host.fileDialogs.last().filter, u"Rilmavos Tallennus|*.rmv|Kaikki Tiedostot|*.*"_s);
        QCOMPARE(m_fixture->game.host.fileDialogs.last().defaultExt, u"rmv"_s);
    });
    Form11->ShowModal();
    // The next opening takes the paths in force again, and reads their names anew.
    QFile::remove(MapPath(File1));
    // The browsed path was never loaded as a duel, so the settings still hold File2 and the edit
    // returns to it.
    m_fixture->game.host.ExpectModal([&](TModalForm &) {
        QCOMPARE(Form11->Edit2()->text(), File2);
        QCOMPARE(SlotNames(1), Repeated(empty, 10));
        QCOMPARE(SlotNames(2), Repeated(empty, 10));
    });
    Form11->ShowModal();
}

void TestDuelWindow::loadChecks_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    // These two lists decide which slots exist, the two chosen columns which slot each player
    // picks; picking one that is not in the list is the unused case.
    QTest::addColumn<QList<int>>("slots1"); // written to file 1; empty: no file
    QTest::addColumn<QList<int>>("slots2");
    QTest::addColumn<int>("chosen1");
    QTest::addColumn<int>("chosen2");
    QTest::addColumn<QStringList>("messages");
    const QString names = u"Pelaajien nimet tarvitaan kaksintaistelua varten. Olkaa hyvät ja antakaa nimenne!"_s;
    // Shown once for each unused slot, and then noDuel once: with both unused that makes three
    // messages.
    const QString noSlot = u"Tallennusta ei löydy!"_s;
    const QString noDuel = u"Toista tallennuksista ei löytynyt, tarkista ovatko määrittämäsi tallennukset olemassa!"_s;
    const QList<int> some{1, 2};
    QTest::newRow("first name missing") << QString() << u"Ville"_s << some << some << 1 << 1 << QStringList{names};
    QTest::newRow("second name missing") << u"Aino"_s << QString() << some << some << 1 << 1 << QStringList{names};
    QTest::newRow("first name only blanks") << u"   "_s << u"Ville"_s << some << some << 1 << 1 << QStringList{names};
    QTest::newRow("second name only blanks") << u"Aino"_s << u" "_s << some << some << 1 << 1 << QStringList{names};
    // A missing file brings its own message and stops there, without the two about slots.
    QTest::newRow("file 1 missing") << u"Aino"_s << u"Ville"_s << QList<int>{} << some << 1 << 1
                                    << QStringList{u"Ensimmäistä tallennusta ei löydä, tarkista latauspolku!"_s};
    QTest::newRow("file 2 missing") << u"Aino"_s << u"Ville"_s << some << QList<int>{} << 1 << 1
                                    << QStringList{u"Toista tallennusta ei löydä, tarkista latauspolku!"_s};
    QTest::newRow("slot 1 unused") << u"Aino"_s << u"Ville"_s << some << some << 3 << 1 << QStringList{noSlot, noDuel};
    QTest::newRow("slot 2 unused") << u"Aino"_s << u"Ville"_s << some << some << 1 << 9 << QStringList{noSlot, noDuel};
    QTest::newRow("both unused") << u"Aino"_s << u"Ville"_s << some << some << 5 << 6
                                 << QStringList{noSlot, noSlot, noDuel};
    // Without messages the duel must open, even when both players take the very same save.
    QTest::newRow("same file and slot") << u"Aino"_s << u"Ville"_s << some << some << 2 << 2 << QStringList();
}

void TestDuelWindow::loadChecks()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QList<int>, slots1);
    QFETCH(QList<int>, slots2);
    QFETCH(int, chosen1);
    QFETCH(int, chosen2);
    QFETCH(QStringList, messages);
    if (!slots1.isEmpty())
        QVERIFY(Write(File1, SaveFile(slots1, u"A"_s, 30, 5)));
    if (!slots2.isEmpty())
        QVERIFY(Write(File2, SaveFile(slots2, u"A"_s, 30, 5)));
    // The row's messages also decide whether a duel is expected, so the table needs no column for
    // it.
    const bool opens = messages.isEmpty();
    bool identical = false;
    SetUp(
        [&] {
            // Overwrites the names SetUp has typed, with empty ones or blanks where the row says
            // so.
            Form11->Edit3()->setText(name1);
            Form11->Edit4()->setText(name2);
            Form11->SlotButton(1, chosen1)->setChecked(true);
            Form11->SlotButton(2, chosen2)->setChecked(true);
            if (opens)
                Form11->Edit2()->setText(File1); // both players from one file
        },
        opens ? std::function<void()>([&] {
            // Compares the two heroes, number 3 on each side. The flag stays false if the duel
            // never opens, so the last check covers both cases.
            const DuelState &duel = Form12->Engine().View();
            identical = duel.Player1.Party[3].Henki == duel.Player2.Party[3].Henki
                        && duel.Player1.Party[3].Nimi == duel.Player2.Party[3].Nimi;
        })
              : std::function<void()>());
    QCOMPARE(m_fixture->game.host.messages, messages);
    QCOMPARE(m_fixture->game.host.shownForms.contains(u"Form12"_s), opens);
    QCOMPARE(identical, opens);
}

void TestDuelWindow::pipeOrFolderReadsAsMissing_data()
{
    // The rows are shared with other tests; each names a kind of path that is no regular file.
    AddNoRegularFileRows();
}

// Listed and checked without waiting for a writer, as a file that is not there.
void TestDuelWindow::pipeOrFolderReadsAsMissing()
{
    QFETCH(QString, kind);
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"Rilmavos.rmv"_s);
    QVERIFY(MakeNoRegularFile(path, kind));
    campaign().EditSettings([&](Settings &settings) { settings.DuelPath1 = path; });
    QStringList listed;
    SetUp([&] { listed = SlotNames(1); });
    QCOMPARE(listed, Repeated(EmptySlotName.toString(), SaveSlotCount));
    // File 2 is missing too, but one message is expected: the check stops at the first file.
    QCOMPARE(m_fixture->game.host.messages, QStringList{u"Ensimmäistä tallennusta ei löydä, tarkista latauspolku!"_s});
}

void TestDuelWindow::duelPlaysToItsWinnerAndTheTownTrack()
{
    // The name looks like markup, to show later that the message line prints it as plain text.
    QVERIFY(Write(File1, SaveFile({1}, u"<b>Aino</b>"_s, 40, 50)));
    QVERIFY(Write(File2, SaveFile({1}, u"Kalle"_s, 10, 5)));
    // The four bytes are enough for the file to exist; the fixture's player is a fake and needs no
    // sound data.
    for (const QString &track : {TownTrack, DuelTrack})
        QVERIFY(Write(track, "RIFF"));
    campaign().EditSettings([](Settings &settings) {
        settings.MusicOn = true;
        settings.TownTrack = TownTrack;
        settings.DuelTrack = DuelTrack;
    });
    // The town track has to be playing first, so that the duel can be seen to replace it and then
    // give way to it.
    campaign().PlayIfMusicOn(TownTrack);
    QString playingInDuel;
    bool setUpBehind = false;
    SetUp([] {}, [&] {
        setUpBehind = Form11->IsShowing();
        playingInDuel = campaign().Music().TrackFile();
        QCOMPARE(Form12->windowTitle(), u"Rilmavos - Kaksintaistelu"_s);
        QCOMPARE(Form12->size(), QSize(792, 573));
        for (int number = 1; number <= FighterNumbers; ++number) {
            // Numbers run through both parties, seven to a side: player 1's hero is 3, player 2's
            // is 7 + 3 = 10.
            const bool standing = number == 3 || number == 10;
            QCOMPARE(Form12->Image[number]->isVisible(), standing);
            QCOMPARE(Form12->HPline[number]->isVisible(), standing);
        }
        QCOMPARE(Form12->Image[10]->pos(), QPoint(256, 312));
        QCOMPARE(Form12->HPline[3]->geometry(), QRect(256, 8, 65, 8));
        // The panel stands in the acting hero's column: 40 + 104 * (3 - 1) = 248.
        QCOMPARE(Form12->Panel2->pos(), QPoint(248, 96));
        QVERIFY(Form12->MiekkaViiva->isVisible());
        QVERIFY(!Form12->TaikaKuva->isVisible());
        QVERIFY(Form12->HyokkaysBox[3]->isVisible());
        QCOMPARE(Form12->HyokkaysBox[3]->Text(), u"Normaali"_s);
        QCOMPARE(Form12->HyokkaysBox[3]->geometry(), QRect(256, 184, 241, 29));
        QCOMPARE(Form12->TaikaBox[4]->geometry(), QRect(504, 472, 241, 29));
        QVERIFY(Form12->HyokkaysBox[3]->toolTip().isEmpty()); // only the icons carry hints
        QVERIFY(Form12->TaikaBox[1]->toolTip().isEmpty());
        QCOMPARE(Form12->MiekkaKuva->toolTip(), u"Hyökkääminen"_s);
        // The opponent's attack box stays hidden while it is not his turn.
        QVERIFY(!Form12->HyokkaysBox[10]->isVisible());
        // A click on one's own picture shows its line, as text whatever the name holds.
        QTest::mouseClick(Form12->Image[3], Qt::LeftButton);
        QCOMPARE(Form12->MessageLine1->text(), u"<b>Aino</b>: LVL 0 Sankari, 40/40HP, Voima 50, Suojaus 0"_s);
        QCOMPARE(Form12->MessageLine1->textFormat(), Qt::PlainText);
        // Two draws in the range of 10: 0 gives no critical, 5 a hit. With 50 Voima against 10
        // life, the one blow ends the duel.
        m_fixture->random.Queue(10, {0, 5});
        QTest::mouseClick(Form12->Image[10], Qt::LeftButton);
    });
    QVERIFY(setUpBehind);
    QCOMPARE(playingInDuel, DuelTrack);
    // The winner is called by the name typed in the set-up, not by the hero's name from the save.
    QCOMPARE(m_fixture->game.host.messages, QStringList{u"Taistelu on ohi! Aino voitti tämän taistelun taistelun!"_s});
    QCOMPARE(m_fixture->game.host.shownForms, (QStringList{u"Form11"_s, u"Form12"_s}));
    QVERIFY(!Form12->IsShowing());
    // The set-up stayed open behind the duel and has to close together with it.
    QVERIFY(!Form11->IsShowing());
    QCOMPARE(campaign().Music().TrackFile(), TownTrack);
    QVERIFY(m_fixture->game.player->playing);
}

void TestDuelWindow::actionIconsStandUnderTheActingFighter()
{
    QVERIFY(Write(File1, FullParty()));
    // Both sides load the same full party, so all fourteen places are taken and each gets a turn.
    campaign().EditSettings([](Settings &settings) { settings.DuelPath2 = File1; });
    QList<QPoint> places;
    SetUp([] {}, [&] {
        for (int turn = 1; turn <= FighterNumbers; ++turn) {
            // Noted before the click, as the shield passes the turn and moves the panel on.
            places.append(Form12->Panel2->pos());
            QTest::mouseClick(Form12->KilpiKuva, Qt::LeftButton);
        }
        // The shields hurt nobody, so the duel has no winner after a full round and must be closed
        // by hand.
        Form12->close();
    });
    // Under each fighter's column in turn, 104 apart from 40, in his player's row.
    QList<QPoint> expected;
    // Number 8 is slot 1 of player 2 and expects (40, 384); number 3 expects (248, 96).
    for (int number = 1; number <= FighterNumbers; ++number)
        expected.append({40 + 104 * (SlotOfNumber(number) - 1), number <= SlotCount ? 96 : 384});
    QCOMPARE(places, expected);
}

void TestDuelWindow::closeBoxEndsTheDuelTheSameWay()
{
    QVERIFY(Write(File1, SaveFile({1}, u"A"_s, 40, 5)));
    QVERIFY(Write(TownTrack, "RIFF"));
    campaign().EditSettings([](Settings &settings) {
        settings.MusicOn = true;
        settings.TownTrack = TownTrack;
        settings.DuelPath2 = File1;
    });
    // A copy taken before the duel, to show that the duel leaves the campaign's state as it was.
    const GameState before = campaign().State();
    SetUp([] {}, [] { Form12->close(); });
    QVERIFY(!Form12->IsShowing());
    QVERIFY(!Form11->IsShowing());
    QCOMPARE(campaign().Music().TrackFile(), TownTrack); // though no campaign runs
    QVERIFY(campaign().State() == before);
    // The helper gives the same bytes for the same arguments, so comparing with a new call shows
    // that the file was not touched.
    QCOMPARE(ReadAll(MapPath(File1)), SaveFile({1}, u"A"_s, 40, 5)); // nothing written
}

void TestDuelWindow::duelTrackEndsWithTheDuel_data()
{
    QTest::addColumn<bool>("townTrack");
    QTest::newRow("the town track comes back") << true;
    QTest::newRow("no town track to play") << false;
}

void TestDuelWindow::duelTrackEndsWithTheDuel()
{
    QFETCH(bool, townTrack);
    QVERIFY(Write(File1, SaveFile({1}, u"A"_s, 40, 5)));
    QVERIFY(Write(DuelTrack, "RIFF"));
    // Other tests leave this file behind and init() does not remove it, so the row without a town
    // track has to.
    QFile::remove(MapPath(TownTrack));
    if (townTrack)
        QVERIFY(Write(TownTrack, "RIFF"));
    campaign().EditSettings([](Settings &settings) {
        settings.MusicOn = true;
        settings.TownTrack = TownTrack;
        settings.DuelTrack = DuelTrack;
        settings.DuelPath2 = File1;
    });
    bool duelTrackPlayed = false;
    SetUp([] {}, [&] {
        // Noted while the duel window is open, since closing it changes the music.
        duelTrackPlayed = m_fixture->game.player->playing && campaign().Music().TrackFile() == DuelTrack;
        Form12->close();
    });
    QVERIFY(duelTrackPlayed);
    // With no town track to return to, the player must stop and not let the duel track run on.
    // TrackFile() then still names the duel track, though nothing plays.
    QCOMPARE(m_fixture->game.player->playing, townTrack);
    QCOMPARE(campaign().Music().TrackFile(), townTrack ? TownTrack : DuelTrack);
}

void TestDuelWindow::fallenAreStruckThroughAndRowsNamed()
{
    QVERIFY(Write(File1, SaveFile({1}, u"Aino"_s, 40, 50)));
    QVERIFY(Write(File2, HeroAndWarrior()));
    const QString longName = u"Wilhelmiina Wolfgang Wahlström"_s;
    // The stroke is checked in pixels, so the labels need their pictures.
    campaign().LoadPictures();
    // Too long for the label left of the boxes, so it must be cut there and given in full by the
    // hint.
    SetUp([&] { Form11->Edit4()->setText(longName); }, [&] {
        QCOMPARE(Form12->Image[3]->toolTip(), u"Aino, pelaaja 1, 40/40"_s);
        // Number 8 is player 2's slot 1, the warrior, as his side begins after seven.
        QCOMPARE(Form12->Image[8]->toolTip(), u"Kalle, pelaaja 2, 5/5"_s);
        QVERIFY(Form12->Image[1]->toolTip().isEmpty()); // nobody there
        // Each row's player, left of his boxes, clear of everything the window places.
        QCOMPARE(Form12->PlayerName[1]->text(), u"Aino"_s);
        const QLabel &second = *Form12->PlayerName[2];
        QVERIFY(second.text().endsWith(u'…'));
        // Measured with the label's own font: ending in an ellipsis does not yet prove that the
        // text fits.
        QVERIFY(QFontMetrics(second.font()).horizontalAdvance(second.text()) <= second.width());
        QCOMPARE(second.toolTip(), longName);
        for (int player = 1; player <= 2; ++player) {
            const QRect name = Form12->PlayerName[player]->geometry();
            QVERIFY(Form12->rect().contains(name));
            // Only visible direct children count; a hidden widget may share the place. The object
            // name in the message tells which one overlaps.
            for (const QWidget *other : Form12->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != Form12->PlayerName[player] && other->isVisibleTo(Form12))
                    QVERIFY2(!name.intersects(other->geometry()), qPrintable(other->objectName()));
        }

        // Both pictures are taken before the blow, so that the change can be pinned on the one who
        // falls.
        const QColor living = CentreOf(*Form12->Image[8]);
        const QImage hero = Form12->Image[10]->pixmap().toImage();
        m_fixture->random.Queue(10, {0, 5}); // no critical, a hit: Kalle falls
        QTest::mouseClick(Form12->Image[8], Qt::LeftButton);
        // The fallen stays in view with 0/5, and the duel goes on because the hero with 30 life
        // still stands.
        QVERIFY(Form12->Image[8]->isVisible());
        QCOMPARE(Form12->Image[8]->toolTip(), u"Kalle, pelaaja 2, 0/5"_s);
        const QColor fallen = CentreOf(*Form12->Image[8]);
        // Different alone would not do: a high red with a low green shows that the pixel is the
        // stroke's colour.
        QVERIFY2(fallen != living && fallen.red() > 200 && fallen.green() < 60, qPrintable(fallen.name()));
        QCOMPARE(Form12->Image[10]->pixmap().toImage(), hero); // the one still standing as he was

        // With neither the sword nor the spell on, the icons wait for a choice.
        QVERIFY(!Form12->MiekkaRing->isVisible());
        QTest::mouseClick(Form12->MiekkaKuva, Qt::LeftButton);
        QVERIFY(Form12->MiekkaRing->isVisible());
        QTest::mouseClick(Form12->MiekkaKuva, Qt::LeftButton);
        QVERIFY(!Form12->MiekkaRing->isVisible());
        Form12->close();
    });
    QVERIFY(m_fixture->game.host.shownForms.contains(u"Form12"_s));
}

void TestDuelWindow::browseStartsWhereTheSavesAre_data()
{
    // {tmp} is a folder of the test's own, {data} the player's data folder.
    QTest::addColumn<QString>("edit");
    // When set, this file stands in for the game's own save file if the edit is empty.
    QTest::addColumn<QString>("saveFileForRun");
    QTest::addColumn<QStringList>("files"); // made first; a name ending in '/' is a folder
    QTest::addColumn<QString>("folder");
    // Whether the dialog must show hidden entries, which it needs as soon as the folder lies in
    // one whose name begins with a dot.
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("initialFile");
    const QString save = u"C:\\Rilmavos\\Rilmavos.rmv"_s;
    const QString saveFolder = u"{data}/Rilmavos/drive_c/Rilmavos"_s;
    QTest::newRow("a file in a plain folder")
        << u"{tmp}/pelit/a.rmv"_s << QString() << QStringList{u"{tmp}/pelit/a.rmv"_s} << u"{tmp}/pelit"_s << false
        << u"{tmp}/pelit/a.rmv"_s;
    QTest::newRow("a file inside a hidden folder")
        << u"{tmp}/.kätkö/pelit/a.rmv"_s << QString() << QStringList{u"{tmp}/.kätkö/pelit/a.rmv"_s}
        << u"{tmp}/.kätkö/pelit"_s << true << u"{tmp}/.kätkö/pelit/a.rmv"_s;
    // Only .kätkö exists, so the dialog starts in that nearest folder above and offers no file.
    QTest::newRow("a file whose folder is not made yet")
        << u"{tmp}/.kätkö/uusi/b.rmv"_s << QString() << QStringList{u"{tmp}/.kätkö/"_s} << u"{tmp}/.kätkö"_s << true
        << QString();
    QTest::newRow("a folder named") << u"{tmp}/pelit"_s << QString() << QStringList{u"{tmp}/pelit/"_s}
                                    << u"{tmp}/pelit"_s << false << QString();
    // The folder is the mapped one, while the initial file keeps the drive path as it was typed.
    QTest::newRow("a drive path") << u"C:\\Pelit\\c.rmv"_s << QString() << QStringList{u"C:\\Pelit\\c.rmv"_s}
                                  << u"{data}/Rilmavos/drive_c/Pelit"_s << false << u"C:\\Pelit\\c.rmv"_s;
    QTest::newRow("an empty edit: the game's save file")
        << QString() << QString() << QStringList{save} << saveFolder << false << save;
    // Blanks count as an empty edit.
    QTest::newRow("only blanks: the game's save file")
        << u"   "_s << QString() << QStringList{save} << saveFolder << false << save;
    QTest::newRow("an empty edit: the save file of this run")
        << QString() << u"{tmp}/.ajo/oma.rmv"_s << QStringList{u"{tmp}/.ajo/oma.rmv"_s} << u"{tmp}/.ajo"_s << true
        << u"{tmp}/.ajo/oma.rmv"_s;
}

void TestDuelWindow::browseStartsWhereTheSavesAre()
{
    QFETCH(QString, edit);
    QFETCH(QString, saveFileForRun);
    QFETCH(QStringList, files);
    QFETCH(QString, folder);
    QFETCH(bool, hidden);
    QFETCH(QString, initialFile);
    const QTemporaryDir temporary;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Takes the text by value, as replace() changes it in place and the rows must stay as they
    // are.
    const auto place = [&](QString text) {
        return text.replace(u"{tmp}"_s, temporary.path()).replace(u"{data}"_s, data);
    };
    for (const QString &file : files) {
        // A slash at the end makes the folder alone; otherwise the file's folder is made first and
        // then the file, with its path mapped as the game would map it.
        if (file.endsWith(u'/'))
            QVERIFY(QDir().mkpath(place(file)));
        else
            QVERIFY(QDir().mkpath(QFileInfo(MapPath(place(file))).path()) && Write(place(file), "[Tallennus1]\r\n"));
    }
    // Empty in most rows, which leaves the game's own save file in force.
    campaign().SetSaveFileForRun(place(saveFileForRun));
    m_fixture->game.host.ExpectModal([&](TModalForm &) {
        Form11->Edit1()->setText(place(edit));
        m_fixture->game.host.QueueFileAnswer({}); // cancelled
        Form11->Button1Click();
        // Cancelling must leave the edit as typed, blanks included.
        QCOMPARE(Form11->Edit1()->text(), place(edit));
    });
    Form11->ShowModal();
    // Checked before the first request is taken, since constFirst() needs a list that is not
    // empty.
    QCOMPARE(m_fixture->game.host.fileDialogs.size(), 1);
    const FileDialogRequest &dialog = m_fixture->game.host.fileDialogs.constFirst();
    QCOMPARE(dialog.folder, place(folder));
    QCOMPARE(dialog.showHidden, hidden);
    QCOMPARE(dialog.initialFile, place(initialFile));
    // This save lies in the mapped drive, not in the temporary folder, so it would stay behind for
    // later tests.
    QFile::remove(MapPath(u"C:\\Rilmavos\\Rilmavos.rmv"_s));
}

void TestDuelWindow::typedPathListsItsSlotsOnLeaving()
{
    const QString typed = u"C:\\Muualla\\Kolmas.rmv"_s;
    QVERIFY(Write(typed, SaveFile({2}, u"B"_s, 10, 1)));
    const QString empty = EmptySlotName.toString();
    m_fixture->game.host.ExpectModal([&](TModalForm &) {
        Form11->activateWindow();
        // Focus events reach a widget only in the active window, and this test depends on them.
        QVERIFY(QTest::qWaitForWindowActive(Form11));
        QLineEdit *edit = Form11->Edit2();
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(SlotNames(2), Repeated(empty, 10)); // not while he types
        // Moving the focus away ends the editing, and that is when the path is read and its slots
        // are listed.
        Form11->Edit3()->setFocus(); // on to his name
        QCOMPARE(SlotNames(2), (QStringList{empty, u"Peli 2"_s} + Repeated(empty, 8)));
        // Leaving the second edit must not change the first player's column.
        QCOMPARE(SlotNames(1), Repeated(empty, 10)); // file 1 is still missing
    });
    Form11->ShowModal();
}

// Widgets, fonts and focus need the full application object, unlike a test that only talks over
// sockets.
QTEST_MAIN(TestDuelWindow)
#include "tst_duelwindow.moc"
