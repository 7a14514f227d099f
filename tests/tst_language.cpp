/*
 * Checks which language a run speaks and that the player's language reaches the screen alone,
 * while the game's state and save file keep the Finnish names. The table-driven tests call the
 * choosing functions directly: the desktop's variables, the --language option, then the two
 * together with the choice from the settings. The name tests hold an InstalledLanguage for as long
 * as the translation is needed and send names both ways through ShownName and KeptName. The window
 * tests queue a script on the fixture's modal host before the click or ShowModal call that opens
 * the window, since that call comes back once the window has closed.
 */
#include "BattleFixture.h"
#include "Campaign.h"
#include "Catalogues.h"
#include "ClickLabel.h"
#include "CommandLine.h"
#include "Forms.h"
#include "ItemComboBox.h"
#include "Language.h"
#include "Names.h"
#include "ScriptedModalHost.h"
#include "SettingsStore.h"
#include "TestFiles.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// QTest::addColumn and QFETCH carry values through QMetaType, so both types have to be declared
// before they can be columns in the tables below.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

// Every name the game keeps in Finnish and shows in the player's language.
QStringList KeptNames()
{
    // A name that stands in two of the tables comes twice in the list. The pairwise check skips
    // equal texts, so such a repeat does no harm there.
    QStringList names;
    for (const EnemyRow &row : EnemyTypes)
        names.append(row.name.toString());
    for (const SpellRow &row : Spells)
        names.append(row.name.toString());
    for (const AttackRow &row : Attacks)
        names.append(row.name.toString());
    for (const ItemRow &row : Items)
        names.append(row.name.toString());
    for (QStringView kind : FighterKindNames)
        names.append(kind.toString());
    names << NoItemChosen.toString() << NoSpellChosen.toString();
    return names;
}

// The same clicks in either language: a new game, a potion bought from the shop's list, a
// barbarian hired, the bears fought with the attack typed as the box shows it and the potion
// drunk from the box, and the game saved into slot 2. The save file's bytes.
QByteArray PlayAndSave(Language language, const QString &saveFile)
{
    // Declared before the fixture, so the language is in place while the fixture is set up and is
    // taken away after the fixture is gone.
    const InstalledLanguage installed(language);
    ScriptedGameFixture fixture;
    Campaign &campaign = fixture.game.campaign();
    GameFixture &game = fixture.game;
    Settings settings = SettingsStore().ReadAll();
    settings.SavePath = saveFile;
    settings.ShowHints = false;
    // Without the settings the save would not go to saveFile, so the run stops here. The empty
    // result then fails the caller's checks on the contents.
    if (!SettingsStore().WriteAll(settings))
        return {};
    Form1->FormActivate();

    game.host.ExpectModal([](TModalForm &) { Form2->Button4Click(); });
    Form1->Button3Click();
    // Set after the new game, which starts with its own sum of 200. What the purchases leave of
    // the 5000, with the winnings of the battle, is the 5500 the test looks for in the file.
    EditState(campaign, [](GameState &state) { state.Rahat = 5000; });

    game.host.ExpectModal([](TModalForm &) {
        // The potion is picked by its place in the list, not by its text, so the same click serves
        // in either language.
        Form7->ComboBox1->setCurrentIndex(0);
        Form7->StaticText2Click();
    });
    Form1->Button5Click();
    game.host.ExpectModal([](TModalForm &) {
        Form5->Label2Click(int(HireOption::Barbaari7));
        Form5->StaticText1Click();
    });
    Form1->Button4Click();

    // Two windows deep: the outer script runs in Form3, and its click on Label9 opens the battle
    // in Form4. The inner script therefore has to be queued from within the outer one, before that
    // click.
    game.host.ExpectModal([&](TModalForm &) {
        game.host.ExpectModal([](TModalForm &) {
            // The hero's turn: his attack typed as his language names it, then the potion.
            Form4->ComboBox3->lineEdit()->clear();
            // Typed key by key as a player would: "Normaali" in Finnish, "Normal" in English. Both
            // runs must still write Normaali into the save.
            QTest::keyClicks(Form4->ComboBox3->lineEdit(), ShownNameOf(Attack::Normaali));
            Form4->ComboBox1->setCurrentIndex(0);
            QTest::mouseClick(Form4->TavaraKuva, Qt::LeftButton);
            // Blows alternate between two targets, Image[8] on even counts and Image[10] on odd
            // ones. The loop ends once the battle is closed or asks to close, and the limit of 20
            // keeps a battle that never ends from hanging the test.
            for (int blow = 0; blow < 20 && Form4->IsShowing() && !Form4->CloseRequested(); ++blow)
                QTest::mouseClick(Form4->Image[blow % 2 ? 10 : 8], Qt::LeftButton);
        });
        QTest::mouseClick(Form3->findChild<TClickLabel *>(u"Label9"_s), Qt::LeftButton);
    });
    Form1->Button2Click();

    game.host.ExpectModal([](TModalForm &) {
        // The name of the save goes into the file, so it is a fixed text here. A name taken from
        // the language would make the two files differ.
        Form2->Edit1->setText(u"Karhut"_s);
        Form2->Label1Click(2);
        Form2->Button2Click();
    });
    Form1->Button3Click();
    return ReadAll(saveFile);
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the slot it is named after. A new test needs its declaration here as well as its
// body.
class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Called once, ahead of the other slots, so the folders are switched before a SettingsStore
    // reads or writes anything.
    void initTestCase() { UseTemporaryUserFolders(); }
    void desktopLanguage_data();
    void desktopLanguage();
    void languageOfRun_data();
    void languageOfRun();
    void commandLineLanguage_data();
    void commandLineLanguage();
    void englishTranslationIsInstalled();
    void namesShownAndKept_data();
    void namesShownAndKept();
    void everyNameShowsAsItselfAlone();
    void boxesShowEnglishAndKeepFinnish();
    void savedGameIsTheSameInEitherLanguage();
    void languageChosenInTheSettingsIsKeptForTheNextStart();
};

