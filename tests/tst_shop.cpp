/*
 * Checks the rules of the shop on a plain GameState, without any window: healing, resurrection,
 * buying and selling. Each test starts from NewGame with a chosen amount of money, places fighters
 * with PutFighter or fills Tavarat, asks the matching check and then performs the deal. The
 * results are read back from Rahat, Heroes and Tavarat. Many rows use values that only a
 * hand-edited save could hold, so the rules must also stand up to odd levels, names and sums.
 */
#include "GameState.h"
#include "Shop.h"
#include "TownFighters.h"

#include <QTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;

// Makes the enum known to Qt's meta-type system, which addColumn and QFETCH need for a column of
// this type.
Q_DECLARE_METATYPE(BuyCheck)
Q_DECLARE_METATYPE(SaleCheck)

namespace {

// The largest sum Rahat can hold, used to reach the edge of the 32-bit range.
constexpr qint32 MaxMoney = std::numeric_limits<qint32>::max();

} // namespace

class TestShop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusText();
    void healNeedsStrictlyMoreMoneyThanTheCost_data();
    void healNeedsStrictlyMoreMoneyThanTheCost();
    void onlyTheWoundedAreHealed_data();
    void onlyTheWoundedAreHealed();
    void healCostOfHandEditedLifeIsNeverPaid();
    void whoIsOfferedForResurrection_data();
    void whoIsOfferedForResurrection();
    void resurrectionCostsItsPriceAndBringsTheMarkBack();
    void potionsOfferedPerTaso_data();
    void potionsOfferedPerTaso();
    void buyAtThePriceOnlyWhatIsOffered_data();
    void buyAtThePriceOnlyWhatIsOffered();
    void sellPotionsButNeverUniqueItems_data();
    void sellPotionsButNeverUniqueItems();
    void sellRemovesOnlyTheFirstOfItsName();
    void saleNeverOverflowsTheMoney();
};

void TestShop::statusText()
{
    GameState state = NewGame(0);
    PutFighter(state, 1, 45, 50);
    // The status text starts with the colon, and the caller puts the name in front of it.
    QCOMPARE(u"Soturi"_s + ShopStatusText(state, 1), u"Soturi: Henki 45/50, Tyyppi: Soturi, Voima: 10"_s);
    // Chained QString::arg calls would take the %4 for a place marker and fill it in. The type has
    // to come out as written, with the right value still after Voima.
    state.Heroes[1].SetTyyppi(u"Soturi%4"_s); // hand-edited
    QCOMPARE(ShopStatusText(state, 1), u": Henki 45/50, Tyyppi: Soturi%4, Voima: 10"_s);
}

void TestShop::healNeedsStrictlyMoreMoneyThanTheCost_data()
{
    QTest::addColumn<int>("rahat");
    QTest::addColumn<bool>("healed");
    QTest::addColumn<int>("rahatAfter");
    // The fighter lacks 20 points at 5 each, so healing costs 100. Having exactly 100 is refused,
    // 101 is accepted and leaves 1.
    QTest::newRow("exactly the cost") << 100 << false << 100;
    QTest::newRow("one more") << 101 << true << 1;
    QTest::newRow("plenty") << 5000 << true << 4900;
}

void TestShop::healNeedsStrictlyMoreMoneyThanTheCost()
{
    QFETCH(int, rahat);
    QFETCH(bool, healed);
    QFETCH(int, rahatAfter);
    GameState state = NewGame(rahat);
    PutFighter(state, 2, 30, 50);
    QVERIFY(IsWounded(state.Heroes[2]));
    QCOMPARE(HealCost(state.Heroes[2]), 100);
    QCOMPARE(CanPayHealing(state, 2), healed);
    // Heal is called only after CanPayHealing has agreed; a refused row checks that money and
    // health are unchanged.
    if (healed)
        Heal(state, 2);
    QCOMPARE(state.Rahat, rahatAfter);
    QCOMPARE(state.Heroes[2].Henki, healed ? 50 : 30);
}

