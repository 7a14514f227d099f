#pragma once

#include <QString>

#include <vector>

class QWidget;
class TModalForm;

struct FileDialogRequest
{
    QString filter;      // "description|pattern|description|pattern..."
    QString defaultExt;  // without the dot
    QString initialFile; // the file the dialog starts at
};

// Every modal window, message box and file dialog of the game goes through here, so
// that tests can script the answers and never block in a nested event loop.
class ModalHost
{
public:
    virtual ~ModalHost() = default;

    [[nodiscard]] static ModalHost &Instance();
    // Tests install a scripted host; nullptr restores the real one.
    static void Install(ModalHost *host);

    // Shows the form modally; its activation steps run once for this showing.
    void ShowModal(TModalForm &form);
    [[nodiscard]] bool IsTopModal(const TModalForm &form) const;

    virtual void ShowMessage(QWidget *parent, const QString &text) = 0;
    // The chosen file's full path, or an empty string when cancelled.
    [[nodiscard]] virtual QString OpenFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    [[nodiscard]] virtual QString SaveFileName(QWidget *parent, const FileDialogRequest &request) = 0;

protected:
    // Runs the showing: the real host enters the dialog's event loop.
    virtual void RunModal(TModalForm &form) = 0;
    static void RunActivationOf(TModalForm &form);

private:
    std::vector<TModalForm *> m_stack;
};

class RealModalHost final : public ModalHost
{
public:
    void ShowMessage(QWidget *parent, const QString &text) override;
    QString OpenFileName(QWidget *parent, const FileDialogRequest &request) override;
    QString SaveFileName(QWidget *parent, const FileDialogRequest &request) override;

protected:
    void RunModal(TModalForm &form) override;
};

// "Tallennustiedosto (rmv)|*.rmv" -> "Tallennustiedosto (rmv) (*.rmv)" for Qt's dialogs.
[[nodiscard]] QString QtFileFilter(const QString &barSeparatedFilter);
