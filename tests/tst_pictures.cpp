/*
 * Checks how the pictures of fighters and enemies are loaded from numbered bitmap files, what
 * stands in when a file is absent or unusable, and how a fallen fighter's picture is made. The
 * helpers write real files, some of them deliberately odd, at the places the game would look in;
 * LoadPictures or LoadPicture reads them, and the result is compared with a solid colour, a
 * built-in picture or the shipped file. The colours are markers that tell which file reached which
 * slot. init empties the mapped C:\Kuvat before each test, so files written there by one test
 * cannot answer for another's.
 */
#include "Catalogues.h"
#include "PathMap.h"
#include "Pictures.h"

#include "TestFiles.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lies outside C:\Rilmavos, the default path's folder, so the shipped set does not step in for
// absent files and the built-in pictures show through.
const QString PicturePath = u"C:\\Kuvat\\Kuva1.bmp"_s;

QImage Solid(Qt::GlobalColor colour)
{
    // RGB888 has no alpha channel, so a colour saved to a bitmap and loaded again can be compared
    // directly.
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Both false when the file could not be written: check them with QVERIFY.
[[nodiscard]] bool WritePicture(int number, Qt::GlobalColor colour)
{
    // The number is put in place of the one in PicturePath: 2 gives C:\Kuvat\Kuva2.bmp.
    const QString file = PictureFileName(PictureBase(PicturePath), number);
    // The folder has to come first, as QImage::save creates none. PrepareFolderForWriting takes
    // the unmapped path, save the mapped one.
    return PrepareFolderForWriting(file) && Solid(colour).save(MapPath(file), "BMP");
}

// For content that is no proper picture: the bytes go out as they are, to the same place
// WritePicture would use for that number.
[[nodiscard]] bool WriteBytes(int number, const QByteArray &bytes)
{
    const QString file = PictureFileName(PictureBase(PicturePath), number);
    return PrepareFolderForWriting(file) && WriteAll(MapPath(file), bytes);
}

// Encodes in memory, so that the caller chooses the file's name and folder freely; this is how a
// PNG gets under a .bmp name.
QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    (void)buffer.open(QIODevice::WriteOnly);
    (void)image.save(&buffer, format);
    return bytes;
}

// A bitmap file of the given headers and the bytes after them: its palette, then its pixels.
QByteArray BitmapFile(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression,
                      const QByteArray &palette, const QByteArray &pixels)
{
    // The pixels start after the 14-byte file header, the 40-byte information header and the
    // palette; with 256 palette entries of 4 bytes that is 54 + 1024 = 1078.
    const auto offset = quint32(54 + palette.size());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Bitmap headers are little-endian, while QDataStream writes big-endian unless told otherwise.
    // The integer types below set each field's width, so changing one shifts all the fields after
    // it.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(offset + pixels.size()) << quint16(0) << quint16(0) << offset;
    // The size field counts the bytes really given, not what width and height call for, so a
    // header can promise far more pixels than follow it.
    out << quint32(40) << width << height << quint16(1) << bitsPerPixel << compression << quint32(pixels.size())
        << qint32(2835) << qint32(2835) << quint32(palette.size() / 4) << quint32(0);
    return bytes + palette + pixels;
}

// A kilobyte that unpacks to 5000 x 5000: run-length coded, its only code the end of the
// picture. Qt itself would allocate the 100 MB it takes.
QByteArray PackedHugeBitmap()
{
    // The bitmap format's compression value for run-length coding with 8 bits per pixel.
    constexpr quint32 RunLength8 = 1;
    QByteArray greys;
    for (int level = 0; level < 256; ++level)
        greys += QByteArray(3, char(level)) + '\0';
    // 54 + 1024 + 2 = 1080 bytes in all. QByteArrayLiteral keeps the leading zero byte, where a
    // QByteArray made from a plain C string would end at it and be empty.
    return BitmapFile(5000, 5000, 8, RunLength8, greys, QByteArrayLiteral("\x00\x01"));
}

const QString DefaultPicturePath = u"C:\\Rilmavos\\Kuva1.bmp"_s;

// Every picture file the default path names, with the size the game shows it at.
QList<std::pair<int, QSize>> ShippedFiles()
{
    // Pairs of file number and expected size: six fighters, then a standing and a fallen picture
    // for each enemy kind.
    QList<std::pair<int, QSize>> files;
    for (int number = 1; number <= 6; ++number)
        files.append({number, QSize(64, 64)});
    // Kinds count from 1. Kind 1 has the files 13 and 14, so no picture here is numbered 7 to 12.
    for (int kind = 1; kind <= EnemyKindCount; ++kind) {
        files.append({EnemyPictureFile(kind), QSize(58, 56)});
        files.append({FallenEnemyPictureFile(kind), QSize(58, 56)});
    }
    return files;
}

