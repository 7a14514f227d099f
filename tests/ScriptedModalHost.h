#pragma once

#include "ModalHost.h"
#include "ScriptedRandom.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class Campaign;
class FakePlayer;
class GameWindows;
class TModalForm;

// Answers modal windows, message boxes and file dialogs from a script, so no test ever
// waits in a nested event loop. Installs itself for its lifetime.
class ScriptedModalHost final : public ModalHost
{
public:
    using FormScript = std::function<void(TModalForm &)>;

    ScriptedModalHost();
    ~ScriptedModalHost() override;

    // The next modal showing runs this while the form is on screen; a form the script leaves
    // open is closed as by its close box.
    void ExpectModal(FormScript script);
    // The next modal showing must be the confirmation dialog; answers it.
    void ExpectConfirmation(bool yes);
    void QueueFileAnswer(const QString &path);

    QStringList messages;        // every message box's text, in order
    // Runs while each message box is up, to see what the window shows behind it.
    std::function<void(const QString &)> whileMessageShows;
    QStringList shownForms;      // object names of the forms shown modally, in order
    QStringList confirmations;   // the two lines of each question, joined by '|'
    QStringList unexpected;      // showings and dialogs no script was there for

    QList<FileDialogRequest> fileDialogs;

protected:
    // Like the real host's nested loops, each showing delivers the events already queued.
    void RunModal(TModalForm &form) override;
    void RunMessage(QWidget *parent, const QString &text) override;
    QString RunOpenFileDialog(QWidget *parent, const FileDialogRequest &request) override;
    QString RunSaveFileDialog(QWidget *parent, const FileDialogRequest &request) override;

private:
    QString NextFileAnswer(const FileDialogRequest &request);

    std::deque<FormScript> m_scripts;
    std::deque<QString> m_fileAnswers;
};

// For a test's cleanup: a showing or dialog that no script was there for fails the test that
// caused it, though the test itself went on as if nothing had been shown.
void VerifyNothingUnexpected(const ScriptedModalHost &host);

// The twelve windows with the scripted host in place, for a test function's lifetime, over an
// empty settings store in folders of the test's own, and a player that plays nothing.
struct GameFixture
{
    GameFixture();
    ~GameFixture();
    [[nodiscard]] Campaign &campaign();
    ScriptedModalHost host;
    std::unique_ptr<GameWindows> windows;
    FakePlayer *player = nullptr; // made for the first track
};

// The same with a scripted generator in the game's place, for tests that decide every roll.
struct ScriptedGameFixture
{
    GameFixture game;
    ScriptedRandom random;
    ScopedRandomSource randomInPlace{random};
};
