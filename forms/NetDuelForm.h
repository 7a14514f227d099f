#pragma once

#include "DuelProtocol.h"
#include "FormBase.h"
#include "NetFrames.h"
#include "NetLinkTimings.h"

#include <memory>

class NetDuel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where the duel is played, chosen from the duel's set-up: at this machine, as the host who
// waits for the other player with a join code (player 1's file, slot and name), or as the
// one who joins him (player 2's). It closes once both machines hold the duel.
class TNetDuelForm : public TServiceForm
{
    Q_OBJECT

public:
    TNetDuelForm();
    ~TNetDuelForm() override;

    enum class Outcome { None, Here, NetworkDuel };
    // What "Aloita" came to: nothing (the window was closed), a duel at this machine, or one
    // against another machine, which TakeDuel hands on.
    [[nodiscard]] Outcome Result() const { return m_outcome; }
    [[nodiscard]] std::unique_ptr<NetDuel> TakeDuel();
    // How long the links wait; the game keeps the defaults.
    void SetLinkTimings(const LinkTimings &timings) { m_timings = timings; }

    void StartButtonClick();  // "Aloita"
    void CancelButtonClick(); // "Peruuta"

    QRadioButton *HereButton = nullptr;
    QRadioButton *HostButton = nullptr;
    QRadioButton *JoinButton = nullptr;
    QLineEdit *AddressEdit = nullptr;
    QLineEdit *PortEdit = nullptr;
    QLineEdit *CodeEdit = nullptr; // the host's code, shown; the joiner's, typed
    QLabel *StatusLabel = nullptr;
    QPushButton *StartButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void CreateForFirstShowing() override;
    // Each showing starts with nothing begun, at this machine.
    void FormActivate() override;
    // Whatever waits or connects ends with the window, unless the duel has begun.
    void FormClose() override;

private:
    [[nodiscard]] static QString Caption();
    QLineEdit *MakeRow(int y, const QString &caption);
    void Host();
    void Join();
    [[nodiscard]] std::optional<quint16> ChosenPort(quint16 lowest);
    // The player's duel, offered from his column of the set-up; nothing when he is told why not.
    [[nodiscard]] bool Prepare(int player);
    // Tells the player why, after the signal that brought it, and waits for a new start.
    void FailLater(const QString &message);
    void StopAll();
    void ShowIdle();
    void ShowBusy(const QString &status);

    LinkTimings m_timings;
    std::unique_ptr<NetDuel> m_duel;
    Outcome m_outcome = Outcome::None;
};