QString ShippedFile(int number)
{
    // RILMAVOS_SHIPPED_PICTURES comes from the build and must be a string literal, since
    // QStringLiteral accepts nothing else.
    return QDir(QStringLiteral(RILMAVOS_SHIPPED_PICTURES)).filePath(u"Kuva%1.bmp"_s.arg(number));
}

// Reads the file directly, past the game's own lookup, as the expected value. The image is null if
// the file cannot be read.
QImage Shipped(int number)
{
    return QImage(ShippedFile(number));
}

// The bits-per-pixel word of a bitmap file's header.
int BitsPerPixel(const QString &file)
{
    const QByteArray bytes = ReadAll(file);
    // The word is at bytes 28 and 29, low byte first: 14 bytes of file header, then 4 + 4 + 4 + 2
    // bytes of size, width, height and planes. A file too short to hold it gives 0, which matches
    // no real depth.
    return bytes.size() < 30 ? 0 : quint8(bytes[28]) | quint8(bytes[29]) << 8;
}

// Within a few pixels of the fallen's cross, drawn corner to corner of a 58 x 56 drawing.
bool NearTheCross(QPoint pixel, QSize size)
{
    // Scales the pixel's centre to the 58 x 56 drawing, so one pair of strokes serves pictures of
    // any size.
    const QPointF point((pixel.x() + 0.5) * 58 / size.width(), (pixel.y() + 0.5) * 56 / size.height());
    for (const QLineF &line : {QLineF(6, 6, 52, 50), QLineF(52, 6, 6, 50)}) {
        const QPointF along = line.p2() - line.p1();
        // How far along the stroke the nearest point lies, from 0 to 1. Clamping makes distances
        // beyond an end count from that end: pixel (0, 0) of a 64 x 64 picture scales to about
        // (0.45, 0.44), some 7.9 from (6, 6), and so is not near the cross.
        const qreal t = std::clamp(QPointF::dotProduct(point - line.p1(), along) / QPointF::dotProduct(along, along),
                                   0.0, 1.0);
        const QPointF gap = point - (line.p1() + t * along);
        if (std::hypot(gap.x(), gap.y()) < 7)
            return true;
    }
    return false;
}

