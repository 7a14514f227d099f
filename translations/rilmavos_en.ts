<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi">
<context>
    <name>Battle</name>
    <message>
        <source>Pääsit vaikeustasolle 2! Viholliset muuttuvat nyt paljon voimakkaammiksi, joten ole varovainen..!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pääset vaikeustasolle 3! Tämä on viimeinen vaikeustaso! Jos voitat Hanarudin tällä vaikeustasolla, olet voittanut pelin pahimman vastustajan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voitit Hanarudin viimeisellä vaikeustasolla, onneksi olkoon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olet nyt taistelussa. Häviät jos sankarisi kuolee. Jos taistelet valitse miekka, jos suojaudut, valitse kilpi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voit käyttää tavaroita valitsemalla tavaran ja painamalla reppua. Voit myös käyttää taikoja valitsemalla taian ja painamalla pullon kuvaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 teki viimeksi taian, joten miekka ei ole valittuna: vihollisen kuvan painaminen näyttää vain sen tiedot. Jos haluat hyökätä, paina ensin miekkaa. Jos haluat tehdä taian, valitse taika ja paina pulloa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kokemus: %1, Suojaus: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et ole valinnut tavaraa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinulla ei ole tätä tavaraa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinulla ei ole tätä taikaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keneen haluat käyttää taian?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitsemasi taika kuuluu käyttää omiin sotilaisiisi!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumu laskee vihollisen voimaa viidellä(5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et osunut! Ei vahinkoa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vihollinen kuoli!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical hit! Teit %1 vahinkoa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teit %1 vahinkoa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Henki: %1/%2,Tyyppi: %3, Voima: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oma sotilas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vihollinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kultaa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuolit taistelussa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogues</name>
    <message>
        <source>Örkki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luolapeikko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metsänhenki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hirviö</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyklooppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karhu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Susi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HANARUD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tulipallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tulipallo, 5lvl, 20dmg, yksi vihollinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieskat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieskat, 20lvl, 15dmg, 3 vihollista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meteoriitti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meteoriitti, 45lvl, 25dmg, kaikki viholliset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parannus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parannus, 5lvl, +10 HP, yksi sotilas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suurempi Parannus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suurempi Parannus, 10lvl, +20 HP, yksi sotilas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mielen Kilpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mielen Kilpi, 20lvl, Suojaus+5, yksi sotilas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumu, 40lvl, Vihollisten Voima-5(jos yli 8), kaikki viholliset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normaali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normaali, 1lvl, xdmg, yksi vihollinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge, 20lvl 2xdmg, yksi vihollinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berserk, 30lvl, 3xdmg, yksi vihollinen, special(Hyökkääjä menettää henkeä 10 HP:tä)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamikaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamikaze, 50lvl, xdmg + ½ puolet hyökkääjän hengestä, yksi vihollinen, special(Hyökkääjä menettää puolet sen hetkisestä hengestään)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Hit, 20lvl, 2xdmg, yksi vihollinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Hit, 30lvl, xdmg, kolme vihollista, special(Hyökkääjä menettää 10 HP:tä)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whirling Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whirling Death, 50lvl, 2xdmg, neljä vihollista, special(Hyökkääjä menettää 20 HP:tä)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Arrow, 20lvl, 2dmg, yksi vihollinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poison Cloud-Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poison Cloud-Arrow, 30lvl, xdmg, kaikki viholliset, special(Vihollisen voima laskee kahdella(2), jos yli 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Arrow, 50lvl, xdmg, kolme vihollista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parannuspullo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parannuspullo ostettu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parannuspullo myyty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 10 HP:tä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parannuspullo käytetty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iso parannuspullo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iso parannuspullo ostettu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iso parannuspullo myyty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iso parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 20 HP:tä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iso parannuspullo käytetty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojauspullo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojauspullo ostettu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojauspullo myyty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojauspullo parantaa suojausta taistelun aikana. Se nostaa suojauksen tehoa kahdella(2), mutta ei vaikuta enää taistelun jälkeen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojauspullo käytetty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voimapullo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voimapullo ostettu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voimapullo myyty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voimapullo parantaa voimaa taistelun aikana. Se nostaa hyökkäyksen tehoa kahdella(2), mutta ei vaikuta enää taistelun jälkeen. Voimapullo ei vaikuta taikojen tehokkuuteen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voimapullo käytetty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin miekka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin miekka on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden voimaa kahdella(2) taistelun aikana. Miekka nostaa taitoja heti taistelun alkaessa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin miekka nosti voimaa! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN MIEKAN!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin sormus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin sormus on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden henkeä kymmenellä(10) taistelun aikana. Sormus nostaa henkeä heti taistelun alkaessa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin sormus nosti henkeä! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN SORMUKSEN!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin kilpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin kilpi on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden suojausta kahdella(2) taistelun aikana. Kilpi nostaa suojausta heti taistelun alkaessa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin kilpi nosti suojausta! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN KILVEN!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin medaljonki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin medaljonki on uniikki esine, joka on jollakin vihollisryhmällä ja heikentää vihollisten hyökkäystä vaikeustason mukaan. Medaljonki heikentää vihollisia heti taistelun alkaessa ja vaikuttaa sitä tehokkaammin, mitä korkeampi vaikeustaso on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faradin medaljonki heikensi vihollisia! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN MEDALJONGIN!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Suomenkielinen fantasiaroolipeli: johda taistelijoiden joukkoa vuoropohjaisissa taisteluissa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näyttää tämän ohjeen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelin kieli: fi (suomi) tai en (englanti). Ilman tätä kieli on asetuksissa valittu tai työpöydän.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kieli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiedosto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennustiedosto, jonka paikat valikko näyttää tämän pelikerran ajan. Asetuksiin tallennettu tiedosto ei muutu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[tiedosto.rmv]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peli ei puhu kieltä &quot;%1&quot;: valitse fi tai en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anna enintään yksi tallennustiedosto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Duel</name>
    <message>
        <source>Ohi, ei vahinkoa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et osaa valitsemaasi taikaa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: LVL %2 %3, %4/%5HP, Voima %6, Suojaus %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pelaaja %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taistelu on ohi! Valitettavasti kaikki kuolivat taistelussa, joten voittajaa ei löydy! Parempi tuuri ensikerralla..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taistelu on ohi! %1 voitti tämän taistelun taistelun!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 menetti %2 HP:tä!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tämä taika toimii vain omalla puolella oleviin!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Hit!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuelNet</name>
    <message>
        <source>Lopetit kaksintaistelun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vastustaja lopetti kaksintaistelun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yhteys katkesi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toinen kone lakkasi vastaamasta, joten yhteys katkaistiin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toinen kone ei enää kuullut tästä koneesta, joten yhteys katkaistiin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toinen kone ei vastannut ajoissa, joten yhteys katkaistiin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tämä kone ei vastannut toiselle koneelle ajoissa, joten yhteys katkaistiin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toiselta koneelta tuli viesti, jota ei voitu lukea. Kaksintaistelu päättyi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toinen kone ei voinut lukea tämän koneen viestiä. Kaksintaistelu päättyi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toiselta koneelta tuli viesti väärään aikaan. Kaksintaistelu päättyi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toinen kone ei odottanut tämän koneen viestiä. Kaksintaistelu päättyi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koneiden pelit ovat eri versioita eivätkä voi pelata yhdessä. Päivittäkää molemmat samaan versioon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joku yritti liittyä väärällä liittymiskoodilla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Väärä liittymiskoodi!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liian monta väärää liittymiskoodia, joten odotus lopetettiin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isäntä ei tuntenut liittymiskoodia, joten yhteys katkaistiin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liittyjä ei hyväksynyt tämän koneen vastausta, joten yhteys katkaistiin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isäntä on jo yhteydessä toiseen pelaajaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vastustaja yritti toimia sinun vuorollasi. Kaksintaistelu päättyi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toinen kone ei hyväksynyt siirtoa, koska vuoro ei ollut tämän koneen. Kaksintaistelu päättyi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koneiden kaksintaistelut eivät enää täsmänneet, joten kaksintaistelu päättyi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isäntää ei tavoitettu annetusta osoitteesta ja portista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennusta ei löydy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennus on liian suuri lähetettäväksi toiselle koneelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelaajan nimi tarvitaan kaksintaistelua varten. Ole hyvä ja anna nimesi!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porttia %1 ei voitu avata: se on jo käytössä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porttia %1 ei voitu avata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaksintaistelu verkossa ei ole käytettävissä: pelin verkko-osa puuttuu asennuksesta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fight</name>
    <message>
        <source>%1, %2, %3/%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 puolustautuu ja saa +2 suojausta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Valitse tavara)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Valitse taika)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se on jo kuollut!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et osaa valitsemaasi hyökkäystä!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et ole valinnut taikaa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taika epäonnistui! Ei vahinkoa!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Sinulla ei ole sankaria! Lataa vanha peli tai aloita uusi Asetukset-valikosta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Henki %1/%2, Kokemus: %3, Level %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Henki %1/%2, Tyyppi: %3, Voima: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,Ampuminen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hiring</name>
    <message>
        <source>Rahasi eivät riitä!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 HP, Voima: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Ampuminen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojaus: %1, Palkka: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 palkattu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu lukea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu lukea: se on yli %2 megatavun kokoinen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu lukea: siinä on yli %2 riviä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoon &quot;%1&quot; ei voitu kirjoittaa: siitä tulisi liian suuri luettavaksi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoon &quot;%1&quot; ei voitu kirjoittaa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>%1, %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quests</name>
    <message>
        <source>Örkkejä vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luolapeikkoa vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maageja vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metsänhenkiä vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hirviöitä vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aaveita vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyklooppia vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taistelu karhuja vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taistelu susia vastaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voita Hanarud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voitit taistelun! Pääset takaisin kaupunkiin, jossa voit hoitaa sotilaitasi ja käyttää palkkiorahojasi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Roles</name>
    <message>
        <source>Soturi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sankari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jousimies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parantaja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barbaari</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveGame</name>
    <message>
        <source>(Tyhjä)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source> Asetuksia ei voi tallentaa, ennen kuin tiedosto on korjattu tai poistettu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>%1/%2HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uusi taika: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uusi hyökkäys: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sotilaan %1 nimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lvl +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voit palkata itsellesi lisää sotilaita, jos entiset ovat kuolleet tai olet erottanut heidät. Valitset vain haluamasi sotilaan ja painat &quot;Osta&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voit erottaa sotilaitasi, jos haluat saada ryhmään tilaa. Valitsen sotilaan, jonka haluat erottaa, ja painat &quot;Erota&quot;! Sankaria ei voi erottaa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaupasta voit ostaa tavaraa ja parannuttaa sotilaitasi. Voit ostaa tavaran valitsemalla sen valikosta ja painamalla &quot;Osta&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voit parantaa sotilaasi painamalla pientä, punaista ristiä. Voit myös herättää sotilaasi henkiin painamalla &quot;Herätä henkiin&quot; ja painamalla isoa, punaista ristiä, sen sotilaan kohdalla, jonka haluat herättää henkiin!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taidoista näet sotilaidesi ominaisuuksia, kuten hengen, kokemuksen ja hyökkäykset ja taiat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asetukset-valikosta voit ladata ja tallentaa pelisi, aloittaa uuden pelin tai poistaa vanhan. Voit myös siirtyä Asetukset-valikkoon ja valita sieltä, näytetäänkö vihjeitä, minne haluat tallentaa pelisi ja missä pelin kuvat sijaitsevat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voit valita mihin taisteluun haluat mennä mukaan. Kun teet urotyön, pääset seuraavalle vaikeustasolle! 3 on viimeinen vaikeustaso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palkkatyöt ovat helppoja ja niistä saa rahaa, mutta uniikki-esineitä voi saada vain taisteluista ja urotyöstä!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahaa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näyttösi resoluutio on liian pieni. Ohjelma vaatii toimiakseen ainakin 800x600. Muuta näytön asetuksia ja kokeile sitten uudelleen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lvl +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palkkaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kauppa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taidot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valikko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tehtävät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musiikkikappaletta %1 ei voi soittaa: tiedosto voi olla vioittunut, sen muotoa ei tueta tai koneesta puuttuu äänen toisto. Peli jatkuu ilman sitä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et ole palkannut ketään!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haluatko varmasti poistua pelistä?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm10</name>
    <message>
        <source>Rilmavos-Asetukset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näytä vihjeitä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kieli:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennustiedosto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennustiedosto (rmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuva1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bittikartta(*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aaltoääni(*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaikki tiedostot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos Tallennus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaikki Tiedostot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musiikki:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaupungissa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taistelussa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaksintaistelussa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaksintaistelu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennus1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennus2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Työpöydän kieli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peli puhuu valitsemaasi kieltä, kun käynnistät sen seuraavan kerran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selaa...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm11</name>
    <message>
        <source>Ensimmäistä tallennusta ei löydä, tarkista latauspolku!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toista tallennusta ei löydä, tarkista latauspolku!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Asetukset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos Tallennus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaikki Tiedostot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelaaja%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lataa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkko...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennuspolku%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimesi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelaajien nimet tarvitaan kaksintaistelua varten. Olkaa hyvät ja antakaa nimenne!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toista tallennuksista ei löytynyt, tarkista ovatko määrittämäsi tallennukset olemassa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennusta ei löydy!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm12</name>
    <message>
        <source>Rilmavos - Kaksintaistelu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyökkääminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojautuminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taian tekeminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Sinun vuorosi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Vuorossa: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tallennusta ei löydy! Tarkista, että olet valinnut oikean tallennuspaikan!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Asetukset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallenna nimellä:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos – suunnittelu, ohjelmointi ja kuvat: Rilmavos-tiimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lataa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asetukset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uusi peli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaksintaistelu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tietoja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tämä tallennuspaikka on jo käytössä, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>haluatko tallentaa tämän tallennuksen päälle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennusta ei löydy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinulla on jo peli käynnissä,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>haluatko varmasti ladata tämän tallennuksen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haluatko varmasti poistaa tämän tallennuksen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>haluatko varmasti aloittaa uuden pelin?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Rilmavos - Tehtävät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taistelut:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palkkatyöt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urotyö:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Hyökkääminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojautuminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavaran käyttäminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taian tekeminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käytettävä tavara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käytettävä hyökkäys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käytettävä taika</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Soturi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jousimies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parantaja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jousimies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barbaari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Palkkaaminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palkattavat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahaa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palkkaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tai</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Rilmavos - Erottaminen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erota</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Tavarasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostettavat pullot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paranna %1, hinta %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herätä henkiin %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahasi eivät riitä! Henkiinherättäminen maksaa %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Kauppa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahaa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Herätä henkiin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Myy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Tavarasi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kokemus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Henkiinherättäminen maksaa %1,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kenet haluat herättää henkiin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Henkiinherätys suoritettu. Se maksoi sinulle %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitsemaasi tavaraa ei ole sinulla!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et voi myydä uniikki esineitä!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Hyökkäykset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Sankarien taidot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyväksy lvl up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näytä Tiedot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyyppi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voima: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampuminen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojaus: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kokemus: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Hyökkäykset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Taiat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukon pitää olla hengissä, jotta hän voisi nousta seuraavalle levelille!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaikilla sotilailla on Normaali hyökkäys ja lisäksi he voivat saada erikoishyökkäyksiä.  Erittäin tehokkaat hyökkäykset tekevät paljon vahinkoa, mutta hyökkääjä menettää henkeä, koska ei pysty hyökkäämään tehokkaasti ja puolustautumaan yhtä aikaa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HYÖKKÄYKSET:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAIAT:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm9</name>
    <message>
        <source>Oletko varma..?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haluatko varmasti poistua pelistä?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyllä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNetDuelForm</name>
    <message>
        <source>Rilmavos - Kaksintaistelu - Verkko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tällä koneella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isännöi: odota vastustajaa (pelaaja 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liity isännän kaksintaisteluun (pelaaja 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osoite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liittymiskoodi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aloita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peruuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anna portiksi numero %1–%2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odotetaan vastustajaa…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Liittymiskoodi %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anna isännän osoite!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liittymiskoodissa on kuusi numeroa: kysy se isännältä!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yhdistetään…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
