#pragma once

#include "MessagePanel.h"
#include "Roles.h"

#include <QWidget>

class Campaign;
class QLabel;
class QLineEdit;
class QPushButton;
class TClickLabel;

// The town: the main window. It shows the campaign and redraws itself when the campaign
// says something changed.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(Campaign &campaign);
    ~TForm1() override;

    // Shows the window and returns once its first picture is on the screen; no input is
    // handled meanwhile. Does nothing once the window is shown.
    void ShowFirstPicture();
    // Shows the window and runs its activation steps, once, at start.
    void ShowAtStart();
    [[nodiscard]] bool TerminateRequested() const { return m_terminateRequested; }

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
    [[nodiscard]] bool FormCloseQuery();

    SlotArray<TClickLabel *> Image{};
    SlotArray<QLineEdit *> NameEdit{};    // H1NameEdit .. H7NameEdit
    SlotArray<TClickLabel *> LVLUpLBL{};  // Hero1LVLUpLBL .. Hero7LVLUpLBL
    QLabel *Label8 = nullptr; // "Rahaa:"
    QLabel *Label9 = nullptr; // the money
    TMessagePanel *Panel1 = nullptr;
    TMessageLine *Label1 = nullptr; // status line
    QPushButton *Button4 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateSlotControls();
    void CreateButtons();
    void ShowHints(std::initializer_list<const char *> hints);
    void ShowNoHeroMessage();
    void ShowUnplayableTrack(const QString &fileName);

    Campaign &m_campaign;
    bool m_terminateRequested = false;
};
