#pragma once

#include "Look.h"

#include <QDialog>

class ModalHost;

// A window of the game that is shown modally over the town window. Closing it by its
// close box or by the program takes one path through the close steps. Esc closes only
// the windows whose own key handler says so.
class TModalForm : public QDialog
{
    Q_OBJECT

public:
    // The characters a window's key handler sees for these two keys.
    static constexpr QChar EnterKey = u'\r';
    static constexpr QChar EscapeKey = u'\x1b';

    explicit TModalForm(QWidget *parent = nullptr);
    // Takes the game's look before the window's own widgets are made, so that they are made
    // in the game's font rather than each told of it afterwards.
    TModalForm(const QString &caption, QSize clientSize,
               Look::TitleButtons buttons = Look::TitleButtons::SystemMenuAndMinimise);

    void ShowModal();
    // Takes effect when control is back in this window's own modal loop, so the handler
    // that asked for it runs to its end, also across message boxes and nested windows.
    void Close();
    [[nodiscard]] bool IsShowing() const { return m_showing; }
    [[nodiscard]] bool CloseRequested() const { return m_closePending; }

protected:
    // Makes, once, what the window needs only on the screen, before it is first shown. Kept
    // from start-up what only some players ever open.
    virtual void CreateForFirstShowing() {}
    virtual void FormActivate() {}
    [[nodiscard]] virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    // A key typed while the window itself, and no edit or combo box of it, has the focus.
    virtual void FormKeyPress(QChar /*key*/) {}

    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Esc
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ModalHost;
    void BeginShowing();
    void EndShowing();
    void ReleaseNativeWindow();
    void RunActivation();
    void ClosePendingIfTop();
    void RecheckPendingClose();
    void PerformClose();

    bool m_createdForShowing = false;
    bool m_showing = false;
    bool m_closePending = false;
};

// The quest board, the windows where the party is looked after and the choice of where a duel
// is played: Esc closes them. Each opens with the keyboard on the window itself, so that Enter
// and Esc reach its key handler at once and Tab starts at its first control.
class TServiceForm : public TModalForm
{
    Q_OBJECT

public:
    using TModalForm::TModalForm;

protected:
    void FormKeyPress(QChar key) override;
    void showEvent(QShowEvent *event) override;
};