void TestShop::onlyTheWoundedAreHealed_data()
{
    QTest::addColumn<int>("henki");
    QTest::addColumn<int>("maxHenki");
    QTest::addColumn<bool>("wounded");
    // Wounded means above zero and below the maximum. The rows sit on both edges: 49 of 50 counts,
    // while 50 of 50 and 0 of 50 do not.
    QTest::newRow("full health") << 50 << 50 << false;
    QTest::newRow("fallen") << 0 << 50 << false;
    QTest::newRow("one short") << 49 << 50 << true;
    // Treating this one as wounded would give a negative cost: 50 - 80 is -30 points.
    QTest::newRow("above the maximum (hand-edited)") << 80 << 50 << false;
    QTest::newRow("dismissed") << 0 << 0 << false;
}

void TestShop::onlyTheWoundedAreHealed()
{
    QFETCH(int, henki);
    QFETCH(int, maxHenki);
    QFETCH(bool, wounded);
    TGameCharacter hero;
    hero.Henki = henki;
    hero.MaxHenki = maxHenki;
    QCOMPARE(IsWounded(hero), wounded);
}

void TestShop::healCostOfHandEditedLifeIsNeverPaid()
{
    GameState state = NewGame(MaxMoney);
    PutFighter(state, 1, 1, MaxMoney);
    // The missing 2147483646 points times 5 need a 64-bit result. A cost wrapped to 32 bits could
    // look affordable.
    QCOMPARE(HealCost(state.Heroes[1]), std::int64_t(10737418230)); // past any 32-bit sum
    QVERIFY(!CanPayHealing(state, 1));

    // Integer division gives a maximum of 429496729, so 429496728 points are missing and the cost
    // of 2147483640 lies just below the money at hand.
    PutFighter(state, 1, 1, MaxMoney / 5);
    QVERIFY(CanPayHealing(state, 1));
    Heal(state, 1);
    QCOMPARE(state.Rahat, 7); // 2147483647 - 429496728 * 5
}

void TestShop::whoIsOfferedForResurrection_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("henki");
    QTest::addColumn<int>("maxHenki");
    QTest::addColumn<int>("leveli");
    QTest::addColumn<bool>("fallen");
    QTest::newRow("fallen in battle") << 4 << 0 << 20 << 3 << true;
    // A dismissed fighter differs from a fallen one by his maximum of 0; his level stays at 3 and
    // does not make him fallen.
    QTest::newRow("dismissed") << 4 << 0 << 0 << 3 << false;
    QTest::newRow("never held") << 4 << 0 << 0 << 0 << false;
    QTest::newRow("alive") << 4 << 20 << 20 << 3 << false;
    // Same kind of values as a fallen fighter, but the hero's own slot is excluded from
    // resurrection.
    QTest::newRow("the hero") << HeroSlot << 0 << 70 << 3 << false;
}

void TestShop::whoIsOfferedForResurrection()
{
    QFETCH(int, slot);
    QFETCH(int, henki);
    QFETCH(int, maxHenki);
    QFETCH(int, leveli);
    QFETCH(bool, fallen);
    GameState state = NewGame(0);
    // The table holds plain ints, so the level is narrowed to the type of its field.
    PutFighter(state, slot, henki, maxHenki, quint16(leveli));
    QCOMPARE(IsFallen(state, slot), fallen);
    // No other slot of a new game counts as fallen, so the answer for the whole party equals the
    // answer for this slot.
    QCOMPARE(AnyFallen(state), fallen);
}

void TestShop::resurrectionCostsItsPriceAndBringsTheMarkBack()
{
    // One short of the price of 9000. Here the exact price is enough, whereas healing demands more
    // than its cost.
    GameState state = NewGame(8999);
    PutFighter(state, 5, 0, 40, 2, 900); // enough experience to rise
    PutFighter(state, 6, 0, 40, 1, 0);
    QVERIFY(!CanPayResurrection(state));
    state.Rahat = 9000;
    QVERIFY(CanPayResurrection(state));
    // A level 2 fighter needs 480 experience to rise and this one has 900, but the mark stays
    // hidden as long as he is down.
    QVERIFY(!ShowsLevelUpMark(state, 5));

    Resurrect(state, 5);

    QCOMPARE(state.Rahat, 0);
    // Resurrection restores health to the full maximum, while experience and level stay as they
    // were.
    QCOMPARE(state.Heroes[5].Henki, 40);
    QCOMPARE(state.Heroes[5].Kokemus, 900);
    QCOMPARE(state.Heroes[5].Leveli, 2);
    QVERIFY(state.Occupied[5]);
    QVERIFY(ShowsLevelUpMark(state, 5));
    QVERIFY(!IsFallen(state, 5));
    QVERIFY(AnyFallen(state)); // slot 6 waits for its own turn
    // The first resurrection used up all the money, so the price is asked again for each fighter.
    QVERIFY(!CanPayResurrection(state));
}

