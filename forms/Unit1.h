#pragma once

#include "GameState.h"
#include "Music.h"
#include "Pictures.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TClickLabel;

// The town: the main window, and the holder of the campaign's state.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    // Shows the window and runs its activation steps, once, at start.
    void ShowAtStart();
    [[nodiscard]] bool TerminateRequested() const { return m_terminateRequested; }

    // Operations other windows use.
    void ResetGame();
    void NewGame();
    void StoreHeroNames();
    [[nodiscard]] QString HeroStatusText(int slot) const;
    void LoadPictures();
    void RefreshSlotPictures();
    // Shows the state: pictures, names, level-up marks, money and buttons.
    void UpdateTownView();

    // Handlers
    void FormActivate();
    void Image1Click(int tag);
    void H1NameEditExit();
    void Hero1LVLUpLBLClick(int tag);
    void Button1Click(); // "Erota"
    void Button2Click(); // "Tehtävät"
    void Button3Click(); // "Valikko"
    void Button4Click(); // "Palkkaa"
    void Button5Click(); // "Kauppa"
    void Button6Click(); // "Taidot"
    void Timer1Timer();
    [[nodiscard]] bool FormCloseQuery();

    GameState State;
    TownPictures Pictures;
    QString SaveFilePath;

    SlotArray<TClickLabel *> Image{};
    SlotArray<QLineEdit *> NameEdit{};    // H1NameEdit .. H7NameEdit
    SlotArray<TClickLabel *> LVLUpLBL{};  // Hero1LVLUpLBL .. Hero7LVLUpLBL
    QLabel *Label8 = nullptr; // "Rahaa:"
    QLabel *Label9 = nullptr; // the money
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr; // status line
    QPushButton *Button4 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button2 = nullptr;
    QTimer *Timer1 = nullptr;
    MusicPlayback MediaPlayer1; // after Timer1: it keeps a reference to that timer

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateSlotControls();
    void CreateButtons();
    void AfterReset();
    void ShowHints(std::initializer_list<QStringView> hints);
    void ShowNoHeroMessage();

    bool m_terminateRequested = false;
};