void TestLanguage::desktopLanguage_data()
{
    // The four strings are LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order. The first of the
    // last three that is not empty is the locale. Without one, or with C or POSIX, the answer is
    // Finnish and LANGUAGE is not read. Otherwise the first entry of LANGUAGE that is English or
    // Finnish wins, then the locale's own language, and Finnish when neither has a translation.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Language>("expected");
    const auto en = Language::English;
    const auto fi = Language::Finnish;
    QTest::newRow("nothing set") << u""_s << u""_s << u""_s << u""_s << fi;
    QTest::newRow("C") << u""_s << u""_s << u""_s << u"C"_s << fi;
    // LC_ALL hides the English LANG completely: the locale is POSIX, so LANG is not asked for a
    // second opinion.
    QTest::newRow("POSIX") << u""_s << u"POSIX"_s << u""_s << u"en_GB.UTF-8"_s << fi;
    QTest::newRow("C.UTF-8") << u""_s << u""_s << u""_s << u"C.UTF-8"_s << fi;
    QTest::newRow("English LANG") << u""_s << u""_s << u""_s << u"en_GB.UTF-8"_s << en;
    // What follows the language code does not count: en_IE.UTF-8@euro is read as en.
    QTest::newRow("English with a modifier") << u""_s << u""_s << u""_s << u"en_IE.UTF-8@euro"_s << en;
    QTest::newRow("Finnish LANG") << u""_s << u""_s << u""_s << u"fi_FI.UTF-8"_s << fi;
    QTest::newRow("a language without a translation") << u""_s << u""_s << u""_s << u"de_DE.UTF-8"_s << fi;
    QTest::newRow("LC_ALL over LANG") << u""_s << u"en_US.UTF-8"_s << u""_s << u"fi_FI.UTF-8"_s << en;
    QTest::newRow("LC_ALL over LC_MESSAGES") << u""_s << u"fi_FI.UTF-8"_s << u"en_US.UTF-8"_s << u""_s << fi;
    QTest::newRow("LC_MESSAGES over LANG") << u""_s << u""_s << u"en_US.UTF-8"_s << u"fi_FI.UTF-8"_s << en;
    QTest::newRow("LANGUAGE over the locale") << u"en"_s << u""_s << u""_s << u"fi_FI.UTF-8"_s << en;
    // de and sv have no translation and are passed over, en_GB counts as English, and fi is not
    // reached. The German LANG matters just because it is a real locale, which lets the list be
    // read at all.
    QTest::newRow("LANGUAGE's first translated one") << u"de:sv:en_GB:fi"_s << u""_s << u""_s << u"de_DE.UTF-8"_s
                                                     << en;
    QTest::newRow("Finnish before English in LANGUAGE") << u"sv:fi:en"_s << u""_s << u""_s << u"en_US.UTF-8"_s << fi;
    QTest::newRow("LANGUAGE with none, the locale next") << u"de:sv"_s << u""_s << u""_s << u"en_US.UTF-8"_s << en;
    // The same LANGUAGE gives English two groups up with fi_FI as the locale. Here the C locale
    // switches the list off, and in the next row a missing locale does the same.
    QTest::newRow("LANGUAGE unread in the C locale") << u"en"_s << u""_s << u""_s << u"C"_s << fi;
    QTest::newRow("LANGUAGE unread without a locale") << u"en"_s << u""_s << u""_s << u""_s << fi;
    QTest::newRow("empty entries skipped") << u"::en"_s << u""_s << u""_s << u"de_DE.UTF-8"_s << en;
}

