#include "ModalHost.h"

#include "FormBase.h"
#include "Look.h"
#include "PathMap.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QScopeGuard>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Not owned: Install only stores the pointer, so a host must be uninstalled with nullptr before it
// is destroyed.
ModalHost *g_installed = nullptr;
constexpr int MessageBoxMinimumWidth = 240;

QString RunFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFileFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultExt);
    // The game's save dialog only chooses where saves go; nothing is written over here.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (request.showHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.initialFile.isEmpty())
        dialog.selectFile(MapPath(request.initialFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

ModalHost &ModalHost::Instance()
{
    // Built on first use and kept. The stack belongs to the host object, so a real and an
    // installed host do not see each other's showings.
    static RealModalHost real;
    return g_installed ? *g_installed : real;
}

void ModalHost::Install(ModalHost *host)
{
    g_installed = host;
}

// The guard pairs each push with a pop even if the showing throws. When form A opens a message the
// stack goes from {A} to {A, nullptr} and IsTopModal(A) turns false; on return it is {A} again and
// A rechecks its close. A nullptr below has no form to ask.
template<typename Showing>
auto ModalHost::Nested(TModalForm *form, Showing &&showing)
{
    m_stack.push_back(form);
    const auto pop = qScopeGuard([this] {
        m_stack.pop_back();
        // A close the window below asked for meanwhile happens once its handler returns.
        if (!m_stack.empty() && m_stack.back())
            m_stack.back()->RecheckPendingClose();
    });
    return showing();
}

void ModalHost::ShowModal(TModalForm &form)
{
    // A click that reaches the program while a window's own loop winds down is handled inside
    // that loop: the window must not be shown again until the loop has returned.
    if (form.IsShowing() || std::ranges::find(m_stack, &form) != m_stack.end())
        return;
    Nested(&form, [this, &form] {
        form.BeginShowing();
        RunModal(form);
        form.EndShowing();
    });
}

bool ModalHost::IsTopModal(const TModalForm &form) const
{
    return !m_stack.empty() && m_stack.back() == &form;
}

void ModalHost::ShowMessage(QWidget *parent, const QString &text)
{
    Nested(nullptr, [&] { RunMessage(parent, text); });
}

QString ModalHost::OpenFileName(QWidget *parent, const FileDialogRequest &request)
{
    return Nested(nullptr, [&] { return RunOpenFileDialog(parent, request); });
}

QString ModalHost::SaveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return Nested(nullptr, [&] { return RunSaveFileDialog(parent, request); });
}

void ModalHost::RunActivationOf(TModalForm &form)
{
    form.RunActivation();
}

void RealModalHost::RunModal(TModalForm &form)
{
    // Kept above the window it was opened from, as a dialog is, yet with its own title buttons.
    if (const QWidget *owner = QApplication::activeWindow(); owner && owner != &form) {
        // Creates the native window: windowHandle() is null before that.
        form.winId();
        form.windowHandle()->setTransientParent(owner->windowHandle());
    }
    Look::CentreOnScreen(form);
    form.show();
    RunActivationOf(form);
    // The activation steps may already have closed the form; exec would show it again and wait.
    if (form.IsShowing())
        form.exec();
}

void RealModalHost::RunMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, u"Rilmavos"_s, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // messages may quote file paths and names
    // Room for the title beside the title-bar buttons: a short message would leave "Ri...os".
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(MessageBoxMinimumWidth, 0), grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

QString RealModalHost::RunOpenFileDialog(QWidget *parent, const FileDialogRequest &request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString RealModalHost::RunSaveFileDialog(QWidget *parent, const FileDialogRequest &request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString QtFileFilter(const QString &barSeparatedFilter)
{
    // Parts are taken in pairs and a last one without a pattern is dropped. "Kuvat|*.bmp;*.png"
    // becomes "Kuvat (*.bmp *.png)", since Qt separates patterns by spaces and filters by ";;".
    const QStringList parts = barSeparatedFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + u" ("_s + QString(parts[i + 1]).replace(u';', u' ') + u')');
    return filters.join(u";;"_s);
}
