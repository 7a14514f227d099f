/*
 * Checks THPline through its setters and through the pixels of a grabbed image. One table feeds
 * numbers in and reads them back, the other turns such numbers into a count of filled pixels.
 * Colours are set as TColor and compared as QColor, so Navy and Olive appear in the tests in both
 * notations. MaxHP goes in before HP, because HP is limited at the moment it is written.
 */
#include "HPlines.h"

#include <QImage>
#include <QTest>

#include <climits>

namespace {

// Red sits in the lowest byte, so 0x00804020 is red 20, green 40, blue 80. The unequal bytes make
// swapped channels show up in the pixel checks.
constexpr TColor Navy = 0x00804020;  // shown as RGB 20 40 80
constexpr TColor Olive = 0x00106090; // shown as RGB 90 60 10

// How many pixels from the left of row y have the given colour.
int RunLength(const QImage &image, int y, const QColor &color)
{
    int x = 0;
    while (x < image.width() && image.pixelColor(x, y) == color)
        ++x;
    return x;
}

} // namespace

class TestHPlines : public QObject
{
    Q_OBJECT

private slots:
    void newBarIsBlackAndEmpty();
    void writesAreClamped_data();
    void writesAreClamped();
    void filledWidth_data();
    void filledWidth();
    void outlineInBackgroundColour();
};

void TestHPlines::newBarIsBlackAndEmpty()
{
    THPline bar;
    QCOMPARE(bar.size(), QSize(50, 20));
    QCOMPARE(bar.BGcolor(), TColor(0));
    QCOMPARE(bar.HP(), 0);
    QCOMPARE(bar.HPcolor(), TColor(0x00FF0000));
    QCOMPARE(ToQColor(bar.HPcolor()), QColor(Qt::blue));
    QCOMPARE(bar.MaxHP(), 1);
    QVERIFY(!bar.OutLineOn());

    const QImage image = bar.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(RunLength(image, y, Qt::black), 50);
}

void TestHPlines::writesAreClamped_data()
{
    QTest::addColumn<qint32>("maxHP");
    QTest::addColumn<qint32>("hp");
    QTest::addColumn<qint32>("laterMaxHP");
    QTest::addColumn<qint32>("expectedHP");
    QTest::addColumn<qint32>("expectedMaxHP");

    // SetHP cuts its value to 0..MaxHP and SetMaxHP raises its own to at least 1. A later, lower
    // MaxHP leaves HP as it was, so HP 70 can stand beside MaxHP 40.
    QTest::newRow("negative HP") << 70 << -5 << 70 << 0 << 70;
    QTest::newRow("HP above MaxHP") << 70 << 500 << 70 << 70 << 70;
    QTest::newRow("MaxHP 0") << 70 << 10 << 0 << 10 << 1;
    QTest::newRow("MaxHP negative") << 70 << 10 << -3 << 10 << 1;
    QTest::newRow("MaxHP lowered keeps HP") << 70 << 70 << 40 << 70 << 40;
    QTest::newRow("extremes") << INT_MAX << INT_MIN << INT_MIN << 0 << 1;
}

void TestHPlines::writesAreClamped()
{
    QFETCH(qint32, maxHP);
    QFETCH(qint32, hp);
    QFETCH(qint32, laterMaxHP);
    QFETCH(qint32, expectedHP);
    QFETCH(qint32, expectedMaxHP);

    THPline bar;
    // A new bar has MaxHP 1, so HP written before this call would be cut to 1 at most.
    bar.SetMaxHP(maxHP);
    bar.SetHP(hp);
    bar.SetMaxHP(laterMaxHP);
    QCOMPARE(bar.HP(), expectedHP);
    QCOMPARE(bar.MaxHP(), expectedMaxHP);
}