void TestLanguage::desktopLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(Language, expected);
    // The values go in as arguments, so the rows do not depend on the environment the test is
    // started from.
    QCOMPARE(DesktopLanguage({language, lcAll, lcMessages, lang}), expected);
}

void TestLanguage::languageOfRun_data()
{
    // The order of precedence is the command line, the code kept in the settings, then the
    // desktop. An empty code means nothing was chosen, and an unknown one such as xx is passed
    // over in the same way instead of falling back to Finnish.
    QTest::addColumn<std::optional<Language>>("commandLine");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Language>("expected");
    // The desktop says English throughout.
    QTest::newRow("the desktop's") << std::optional<Language>() << u""_s << Language::English;
    QTest::newRow("chosen in the settings") << std::optional<Language>() << u"fi"_s << Language::Finnish;
    QTest::newRow("an unknown choice") << std::optional<Language>() << u"xx"_s << Language::English;
    QTest::newRow("the command line first") << std::optional(Language::Finnish) << u"en"_s << Language::Finnish;
    QTest::newRow("the command line alone") << std::optional(Language::English) << u""_s << Language::English;
}

void TestLanguage::languageOfRun()
{
    QFETCH(std::optional<Language>, commandLine);
    QFETCH(QString, chosen);
    QFETCH(Language, expected);
    // The desktop is English in each row, so a Finnish result can come from the command line or
    // the settings alone.
    QCOMPARE(LanguageOfRun(commandLine, chosen, {{}, {}, {}, u"en_GB.UTF-8"_s}), expected);
}

void TestLanguage::commandLineLanguage_data()
{
    // The rows leave out the program's name, which the test puts in front. An empty optional means
    // the command line settles nothing, and LanguageOfRun then goes on to the next source.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<Language>>("expected");
    const auto none = std::optional<Language>();
    QTest::newRow("none") << QStringList{} << none;
    QTest::newRow("a file only") << QStringList{u"peli.rmv"_s} << none;
    QTest::newRow("English") << QStringList{u"--language"_s, u"en"_s} << std::optional(Language::English);
    QTest::newRow("Finnish, joined") << QStringList{u"--language=fi"_s} << std::optional(Language::Finnish);
    QTest::newRow("beside a file") << QStringList{u"a.rmv"_s, u"--language"_s, u"en"_s}
                                   << std::optional(Language::English);
    // Both spellings are mixed on purpose: the joined en comes first, the separate fi after it,
    // and the later one wins.
    QTest::newRow("the last one counts") << QStringList{u"--language=en"_s, u"--language"_s, u"fi"_s}
                                         << std::optional(Language::Finnish);
    QTest::newRow("a code the game does not know") << QStringList{u"--language"_s, u"sv"_s} << none;
    QTest::newRow("no code after it") << QStringList{u"--language"_s} << none;
    // A bare -- ends the options, so what follows is no longer read as one, even when it looks
    // like --language en.
    QTest::newRow("after the end of the options") << QStringList{u"--"_s, u"--language"_s, u"en"_s} << none;
}

void TestLanguage::commandLineLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<Language>, expected);
    // As in main, the first argument is the program's name.
    arguments.prepend(u"rilmavos"_s);
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    // argv only points into the byte arrays, so bytes must be complete before the pointers are
    // taken and must outlive the call.
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    QCOMPARE(LanguageOnCommandLine(int(argv.size()), argv.data()), expected);
}