QImage BlueSquareOnNothing()
{
    // The square covers x 4 to 23 and y 20 to 43. That leaves the centre transparent, so red found
    // there can only come from the cross, and puts part of the square well clear of both strokes,
    // where grey can be checked.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 20; y < 44; ++y)
        for (int x = 4; x < 24; ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot once for each row that its
// _data partner adds. As the class is declared in a .cpp file, the generated .moc has to be
// included after it.
class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to come before the first init, which deletes a folder at a mapped place; Qt Test calls
    // initTestCase first.
    void initTestCase() { UseTemporaryUserFolders(); }
    void init();
    void builtInPicturesAreThere();
    void pictureBase_data();
    void pictureBase();
    void fileNumbers();
    void withoutFilesEverythingIsBuiltIn();
    void filesReplaceTheirSlotsAndBadFilesFallBack();
    void onlyRegularPictureFilesAreRead_data();
    void onlyRegularPictureFilesAreRead();
    void thePlayersFilesWinOverTheSystemsAndTheShippedSet();
    void theDefaultPathFindsTheShippedSet();
    void everyEnemyKindIsDrawnFromItsOwnSource();
    void fallenFighterIsStruckThrough_data();
    void fallenFighterIsStruckThrough();
};

// Runs before every test function, and before every row of those driven by data.
void TestPictures::init()
{
    QDir(MapPath(u"C:\\Kuvat"_s)).removeRecursively();
}

void TestPictures::builtInPicturesAreThere()
{
    QCOMPARE(BuiltInAllyPicture().size(), QSize(64, 64));
    QCOMPARE(BuiltInEnemyPicture().size(), QSize(58, 56));
    QCOMPARE(BuiltInFallenEnemyPicture().size(), QSize(58, 56));
    // The two must differ, or the tests below could not tell a fallen enemy's fallback from a
    // standing one's.
    QVERIFY(BuiltInEnemyPicture() != BuiltInFallenEnemyPicture());
}

void TestPictures::pictureBase_data()
{
    // The rows fit one rule: the last five characters, a digit and .bmp, are cut off, and a path
    // of five characters or fewer leaves nothing.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::newRow("default") << u"C:\\Rilmavos\\Kuva1.bmp"_s << u"C:\\Rilmavos\\Kuva"_s;
    QTest::newRow("six characters") << u"a1.bmp"_s << u"a"_s;
    QTest::newRow("five characters") << u"1.bmp"_s << QString();
    QTest::newRow("shorter") << u"x"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestPictures::pictureBase()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    // Qt counts a null and an empty string as equal, so the rows that expect QString() accept
    // either.
    QCOMPARE(PictureBase(path), base);
}

void TestPictures::fileNumbers()
{
    const QString base = PictureBase(u"C:\\Rilmavos\\Kuva1.bmp"_s);
    QCOMPARE(PictureFileName(base, 6), u"C:\\Rilmavos\\Kuva6.bmp"_s);
    // Kind k has file 11 + 2k standing and 12 + 2k fallen: 13 and 14 for kind 1, 31 and 32 for
    // kind 10.
    QCOMPARE(PictureFileName(base, EnemyPictureFile(1)), u"C:\\Rilmavos\\Kuva13.bmp"_s);
    QCOMPARE(PictureFileName(base, FallenEnemyPictureFile(1)), u"C:\\Rilmavos\\Kuva14.bmp"_s);
    QCOMPARE(PictureFileName(base, EnemyPictureFile(10)), u"C:\\Rilmavos\\Kuva31.bmp"_s);
    QCOMPARE(PictureFileName(base, FallenEnemyPictureFile(10)), u"C:\\Rilmavos\\Kuva32.bmp"_s);
}

void TestPictures::withoutFilesEverythingIsBuiltIn()
{
    const TownPictures pictures = LoadPictures(PicturePath);
    // These four slots take the files 1 to 4; the files 5 and 6 go to HealerBitmap and
    // BarbarianBitmap.
    for (int slot : {1, 3, 4, 5})
        QCOMPARE(pictures.SlotImages[slot], BuiltInAllyPicture());
    QCOMPARE(pictures.HealerBitmap, BuiltInAllyPicture());
    QCOMPARE(pictures.BarbarianBitmap, BuiltInAllyPicture());
    for (int kind = 1; kind <= EnemyKindCount; ++kind) {
        QCOMPARE(pictures.EnemyPictures[kind], BuiltInEnemyPicture());
        QCOMPARE(pictures.FallenEnemyPictures[kind], BuiltInFallenEnemyPicture());
    }
}

void TestPictures::filesReplaceTheirSlotsAndBadFilesFallBack()
{
    QVERIFY(WritePicture(1, Qt::red));
    QVERIFY(WritePicture(2, Qt::blue));
    // Starts with a bitmap's two letters, so it takes more than those to count as a picture.
    QVERIFY(WriteBytes(3, QByteArrayLiteral("BM not really a bitmap")));
    QVERIFY(WriteBytes(4, QByteArray()));
    QVERIFY(WritePicture(5, Qt::cyan));
    QVERIFY(WritePicture(EnemyPictureFile(3), Qt::magenta));
    // File 32, the fallen picture of kind 10, while kind 10's standing picture has no file.
    QVERIFY(WritePicture(FallenEnemyPictureFile(10), Qt::yellow));

    const TownPictures pictures = LoadPictures(PicturePath);

    QCOMPARE(pictures.SlotImages[1].pixelColor(0, 0), QColor(Qt::red));
    // Slot and file numbers part after the first: file 2 fills slot 3, file 3 slot 4 and file 4
    // slot 5.
    QCOMPARE(pictures.SlotImages[3].pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(pictures.SlotImages[4], BuiltInAllyPicture()); // unreadable file
    QCOMPARE(pictures.SlotImages[5], BuiltInAllyPicture()); // empty file
    QCOMPARE(pictures.HealerBitmap.pixelColor(0, 0), QColor(Qt::cyan));
    QCOMPARE(pictures.BarbarianBitmap, BuiltInAllyPicture());
    QCOMPARE(pictures.EnemyPictures[3].pixelColor(0, 0), QColor(Qt::magenta));
    // The neighbouring kind keeps its built-in picture, so a shift by one in the numbering would
    // show.
    QCOMPARE(pictures.EnemyPictures[2], BuiltInEnemyPicture());
    QCOMPARE(pictures.FallenEnemyPictures[10].pixelColor(0, 0), QColor(Qt::yellow));
}

// What a picture file's name may stand for, and whether it gives its picture or the fallback.
// The pipe has no writer: a read that waited for one would hang the test here.
void TestPictures::onlyRegularPictureFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("bitmap") << u"bitmap"_s << true;
    // The content decides the format, not the extension.
    QTest::newRow("a PNG under a bitmap's name") << u"png"_s << true;
    QTest::newRow("pipe without a writer") << u"pipe"_s << false;
    QTest::newRow("link to a pipe") << u"link to pipe"_s << false;
    QTest::newRow("folder") << u"folder"_s << false;
    QTest::newRow("endless device") << u"device"_s << false;
    QTest::newRow("larger than any picture") << u"huge file"_s << false;
    QTest::newRow("a small file that unpacks too large") << u"packed"_s << false;
}

void TestPictures::onlyRegularPictureFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Kuva2.bmp"_s);
    const QString pipe = folder.filePath(u"putki"_s);
    // Made in every row, though only two use it. The folder is new for each row, so the name is
    // free.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    if (kind == u"bitmap"_s) {
        QVERIFY(Solid(Qt::red).save(file, "BMP"));
    } else if (kind == u"png"_s) {
        QVERIFY(WriteAll(file, Encoded(Solid(Qt::red), "PNG")));
    } else if (kind == u"pipe"_s) {
        QVERIFY(QFile::rename(pipe, file));
    } else if (kind == u"link to pipe"_s) {
        // On Unix this is a symbolic link, so the check has to judge what the link leads to, not
        // the link.
        QVERIFY(QFile::link(pipe, file));
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir(folder.path()).mkdir(u"Kuva2.bmp"_s));
    } else if (kind == u"huge file"_s) {
        // A bitmap's headers, then a gigabyte the file system need not hold.
        QVERIFY(WriteAll(file, BitmapFile(64, 64, 24, 0, {}, {})));
        // The headers describe an ordinary 64 x 64 picture, so it is the file's length that has to
        // rule it out.
        QFile grown(file);
        QVERIFY(grown.resize(qint64(1) << 30));
    } else if (kind == u"packed"_s) {
        QVERIFY(WriteAll(file, PackedHugeBitmap()));
    }
    const QString path = kind == u"device"_s ? u"/dev/zero"_s : file;

    // Blue, where every picture written above is red: the colour shows whether the file or the
    // fallback was used.
    const QImage fallback = Solid(Qt::blue);
    const QImage picture = LoadPicture(path, fallback);
    if (read)
        QCOMPARE(picture.pixelColor(10, 10), QColor(Qt::red));
    else
        QCOMPARE(picture, fallback);
}

