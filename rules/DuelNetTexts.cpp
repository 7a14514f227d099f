/*
 * Turns the outcomes of a network duel into messages for the player, written in Finnish and
 * translated where a translation is installed. The tables hold marked source texts, placed by the
 * number of the enum value, and the public functions pick one and pass it through Translated at
 * the time of the call. The order of the entries must therefore follow the enums. An empty entry
 * gives an empty message.
 */
#include "DuelNetTexts.h"

#include <QCoreApplication>

#include <array>

namespace {

// Must equal the context named in each QT_TRANSLATE_NOOP below: the macro only marks a literal for
// extraction, and the lookup goes by context and source text together. With another name here the
// Finnish source would come back untranslated.
constexpr const char *Context = "DuelNet";

// As this machine saw it, and as the other machine told it.
struct EndTexts
{
    const char *seen;
    // Picked when byPeer is true. For WrongCode, seen says that somebody tried a wrong code, while
    // told says to the one who typed it that the code was wrong.
    const char *told;
};

// By the reason's number.
constexpr std::array<EndTexts, 16> EndMessages{{
    {"", ""},
    // Finished
    {"", ""},
    // Left
    {QT_TRANSLATE_NOOP("DuelNet", "Lopetit kaksintaistelun."),
     QT_TRANSLATE_NOOP("DuelNet", "Vastustaja lopetti kaksintaistelun.")},
    // ConnectionLost
    {QT_TRANSLATE_NOOP("DuelNet", "Yhteys katkesi."), QT_TRANSLATE_NOOP("DuelNet", "Yhteys katkesi.")},
    // Silent
    {QT_TRANSLATE_NOOP("DuelNet", "Toinen kone lakkasi vastaamasta, joten yhteys katkaistiin."),
     QT_TRANSLATE_NOOP("DuelNet", "Toinen kone ei enää kuullut tästä koneesta, joten yhteys katkaistiin.")},
    // NoReply
    {QT_TRANSLATE_NOOP("DuelNet", "Toinen kone ei vastannut ajoissa, joten yhteys katkaistiin."),
     QT_TRANSLATE_NOOP("DuelNet", "Tämä kone ei vastannut toiselle koneelle ajoissa, joten yhteys katkaistiin.")},
    // Malformed
    {QT_TRANSLATE_NOOP("DuelNet", "Toiselta koneelta tuli viesti, jota ei voitu lukea. Kaksintaistelu päättyi."),
     QT_TRANSLATE_NOOP("DuelNet", "Toinen kone ei voinut lukea tämän koneen viestiä. Kaksintaistelu päättyi.")},
    // Unexpected
    {QT_TRANSLATE_NOOP("DuelNet", "Toiselta koneelta tuli viesti väärään aikaan. Kaksintaistelu päättyi."),
     QT_TRANSLATE_NOOP("DuelNet", "Toinen kone ei odottanut tämän koneen viestiä. Kaksintaistelu päättyi.")},
    // Version
    {QT_TRANSLATE_NOOP("DuelNet", "Koneiden pelit ovat eri versioita eivätkä voi pelata yhdessä. Päivittäkää molemmat samaan versioon."),
     QT_TRANSLATE_NOOP("DuelNet", "Koneiden pelit ovat eri versioita eivätkä voi pelata yhdessä. Päivittäkää molemmat samaan versioon.")},
    // WrongCode
    {QT_TRANSLATE_NOOP("DuelNet", "Joku yritti liittyä väärällä liittymiskoodilla."),
     QT_TRANSLATE_NOOP("DuelNet", "Väärä liittymiskoodi!")},
    // TooManyTries
    {QT_TRANSLATE_NOOP("DuelNet", "Liian monta väärää liittymiskoodia, joten odotus lopetettiin."),
     QT_TRANSLATE_NOOP("DuelNet", "Liian monta väärää liittymiskoodia, joten odotus lopetettiin.")},
    // HostNotProven
    {QT_TRANSLATE_NOOP("DuelNet", "Isäntä ei tuntenut liittymiskoodia, joten yhteys katkaistiin."),
     QT_TRANSLATE_NOOP("DuelNet", "Liittyjä ei hyväksynyt tämän koneen vastausta, joten yhteys katkaistiin.")},
    // Busy
    {QT_TRANSLATE_NOOP("DuelNet", "Isäntä on jo yhteydessä toiseen pelaajaan."),
     QT_TRANSLATE_NOOP("DuelNet", "Isäntä on jo yhteydessä toiseen pelaajaan.")},
    // OutOfTurn
    {QT_TRANSLATE_NOOP("DuelNet", "Vastustaja yritti toimia sinun vuorollasi. Kaksintaistelu päättyi."),
     QT_TRANSLATE_NOOP("DuelNet", "Toinen kone ei hyväksynyt siirtoa, koska vuoro ei ollut tämän koneen. Kaksintaistelu päättyi.")},
    // Desync
    {QT_TRANSLATE_NOOP("DuelNet", "Koneiden kaksintaistelut eivät enää täsmänneet, joten kaksintaistelu päättyi."),
     QT_TRANSLATE_NOOP("DuelNet", "Koneiden kaksintaistelut eivät enää täsmänneet, joten kaksintaistelu päättyi.")},
    // NoHost
    {QT_TRANSLATE_NOOP("DuelNet", "Isäntää ei tavoitettu annetusta osoitteesta ja portista."),
     QT_TRANSLATE_NOOP("DuelNet", "Isäntää ei tavoitettu annetusta osoitteesta ja portista.")},
}};
// NoHost is the last reason, number 15, which gives 16. This compares the declared size only: it
// catches a reason added before NoHost, but not rows in the wrong order or a row left out, which
// would leave null pointers at the end for Translated to dereference.
static_assert(EndMessages.size() == std::size_t(LinkEnd::NoHost) + 1);

// By the fault's number, the first being no message. A new fault needs its text at its own number
// and a larger size here.
constexpr std::array<const char *, 4> OfferMessages{
    "",
    QT_TRANSLATE_NOOP("DuelNet", "Tallennusta ei löydy!"),
    QT_TRANSLATE_NOOP("DuelNet", "Tallennus on liian suuri lähetettäväksi toiselle koneelle."),
    QT_TRANSLATE_NOOP("DuelNet", "Pelaajan nimi tarvitaan kaksintaistelua varten. Ole hyvä ja anna nimesi!"),
};

// A translation has to keep the %1, which ListenFailedMessage replaces with the port.
constexpr const char *PortInUse = QT_TRANSLATE_NOOP("DuelNet", "Porttia %1 ei voitu avata: se on jo käytössä.");
constexpr const char *PortRefused = QT_TRANSLATE_NOOP("DuelNet", "Porttia %1 ei voitu avata.");
constexpr const char *NoNetwork =
    QT_TRANSLATE_NOOP("DuelNet", "Kaksintaistelu verkossa ei ole käytettävissä: pelin verkko-osa puuttuu asennuksesta.");

QString Translated(const char *text)
{
    // Reads the first character at once, so text must not be null. An empty text skips the lookup.
    return *text ? QCoreApplication::translate(Context, text) : QString();
}

} // namespace

QString LinkEndMessage(LinkEnd reason, bool byPeer)
{
    // at() throws std::out_of_range for a number beyond the table. Left is number 2, so byPeer
    // true gives "Vastustaja lopetti kaksintaistelun." and false gives "Lopetit kaksintaistelun."
    const EndTexts &texts = EndMessages.at(std::size_t(reason));
    return Translated(byPeer ? texts.told : texts.seen);
}

QString OfferFaultMessage(OfferFault fault)
{
    return Translated(OfferMessages.at(std::size_t(fault)));
}

QString ListenFailedMessage(bool portInUse, quint16 port)
{
    // The port goes in after the translation, since a text that already held the number would not
    // match its source. Port 4000, not in use, gives "Porttia 4000 ei voitu avata."
    return Translated(portInUse ? PortInUse : PortRefused).arg(port);
}

QString NoNetworkMessage()
{
    return Translated(NoNetwork);
}
