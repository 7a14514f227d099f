#pragma once

#include "FormBase.h"
#include "ModalHost.h"
#include "SaveGame.h"

#include <array>

class Campaign;
class IniDocument;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The duel's set-up: each player names a save file and one of its ten slots, both type
// their names, and "Lataa..." reads the two parties into the duel window.
class TForm11 : public TModalForm
{
    Q_OBJECT

public:
    explicit TForm11(Campaign &campaign);

    void Button1Click(); // "Selaa" of player 1
    void Button2Click(); // "Selaa" of player 2
    void Button3Click(); // "Lataa..."
    void RefreshSlotNames();
    // Reads the player's chosen slot into the duel; tells the players and sets LoadFailed
    // when the slot holds no game.
    void LoadParty(int player);

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label24 = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    std::array<QRadioButton *, 2 * SaveSlotCount + 1> RadioButton{}; // RadioButton1 .. RadioButton20
    std::array<QLabel *, 2 * SaveSlotCount + 3> Label{};             // Label3 .. Label22 by their numbers
    QLabel *Label25 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label26 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QPushButton *Button3 = nullptr;
    FileDialogRequest OpenDialog1;
    FileDialogRequest OpenDialog2;
    bool LoadFailed = false;

protected:
    void CreateForFirstShowing() override;
    void FormActivate() override;

private:
    void CreatePathRow(int player, int y);
    void CreateSlotColumn(int player);
    void CreateNameRow(int player);
    void Browse(QLineEdit &edit, FileDialogRequest &dialog);
    void ShowSlotNames(int player, const QString &path);
    [[nodiscard]] int CheckedSlot(int player) const;
    [[nodiscard]] QLineEdit &PathEdit(int player) const;

    Campaign &m_campaign;
};
