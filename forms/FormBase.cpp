#include "FormBase.h"

#include "ModalHost.h"

#include <QCloseEvent>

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
    QMetaObject::invokeMethod(this, &TModalForm::ClosePendingIfTop, Qt::QueuedConnection);
}

void TModalForm::closeEvent(QCloseEvent *event)
{
    // QDialog::done() hides without this event; our own close path runs the steps.
    event->ignore();
    Close();
}

void TModalForm::reject()
{
    Close();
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

void TModalForm::PerformClose()
{
    m_closePending = false;
    if (!m_showing || !FormCloseQuery())
        return;
    FormClose();
    m_showing = false;
    QDialog::done(QDialog::Rejected);
}
