/*
 * Checks how the game's modal windows close, reopen and answer keys, by scripting what happens
 * while each one shows. A test queues callbacks with ExpectModal, and ShowModal runs the next one
 * inside the window's own loop, so nested windows use up the queue in the order they show.
 * Recorder makes the order of closing visible through a log it shares with the test. Each test
 * function or data row starts from a new fixture and an empty log.
 */
#include "Forms.h"
#include "ScriptedModalHost.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

// A window whose handler asks for its own close and then still has work to do, as a battle
// won by an attack does.
class Recorder final : public TModalForm
{
public:
    explicit Recorder(QStringList &log) : m_log(log) { setObjectName(u"Recorder"_s); }

    void CloseThenShowMessage()
    {
        // Close only asks for the closing: FormClose runs once the handler has returned, so the
        // log reads "rest of the handler", then "closed", although a message shows in between.
        Close();
        ModalHost::Instance().ShowMessage(this, u"Voitit taistelun!"_s);
        m_log.append(u"rest of the handler"_s);
    }

    void CloseThenShowWindow(TModalForm &other)
    {
        Close();
        // Runs a whole second loop while this window is already asked to close, and comes back
        // here once the other window has closed.
        other.ShowModal();
        m_log.append(u"rest of the handler"_s);
    }

protected:
    void FormClose() override { m_log.append(u"closed"_s); }

private:
    QStringList &m_log;
};

// The eleven windows shown modally, by their number.
TModalForm *ModalWindow(int form)
{
    // The two nulls in front make the form number the index itself. The array is not static, so
    // the form pointers are read afresh at each call and not kept from an earlier test's fixture;
    // at() throws for a number above 12.
    const std::array<TModalForm *, 13> windows{
        nullptr, nullptr, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12};
    return windows.at(form);
}

// The fights close only at their end, so some tests leave them out.
enum class Fights { In, Out };

// Fills the rows shared by the two window tests: the number that ModalWindow takes, and whether
// Escape is expected to request a close. The settings, form 10, are to stay open, for instance.
void AddModalWindows(Fights fights)
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("closes");
    QTest::newRow("quest board") << 3 << true;
    QTest::newRow("hiring") << 5 << true;
    QTest::newRow("dismissal") << 6 << true;
    QTest::newRow("shop") << 7 << true;
    QTest::newRow("skills") << 8 << true;
    QTest::newRow("menu") << 2 << false;
    QTest::newRow("confirmation") << 9 << true; // answering "En"
    QTest::newRow("settings") << 10 << false;
    QTest::newRow("duel setup") << 11 << false;
    if (fights == Fights::Out)
        return;
    QTest::newRow("battle") << 4 << false;
    QTest::newRow("duel") << 12 << false;
}

// What the window's last showing put on the screen, read back from the platform.
QImage OnScreen(QWidget &window)
{
    // QWidget::grab would paint the window anew; a grab through the screen shows what really
    // reached its surface.
    return window.screen()->grabWindow(window.winId()).toImage();
}

} // namespace

class TestModalForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void closeWaitsForTheHandlerAcrossAMessage();
    void closeWaitsForTheHandlerAcrossANestedWindow();
    void windowClosingIsNotShownAgainInsideItsOwnLoop();
    void closedWindowGivesBackItsSurfaceAndWorksWhenReopened_data();
    void closedWindowGivesBackItsSurfaceAndWorksWhenReopened();
    void escapeClosesOnlyTheServiceWindows_data();
    void escapeClosesOnlyTheServiceWindows();
    void confirmationClosedWithoutAnAnswerMeansNo();
    void enterInTheConfirmationAnswersNo();
    void fileFilters_data();
    void fileFilters();

private:
    std::unique_ptr<GameFixture> m_game;
    QStringList m_log;
};

void TestModalForms::init()
{
    // The old fixture must be gone first: plain assignment would build the second one while the
    // first still lived.
    m_game.reset();
    m_game = std::make_unique<GameFixture>();
    m_log.clear();
}

void TestModalForms::cleanup()
{
    m_game.reset();
}

void TestModalForms::closeWaitsForTheHandlerAcrossAMessage()
{
    Recorder window(m_log);
    m_game->host.ExpectModal([&window](TModalForm &) { window.CloseThenShowMessage(); });
    window.ShowModal();
    QCOMPARE(m_log, (QStringList{u"rest of the handler"_s, u"closed"_s}));
    QVERIFY(!window.IsShowing());
}

void TestModalForms::closeWaitsForTheHandlerAcrossANestedWindow()
{
    Recorder window(m_log);
    Recorder nested(m_log);
    m_game->host.ExpectModal([&](TModalForm &) { window.CloseThenShowWindow(nested); });
    // Scripts are taken in the order of showing, so this empty one belongs to the nested window,
    // which closes when it returns.
    m_game->host.ExpectModal([](TModalForm &) {});
    window.ShowModal();
    // The nested window closes first, as the script leaves it; then the handler ends.
    QCOMPARE(m_log, (QStringList{u"closed"_s, u"rest of the handler"_s, u"closed"_s}));
    QCOMPARE(m_game->host.shownForms, (QStringList{u"Recorder"_s, u"Recorder"_s}));
}