void TestLanguage::englishTranslationIsInstalled()
{
    // With nothing installed the names show in Finnish, the language they are kept in.
    QCOMPARE(ShownNameOf(Item::Parannuspullo), u"Parannuspullo"_s);
    {
        // The translation lasts as long as this object. The check after the block shows that
        // leaving the scope puts the Finnish names back.
        const InstalledLanguage english(Language::English);
        QCOMPARE(ShownNameOf(Item::Parannuspullo), u"Healing Potion"_s);
        // Qt's own buttons as well.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), u"OK"_s);
    }
    QCOMPARE(ShownNameOf(Item::Parannuspullo), u"Parannuspullo"_s);
    {
        const InstalledLanguage finnish(Language::Finnish);
        QCOMPARE(ShownNameOf(Item::Parannuspullo), u"Parannuspullo"_s);
        // Peru comes from Qt's own Finnish texts, so the Finnish choice has to install something
        // too, although the game's names need no translation.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Peru"_s);
    }
}

void TestLanguage::namesShownAndKept_data()
{
    // kept and shown test the way to the screen, typed and keptAsTyped the way back. A shown name
    // typed exactly gives the kept name as it is. In another letter case it gives the kept name in
    // lower case: NORMAL becomes normaali, not Normaali.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keptAsTyped");
    const auto en = Language::English;
    const auto fi = Language::Finnish;
    QTest::newRow("a potion") << en << u"Parannuspullo"_s << u"Healing Potion"_s << u"Healing Potion"_s
                              << u"Parannuspullo"_s;
    QTest::newRow("typed in other letter case") << en << u"Normaali"_s << u"Normal"_s << u"NORMAL"_s
                                                << u"normaali"_s;
    // A player may type the Finnish name in the English game too; it is no shown name there and
    // stays as typed.
    QTest::newRow("the Finnish name typed") << en << u"Tulipallo"_s << u"Fireball"_s << u"Tulipallo"_s
                                            << u"Tulipallo"_s;
    QTest::newRow("the same in both") << en << u"Charge"_s << u"Charge"_s << u"charge"_s << u"charge"_s;
    QTest::newRow("a box's own text") << en << u"(Valitse tavara)"_s << u"(Choose an item)"_s
                                      << u"(Choose an item)"_s << u"(Valitse tavara)"_s;
    QTest::newRow("a fighter kind") << en << u"Barbaari"_s << u"Barbarian"_s << u"Barbarian"_s << u"Barbaari"_s;
    // Texts outside the game's tables pass through unchanged both ways: Kirves is not translated,
    // and Axe is not turned into it.
    QTest::newRow("no name of the game") << en << u"Kirves"_s << u"Kirves"_s << u"Axe"_s << u"Axe"_s;
    // Showing, unlike typing, is exact about letter case: parannuspullo is not the kept name
    // Parannuspullo and shows as it stands.
    QTest::newRow("a kept name in other letter case") << en << u"parannuspullo"_s << u"parannuspullo"_s
                                                      << u"parannuspullo"_s << u"parannuspullo"_s;
    QTest::newRow("Finnish") << fi << u"Parannuspullo"_s << u"Parannuspullo"_s << u"parannuspullo"_s
                             << u"parannuspullo"_s;
}

void TestLanguage::namesShownAndKept()
{
    QFETCH(Language, language);
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, keptAsTyped);
    const InstalledLanguage installed(language);
    QCOMPARE(ShownName(kept), shown);
    QCOMPARE(KeptName(typed), keptAsTyped);
    // Showing a name and keeping it again must give back the very same letters, also for texts the
    // game does not know.
    QCOMPARE(KeptName(ShownName(kept)), kept);
}

void TestLanguage::everyNameShowsAsItselfAlone()
{
    // A shown name that matched another name too would keep the wrong one.
    const InstalledLanguage english(Language::English);
    const QStringList kept = KeptNames();
    for (const QString &name : kept) {
        const QString shown = ShownName(name);
        for (const QString &other : kept) {
            // Skips the name itself and a repeat of it from another table.
            if (other == name)
                continue;
            QVERIFY2(shown.compare(ShownName(other), Qt::CaseInsensitive) != 0,
                     qPrintable(name + u" and "_s + other + u" show alike"_s));
            // Finnish names are accepted when typed, so a shown name equal to another kept name
            // would be ambiguous as well. Letter case is left out of both comparisons because
            // KeptName leaves it out.
            QVERIFY2(shown.compare(other, Qt::CaseInsensitive) != 0,
                     qPrintable(name + u" shows as the name "_s + other));
        }
    }
}

