#pragma once

#include "Duel.h"
#include "DuelProtocol.h"
#include "FormBase.h"
#include "ModalHost.h"
#include "SaveGame.h"

#include <array>
#include <memory>
#include <optional>

class Campaign;
class TNetDuelForm;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The duel's set-up: each player names a save file and one of its ten slots, both type
// their names, and "Lataa..." reads the two parties and opens the duel window with them.
class TForm11 : public TModalForm
{
    Q_OBJECT

public:
    explicit TForm11(Campaign &campaign);
    ~TForm11() override;

    void Button1Click(); // "Selaa" of player 1
    void Button2Click(); // "Selaa" of player 2
    void Button3Click(); // "Lataa..."
    void Edit1Exit();    // a path edit left: both columns list the files' slots anew
    void Button4Click(); // "Verkko...": at this machine, or against another
    void RefreshSlotNames();
    // The player's party as he would bring it to a duel against another machine: his name and
    // his chosen slot. Tells him, over `parent`, what is missing.
    [[nodiscard]] std::optional<PartyOffer> NetworkOffer(int player, QWidget *parent);

    // The controls by the names the window gives them (each control's objectName too).
    [[nodiscard]] QLineEdit *Edit1() const { return m_players[0].pathEdit; }
    [[nodiscard]] QLineEdit *Edit2() const { return m_players[1].pathEdit; }
    [[nodiscard]] QLineEdit *Edit3() const { return m_players[0].nameEdit; }
    [[nodiscard]] QLineEdit *Edit4() const { return m_players[1].nameEdit; }
    // Player 1's RadioButton1 .. RadioButton10 and Label3 .. Label12 by save slot 1..10,
    // player 2's RadioButton11 .. RadioButton20 and Label13 .. Label22.
    [[nodiscard]] QRadioButton *SlotButton(int player, int saveSlot) const;
    [[nodiscard]] QLabel *SlotName(int player, int saveSlot) const;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;

protected:
    void CreateForFirstShowing() override;
    void FormActivate() override;

private:
    // One player's column of controls, and the side his chosen slot was last read into.
    struct PlayerColumn
    {
        int player = 0; // 1 or 2
        QLabel *pathLabel = nullptr;         // Label1, Label2
        QLineEdit *pathEdit = nullptr;       // Edit1, Edit2
        QPushButton *browseButton = nullptr; // Button1, Button2
        QLabel *heading = nullptr;           // Label23, Label24
        QFrame *panel = nullptr;             // Panel1, Panel2
        std::array<QRadioButton *, SaveSlotCount> slotButtons{}; // by save slot 1..10 from the first
        std::array<QLabel *, SaveSlotCount> slotNames{};
        QLabel *nameLabel = nullptr;  // Label25, Label26
        QLineEdit *nameEdit = nullptr; // Edit3, Edit4
        FileDialogRequest openDialog;  // OpenDialog1, OpenDialog2
        DuelSide side;
    };

    void CreatePathRow(PlayerColumn &column, int y);
    void CreateSlotColumn(PlayerColumn &column);
    void CreateNameRow(PlayerColumn &column);
    void Browse(PlayerColumn &column);
    void ShowSlotNames(const PlayerColumn &column);
    [[nodiscard]] static int CheckedSlot(const PlayerColumn &column);
    // Reads the player's chosen slot into his side; tells the players and sets LoadFailed
    // when the slot holds no game.
    void LoadPlayer(PlayerColumn &column);

    Campaign &m_campaign;
    std::array<PlayerColumn, 2> m_players;
    bool LoadFailed = false;
    std::unique_ptr<TNetDuelForm> m_network; // made when first asked for
};
