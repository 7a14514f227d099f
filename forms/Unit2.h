#pragma once

#include "FormBase.h"
#include "SaveGame.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class TClickLabel;

// The menu: ten save slots, a new game, the settings, the duel and the credits.
class TForm2 : public TModalForm
{
    Q_OBJECT

public:
    TForm2();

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
    QLabel *Label12;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button5;
    QPushButton *Button3;
    QLabel *Label14;
    QPushButton *Button4;
    QPushButton *Button6;
    QPushButton *Button7;
    QPushButton *Button2;
    QTimer *Timer1;
    QString SlotSection;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void CreateSlotRows();
    void CreateButtons();
    void ListSlots(const QString &saveFilePath, bool withRemembered);
    [[nodiscard]] int CheckedSlot() const;
    [[nodiscard]] QString SavePathInUse() const;
    // False, after telling the player, when the save file exists but cannot be read.
    bool ReadSaveFile(IniDocument &file, const QString &saveFilePath);
    bool WriteSaveFile(const IniDocument &file);
    // Reads the save file for the checked slot; false, after telling the player, when the
    // slot holds no game.
    bool ReadCheckedSlot(IniDocument &file, QStringView messageWhenEmpty);

    int m_creditsDirection = 0; // 0 right, 1 left
    int m_creditsRestTicks = 0;
};
