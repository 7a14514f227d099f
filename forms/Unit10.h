#pragma once

#include "FormBase.h"
#include "ModalHost.h"
#include "SettingsStore.h"

#include <array>
#include <utility>
#include <vector>

class Campaign;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TItemComboBox;

// The settings window. Its controls mirror the campaign's settings: what the player types
// is in force at once, and the store is written when the window closes.
class TForm10 : public TModalForm
{
    Q_OBJECT

public:
    explicit TForm10(Campaign &campaign);

    void Button1Click(int tag); // "Selaa..." of every row
    void RadioButton2Click();
    void LanguageBoxChange();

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
    TItemComboBox *LanguageBox = nullptr; // made when the window is first shown

protected:
    void CreateForFirstShowing() override;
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

    QLabel *AddLabel(int y, const QString &caption);
    [[nodiscard]] QString RowCaption(const QLineEdit &edit) const;
    QLineEdit *AddRow(int y, const QString &caption, QString Settings::*setting);
    QPushButton *AddBrowseButton(int tag, int y, QLineEdit *edit, FileDialogRequest dialog,
                         DialogKind kind = DialogKind::Open, StartsAt startsAt = StartsAt::Edit);
    void ShowSettings();

    Campaign &m_campaign;
    std::array<BrowseRow, 8> m_rows; // by button number 1..7
    std::vector<std::pair<QLineEdit *, QString Settings::*>> m_edits;
    QLabel *m_languageLabel = nullptr;
    std::vector<QWidget *> m_tabOrder;
};
