#include "Win1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString FromWin1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray ToWin1252(QStringView text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

bool IsWin1252Representable(QChar c)
{
    // The encoder turns anything it cannot hold into 0x1A and flags an error.
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(QStringView(&c, 1));
    return !encoder.hasError() && bytes.size() == 1;
}
