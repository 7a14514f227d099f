#include "Translation.h"

#include <QCoreApplication>

QString Translated(const char *context, QStringView text)
{
    // The translations are looked up by the text's UTF-8 bytes, as lupdate read them.
    return QCoreApplication::translate(context, text.toUtf8().constData());
}