// The player's own file wins; the system's data folders serve where he has none, and the set
// shipped beside the program where neither has one.
void TestPictures::thePlayersFilesWinOverTheSystemsAndTheShippedSet()
{
    const DataFolders folders;
    const QString base = PictureBase(DefaultPicturePath);
    // Puts a one-coloured bitmap where the default path's picture of that number would lie in the
    // given data folder.
    const auto put = [&](const QString &folder, int number, Qt::GlobalColor colour) {
        return folders.Put(folder, PictureFileName(base, number), Encoded(Solid(colour), "BMP"));
    };
    QVERIFY(put(folders.Player(), 2, Qt::red));
    QVERIFY(put(folders.System(1), 2, Qt::blue));
    QVERIFY(put(folders.System(2), 3, Qt::cyan));
    // Kind 9's standing picture, file 29, lies in both system folders; the first one's magenta has
    // to win.
    QVERIFY(put(folders.System(1), EnemyPictureFile(9), Qt::magenta));
    QVERIFY(put(folders.System(2), EnemyPictureFile(9), Qt::yellow));

    const TownPictures pictures = LoadPictures(DefaultPicturePath);

    QCOMPARE(pictures.SlotImages[3].pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(pictures.SlotImages[4].pixelColor(0, 0), QColor(Qt::cyan));
    QCOMPARE(pictures.EnemyPictures[9].pixelColor(0, 0), QColor(Qt::magenta));
    // The search goes file by file: a folder holding some pictures does not keep the others from
    // coming from the shipped set.
    QCOMPARE(pictures.SlotImages[1], Shipped(1));
    QCOMPARE(pictures.FallenEnemyPictures[9], Shipped(FallenEnemyPictureFile(9)));
}

// In the build tree the program finds the shipped set where it will find it once installed:
// a picture of its own for every fighter and every enemy kind, none of them the built-in one.
void TestPictures::theDefaultPathFindsTheShippedSet()
{
    // Nothing is put in these folders, so the lookup falls through to the shipped set.
    const DataFolders emptyFolders;
    const TownPictures pictures = LoadPictures(DefaultPicturePath);
    // Where LoadPictures puts each of the files 1 to 6. The pointers lead into pictures, which has
    // to outlive the map.
    const std::map<int, const QImage *> loaded{
        {1, &pictures.SlotImages[1]}, {2, &pictures.SlotImages[3]}, {3, &pictures.SlotImages[4]},
        {4, &pictures.SlotImages[5]}, {5, &pictures.HealerBitmap}, {6, &pictures.BarbarianBitmap}};
    QList<QImage> seen;
    for (const auto &[number, size] : ShippedFiles()) {
        const QImage shipped = Shipped(number);
        QVERIFY2(!shipped.isNull(), qPrintable(u"no shipped Kuva%1.bmp"_s.arg(number)));
        QCOMPARE(shipped.size(), size);
        QCOMPARE(BitsPerPixel(ShippedFile(number)), 24); // as the built-in pictures: no alpha
        QVERIFY(shipped != BuiltInAllyPicture() && shipped != BuiltInEnemyPicture()
                && shipped != BuiltInFallenEnemyPicture());
        // Compares with every picture seen so far, so a file copied under a second number is
        // caught as well.
        QVERIFY2(!seen.contains(shipped), qPrintable(u"Kuva%1.bmp is drawn twice"_s.arg(number)));
        seen.append(shipped);
        // Integer division brings both files of a kind to the same number: 13 and 14 give 1, 31
        // and 32 give 10. For the files 1 to 6 the value means nothing and is not used.
        const int kind = (number - 11) / 2;
        const QImage &inGame = number <= 6                               ? *loaded.at(number)
                               : number == EnemyPictureFile(kind) ? pictures.EnemyPictures[kind]
                                                                         : pictures.FallenEnemyPictures[kind];
        QCOMPARE(inGame, shipped);
    }
}

// The build numbers the enemies' pictures by the order it lists their sources in: that order
// must be the catalogue's, or a battle shows one kind in another's picture.
void TestPictures::everyEnemyKindIsDrawnFromItsOwnSource()
{
    const QStringList sources = QStringLiteral(RILMAVOS_ENEMY_PICTURES).split(u',');
    // Checked before the loop, which indexes the list by kind.
    QCOMPARE(sources.size(), EnemyKindCount);
    for (int kind = 1; kind <= EnemyKindCount; ++kind) {
        // EnemyType counts from 0, kinds from 1. Lower case comes first, because only the small ä
        // and ö are replaced: Örkki would become örkki, then orkki.
        QString name = NameOf(EnemyType(kind - 1)).toLower();
        name.replace(u'ä', u'a').replace(u'ö', u'o');
        QCOMPARE(sources[kind - 1], name);
    }
}

void TestPictures::fallenFighterIsStruckThrough_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::newRow("the built-in ally") << BuiltInAllyPicture();
    for (int number = 1; number <= 6; ++number)
        QTest::newRow(qPrintable(u"shipped Kuva%1.bmp"_s.arg(number))) << Shipped(number);
    // The row with an alpha channel: its transparent pixels have to come out as ground.
    QTest::newRow("a figure on nothing") << BlueSquareOnNothing();
    // Neither square nor 58 x 56, so the cross has to scale with the picture in both directions.
    QTest::newRow("an odd size") << Solid(Qt::yellow).scaled(40, 30);
}

