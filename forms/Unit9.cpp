/*
 * Asks a yes/no question in a modal window: Ask fills the labels, shows the form and reads back
 * the Answer that the buttons left.
 */
#include "Unit9.h"

#include "Look.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TForm9::TForm9()
    : TModalForm(tr("Oletko varma..?"), {547, 107}, Look::TitleButtons::None)
    , Label1(new QLabel(tr("Haluatko varmasti poistua pelistä?"), this))
    , Label2(new QLabel(this))
    , Button1(Look::MakeButton(tr("Kyllä"), {144, 68, 105, 31}, this, &TForm9::Button1Click))
    , Button2(Look::MakeButton(tr("En"), {296, 68, 105, 31}, this, &TForm9::Button2Click))
{
    setObjectName(u"Form9"_s);
    for (QLabel *label : {Label1, Label2})
        label->setTextFormat(Qt::PlainText); // questions may quote what the player typed
    Label1->setGeometry(8, 8, 531, 24);
    Label2->setGeometry(8, 36, 531, 24);
}

void TForm9::FormActivate()
{
    // Every question risks something: Enter must never repeat the last "Kyllä" unseen.
    Button2->setFocus(Qt::TabFocusReason);
}

bool TForm9::Ask(const QString &line1, const QString &line2)
{
    Label1->setText(line1);
    // Left out, line2 is empty and clears whatever an earlier question put here.
    Label2->setText(line2);
    // Reset before showing, so a close without either button cannot return the previous question's
    // 1.
    Answer = 0;
    ShowModal();
    return Answer == 1;
}

void TForm9::Button1Click()
{
    Answer = 1;
    Close();
}

void TForm9::Button2Click()
{
    Answer = 0;
    Close();
}

void TForm9::FormKeyPress(QChar key)
{
    // Other keys end here; they are not passed to the base class.
    if (key == EscapeKey)
        Button2Click();
}
