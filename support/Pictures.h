#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

inline constexpr int EnemyKindCount = 10;

// The game's green: the ground every picture stands on.
inline const QColor PictureGround{0, 128, 0};

// A fallen figure keeps his shape but loses his colour, so he reads as gone at a glance even
// beside a living one of his kind; the ground he stands on keeps its green. Inline: the build's
// picture tool makes the shipped fallen enemies with it and links nothing of the game.
[[nodiscard]] inline QImage Drained(const QImage &picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = PictureGround.rgb();
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            if ((line[x] | 0xFF000000u) == ground)
                continue;
            const int level = qGray(line[x]) * 3 / 4 + 40;
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

// A fighter's picture as he lies fallen: drained of his colour and struck through by the red
// cross the fallen enemies carry.
[[nodiscard]] QImage StruckThrough(const QImage &picture);

// One of the game's own bitmaps, by its name among the program's resources.
[[nodiscard]] QImage BuiltInBitmap(const QString &name);

// Built-in pictures, used wherever a picture file is missing or unreadable.
[[nodiscard]] QImage BuiltInAllyPicture();
[[nodiscard]] QImage BuiltInEnemyPicture();
[[nodiscard]] QImage BuiltInFallenEnemyPicture();

// The picture path names the first picture file; the other files are numbered from the
// same base: C:\Rilmavos\Kuva1.bmp gives C:\Rilmavos\Kuva13.bmp for file 13.
[[nodiscard]] QString PictureBase(const QString &picturePath);
[[nodiscard]] QString PictureFileName(const QString &base, int number);
[[nodiscard]] constexpr int EnemyPictureFile(int kind) { return 11 + 2 * kind; }
[[nodiscard]] constexpr int FallenEnemyPictureFile(int kind) { return 12 + 2 * kind; }

// A missing file, or one that is not a readable picture, gives the fallback.
[[nodiscard]] QImage LoadPicture(const QString &fileName, const QImage &fallback);

struct TownPictures
{
    std::array<QImage, 8> SlotImages; // slots 1..7; 2, 6 and 7 depend on who stands there
    QImage HealerBitmap;
    QImage BarbarianBitmap;
    std::array<QImage, EnemyKindCount + 1> EnemyPictures;       // kinds 1..10
    std::array<QImage, EnemyKindCount + 1> FallenEnemyPictures; // kinds 1..10
};

// Reads every picture file of the base once: SlotImages 1, 3, 4 and 5, the healer and
// barbarian pictures and the enemy kinds' pictures.
[[nodiscard]] TownPictures LoadPictures(const QString &picturePath);
