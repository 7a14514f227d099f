/*
 * Backs a fight's drop-down boxes with case-blind name search, and supplies two translated lines
 * and the one-in-ten draw.
 */
#include "Fight.h"

#include "Random.h"

#include <QCoreApplication>

namespace {

int IndexOfName(const QStringList &list, QStringView name)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

bool ChoiceBox::Contains(QStringView name) const
{
    return Items.contains(name, Qt::CaseInsensitive);
}

void ChoiceBox::RemoveFirst(QStringView name)
{
    // Only the first match goes, so one of two equal entries stays; an unknown name changes
    // nothing.
    if (const int index = IndexOfName(Items, name); index >= 0)
        Items.removeAt(index);
}

QString FighterSummaryText(const QString &name, const QString &side, qint32 henki, qint32 maxHenki)
{
    // One arg call fills all four places, so a "%2" inside a name is left alone.
    return QCoreApplication::translate("Fight", "%1, %2, %3/%4")
        .arg(name, side, QString::number(henki), QString::number(maxHenki));
}

QString DefendsLine(const QString &name)
{
    return QCoreApplication::translate("Fight", "%1 puolustautuu ja saa +2 suojausta!").arg(name);
}

bool OneInTen()
{
    return GameRandom().Random(10) == 9;
}
