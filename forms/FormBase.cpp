#include "FormBase.h"

#include "Look.h"
#include "ModalHost.h"

#include <QCloseEvent>
#include <QKeyEvent>

TModalForm::TModalForm(QWidget *parent) : QDialog(parent)
{
    setModal(true);
}

void TModalForm::ShowModal()
{
    ModalHost::Instance().ShowModal(*this);
}

void TModalForm::Close()
{
    if (!m_showing) {
        hide();
        return;
    }
    m_closePending = true;
    RecheckPendingClose();
}

void TModalForm::closeEvent(QCloseEvent *event)
{
    // QDialog::done() hides without this event; our own close path runs the steps.
    event->ignore();
    Close();
}

void TModalForm::reject()
{
    // QDialog's Esc would close any window, the battle's and the confirmation's too.
}

void TModalForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !Look::ClickFocusedButton(*this))
        QDialog::keyPressEvent(event);
}

void TModalForm::BeginShowing()
{
    m_showing = true;
    m_closePending = false;
}

void TModalForm::RunActivation()
{
    FormActivate();
}

void TModalForm::ClosePendingIfTop()
{
    if (m_closePending && ModalHost::Instance().IsTopModal(*this))
        PerformClose();
}

void TModalForm::RecheckPendingClose()
{
    if (m_closePending)
        QMetaObject::invokeMethod(this, &TModalForm::ClosePendingIfTop, Qt::QueuedConnection);
}

void TModalForm::PerformClose()
{
    m_closePending = false;
    if (!m_showing || !FormCloseQuery())
        return;
    FormClose();
    m_showing = false;
    QDialog::done(QDialog::Rejected);
}