void TestModalForms::windowClosingIsNotShownAgainInsideItsOwnLoop()
{
    // A click that arrives as the window closes is handled before its loop has returned.
    Recorder window(m_log);
    m_game->host.ExpectModal([&window](TModalForm &) {
        window.Close();
        QCoreApplication::processEvents();
        QVERIFY(!window.IsShowing());
        // This must come back without showing anything: the log and the list of shown forms below
        // hold one entry each, not two.
        window.ShowModal();
    });
    window.ShowModal();
    QCOMPARE(m_game->host.shownForms, QStringList{u"Recorder"_s});
    QCOMPARE(m_log, QStringList{u"closed"_s});
    QVERIFY(window.isHidden());
}

void TestModalForms::closedWindowGivesBackItsSurfaceAndWorksWhenReopened_data()
{
    AddModalWindows(Fights::Out); // a fight reopened after its end: tst_randomplay plays many
}

void TestModalForms::closedWindowGivesBackItsSurfaceAndWorksWhenReopened()
{
    QFETCH(int, form);
    QFETCH(bool, closes);
    TModalForm *window = ModalWindow(form);
    m_game->host.ExpectModal([](TModalForm &) {});
    window->ShowModal();
    QVERIFY(window->isHidden());
    // A null handle after closing means that the native surface is gone, not just hidden, so the
    // second showing has to create and paint a new one.
    QCOMPARE(window->windowHandle(), nullptr);

    QImage shown;
    bool closeRequested = false;
    m_game->host.ExpectModal([&](TModalForm &) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(10); // the first paint
        shown = OnScreen(*window);
        QTest::keyClick(window, Qt::Key_Escape);
        // Read while the script still runs, because the window closes at the script's end anyway;
        // afterwards nothing would tell whether Escape had asked for it.
        closeRequested = window->CloseRequested();
    });
    window->ShowModal();
    QCOMPARE(shown.size(), window->size());
    // One pixel in from the last one: in a window 400 wide, x is 398 and the last column 399. The
    // background colour there shows that the new surface was painted out to its far corner.
    const QPoint corner(window->width() - 2, window->height() - 2);
    QCOMPARE(shown.pixelColor(corner), Look::Green);
    QCOMPARE(closeRequested, closes);
    QCOMPARE(window->windowHandle(), nullptr);
}

void TestModalForms::escapeClosesOnlyTheServiceWindows_data()
{
    AddModalWindows(Fights::In);
}

void TestModalForms::escapeClosesOnlyTheServiceWindows()
{
    QFETCH(int, form);
    QFETCH(bool, closes);
    TModalForm *window = ModalWindow(form);
    bool closeRequested = false;
    m_game->host.ExpectModal([&](TModalForm &) {
        QTest::keyClick(window, Qt::Key_Escape);
        closeRequested = window->CloseRequested();
    });
    window->ShowModal();
    QCOMPARE(closeRequested, closes);
}

void TestModalForms::confirmationClosedWithoutAnAnswerMeansNo()
{
    // This is the widget's own close(), as from the close box, so neither button sets an answer
    // and Ask has to return false.
    m_game->host.ExpectModal([](TModalForm &form) { form.close(); });
    QVERIFY(!Form9->Ask(u"Haluatko varmasti poistaa tämän tallennuksen?"_s));
    QCOMPARE(Form9->Answer, 0);
}

void TestModalForms::enterInTheConfirmationAnswersNo()
{
    // On screen, as a player sees it: the mouse answers one question, Enter the next.
    m_game->host.ExpectModal([](TModalForm &) { QTest::mouseClick(Form9->Button1, Qt::LeftButton); });
    QVERIFY(Form9->Ask(u"Haluatko varmasti poistaa tämän tallennuksen?"_s));
    // The question before was answered yes, so a no here also shows that an earlier answer does
    // not carry over.
    m_game->host.ExpectModal([](TModalForm &) { QTest::keyClick(Form9, Qt::Key_Return); });
    QVERIFY(!Form9->Ask(u"Haluatko varmasti poistua pelistä?"_s));
}

void TestModalForms::fileFilters_data()
{
    QTest::addColumn<QString>("barSeparated");
    QTest::addColumn<QString>("forQt");
    QTest::newRow("one pair") << u"Tallennustiedosto (rmv)|*.rmv"_s << u"Tallennustiedosto (rmv) (*.rmv)"_s;
    // Brackets already in a description are kept, so the wave pattern appears twice in the result:
    // once as text and once as the filter.
    QTest::newRow("three pairs") << u"Aaltoääni(*.wav)|*.wav|MP3|*.mp3|Kaikki tiedostot|*.*"_s
                                 << u"Aaltoääni(*.wav) (*.wav);;MP3 (*.mp3);;Kaikki tiedostot (*.*)"_s;
    // Patterns within a pair are parted by semicolons in the old form and by spaces in Qt's.
    QTest::newRow("several patterns") << u"Kuvat|*.bmp;*.dib"_s << u"Kuvat (*.bmp *.dib)"_s;
    // Three pieces make one pair and a rest: "B" has no pattern and is dropped.
    QTest::newRow("description without pattern") << u"A|*.a|B"_s << u"A (*.a)"_s;
}

void TestModalForms::fileFilters()
{
    QFETCH(QString, barSeparated);
    QFETCH(QString, forQt);
    QCOMPARE(QtFileFilter(barSeparated), forQt);
}

QTEST_MAIN(TestModalForms)
#include "tst_modalforms.moc"
