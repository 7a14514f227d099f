#pragma once

#include "FormBase.h"

class QLabel;
class QPushButton;

// The yes/no question that the town and the menu ask before anything is lost.
class TForm9 : public TModalForm
{
    Q_OBJECT

public:
    TForm9();

    // True after "Kyllä"; "En" or any other close means no.
    [[nodiscard]] bool Ask(const QString &line1, const QString &line2 = {});

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr; // "Kyllä"
    QPushButton *Button2 = nullptr; // "En"
    quint8 Answer = 0;

    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;
    // Esc answers "En", as it answers no in Qt's own questions.
    void FormKeyPress(QChar key) override;
};