void TestLanguage::boxesShowEnglishAndKeepFinnish()
{
    const InstalledLanguage english(Language::English);
    ScriptedGameFixture game;
    // One entry the game can translate and one it cannot, to see both in the same box.
    EditState(game.game.campaign(), [](GameState &state) {
        state.Occupied[HeroSlot] = true;
        state.Heroes[HeroSlot].Henki = state.Heroes[HeroSlot].MaxHenki = 70;
        state.Tavarat = {u"Parannuspullo"_s, u"Kirves"_s};
    });
    game.game.host.ExpectModal([](TModalForm &) {
        TItemComboBox &box = *Form7->Tavarat;
        QCOMPARE(box.itemText(0), u"Healing Potion"_s);
        QCOMPARE(box.itemText(1), u"Kirves"_s); // a name the game does not know, as the file has it
        // itemText gives what the player sees, Items what the state holds.
        QCOMPARE(box.Items(), (QStringList{u"Parannuspullo"_s, u"Kirves"_s}));
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), u"healing potion"_s);
        // The typed text differs from the entry in language and in letter case. It becomes
        // parannuspullo, and IndexOf still finds Parannuspullo at 0.
        QCOMPARE(box.Text(), u"parannuspullo"_s);
        QCOMPARE(box.IndexOf(box.Text()), 0);
        // The price is found, and the sale sells the entry the name stands for.
        QCOMPARE(Form7->Label34->text(), u"350"_s);
        Form7->Label33Click();
        // The message uses the name as it is shown, with its capitals, and not the lower case that
        // was typed.
        QCOMPARE(Form7->Label10->text(), u"Healing Potion sold!"_s);
    });
    Form7->ShowModal();
    // Checked once the window has closed: the potion is gone and the unknown name is kept as it
    // was.
    QCOMPARE(game.game.campaign().State().Tavarat, QStringList{u"Kirves"_s});
}

void TestLanguage::savedGameIsTheSameInEitherLanguage()
{
    const QTemporaryDir folder;
    // Each run has its own fixture and its own file, so the second starts with nothing from the
    // first.
    const QByteArray finnish = PlayAndSave(Language::Finnish, folder.filePath(u"suomeksi.rmv"_s));
    const QByteArray english = PlayAndSave(Language::English, folder.filePath(u"englanniksi.rmv"_s));
    // The clicks did what they were meant to: the potion drunk, the barbarian hired, the bears
    // beaten, the typed attack remembered by the game's own name.
    QVERIFY(finnish.contains("Tyyppi7=Barbaari\r\n"));
    QVERIFY(finnish.contains("Viimeksi3=Normaali\r\n"));
    QVERIFY(finnish.contains("Rahat=5500\r\n"));
    QVERIFY(!finnish.contains("Parannuspullo"));
    // Compared last, because two runs that both failed early would return equal, empty bytes.
    QCOMPARE(english, finnish);
}

void TestLanguage::languageChosenInTheSettingsIsKeptForTheNextStart()
{
    GameFixture game;
    Form1->FormActivate();
    game.host.ExpectModal([](TModalForm &) {
        // The desktop's language comes first, then each language under its own name, whatever the
        // windows speak.
        TItemComboBox &box = *Form10->LanguageBox;
        QCOMPARE(box.currentText(), u"Työpöydän kieli"_s);
        QCOMPARE(box.itemText(1), u"suomi"_s);
        QCOMPARE(box.itemText(2), u"English"_s);
        box.setCurrentIndex(2);
    });
    Form10->ShowModal();
    QCOMPARE(game.host.messages,
             QStringList{u"Peli puhuu valitsemaasi kieltä, kun käynnistät sen seuraavan kerran."_s});
    // The windows keep their language until then; the store has the choice for the next start.
    QCOMPARE(Form10->windowTitle(), u"Rilmavos-Asetukset"_s);
    QCOMPARE(SettingsStore().ReadChosenLanguage(), u"en"_s);
    // An empty desktop alone would give Finnish, so English here can only come from the stored
    // choice.
    QCOMPARE(LanguageOfRun(std::nullopt, SettingsStore().ReadChosenLanguage(), {}), Language::English);
    game.host.ExpectModal([](TModalForm &) {
        QCOMPARE(Form10->LanguageBox->currentText(), u"English"_s);
        Form10->LanguageBox->setCurrentIndex(0); // back to the desktop's
    });
    Form10->ShowModal();
    // Going back to the first entry leaves an empty code, which LanguageOfRun takes as no choice.
    QCOMPARE(SettingsStore().ReadChosenLanguage(), QString());
    VerifyNothingUnexpected(game.host);
}

// Makes the main function with a QApplication, which the windows need. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
