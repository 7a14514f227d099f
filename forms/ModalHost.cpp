#include "ModalHost.h"

#include "FormBase.h"
#include "Look.h"

#include <QFileDialog>
#include <QMessageBox>

#include "PathMap.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

ModalHost *g_installed = nullptr;

QString RunFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFileFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.initialFile.isEmpty())
        dialog.selectFile(MapPath(request.initialFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

ModalHost &ModalHost::Instance()
{
    static RealModalHost real;
    return g_installed ? *g_installed : real;
}

void ModalHost::Install(ModalHost *host)
{
    g_installed = host;
}

void ModalHost::ShowModal(TModalForm &form)
{
    if (form.IsShowing())
        return;
    m_stack.push_back(&form);
    form.BeginShowing();
    RunModal(form);
    if (form.m_closePending)
        form.PerformClose();
    form.m_showing = false;
    m_stack.erase(std::find(m_stack.begin(), m_stack.end(), &form));
    if (!m_stack.empty() && m_stack.back()->m_closePending)
        m_stack.back()->PerformClose();
}

bool ModalHost::IsTopModal(const TModalForm &form) const
{
    return !m_stack.empty() && m_stack.back() == &form;
}

void ModalHost::RunActivationOf(TModalForm &form)
{
    form.RunActivation();
}

void RealModalHost::RunModal(TModalForm &form)
{
    Look::CentreOnScreen(form);
    form.show();
    RunActivationOf(form);
    if (form.IsShowing())
        form.exec();
}

void RealModalHost::ShowMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, u"Rilmavos"_s, text, QMessageBox::Ok, parent);
    box.exec();
}

QString RealModalHost::OpenFileName(QWidget *parent, const FileDialogRequest &request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString RealModalHost::SaveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString QtFileFilter(const QString &barSeparatedFilter)
{
    const QStringList parts = barSeparatedFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + u" ("_s + QString(parts[i + 1]).replace(u';', u' ') + u')');
    return filters.join(u";;"_s);
}
