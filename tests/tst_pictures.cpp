/*
 * Checks how numbered picture files replace the built-in pictures, and that a missing, damaged or
 * empty file leaves the built-in one in place. Helpers write files under a drive path that is
 * mapped into a temporary folder, and LoadPictures is then given the path of picture 1, from which
 * the other names are derived. Files must be written before that call, because the tests look at
 * the pictures it returns. The folder is removed before each test, so no file carries over.
 */
#include "PathMap.h"
#include "Pictures.h"

#include <QDir>
#include "TestFiles.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The path as settings would hold it. Its base is "C:\Kuvat\Kuva", so number 3 gives
// "C:\Kuvat\Kuva3.bmp".
const QString PicturePath = u"C:\\Kuvat\\Kuva1.bmp"_s;

// One flat colour, so a single pixel is enough to tell which file a loaded picture came from.
QImage Solid(Qt::GlobalColor colour)
{
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Both false when the file could not be written: check them with QVERIFY.
[[nodiscard]] bool WritePicture(int number, Qt::GlobalColor colour)
{
    const QString file = PictureFileName(PictureBase(PicturePath), number);
    // The folder has to exist before the save, so the order matters; a failure there skips the
    // save. The name stays a drive path until MapPath turns it into a real one.
    return PrepareFolderForWriting(file) && Solid(colour).save(MapPath(file), "BMP");
}

// Writes the bytes as they are, to make files that have a picture's name but no readable picture.
[[nodiscard]] bool WriteBytes(int number, const QByteArray &bytes)
{
    const QString file = PictureFileName(PictureBase(PicturePath), number);
    return PrepareFolderForWriting(file) && WriteAll(MapPath(file), bytes);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseTemporaryUserFolders(); }
    void init();
    void builtInPicturesAreThere();
    void pictureBase_data();
    void pictureBase();
    void fileNumbers();
    void withoutFilesEverythingIsBuiltIn();
    void filesReplaceTheirSlotsAndBadFilesFallBack();
};

void TestPictures::init()
{
    QDir(MapPath(u"C:\\Kuvat"_s)).removeRecursively();
}

void TestPictures::builtInPicturesAreThere()
{
    QCOMPARE(BuiltInAllyPicture().size(), QSize(64, 64));
    QCOMPARE(BuiltInEnemyPicture().size(), QSize(58, 56));
    QCOMPARE(BuiltInFallenEnemyPicture().size(), QSize(58, 56));
    QVERIFY(BuiltInEnemyPicture() != BuiltInFallenEnemyPicture());
}

// The base is the path without its last five characters, one digit and ".bmp": "a1.bmp" leaves
// "a", while "1.bmp" leaves nothing. Shorter paths must give an empty base too.
void TestPictures::pictureBase_data()
{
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
    QCOMPARE(PictureBase(path), base);
}

void TestPictures::fileNumbers()
{
    const QString base = PictureBase(u"C:\\Rilmavos\\Kuva1.bmp"_s);
    QCOMPARE(PictureFileName(base, 6), u"C:\\Rilmavos\\Kuva6.bmp"_s);
    // Standing and fallen pictures alternate, two numbers for each kind: kind 1 has 13 and 14,
    // kind 10 has 31 and 32, which fits 2 * kind + 11 for the standing one.
    QCOMPARE(PictureFileName(base, EnemyPictureFile(1)), u"C:\\Rilmavos\\Kuva13.bmp"_s);
    QCOMPARE(PictureFileName(base, FallenEnemyPictureFile(1)), u"C:\\Rilmavos\\Kuva14.bmp"_s);
    QCOMPARE(PictureFileName(base, EnemyPictureFile(10)), u"C:\\Rilmavos\\Kuva31.bmp"_s);
    QCOMPARE(PictureFileName(base, FallenEnemyPictureFile(10)), u"C:\\Rilmavos\\Kuva32.bmp"_s);
}

void TestPictures::withoutFilesEverythingIsBuiltIn()
{
    const TownPictures pictures = LoadPictures(PicturePath);
    for (int slot : {1, 3, 4, 5})
        QCOMPARE(pictures.SlotImages[slot], BuiltInAllyPicture());
    QCOMPARE(pictures.HealerBitmap, BuiltInAllyPicture());
    QCOMPARE(pictures.BarbarianBitmap, BuiltInAllyPicture());
    // Kinds count from 1, so index 0 is not looked at.
    for (int kind = 1; kind <= EnemyKindCount; ++kind) {
        QCOMPARE(pictures.EnemyPictures[kind], BuiltInEnemyPicture());
        QCOMPARE(pictures.FallenEnemyPictures[kind], BuiltInFallenEnemyPicture());
    }
}

void TestPictures::filesReplaceTheirSlotsAndBadFilesFallBack()
{
    QVERIFY(WritePicture(1, Qt::red));
    // File numbers and slots differ after the first: files 1, 2, 3 and 4 belong to slots 1, 3, 4
    // and 5, and file 5 to the healer. This blue picture is therefore looked for in slot 3.
    QVERIFY(WritePicture(2, Qt::blue));
    QVERIFY(WriteBytes(3, QByteArrayLiteral("BM not really a bitmap")));
    QVERIFY(WriteBytes(4, QByteArray()));
    QVERIFY(WritePicture(5, Qt::cyan));
    QVERIFY(WritePicture(EnemyPictureFile(3), Qt::magenta));
    QVERIFY(WritePicture(FallenEnemyPictureFile(10), Qt::yellow));

    const TownPictures pictures = LoadPictures(PicturePath);

    QCOMPARE(pictures.SlotImages[1].pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(pictures.SlotImages[3].pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(pictures.SlotImages[4], BuiltInAllyPicture()); // unreadable file
    QCOMPARE(pictures.SlotImages[5], BuiltInAllyPicture()); // empty file
    QCOMPARE(pictures.HealerBitmap.pixelColor(0, 0), QColor(Qt::cyan));
    // No file was written for this one, so it shows that the healer's file does not spill over to
    // it.
    QCOMPARE(pictures.BarbarianBitmap, BuiltInAllyPicture());
    QCOMPARE(pictures.EnemyPictures[3].pixelColor(0, 0), QColor(Qt::magenta));
    // Kind 2 has no file; the picture for kind 3, number 17, must not reach its neighbour.
    QCOMPARE(pictures.EnemyPictures[2], BuiltInEnemyPicture());
    QCOMPARE(pictures.FallenEnemyPictures[10].pixelColor(0, 0), QColor(Qt::yellow));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
