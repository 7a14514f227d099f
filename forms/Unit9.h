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

    // The caller's protocol: set the two lines, Answer := 0, show, read Answer.
    [[nodiscard]] bool Ask(const QString &line1, const QString &line2 = {});

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Button1; // "Kyllä"
    QPushButton *Button2; // "En"
    quint8 Answer = 0;

    void Button1Click();
    void Button2Click();
};
