/*
 * Checks the built-in action icons as images: each must have the expected size and green
 * background, hold a real drawing, and differ from the other icons. The first test runs once for
 * each row of its data slot, the last compares the icons in pairs.
 */
#include "ActionIcons.h"

#include <QSet>
#include <QTest>

#include <array>

// Lets the enum be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ActionIcon)

namespace {

constexpr std::array AllIcons{ActionIcon::Miekka, ActionIcon::Kilpi, ActionIcon::Reppu, ActionIcon::Pullo};

int ColourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

class TestActionIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconIsAPictureOnGreen_data();
    void iconIsAPictureOnGreen();
    void iconsAreDistinct();
};

void TestActionIcons::iconIsAPictureOnGreen_data()
{
    QTest::addColumn<ActionIcon>("icon");
    QTest::newRow("Miekka") << ActionIcon::Miekka;
    QTest::newRow("Kilpi") << ActionIcon::Kilpi;
    QTest::newRow("Reppu") << ActionIcon::Reppu;
    QTest::newRow("Pullo") << ActionIcon::Pullo;
}

void TestActionIcons::iconIsAPictureOnGreen()
{
    QFETCH(ActionIcon, icon);

    const QImage image = BuiltInActionIcon(icon);
    QCOMPARE(image.size(), QSize(32, 32));
    // The bottom left corner, which the drawing leaves free, stands for the background.
    QCOMPARE(image.pixelColor(0, 31), QColor(0, 128, 0));
    // More than a blank or a plain shape: a drawing with outline, shading and detail.
    QVERIFY(ColourCount(image) >= 4);
}

// With j below i, each pair is compared once and no icon with itself: six pairs for four icons.
void TestActionIcons::iconsAreDistinct()
{
    // Each alias must name its own file.
    for (std::size_t i = 0; i < AllIcons.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(BuiltInActionIcon(AllIcons[i]) != BuiltInActionIcon(AllIcons[j]));
}

QTEST_MAIN(TestActionIcons)
#include "tst_actionicons.moc"
