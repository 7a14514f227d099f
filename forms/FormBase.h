#pragma once

#include <QDialog>

class ModalHost;

// A window of the game that is shown modally over the town window. Closing it by its
// close box, by Esc or by the program all take one path through the close steps.
class TModalForm : public QDialog
{
    Q_OBJECT

public:
    explicit TModalForm(QWidget *parent = nullptr);

    void ShowModal();
    // Takes effect when control is back in this window's own modal loop: a close asked
    // for just before opening another window happens when that window returns.
    void Close();
    [[nodiscard]] bool IsShowing() const { return m_showing; }
    [[nodiscard]] bool CloseRequested() const { return m_closePending; }

protected:
    virtual void FormActivate() {}
    [[nodiscard]] virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Esc

private:
    friend class ModalHost;
    void BeginShowing();
    void RunActivation();
    void ClosePendingIfTop();
    void PerformClose();

    bool m_showing = false;
    bool m_closePending = false;
};
