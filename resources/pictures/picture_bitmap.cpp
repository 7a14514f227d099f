// Makes the bitmap files of the game's picture set from pictures rendered out of our SVGs:
//
//   picture_bitmap PICTURE.png BITMAP.bmp
//       the picture laid on the game's green, 24 bits per pixel, as the windows show it;
//   picture_bitmap PICTURE.png BITMAP.bmp CROSS.png
//       the fallen form: the figure drained of its colour and the cross laid over it;
//   picture_bitmap --sheet SHEET.png SCALE ROW...
//       a contact sheet, each ROW a comma-separated list of bitmaps, each enlarged SCALE times
//       pixel for pixel, so the sheet shows what the game shows.

#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int SheetGap = 8; // pixels of green between and around the sheet's pictures, before scaling
constexpr int MaxSheetScale = 8;

QImage OnGreen(const QSize &size)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(PictureGround);
    return image;
}

bool Fail(const QString &message)
{
    std::fprintf(stderr, "picture_bitmap: %s\n", qPrintable(message));
    return false;
}

bool Load(const QString &file, QImage &image)
{
    image = QImage(file);
    return !image.isNull() || Fail(u"cannot read %1"_s.arg(file));
}

bool Save(const QImage &image, const QString &file, const char *format)
{
    return image.save(file, format) || Fail(u"cannot write %1"_s.arg(file));
}

bool MakeBitmap(const QString &pictureFile, const QString &bitmapFile, const QString &crossFile)
{
    QImage picture;
    if (!Load(pictureFile, picture))
        return false;
    QImage bitmap = OnGreen(picture.size());
    QPainter painter(&bitmap);
    if (crossFile.isEmpty()) {
        painter.drawImage(0, 0, picture);
    } else {
        QImage cross;
        if (!Load(crossFile, cross))
            return false;
        if (cross.size() != picture.size())
            return Fail(u"%1 and %2 differ in size"_s.arg(pictureFile, crossFile));
        painter.drawImage(0, 0, Drained(picture));
        painter.drawImage(0, 0, cross);
    }
    painter.end();
    return Save(bitmap, bitmapFile, "BMP");
}

// Every picture stands centred in a cell the size of the largest, its rows one above the other.
bool MakeSheet(const QString &sheetFile, int scale, const QStringList &rows)
{
    if (scale < 1 || scale > MaxSheetScale)
        return Fail(u"the scale must be 1 to %1"_s.arg(MaxSheetScale));
    QList<QList<QImage>> pictures;
    QSize cell;
    qsizetype columns = 0;
    for (const QString &row : rows) {
        QList<QImage> &line = pictures.emplace_back();
        for (const QString &file : row.split(u',')) {
            if (!Load(file, line.emplace_back()))
                return false;
            cell = cell.expandedTo(line.back().size());
        }
        columns = std::max(columns, line.size());
    }
    const QSize step = cell + QSize(SheetGap, SheetGap);
    QImage sheet = OnGreen(QSize(int(columns) * step.width() + SheetGap, int(rows.size()) * step.height() + SheetGap));
    QPainter painter(&sheet);
    for (qsizetype row = 0; row < pictures.size(); ++row) {
        for (qsizetype column = 0; column < pictures[row].size(); ++column) {
            const QImage &picture = pictures[row][column];
            const QPoint cellCorner(SheetGap + int(column) * step.width(), SheetGap + int(row) * step.height());
            const QSize margin = (cell - picture.size()) / 2;
            painter.drawImage(cellCorner + QPoint(margin.width(), margin.height()), picture);
        }
    }
    painter.end();
    return Save(sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation), sheetFile, "PNG");
}

bool Run(const QStringList &arguments)
{
    if (arguments.size() >= 4 && arguments[0] == u"--sheet"_s)
        return MakeSheet(arguments[1], arguments[2].toInt(), arguments.mid(3));
    if (arguments.size() == 2 || arguments.size() == 3)
        return MakeBitmap(arguments[0], arguments[1], arguments.value(2));
    return Fail(u"usage: picture_bitmap PICTURE.png BITMAP.bmp [CROSS.png] | --sheet SHEET.png SCALE ROW..."_s);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return Run(arguments) ? 0 : 1;
}
