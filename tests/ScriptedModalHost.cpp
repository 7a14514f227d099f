#include "ScriptedModalHost.h"

#include "FakePlayer.h"
#include "Forms.h"
#include "SettingsStore.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

ScriptedModalHost::ScriptedModalHost()
{
    ModalHost::Install(this);
}

ScriptedModalHost::~ScriptedModalHost()
{
    ModalHost::Install(nullptr);
}

void ScriptedModalHost::ExpectModal(FormScript script)
{
    m_scripts.push_back(std::move(script));
}

void ScriptedModalHost::ExpectConfirmation(bool yes)
{
    // Runs later, from RunModal. On the wrong form neither button is pressed, and RunModal closes
    // that form itself.
    ExpectModal([this, yes](TModalForm &form) {
        if (&form != Form9) {
            unexpected.append(u"expected the confirmation, got "_s + form.objectName());
            return;
        }
        confirmations.append(Form9->Label1->text() + u'|' + Form9->Label2->text());
        yes ? Form9->Button1Click() : Form9->Button2Click();
    });
}

void ScriptedModalHost::QueueFileAnswer(const QString &path)
{
    m_fileAnswers.push_back(path);
}

void ScriptedModalHost::RunModal(TModalForm &form)
{
    shownForms.append(form.objectName());
    form.show(); // as the real host does, so focus and key handling work as on screen
    RunActivationOf(form);
    QCoreApplication::processEvents();
    if (m_scripts.empty()) {
        unexpected.append(u"no script for "_s + form.objectName());
    } else {
        // Taken off the queue before it runs, so that a script which opens another modal form
        // finds the next script in front.
        const FormScript script = std::move(m_scripts.front());
        m_scripts.pop_front();
        script(form);
    }
    // A script that pressed a button may have closed the form already.
    if (form.IsShowing())
        form.Close();
}

void ScriptedModalHost::RunMessage(QWidget *, const QString &text)
{
    messages.append(text);
    if (whileMessageShows)
        whileMessageShows(text);
    QCoreApplication::processEvents();
}

QString ScriptedModalHost::NextFileAnswer(const FileDialogRequest &request)
{
    fileDialogs.append(request);
    QCoreApplication::processEvents();
    if (m_fileAnswers.empty()) {
        unexpected.append(u"no answer for a file dialog"_s);
        return {};
    }
    const QString answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

QString ScriptedModalHost::RunOpenFileDialog(QWidget *, const FileDialogRequest &request)
{
    return NextFileAnswer(request);
}

QString ScriptedModalHost::RunSaveFileDialog(QWidget *, const FileDialogRequest &request)
{
    return NextFileAnswer(request);
}

void VerifyNothingUnexpected(const ScriptedModalHost &host)
{
    QVERIFY2(host.unexpected.isEmpty(), qPrintable(host.unexpected.join(u'\n')));
}

GameFixture::GameFixture()
{
    // The temporary folder is shared by the whole test program, so a settings file from an earlier
    // test is still there and has to go before the windows are built.
    UseTemporaryUserFolders();
    // Every test starts as on a machine where the game has never run.
    QFile::remove(SettingsStore::DefaultFilePath());
    windows = std::make_unique<GameWindows>();
    WatchPlayer(campaign().Music(), player);
}

// Defaulted here because the header only declares GameWindows, and unique_ptr needs the whole type
// to delete it.
GameFixture::~GameFixture() = default;

Campaign &GameFixture::campaign()
{
    return windows->campaign();
}
