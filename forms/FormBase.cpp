#include "FormBase.h"

#include "Look.h"
#include "ModalHost.h"

#include <QCloseEvent>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmapCache>
#include <QShowEvent>

#include <optional>

TModalForm::TModalForm(QWidget *parent) : QDialog(parent)
{
    setModal(true);
}

TModalForm::TModalForm(const QString &caption, QSize clientSize, Look::TitleButtons buttons)
    : TModalForm()
{
    Look::SetUpWindow(*this, caption, clientSize, buttons);
}

void TModalForm::ShowModal()
{
    ModalHost::Instance().ShowModal(*this);
}

void TModalForm::Close()
{
    // A window that is not being shown has no loop to wait for: it is hidden without
    // FormCloseQuery or FormClose.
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

namespace {

std::optional<QChar> KeyCharacter(const QKeyEvent &event)
{
    if (Look::IsEnterKey(event))
        return TModalForm::EnterKey;
    if (event.key() == Qt::Key_Escape)
        return TModalForm::EscapeKey;
    if (event.text().size() == 1)
        return event.text().front();
    return std::nullopt;
}

bool TypingHasFocus(const QWidget &window)
{
    const QWidget *focused = window.focusWidget();
    return qobject_cast<const QLineEdit *>(focused) || qobject_cast<const QComboBox *>(focused)
           || qobject_cast<const QAbstractSpinBox *>(focused);
}

} // namespace

void TModalForm::keyPressEvent(QKeyEvent *event)
{
    // An Enter that clicks the focused button stops here, so FormKeyPress does not act on it as
    // well.
    if (Look::IsEnterKey(*event) && Look::ClickFocusedButton(*this))
        return;
    if (const std::optional<QChar> key = KeyCharacter(*event); key && !TypingHasFocus(*this))
        FormKeyPress(*key);
    // From here Esc ends up in the empty reject().
    QDialog::keyPressEvent(event);
}

void TModalForm::BeginShowing()
{
    if (!m_createdForShowing) {
        m_createdForShowing = true;
        CreateForFirstShowing();
    }
    m_showing = true;
    m_closePending = false;
}

void TModalForm::EndShowing()
{
    // The form's own loop has ended: a close it still owes happens now.
    if (m_closePending)
        PerformClose();
    m_showing = false;
    ReleaseNativeWindow();
}

void TModalForm::ReleaseNativeWindow()
{
    // A hidden window would keep its native window and the backing store it is painted into
    // (width x height x 4 bytes) for the rest of the run; the next showing makes them anew.
    if (!isHidden() || !windowHandle())
        return;
    destroy();
    // So would the style's pictures of its buttons, boxes and frames: they are drawn again
    // the next time a window needs them.
    QPixmapCache::clear();
}

void TModalForm::RunActivation()
{
    FormActivate();
}

void TModalForm::ClosePendingIfTop()
{
    // With another modal window on top the flag stays set, so a later RecheckPendingClose can
    // queue the close again.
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
    // Cleared before the query, so a refusal drops the request and a new Close is needed to ask
    // again.
    m_closePending = false;
    if (!m_showing || !FormCloseQuery())
        return;
    FormClose();
    m_showing = false;
    QDialog::done(QDialog::Rejected);
}

void TServiceForm::FormKeyPress(QChar key)
{
    if (key == EscapeKey)
        Close();
}

void TServiceForm::showEvent(QShowEvent *event)
{
    // Not when the window comes back from being minimised: the player's place is kept then.
    if (!event->spontaneous())
        setFocus(Qt::OtherFocusReason);
    TModalForm::showEvent(event);
}
