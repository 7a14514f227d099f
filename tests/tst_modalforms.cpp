#include "Forms.h"
#include "ScriptedModalHost.h"

#include <QTest>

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
        Close();
        ModalHost::Instance().ShowMessage(this, u"Voitit taistelun!"_s);
        m_log.append(u"rest of the handler"_s);
    }

    void CloseThenShowWindow(TModalForm &other)
    {
        Close();
        other.ShowModal();
        m_log.append(u"rest of the handler"_s);
    }

protected:
    void FormClose() override { m_log.append(u"closed"_s); }

private:
    QStringList &m_log;
};

} // namespace

class TestModalForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void closeWaitsForTheHandlerAcrossAMessage();
    void closeWaitsForTheHandlerAcrossANestedWindow();
    void escapeClosesNoWindowByItself();
    void confirmationClosedWithoutAnAnswerMeansNo();

private:
    std::unique_ptr<GameFixture> m_game;
    QStringList m_log;
};

void TestModalForms::init()
{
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
    m_game->host.ExpectModal([](TModalForm &) {});
    window.ShowModal();
    // The nested window closes first, as the script leaves it; then the handler ends.
    QCOMPARE(m_log, (QStringList{u"closed"_s, u"rest of the handler"_s, u"closed"_s}));
    QCOMPARE(m_game->host.shownForms, (QStringList{u"Recorder"_s, u"Recorder"_s}));
}

void TestModalForms::escapeClosesNoWindowByItself()
{
    const std::array<TModalForm *, 5> windows{Form2, Form4, Form9, Form10, Form12};
    for (TModalForm *window : windows) {
        m_game->host.ExpectModal([window](TModalForm &) {
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY2(!window->CloseRequested(), qPrintable(window->objectName()));
        });
        window->ShowModal();
    }
}

void TestModalForms::confirmationClosedWithoutAnAnswerMeansNo()
{
    m_game->host.ExpectModal([](TModalForm &form) { form.close(); });
    QVERIFY(!Form9->Ask(u"Haluatko varmasti poistaa tämän tallennuksen?"_s));
    QCOMPARE(Form9->Answer, 0);
}

QTEST_MAIN(TestModalForms)
#include "tst_modalforms.moc"