void TestShop::potionsOfferedPerTaso_data()
{
    QTest::addColumn<int>("taso");
    QTest::addColumn<QStringList>("potions");
    const QStringList cheap{u"Parannuspullo"_s, u"Iso parannuspullo"_s};
    QTest::newRow("1") << 1 << cheap;
    // Level 2 adds one potion and level 3 another. Values beyond 3 fall back to the two cheap ones
    // instead of offering everything.
    QTest::newRow("2") << 2 << cheap + QStringList{u"Suojauspullo"_s};
    QTest::newRow("3") << 3 << cheap + QStringList{u"Suojauspullo"_s, u"Voimapullo"_s};
    QTest::newRow("4 (hand-edited)") << 4 << cheap;
    // 255 is the largest value a quint8 can hold.
    QTest::newRow("255 (hand-edited)") << 255 << cheap;
}

void TestShop::potionsOfferedPerTaso()
{
    QFETCH(int, taso);
    QFETCH(QStringList, potions);
    // The lists are compared in order, so the order of the offer is part of the rule.
    QCOMPARE(PotionsOffered(quint8(taso)), potions);
}

void TestShop::buyAtThePriceOnlyWhatIsOffered_data()
{
    QTest::addColumn<int>("taso");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("rahat");
    QTest::addColumn<BuyCheck>("check");
    QTest::addColumn<int>("rahatAfter");
    // Money equal to the price is enough to buy, and it leaves 0.
    QTest::newRow("Suojauspullo at exactly 10000") << 2 << int(Item::Suojauspullo) << 10000 << BuyCheck::Allowed << 0;
    QTest::newRow("Parannuspullo at exactly 500") << 1 << int(Item::Parannuspullo) << 500 << BuyCheck::Allowed << 0;
    // The price is 1500, so 2000 leaves 500.
    QTest::newRow("Iso parannuspullo") << 1 << int(Item::IsoParannuspullo) << 2000 << BuyCheck::Allowed << 500;
    QTest::newRow("Voimapullo at 3") << 3 << int(Item::Voimapullo) << 15001 << BuyCheck::Allowed << 1;
    QTest::newRow("one short") << 1 << int(Item::Parannuspullo) << 499 << BuyCheck::TooPoor << 499;
    // There is money in plenty in this row, so the refusal comes from the offer and not from the
    // price.
    QTest::newRow("Voimapullo not yet at 2") << 2 << int(Item::Voimapullo) << 99999 << BuyCheck::NotOffered << 99999;
    QTest::newRow("Suojauspullo not yet at 1")
        << 1 << int(Item::Suojauspullo) << 99999 << BuyCheck::NotOffered << 99999;
    QTest::newRow("Voimapullo not at a hand-edited 4")
        << 4 << int(Item::Voimapullo) << 99999 << BuyCheck::NotOffered << 99999;
    QTest::newRow("Parannuspullo at a hand-edited 4") << 4 << int(Item::Parannuspullo) << 500 << BuyCheck::Allowed << 0;
    QTest::newRow("unique items are never sold")
        << 3 << int(Item::FaradinKilpi) << 99999 << BuyCheck::NotOffered << 99999;
}

void TestShop::buyAtThePriceOnlyWhatIsOffered()
{
    QFETCH(int, taso);
    QFETCH(int, item);
    QFETCH(int, rahat);
    QFETCH(BuyCheck, check);
    QFETCH(int, rahatAfter);
    GameState state = NewGame(rahat);
    state.Taso = quint8(taso);
    // Something is already carried, which shows that a bought item is added at the end and nothing
    // is replaced.
    state.Tavarat = QStringList{u"Faradin sormus"_s};
    QCOMPARE(CheckBuy(state, Item(item)), check);
    // After a refusal Buy is not called, and money and belongings must be just as they were.
    if (check == BuyCheck::Allowed)
        Buy(state, Item(item));
    QCOMPARE(state.Rahat, rahatAfter);
    const QStringList expected = check == BuyCheck::Allowed ? QStringList{u"Faradin sormus"_s, NameOf(Item(item))}
                                                            : QStringList{u"Faradin sormus"_s};
    QCOMPARE(state.Tavarat, expected);
}

