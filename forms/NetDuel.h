#pragma once

#include "DuelLockstep.h"
#include "DuelSession.h"

#include <QObject>
#include <QStringList>

#include <optional>

class FramedLink;

// The duel window's duel against another machine: the session over the window's engine, the
// engine's messages held until the action that caused them has gone out, and how it ended.
// Nothing here is ever written to a file.
class NetDuel final : public QObject
{
    Q_OBJECT

public:
    // Takes the link, as the host or the joiner handed it on.
    NetDuel(DuelSession::Role role, FramedLink *link, Duel &engine, PartyOffer own, QObject *parent = nullptr);

    [[nodiscard]] DuelSession &Session() { return *m_session; }
    [[nodiscard]] int LocalPlayer() const { return m_session->LocalPlayer(); }
    [[nodiscard]] bool MayAct() const { return m_session->MayAct(); }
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
    // Why the duel ended, for the player; empty when it came to its end or he left it himself.
    [[nodiscard]] QString EndMessage() const;

Q_SIGNALS:
    void Started();
    void RemoteActed();
    void Ended();

private:
    DuelLockstep m_lockstep;
    DuelSession *m_session; // a child
    bool m_acting = false;
    QStringList m_messages;
    std::optional<std::pair<LinkEnd, bool>> m_end; // the reason, and whether the other machine gave it
};
