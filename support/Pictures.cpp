#include "Pictures.h"

#include "PathMap.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

struct HeroPictureFile
{
    int file;
    int slot;
};
inline constexpr std::array<HeroPictureFile, 4> HeroPictureFiles{{{1, 1}, {2, 3}, {3, 4}, {4, 5}}};
inline constexpr int HealerPictureFile = 5;
inline constexpr int BarbarianPictureFile = 6;
inline constexpr int BaseSuffixLength = 5; // "1.bmp"
// A hostile header must not make us allocate without bound; a fighter is 64 x 64. No file
// larger than what we would decode is read either.
inline constexpr int PictureMemoryLimitMB = 64;
inline constexpr qint64 PictureFileLimit = qint64(PictureMemoryLimitMB) * 1024 * 1024;

// Decodes a picture file's bytes in the given format, or in whatever format they hold when
// none is given.
QImage DecodePicture(const QByteArray &bytes, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    (void)buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setAllocationLimit(PictureMemoryLimitMB);
    return reader.read();
}

// The cross of the fallen enemies, from corner to corner of its 58 x 56 drawing: a dark edge
// under the red.
constexpr QSizeF CrossDrawing{58, 56};
constexpr std::array<QLineF, 2> CrossLines{{{6, 6, 52, 50}, {52, 6, 6, 50}}};
struct CrossStroke
{
    QRgb colour;
    qreal width;
};
constexpr std::array<CrossStroke, 2> CrossStrokes{{{0xFF1B140E, 8}, {0xFFE01818, 5}}};

} // namespace

QImage StruckThrough(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage fallen(picture.size(), QImage::Format_RGB32);
    fallen.fill(PictureGround);
    QPainter painter(&fallen);
    painter.drawImage(0, 0, Drained(picture));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(fallen.width() / CrossDrawing.width(), fallen.height() / CrossDrawing.height());
    for (const CrossStroke &stroke : CrossStrokes) {
        painter.setPen(QPen(QColor::fromRgb(stroke.colour), stroke.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLines(CrossLines.data(), int(CrossLines.size()));
    }
    return fallen;
}

QImage BuiltInBitmap(const QString &name)
{
    // Left to guess the format, Qt would load every image plug-in and libjpeg to ask them.
    QImageReader reader(u":/bitmaps/"_s + name, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage BuiltInAllyPicture()
{
    return BuiltInBitmap(u"Liittolainen"_s);
}

QImage BuiltInEnemyPicture()
{
    return BuiltInBitmap(u"Vihollinen"_s);
}

QImage BuiltInFallenEnemyPicture()
{
    return BuiltInBitmap(u"KuollutVih"_s);
}

QString PictureBase(const QString &picturePath)
{
    // Cuts five characters whatever they are, so the path must end in a one-digit number and a
    // four-character extension. With nothing before those five, the base is empty.
    return picturePath.size() > BaseSuffixLength ? picturePath.chopped(BaseSuffixLength) : QString();
}

QString PictureFileName(const QString &base, int number)
{
    return base + QString::number(number) + u".bmp"_s;
}

QImage LoadPicture(const QString &fileName, const QImage &fallback)
{
    // Read whole first: a name that stands for a pipe or a device must never hold the game.
    const FileBytes file = ReadRegularFile(MapPathForReading(fileName), PictureFileLimit);
    if (file.outcome != FileRead::Read)
        return fallback;
    // The name's suffix tells the format, so a bitmap is decoded without Qt loading its other
    // image plug-ins to ask them; only a file that is not what its name says is shown to them.
    QImage image = DecodePicture(file.bytes, QFileInfo(fileName).suffix().toLower().toLatin1());
    if (image.isNull())
        image = DecodePicture(file.bytes, {});
    return image.isNull() ? fallback : image;
}

TownPictures LoadPictures(const QString &picturePath)
{
    const QString base = PictureBase(picturePath);
    const QImage ally = BuiltInAllyPicture();
    const QImage enemy = BuiltInEnemyPicture();
    const QImage fallen = BuiltInFallenEnemyPicture();
    TownPictures pictures;
    for (const HeroPictureFile &hero : HeroPictureFiles)
        pictures.SlotImages[hero.slot] = LoadPicture(PictureFileName(base, hero.file), ally);
    pictures.HealerBitmap = LoadPicture(PictureFileName(base, HealerPictureFile), ally);
    pictures.BarbarianBitmap = LoadPicture(PictureFileName(base, BarbarianPictureFile), ally);
    // Kinds count from 1, so element 0 of both arrays stays null. Kind 1 reads files 13 and 14,
    // kind 10 files 31 and 32.
    for (int kind = 1; kind <= EnemyKindCount; ++kind) {
        pictures.EnemyPictures[kind] = LoadPicture(PictureFileName(base, EnemyPictureFile(kind)), enemy);
        pictures.FallenEnemyPictures[kind] = LoadPicture(PictureFileName(base, FallenEnemyPictureFile(kind)), fallen);
    }
    return pictures;
}
