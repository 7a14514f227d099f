#pragma once

#include "Duel.h"
#include "DuelProtocol.h"
#include "FightForm.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <memory>

class Campaign;
class NetDuel;
class QFrame;
class QLabel;
class THPline;
class TClickLabel;
class TItemComboBox;
class TMessagePanel;
class TSpinButton;

// The duel window shows the duel and passes the players' clicks to it.
class TForm12 : public TFightForm
{
    Q_OBJECT

public:
    explicit TForm12(Campaign &campaign);

    // The set-up's way into a duel: the window shown with these two sides, whose duel
    // starts as it opens.
    void ShowDuel(const DuelSide &first, const DuelSide &second);
    // A duel against another machine over this window's engine, offering the player's party:
    // made before he hosts or joins, and shown once both machines hold the duel. Each player
    // acts at his own machine on his own turns; the window shows what the other does.
    [[nodiscard]] std::unique_ptr<NetDuel> NetworkDuel(PartyOffer own);
    void ShowNetworkDuel(NetDuel &duel);
    [[nodiscard]] const Duel &Engine() const { return m_duel; }
    void ShowFight() override;

    std::array<TClickLabel *, FighterNumbers + 1> Image{};           // Image1 .. Image14
    std::array<THPline *, FighterNumbers + 1> HPline{};              // HPline1 .. HPline14
    std::array<TItemComboBox *, FighterNumbers + 1> HyokkaysBox{};   // HyokkaysBox1 .. HyokkaysBox14
    std::array<TItemComboBox *, 2 * CasterSlots.size() + 1> TaikaBox{}; // TaikaBox1 .. TaikaBox6
    QFrame *Panel2 = nullptr;
    TClickLabel *MiekkaKuva = nullptr;
    QFrame *MiekkaViiva = nullptr;
    TClickLabel *KilpiKuva = nullptr;
    TClickLabel *TaikaKuva = nullptr;
    QFrame *TaikaViiva = nullptr;
    QFrame *MiekkaRing = nullptr; // the sword and the spell icon wait for the player's choice
    QFrame *TaikaRing = nullptr;
    // Each row's player by name, left of his boxes: player 1's and player 2's.
    std::array<QLabel *, 3> PlayerName{};
    TMessagePanel *Panel1 = nullptr;
    QLabel *MessageLine1 = nullptr;
    QLabel *MessageLine2 = nullptr;
    TSpinButton *SpinButton1 = nullptr;

protected:
    void CreateForFirstShowing() override;
    void FormActivate() override;
    void FormClose() override;
    void ShowMessage(const QString &text) override;
    void RequestClose() override;

private:
    void CreateRows();
    void CreateChoiceBoxes();
    TItemComboBox *MakeBox(QPoint place, const ChoiceBox &box, std::function<void(const QString &)> changed);
    void CreateActionPanel();
    TClickLabel *MakeIcon(QPoint place, const QString &hint, ActionIcon icon, DuelInput input);
    void CreateMessagePanel();
    void CreatePlayerNames();
    void ShowFighters();
    // A fighter's own picture while he stands; struck through, made once, when he has fallen.
    [[nodiscard]] const QImage &PictureOf(int number);
    void ShowPlayerNames();
    void ShowActionPanel();
    void ShowChoiceBoxes();
    // A player's click, at this machine or from his own.
    void Input(const DuelAction &action);
    // What the player typed into his boxes goes to the other machine before the click that uses it.
    void SendBoxTexts();
    void ShowTurn();
    // The messages due of a duel against another machine, and its end.
    void ShowNetworkNews();

    Duel m_duel;
    QPointer<NetDuel> m_net; // while a duel against another machine is met or shown
    bool m_showingNews = false;
    std::array<DuelSide, 2> m_sides; // the players' sides for the duel the next showing starts
    // Each box with the list it shows, in the order of the boxes' numbers.
    std::vector<std::pair<TItemComboBox *, const ChoiceBox *>> m_boxes;
    // By fighter number: the struck-through picture and the key of the picture it was made of.
    std::array<std::pair<qint64, QImage>, FighterNumbers + 1> m_fallenPictures{};
};
