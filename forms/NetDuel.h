#pragma once

#include "DuelLockstep.h"
#include "DuelNetwork.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

// The duel window's duel against another machine: the host's wait or the joiner's connection,
// then the session over the window's engine, the engine's messages held until the action
// that caused them has gone out, and how it all ended. Nothing here is ever written to a file.
class NetDuel final : public QObject
{
    Q_OBJECT

public:
    NetDuel(Duel &engine, PartyOffer own, QObject *parent = nullptr);
    ~NetDuel() override;

    // Waits on the port for the other player (port 0: any free port); false, and `failure`
    // what to tell the player, when it cannot.
    [[nodiscard]] bool Host(quint16 port, const LinkTimings &timings, QString &failure);
    [[nodiscard]] bool Join(const QString &hostName, quint16 port, const QString &code, const LinkTimings &timings,
                            QString &failure);
    [[nodiscard]] quint16 Port() const;
    [[nodiscard]] QString JoinCode() const;

    [[nodiscard]] int LocalPlayer() const;
    [[nodiscard]] bool MayAct() const;
    // The local player's input, on his turn: applied here and sent.
    bool Act(const DuelAction &action);
    void Leave();

    // What the engine asks to show. While the local player acts, all of it waits until his
    // action has gone out; of the other's actions, only the duel's end is shown: a refusal
    // of his is his own business.
    void EngineMessage(const QString &text, bool duelOver);
    // The messages due, oldest first, each once.
    [[nodiscard]] QStringList TakeMessages();

    [[nodiscard]] bool HasEnded() const { return m_end.has_value(); }
    // Why the duel or the waiting ended, for the player; empty when the duel came to its end
    // or he left it himself.
    [[nodiscard]] QString EndMessage() const;

Q_SIGNALS:
    void TurnedAway(LinkEnd reason); // the host sent one away, and waits on
    void Started();
    void RemoteActed();
    void Ended();

private:
    [[nodiscard]] bool Meet(const LinkTimings &timings, QString &failure);

    DuelLockstep m_lockstep;
    PartyOffer m_own;
    std::unique_ptr<DuelMeeting> m_meeting;
    bool m_acting = false;
    QStringList m_messages;
    std::optional<std::pair<LinkEnd, bool>> m_end; // the reason, and whether the other machine gave it
};