void TestShop::sellPotionsButNeverUniqueItems_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<SaleCheck>("check");
    QTest::addColumn<int>("rahatAfter");
    // The money starts at 100, so this sale brings 12000, less than the 15000 the shop asks for
    // the same potion.
    QTest::newRow("Voimapullo") << u"Voimapullo"_s << SaleCheck::Allowed << 12100;
    QTest::newRow("Suojauspullo") << u"Suojauspullo"_s << SaleCheck::Allowed << 7600;
    QTest::newRow("Iso parannuspullo") << u"Iso parannuspullo"_s << SaleCheck::Allowed << 1250;
    // The price is found despite the small first letter.
    QTest::newRow("Parannuspullo, as a hand-edited file spells it") << u"parannuspullo"_s << SaleCheck::Allowed << 450;
    QTest::newRow("Faradin kilpi") << u"Faradin kilpi"_s << SaleCheck::Unique << 100;
    QTest::newRow("the untouched box") << QString() << SaleCheck::NotOwned << 100;
    QTest::newRow("its placeholder") << u"(Tavarasi)"_s << SaleCheck::NotOwned << 100;
    // The list holds only the spelling with a small first letter, so ownership is compared
    // exactly, unlike the price lookup.
    QTest::newRow("a potion not carried") << u"Parannuspullo"_s << SaleCheck::NotOwned << 100;
    // This one is carried, so the refusal is Unknown and not NotOwned.
    QTest::newRow("a thing the shop does not know") << u"Kivi"_s << SaleCheck::Unknown << 100;
}

void TestShop::sellPotionsButNeverUniqueItems()
{
    QFETCH(QString, entry);
    QFETCH(SaleCheck, check);
    QFETCH(int, rahatAfter);
    GameState state = NewGame(100);
    const QStringList carried{u"Voimapullo"_s, u"Suojauspullo"_s, u"Iso parannuspullo"_s, u"parannuspullo"_s,
                              u"Faradin kilpi"_s, u"Kivi"_s};
    state.Tavarat = carried;
    QCOMPARE(CheckSale(state, entry), check);
    if (check == SaleCheck::Allowed)
        Sell(state, entry);
    QCOMPARE(state.Rahat, rahatAfter);
    QCOMPARE(state.Tavarat.size(), carried.size() - (check == SaleCheck::Allowed ? 1 : 0));
    // Every entry occurs once in the list, so after a sale its name must be gone, and after a
    // refusal it is there just if it was carried.
    QCOMPARE(state.Tavarat.contains(entry), check != SaleCheck::Allowed && carried.contains(entry));
}

void TestShop::sellRemovesOnlyTheFirstOfItsName()
{
    GameState state = NewGame(0);
    state.Tavarat = QStringList{u"Parannuspullo"_s, u"Voimapullo"_s, u"Parannuspullo"_s};
    Sell(state, u"Parannuspullo"_s);
    // The first of the two potions is gone and the rest keep their order; removing the last one
    // instead would leave Parannuspullo in front.
    QCOMPARE(state.Tavarat, (QStringList{u"Voimapullo"_s, u"Parannuspullo"_s}));
    QCOMPARE(state.Rahat, 350);
    // The second sale takes the remaining one, after which the name no longer counts as owned.
    Sell(state, u"Parannuspullo"_s);
    QCOMPARE(CheckSale(state, u"Parannuspullo"_s), SaleCheck::NotOwned);
}

void TestShop::saleNeverOverflowsTheMoney()
{
    // Only 100 below the limit, while the potion sells for 12000. The sum has to stop at the
    // maximum instead of wrapping to a negative amount.
    GameState state = NewGame(MaxMoney - 100);
    state.Tavarat = QStringList{u"Voimapullo"_s};
    Sell(state, u"Voimapullo"_s);
    QCOMPARE(state.Rahat, MaxMoney);
    // The potion is handed over even though most of its price is lost to the limit.
    QVERIFY(state.Tavarat.isEmpty());
}

// These rules need no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestShop)
#include "tst_shop.moc"
