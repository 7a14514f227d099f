#pragma once

#include "FormBase.h"
#include "SaveGame.h"

#include <array>

class Campaign;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class TClickLabel;

// Told when the save file the player chose holds no such game, or cannot be found.
[[nodiscard]] QString NoSaveFileMessage();

// The menu: ten save slots, a new game, the settings, the duel and the credits.
class TForm2 : public TModalForm
{
    Q_OBJECT

public:
    explicit TForm2(Campaign &campaign);

    // Reads the slot list and the remembered choices, then shows the menu.
    void Open();

    void Label1Click(int tag);
    void Button1Click(); // "Lataa"
    void Button2Click(); // "Tallenna"
    void Button3Click(); // "Asetukset..."
    void Button4Click(); // "Uusi peli"
    void Button5Click(); // "Poista"
    void Button6Click(); // "Kaksintaistelu"
    void Button7Click(); // "Tietoja"
    void Timer1Timer();

    std::array<QRadioButton *, SaveSlotCount + 1> RadioButton{}; // RadioButton1 .. RadioButton10
    std::array<TClickLabel *, SaveSlotCount + 1> Label{};        // Label1 .. Label10
    QLabel *Label12 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button3 = nullptr;
    QLabel *Label14 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button7 = nullptr;
    QPushButton *Button2 = nullptr;
    QTimer *Timer1 = nullptr;
    QString SlotSection;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void CreateSlotRows();
    void CreateButtons();
    void ShowSlotNames(bool withRemembered);
    void ShowSlotName(int slot, const QString &name);
    [[nodiscard]] int CheckedSlot() const;
    // The save file at the path in force. False, after telling the player, when it exists
    // but cannot be read, or cannot be written.
    bool ReadSaveFile(IniDocument &file);
    bool WriteSaveFile(const IniDocument &file);
    // Reads the save file for the checked slot; false, after telling the player, when the
    // slot holds no game.
    bool ReadCheckedSlot(IniDocument &file, const QString &messageWhenEmpty);

    Campaign &m_campaign;
    bool m_creditsLeaving = false; // sliding back out to the left
    int m_creditsRestTicks = 0;
};