void TestHPlines::filledWidth_data()
{
    QTest::addColumn<qint32>("maxHP");
    QTest::addColumn<qint32>("hp");
    QTest::addColumn<qint32>("laterMaxHP");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("filled");

    // Shares are rounded down: 64 * 1 / 3 gives 21.
    QTest::newRow("1 of 3") << 3 << 1 << 3 << 64 << 21;
    QTest::newRow("full") << 70 << 70 << 70 << 64 << 64;
    QTest::newRow("empty") << 70 << 0 << 70 << 64 << 0;
    // The share would be 64 * 70 / 40 = 112 pixels; the fill stops at the bar's width.
    QTest::newRow("HP above lowered MaxHP") << 70 << 70 << 40 << 64 << 64;
    QTest::newRow("forms' HP 1 of default 1") << 1 << 1 << 1 << 64 << 64;
    // 64 * 40'000'000 is 2'560'000'000, beyond a signed 32-bit int, so the share has to be worked
    // out in something wider.
    QTest::newRow("large values") << 80'000'000 << 40'000'000 << 80'000'000 << 64 << 32;
    QTest::newRow("largest") << INT_MAX << INT_MAX - 1 << INT_MAX << 64 << 63;
    // A fighter still standing never shows an empty bar.
    QTest::newRow("1 of 1000: not empty") << 1000 << 1 << 1000 << 64 << 2;
    QTest::newRow("1 of the largest") << INT_MAX << 1 << INT_MAX << 64 << 2;
    // 64 / 33 rounds down to 1 and is raised to the minimum of 2 pixels for HP above 0.
    QTest::newRow("1 of 33: one pixel by the share") << 33 << 1 << 33 << 64 << 2;
    QTest::newRow("2 of 64: two by the share") << 64 << 2 << 64 << 64 << 2;
    QTest::newRow("3 of 64: the share is more") << 64 << 3 << 64 << 64 << 3;
    QTest::newRow("5 of 1000 on the duel's bar") << 1000 << 5 << 1000 << 65 << 2;
    QTest::newRow("0 of 1000: fallen, empty") << 1000 << 0 << 1000 << 64 << 0;
    // The minimum of 2 gives way to a width of 1.
    QTest::newRow("a bar one pixel wide") << 1000 << 1 << 1000 << 1 << 1;
}

void TestHPlines::filledWidth()
{
    QFETCH(qint32, maxHP);
    QFETCH(qint32, hp);
    QFETCH(qint32, laterMaxHP);
    QFETCH(int, width);
    QFETCH(int, filled);

    THPline bar;
    bar.resize(width, 8);
    bar.SetBGcolor(Navy);
    bar.SetHPcolor(Olive);
    bar.SetMaxHP(maxHP);
    bar.SetHP(hp);
    bar.SetMaxHP(laterMaxHP);

    // Without the outline the filled part is all HPcolor, the rest all BGcolor.
    const QImage image = bar.grab().toImage();
    const QColor fill(0x90, 0x60, 0x10);
    const QColor background(0x20, 0x40, 0x80);
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(RunLength(image, y, fill), filled);
        for (int x = filled; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y), background);
    }
}

void TestHPlines::outlineInBackgroundColour()
{
    THPline bar;
    bar.resize(64, 8);
    bar.SetBGcolor(Navy);
    bar.SetHPcolor(Olive);
    bar.SetOutLineOn(true);
    bar.SetMaxHP(2);
    bar.SetHP(1); // 32 pixels

    const QImage image = bar.grab().toImage();
    const QColor fill(0x90, 0x60, 0x10);
    const QColor background(0x20, 0x40, 0x80);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The outline runs round the filled part, not the whole bar: columns 0 and 31 and rows
            // 0 and 7 take the background colour, which leaves 1..30 by 1..6.
            const bool inside = x >= 1 && x <= 30 && y >= 1 && y <= 6;
            QCOMPARE(image.pixelColor(x, y), inside ? fill : background);
        }
    }
}

QTEST_MAIN(TestHPlines)
#include "tst_hplines.moc"
