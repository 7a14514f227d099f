#pragma once

#include "FormBase.h"
#include "ModalHost.h"
#include "SettingsStore.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The settings window. While the game runs its controls are the settings: every other
// window reads the current value here.
class TForm10 : public TModalForm
{
    Q_OBJECT

public:
    TForm10();

    // The store's values into the controls, as the town does at start.
    void LoadSettings(const Settings &settings);
    [[nodiscard]] Settings CurrentSettings() const;

    void Button1Click(int tag); // "Selaa..." of every row
    void RadioButton2Click();

    QCheckBox *CheckBox1 = nullptr;
    QLineEdit *Edit1 = nullptr; // save file
    QLineEdit *Edit2 = nullptr; // picture path
    QRadioButton *RadioButton1 = nullptr; // "On"
    QRadioButton *RadioButton2 = nullptr; // "Off"
    QLineEdit *Edit3 = nullptr; // town music
    QLineEdit *Edit4 = nullptr; // battle music
    QLineEdit *Edit7 = nullptr; // duel music
    QLineEdit *Edit5 = nullptr; // first duel save file
    QLineEdit *Edit6 = nullptr; // second duel save file

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    enum class DialogKind { Open, Save };
    enum class StartsAt { Edit, LastChoice };
    struct BrowseRow
    {
        QLineEdit *edit = nullptr;
        FileDialogRequest dialog;
        DialogKind kind = DialogKind::Open;
        StartsAt startsAt = StartsAt::Edit;
    };

    void AddLabel(int y, const QString &caption);
    QLineEdit *AddRow(int y, const QString &caption, const QString &initialText);
    void AddBrowseButton(int tag, int y, QLineEdit *edit, FileDialogRequest dialog,
                         DialogKind kind = DialogKind::Open, StartsAt startsAt = StartsAt::Edit);

    std::array<BrowseRow, 8> m_rows; // by button number 1..7
};