void TestPictures::fallenFighterIsStruckThrough()
{
    QFETCH(QImage, picture);
    // A shipped file that could not be read arrives here as a null image.
    QVERIFY(!picture.isNull());
    const QImage fallen = StruckThrough(picture);
    QCOMPARE(fallen.size(), picture.size());
    // The cross's red where its strokes meet.
    const QColor centre = fallen.pixelColor(fallen.width() / 2, fallen.height() / 2);
    // Limits rather than an exact red leave room for blending where the strokes are drawn.
    QVERIFY2(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60, qPrintable(centre.name()));
    // Away from the cross: the ground green as it was, the figure grey, nothing else.
    int grey = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels near the strokes may be blended with red, so they are held to neither rule.
            if (NearTheCross({x, y}, picture.size()))
                continue;
            const QColor was = picture.pixelColor(x, y);
            const QColor is = fallen.pixelColor(x, y);
            if (was.alpha() == 0 || was == PictureGround) {
                QCOMPARE(is, PictureGround);
            } else {
                // Equal red, green and blue mean grey of any brightness; how light it is stays
                // open.
                QVERIFY2(is.red() == is.green() && is.green() == is.blue(), qPrintable(is.name()));
                ++grey;
            }
        }
    // Without this, a picture with nothing but ground outside the cross would pass with no figure
    // checked.
    QVERIFY(grey > 0);
}

// QImage needs no GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
