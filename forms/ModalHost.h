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
    QString folder{};    // the folder it opens in; empty: wherever the file is, or Qt's choice
    bool showHidden = false; // hidden folders shown, as where the folder lies inside one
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
    // False while a window, message box or file dialog is open over the form: a close
    // the form has asked for waits until control is back in its own modal loop.
    [[nodiscard]] bool IsTopModal(const TModalForm &form) const;

    void ShowMessage(QWidget *parent, const QString &text);
    // The chosen file's full path, or an empty string when cancelled.
    [[nodiscard]] QString OpenFileName(QWidget *parent, const FileDialogRequest &request);
    [[nodiscard]] QString SaveFileName(QWidget *parent, const FileDialogRequest &request);

protected:
    // Each runs one showing: the real host enters the dialog's event loop.
    virtual void RunModal(TModalForm &form) = 0;
    virtual void RunMessage(QWidget *parent, const QString &text) = 0;
    [[nodiscard]] virtual QString RunOpenFileDialog(QWidget *parent, const FileDialogRequest &request) = 0;
    [[nodiscard]] virtual QString RunSaveFileDialog(QWidget *parent, const FileDialogRequest &request) = 0;
    static void RunActivationOf(TModalForm &form);

private:
    template<typename Showing>
    auto Nested(TModalForm *form, Showing &&showing);

    // The open modal showings, innermost last; nullptr stands for a message box or file dialog.
    std::vector<TModalForm *> m_stack;
};

class RealModalHost final : public ModalHost
{
protected:
    void RunModal(TModalForm &form) override;
    void RunMessage(QWidget *parent, const QString &text) override;
    QString RunOpenFileDialog(QWidget *parent, const FileDialogRequest &request) override;
    QString RunSaveFileDialog(QWidget *parent, const FileDialogRequest &request) override;
};

// "Tallennustiedosto (rmv)|*.rmv" -> "Tallennustiedosto (rmv) (*.rmv)" for Qt's dialogs.
[[nodiscard]] QString QtFileFilter(const QString &barSeparatedFilter);
