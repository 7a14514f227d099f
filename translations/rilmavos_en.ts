<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi">
<context>
    <name>Battle</name>
    <message>
        <source>Pääsit vaikeustasolle 2! Viholliset muuttuvat nyt paljon voimakkaammiksi, joten ole varovainen..!</source>
        <translation>You have reached difficulty level 2! The enemies grow much stronger now, so be careful..!</translation>
    </message>
    <message>
        <source>Pääset vaikeustasolle 3! Tämä on viimeinen vaikeustaso! Jos voitat Hanarudin tällä vaikeustasolla, olet voittanut pelin pahimman vastustajan.</source>
        <translation>You reach difficulty level 3! This is the last difficulty level! If you defeat Hanarud at this level, you have beaten the worst foe in the game.</translation>
    </message>
    <message>
        <source>Voitit Hanarudin viimeisellä vaikeustasolla, onneksi olkoon!</source>
        <translation>You defeated Hanarud at the last difficulty level, congratulations!</translation>
    </message>
    <message>
        <source>Olet nyt taistelussa. Häviät jos sankarisi kuolee. Jos taistelet valitse miekka, jos suojaudut, valitse kilpi.</source>
        <translation>You are in battle now. You lose if your hero dies. To fight, choose the sword; to defend, choose the shield.</translation>
    </message>
    <message>
        <source>Voit käyttää tavaroita valitsemalla tavaran ja painamalla reppua. Voit myös käyttää taikoja valitsemalla taian ja painamalla pullon kuvaa.</source>
        <translation>You can use an item by choosing it and clicking the bag. You can also cast a spell by choosing it and clicking the flask.</translation>
    </message>
    <message>
        <source>%1 teki viimeksi taian, joten miekka ei ole valittuna: vihollisen kuvan painaminen näyttää vain sen tiedot. Jos haluat hyökätä, paina ensin miekkaa. Jos haluat tehdä taian, valitse taika ja paina pulloa.</source>
        <translation>%1 cast a spell last, so the sword is not chosen: clicking an enemy only shows its details. To attack, click the sword first. To cast a spell, choose one and click the flask.</translation>
    </message>
    <message>
        <source>Kokemus: %1, Suojaus: %2</source>
        <translation>Experience: %1, Defence: %2</translation>
    </message>
    <message>
        <source>Et ole valinnut tavaraa!</source>
        <translation>You have not chosen an item!</translation>
    </message>
    <message>
        <source>Sinulla ei ole tätä tavaraa</source>
        <translation>You do not have this item</translation>
    </message>
    <message>
        <source>Sinulla ei ole tätä taikaa</source>
        <translation>You do not have this spell</translation>
    </message>
    <message>
        <source>Keneen haluat käyttää taian?</source>
        <translation>Whom do you want to cast the spell on?</translation>
    </message>
    <message>
        <source>Valitsemasi taika kuuluu käyttää omiin sotilaisiisi!</source>
        <translation>The spell you chose is meant for your own soldiers!</translation>
    </message>
    <message>
        <source>Sumu laskee vihollisen voimaa viidellä(5)</source>
        <translation>The fog lowers the enemies&apos; strength by five (5)</translation>
    </message>
    <message>
        <source>Et osunut! Ei vahinkoa!</source>
        <translation>You missed! No damage!</translation>
    </message>
    <message>
        <source>Vihollinen kuoli!</source>
        <translation>The enemy died!</translation>
    </message>
    <message>
        <source>Critical hit! Teit %1 vahinkoa!</source>
        <translation>Critical hit! You did %1 damage!</translation>
    </message>
    <message>
        <source>Teit %1 vahinkoa!</source>
        <translation>You did %1 damage!</translation>
    </message>
    <message>
        <source>Henki: %1/%2,Tyyppi: %3, Voima: %4</source>
        <translation>HP: %1/%2, Type: %3, Strength: %4</translation>
    </message>
    <message>
        <source>oma sotilas</source>
        <translation>own soldier</translation>
    </message>
    <message>
        <source>vihollinen</source>
        <translation>enemy</translation>
    </message>
    <message>
        <source>%1 kultaa!</source>
        <translation>%1 gold!</translation>
    </message>
    <message>
        <source>Kuolit taistelussa.</source>
        <translation>You died in battle.</translation>
    </message>
</context>
<context>
    <name>Catalogues</name>
    <message>
        <source>Örkki</source>
        <translation>Orc</translation>
    </message>
    <message>
        <source>Luolapeikko</source>
        <translation>Cave Troll</translation>
    </message>
    <message>
        <source>Maagi</source>
        <translation>Mage</translation>
    </message>
    <message>
        <source>Metsänhenki</source>
        <translation>Forest Spirit</translation>
    </message>
    <message>
        <source>Hirviö</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Aave</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Kyklooppi</source>
        <translation>Cyclops</translation>
    </message>
    <message>
        <source>Karhu</source>
        <translation>Bear</translation>
    </message>
    <message>
        <source>Susi</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>HANARUD</source>
        <translation>HANARUD</translation>
    </message>
    <message>
        <source>Tulipallo</source>
        <translation>Fireball</translation>
    </message>
    <message>
        <source>Tulipallo, 5lvl, 20dmg, yksi vihollinen</source>
        <translation>Fireball, lvl 5, 20 dmg, one enemy</translation>
    </message>
    <message>
        <source>Lieskat</source>
        <translation>Flames</translation>
    </message>
    <message>
        <source>Lieskat, 20lvl, 15dmg, 3 vihollista</source>
        <translation>Flames, lvl 20, 15 dmg, 3 enemies</translation>
    </message>
    <message>
        <source>Meteoriitti</source>
        <translation>Meteor</translation>
    </message>
    <message>
        <source>Meteoriitti, 45lvl, 25dmg, kaikki viholliset</source>
        <translation>Meteor, lvl 45, 25 dmg, all enemies</translation>
    </message>
    <message>
        <source>Parannus</source>
        <translation>Heal</translation>
    </message>
    <message>
        <source>Parannus, 5lvl, +10 HP, yksi sotilas</source>
        <translation>Heal, lvl 5, +10 HP, one soldier</translation>
    </message>
    <message>
        <source>Suurempi Parannus</source>
        <translation>Greater Heal</translation>
    </message>
    <message>
        <source>Suurempi Parannus, 10lvl, +20 HP, yksi sotilas</source>
        <translation>Greater Heal, lvl 10, +20 HP, one soldier</translation>
    </message>
    <message>
        <source>Mielen Kilpi</source>
        <translation>Mind Shield</translation>
    </message>
    <message>
        <source>Mielen Kilpi, 20lvl, Suojaus+5, yksi sotilas</source>
        <translation>Mind Shield, lvl 20, Defence +5, one soldier</translation>
    </message>
    <message>
        <source>Sumu</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Sumu, 40lvl, Vihollisten Voima-5(jos yli 8), kaikki viholliset</source>
        <translation>Fog, lvl 40, enemies&apos; Strength -5 (if over 8), all enemies</translation>
    </message>
    <message>
        <source>Normaali</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normaali, 1lvl, xdmg, yksi vihollinen</source>
        <translation>Normal, lvl 1, x dmg, one enemy</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Charge, 20lvl 2xdmg, yksi vihollinen</source>
        <translation>Charge, lvl 20, 2x dmg, one enemy</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserk</translation>
    </message>
    <message>
        <source>Berserk, 30lvl, 3xdmg, yksi vihollinen, special(Hyökkääjä menettää henkeä 10 HP:tä)</source>
        <translation>Berserk, lvl 30, 3x dmg, one enemy, special (the attacker loses 10 HP of his life)</translation>
    </message>
    <message>
        <source>Kamikaze</source>
        <translation>Kamikaze</translation>
    </message>
    <message>
        <source>Kamikaze, 50lvl, xdmg + ½ puolet hyökkääjän hengestä, yksi vihollinen, special(Hyökkääjä menettää puolet sen hetkisestä hengestään)</source>
        <translation>Kamikaze, lvl 50, x dmg + ½ of the attacker&apos;s life, one enemy, special (the attacker loses half of the life he has left)</translation>
    </message>
    <message>
        <source>Heavy Hit</source>
        <translation>Heavy Hit</translation>
    </message>
    <message>
        <source>Heavy Hit, 20lvl, 2xdmg, yksi vihollinen</source>
        <translation>Heavy Hit, lvl 20, 2x dmg, one enemy</translation>
    </message>
    <message>
        <source>Multi Hit</source>
        <translation>Multi Hit</translation>
    </message>
    <message>
        <source>Multi Hit, 30lvl, xdmg, kolme vihollista, special(Hyökkääjä menettää 10 HP:tä)</source>
        <translation>Multi Hit, lvl 30, x dmg, three enemies, special (the attacker loses 10 HP)</translation>
    </message>
    <message>
        <source>Whirling Death</source>
        <translation>Whirling Death</translation>
    </message>
    <message>
        <source>Whirling Death, 50lvl, 2xdmg, neljä vihollista, special(Hyökkääjä menettää 20 HP:tä)</source>
        <translation>Whirling Death, lvl 50, 2x dmg, four enemies, special (the attacker loses 20 HP)</translation>
    </message>
    <message>
        <source>Fast Arrow</source>
        <translation>Fast Arrow</translation>
    </message>
    <message>
        <source>Fast Arrow, 20lvl, 2dmg, yksi vihollinen</source>
        <translation>Fast Arrow, lvl 20, 2 dmg, one enemy</translation>
    </message>
    <message>
        <source>Poison Cloud-Arrow</source>
        <translation>Poison Cloud-Arrow</translation>
    </message>
    <message>
        <source>Poison Cloud-Arrow, 30lvl, xdmg, kaikki viholliset, special(Vihollisen voima laskee kahdella(2), jos yli 10)</source>
        <translation>Poison Cloud-Arrow, lvl 30, x dmg, all enemies, special (the enemies&apos; strength falls by two (2) if over 10)</translation>
    </message>
    <message>
        <source>Multi Arrow</source>
        <translation>Multi Arrow</translation>
    </message>
    <message>
        <source>Multi Arrow, 50lvl, xdmg, kolme vihollista</source>
        <translation>Multi Arrow, lvl 50, x dmg, three enemies</translation>
    </message>
    <message>
        <source>Parannuspullo</source>
        <translation>Healing Potion</translation>
    </message>
    <message>
        <source>Parannuspullo ostettu!</source>
        <translation>Healing Potion bought!</translation>
    </message>
    <message>
        <source>Parannuspullo myyty!</source>
        <translation>Healing Potion sold!</translation>
    </message>
    <message>
        <source>Parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 10 HP:tä.</source>
        <translation>A Healing Potion gives life during a battle. It can give 10 HP.</translation>
    </message>
    <message>
        <source>Parannuspullo käytetty.</source>
        <translation>Healing Potion used.</translation>
    </message>
    <message>
        <source>Iso parannuspullo</source>
        <translation>Large Healing Potion</translation>
    </message>
    <message>
        <source>Iso parannuspullo ostettu!</source>
        <translation>Large Healing Potion bought!</translation>
    </message>
    <message>
        <source>Iso parannuspullo myyty!</source>
        <translation>Large Healing Potion sold!</translation>
    </message>
    <message>
        <source>Iso parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 20 HP:tä.</source>
        <translation>A Large Healing Potion gives life during a battle. It can give 20 HP.</translation>
    </message>
    <message>
        <source>Iso parannuspullo käytetty.</source>
        <translation>Large Healing Potion used.</translation>
    </message>
    <message>
        <source>Suojauspullo</source>
        <translation>Defence Potion</translation>
    </message>
    <message>
        <source>Suojauspullo ostettu!</source>
        <translation>Defence Potion bought!</translation>
    </message>
    <message>
        <source>Suojauspullo myyty!</source>
        <translation>Defence Potion sold!</translation>
    </message>
    <message>
        <source>Suojauspullo parantaa suojausta taistelun aikana. Se nostaa suojauksen tehoa kahdella(2), mutta ei vaikuta enää taistelun jälkeen.</source>
        <translation>A Defence Potion improves defence during a battle. It raises defence by two (2), but no longer works after the battle.</translation>
    </message>
    <message>
        <source>Suojauspullo käytetty.</source>
        <translation>Defence Potion used.</translation>
    </message>
    <message>
        <source>Voimapullo</source>
        <translation>Strength Potion</translation>
    </message>
    <message>
        <source>Voimapullo ostettu!</source>
        <translation>Strength Potion bought!</translation>
    </message>
    <message>
        <source>Voimapullo myyty!</source>
        <translation>Strength Potion sold!</translation>
    </message>
    <message>
        <source>Voimapullo parantaa voimaa taistelun aikana. Se nostaa hyökkäyksen tehoa kahdella(2), mutta ei vaikuta enää taistelun jälkeen. Voimapullo ei vaikuta taikojen tehokkuuteen.</source>
        <translation>A Strength Potion improves strength during a battle. It raises the power of attacks by two (2), but no longer works after the battle. A Strength Potion does not make spells any stronger.</translation>
    </message>
    <message>
        <source>Voimapullo käytetty.</source>
        <translation>Strength Potion used.</translation>
    </message>
    <message>
        <source>Faradin miekka</source>
        <translation>Farad&apos;s Sword</translation>
    </message>
    <message>
        <source>Faradin miekka on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden voimaa kahdella(2) taistelun aikana. Miekka nostaa taitoja heti taistelun alkaessa.</source>
        <translation>Farad&apos;s Sword is a unique item carried by one of the enemy groups. It raises the strength of all your soldiers by two (2) during a battle. The sword raises their skills as soon as the battle begins.</translation>
    </message>
    <message>
        <source>Faradin miekka nosti voimaa! </source>
        <translation>Farad&apos;s Sword raised strength! </translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN MIEKAN!!!</source>
        <translation>As you searched the enemies&apos; belongings, you noticed something unusual.. You found FARAD&apos;S SWORD!!!</translation>
    </message>
    <message>
        <source>Faradin sormus</source>
        <translation>Farad&apos;s Ring</translation>
    </message>
    <message>
        <source>Faradin sormus on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden henkeä kymmenellä(10) taistelun aikana. Sormus nostaa henkeä heti taistelun alkaessa.</source>
        <translation>Farad&apos;s Ring is a unique item carried by one of the enemy groups. It raises the life of all your soldiers by ten (10) during a battle. The ring raises their life as soon as the battle begins.</translation>
    </message>
    <message>
        <source>Faradin sormus nosti henkeä! </source>
        <translation>Farad&apos;s Ring raised life! </translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN SORMUKSEN!!!</source>
        <translation>As you searched the enemies&apos; belongings, you noticed something unusual.. You found FARAD&apos;S RING!!!</translation>
    </message>
    <message>
        <source>Faradin kilpi</source>
        <translation>Farad&apos;s Shield</translation>
    </message>
    <message>
        <source>Faradin kilpi on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden suojausta kahdella(2) taistelun aikana. Kilpi nostaa suojausta heti taistelun alkaessa.</source>
        <translation>Farad&apos;s Shield is a unique item carried by one of the enemy groups. It raises the defence of all your soldiers by two (2) during a battle. The shield raises their defence as soon as the battle begins.</translation>
    </message>
    <message>
        <source>Faradin kilpi nosti suojausta! </source>
        <translation>Farad&apos;s Shield raised defence! </translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN KILVEN!!!</source>
        <translation>As you searched the enemies&apos; belongings, you noticed something unusual.. You found FARAD&apos;S SHIELD!!!</translation>
    </message>
    <message>
        <source>Faradin medaljonki</source>
        <translation>Farad&apos;s Medallion</translation>
    </message>
    <message>
        <source>Faradin medaljonki on uniikki esine, joka on jollakin vihollisryhmällä ja heikentää vihollisten hyökkäystä vaikeustason mukaan. Medaljonki heikentää vihollisia heti taistelun alkaessa ja vaikuttaa sitä tehokkaammin, mitä korkeampi vaikeustaso on.</source>
        <translation>Farad&apos;s Medallion is a unique item carried by one of the enemy groups. It weakens the enemies&apos; attacks by the difficulty level. The medallion weakens the enemies as soon as the battle begins, and the higher the difficulty level, the more it does.</translation>
    </message>
    <message>
        <source>Faradin medaljonki heikensi vihollisia! </source>
        <translation>Farad&apos;s Medallion weakened the enemies! </translation>
    </message>
    <message>
        <source>Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN MEDALJONGIN!!!</source>
        <translation>As you searched the enemies&apos; belongings, you noticed something unusual.. You found FARAD&apos;S MEDALLION!!!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Suomenkielinen fantasiaroolipeli: johda taistelijoiden joukkoa vuoropohjaisissa taisteluissa.</source>
        <translation>A fantasy role-playing game: lead a party of fighters through turn-based battles.</translation>
    </message>
    <message>
        <source>Näyttää tämän ohjeen.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Pelin kieli: fi (suomi) tai en (englanti). Ilman tätä kieli on asetuksissa valittu tai työpöydän.</source>
        <translation>The game&apos;s language: fi (Finnish) or en (English). Without it the language is the one chosen in the settings, or else the desktop&apos;s.</translation>
    </message>
    <message>
        <source>kieli</source>
        <translation>language</translation>
    </message>
    <message>
        <source>tiedosto</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Tallennustiedosto, jonka paikat valikko näyttää tämän pelikerran ajan. Asetuksiin tallennettu tiedosto ei muutu.</source>
        <translation>A save file whose slots the menu shows for this run. The save file stored in the settings stays as it is.</translation>
    </message>
    <message>
        <source>[tiedosto.rmv]</source>
        <translation>[file.rmv]</translation>
    </message>
    <message>
        <source>Peli ei puhu kieltä &quot;%1&quot;: valitse fi tai en.</source>
        <translation>The game does not speak &quot;%1&quot;: choose fi or en.</translation>
    </message>
    <message>
        <source>Anna enintään yksi tallennustiedosto.</source>
        <translation>Give one save file at most.</translation>
    </message>
</context>
<context>
    <name>Duel</name>
    <message>
        <source>Ohi, ei vahinkoa!</source>
        <translation>Missed, no damage!</translation>
    </message>
    <message>
        <source>Et osaa valitsemaasi taikaa!</source>
        <translation>You do not know the spell you chose!</translation>
    </message>
    <message>
        <source>%1: LVL %2 %3, %4/%5HP, Voima %6, Suojaus %7</source>
        <translation>%1: LVL %2 %3, %4/%5 HP, Strength %6, Defence %7</translation>
    </message>
    <message>
        <source>pelaaja %1</source>
        <translation>player %1</translation>
    </message>
    <message>
        <source>Taistelu on ohi! Valitettavasti kaikki kuolivat taistelussa, joten voittajaa ei löydy! Parempi tuuri ensikerralla..</source>
        <translation>The battle is over! Sadly everyone died in the battle, so there is no winner! Better luck next time..</translation>
    </message>
    <message>
        <source>Taistelu on ohi! %1 voitti tämän taistelun taistelun!</source>
        <translation>The battle is over! %1 won this battle!</translation>
    </message>
    <message>
        <source>%1 menetti %2 HP:tä!</source>
        <translation>%1 lost %2 HP!</translation>
    </message>
    <message>
        <source>Tämä taika toimii vain omalla puolella oleviin!</source>
        <translation>This spell only works on your own side!</translation>
    </message>
    <message>
        <source>Critical Hit!!!</source>
        <translation>Critical Hit!!!</translation>
    </message>
</context>
<context>
    <name>DuelNet</name>
    <message>
        <source>Lopetit kaksintaistelun.</source>
        <translation>You left the duel.</translation>
    </message>
    <message>
        <source>Vastustaja lopetti kaksintaistelun.</source>
        <translation>Your opponent left the duel.</translation>
    </message>
    <message>
        <source>Yhteys katkesi.</source>
        <translation>The connection was lost.</translation>
    </message>
    <message>
        <source>Toinen kone lakkasi vastaamasta, joten yhteys katkaistiin.</source>
        <translation>The other machine stopped answering, so the connection was closed.</translation>
    </message>
    <message>
        <source>Toinen kone ei enää kuullut tästä koneesta, joten yhteys katkaistiin.</source>
        <translation>The other machine no longer heard from this one, so the connection was closed.</translation>
    </message>
    <message>
        <source>Toinen kone ei vastannut ajoissa, joten yhteys katkaistiin.</source>
        <translation>The other machine did not answer in time, so the connection was closed.</translation>
    </message>
    <message>
        <source>Tämä kone ei vastannut toiselle koneelle ajoissa, joten yhteys katkaistiin.</source>
        <translation>This machine did not answer the other one in time, so the connection was closed.</translation>
    </message>
    <message>
        <source>Toiselta koneelta tuli viesti, jota ei voitu lukea. Kaksintaistelu päättyi.</source>
        <translation>A message from the other machine could not be read. The duel is over.</translation>
    </message>
    <message>
        <source>Toinen kone ei voinut lukea tämän koneen viestiä. Kaksintaistelu päättyi.</source>
        <translation>The other machine could not read a message from this one. The duel is over.</translation>
    </message>
    <message>
        <source>Toiselta koneelta tuli viesti väärään aikaan. Kaksintaistelu päättyi.</source>
        <translation>A message from the other machine came at the wrong time. The duel is over.</translation>
    </message>
    <message>
        <source>Toinen kone ei odottanut tämän koneen viestiä. Kaksintaistelu päättyi.</source>
        <translation>The other machine did not expect a message from this one. The duel is over.</translation>
    </message>
    <message>
        <source>Koneiden pelit ovat eri versioita eivätkä voi pelata yhdessä. Päivittäkää molemmat samaan versioon.</source>
        <translation>The two machines have different versions of the game, which cannot play together. Update both to the same version.</translation>
    </message>
    <message>
        <source>Joku yritti liittyä väärällä liittymiskoodilla.</source>
        <translation>Someone tried to join with a wrong join code.</translation>
    </message>
    <message>
        <source>Väärä liittymiskoodi!</source>
        <translation>Wrong join code!</translation>
    </message>
    <message>
        <source>Liian monta väärää liittymiskoodia, joten odotus lopetettiin.</source>
        <translation>Too many wrong join codes, so the waiting was stopped.</translation>
    </message>
    <message>
        <source>Isäntä ei tuntenut liittymiskoodia, joten yhteys katkaistiin.</source>
        <translation>The host did not know the join code, so the connection was closed.</translation>
    </message>
    <message>
        <source>Liittyjä ei hyväksynyt tämän koneen vastausta, joten yhteys katkaistiin.</source>
        <translation>The joining machine did not accept this machine&apos;s answer, so the connection was closed.</translation>
    </message>
    <message>
        <source>Isäntä on jo yhteydessä toiseen pelaajaan.</source>
        <translation>The host is already playing with someone else.</translation>
    </message>
    <message>
        <source>Vastustaja yritti toimia sinun vuorollasi. Kaksintaistelu päättyi.</source>
        <translation>Your opponent tried to act on your turn. The duel is over.</translation>
    </message>
    <message>
        <source>Toinen kone ei hyväksynyt siirtoa, koska vuoro ei ollut tämän koneen. Kaksintaistelu päättyi.</source>
        <translation>The other machine refused the move, as it was not this machine&apos;s turn. The duel is over.</translation>
    </message>
    <message>
        <source>Koneiden kaksintaistelut eivät enää täsmänneet, joten kaksintaistelu päättyi.</source>
        <translation>The two machines&apos; duels no longer matched, so the duel is over.</translation>
    </message>
    <message>
        <source>Isäntää ei tavoitettu annetusta osoitteesta ja portista.</source>
        <translation>The host could not be reached at the address and port given.</translation>
    </message>
    <message>
        <source>Tallennusta ei löydy!</source>
        <translation>Save not found!</translation>
    </message>
    <message>
        <source>Tallennus on liian suuri lähetettäväksi toiselle koneelle.</source>
        <translation>The save is too large to send to the other machine.</translation>
    </message>
    <message>
        <source>Pelaajan nimi tarvitaan kaksintaistelua varten. Ole hyvä ja anna nimesi!</source>
        <translation>A player&apos;s name is needed for the duel. Please give your name!</translation>
    </message>
    <message>
        <source>Porttia %1 ei voitu avata: se on jo käytössä.</source>
        <translation>Port %1 could not be opened: it is already in use.</translation>
    </message>
    <message>
        <source>Porttia %1 ei voitu avata.</source>
        <translation>Port %1 could not be opened.</translation>
    </message>
    <message>
        <source>Kaksintaistelu verkossa ei ole käytettävissä: pelin verkko-osa puuttuu asennuksesta.</source>
        <translation>The duel across the network is not available: the game&apos;s network part is missing from this installation.</translation>
    </message>
</context>
<context>
    <name>Fight</name>
    <message>
        <source>%1, %2, %3/%4</source>
        <translation>%1, %2, %3/%4</translation>
    </message>
    <message>
        <source>%1 puolustautuu ja saa +2 suojausta!</source>
        <translation>%1 defends and gains +2 defence!</translation>
    </message>
    <message>
        <source>(Valitse tavara)</source>
        <translation>(Choose an item)</translation>
    </message>
    <message>
        <source>(Valitse taika)</source>
        <translation>(Choose a spell)</translation>
    </message>
    <message>
        <source>Se on jo kuollut!</source>
        <translation>It is already dead!</translation>
    </message>
    <message>
        <source>Et osaa valitsemaasi hyökkäystä!</source>
        <translation>You do not know the attack you chose!</translation>
    </message>
    <message>
        <source>Et ole valinnut taikaa!</source>
        <translation>You have not chosen a spell!</translation>
    </message>
    <message>
        <source>Taika epäonnistui! Ei vahinkoa!</source>
        <translation>The spell failed! No damage!</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>Sinulla ei ole sankaria! Lataa vanha peli tai aloita uusi Asetukset-valikosta!</source>
        <translation>You have no hero! Load an old game or start a new one from the menu!</translation>
    </message>
    <message>
        <source>: Henki %1/%2, Kokemus: %3, Level %4</source>
        <translation>: HP %1/%2, Experience: %3, Level %4</translation>
    </message>
    <message>
        <source>: Henki %1/%2, Tyyppi: %3, Voima: %4</source>
        <translation>: HP %1/%2, Type: %3, Strength: %4</translation>
    </message>
    <message>
        <source>,Ampuminen: %1</source>
        <translation>, Shooting: %1</translation>
    </message>
</context>
<context>
    <name>Hiring</name>
    <message>
        <source>Rahasi eivät riitä!</source>
        <translation>You do not have enough money!</translation>
    </message>
    <message>
        <source>%1: %2 HP, Voima: %3</source>
        <translation>%1: %2 HP, Strength: %3</translation>
    </message>
    <message>
        <source>, Ampuminen: %1</source>
        <translation>, Shooting: %1</translation>
    </message>
    <message>
        <source>Suojaus: %1, Palkka: %2</source>
        <translation>Defence: %1, Price: %2</translation>
    </message>
    <message>
        <source>%1 palkattu</source>
        <translation>%1 hired</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu lukea.</source>
        <translation>The file &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu lukea: se on yli %2 megatavun kokoinen.</source>
        <translation>The file &quot;%1&quot; could not be read: it is larger than %2 megabytes.</translation>
    </message>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu lukea: siinä on yli %2 riviä.</source>
        <translation>The file &quot;%1&quot; could not be read: it has more than %2 lines.</translation>
    </message>
    <message>
        <source>Tiedostoon &quot;%1&quot; ei voitu kirjoittaa: siitä tulisi liian suuri luettavaksi.</source>
        <translation>The file &quot;%1&quot; could not be written: it would grow too large to read.</translation>
    </message>
    <message>
        <source>Tiedostoon &quot;%1&quot; ei voitu kirjoittaa.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>%1, %2/%3</source>
        <translation>%1, %2/%3</translation>
    </message>
</context>
<context>
    <name>Quests</name>
    <message>
        <source>Örkkejä vastaan</source>
        <translation>Against the Orcs</translation>
    </message>
    <message>
        <source>Luolapeikkoa vastaan</source>
        <translation>Against the Cave Troll</translation>
    </message>
    <message>
        <source>Maageja vastaan</source>
        <translation>Against the Mages</translation>
    </message>
    <message>
        <source>Metsänhenkiä vastaan</source>
        <translation>Against the Forest Spirits</translation>
    </message>
    <message>
        <source>Hirviöitä vastaan</source>
        <translation>Against the Monsters</translation>
    </message>
    <message>
        <source>Aaveita vastaan</source>
        <translation>Against the Ghosts</translation>
    </message>
    <message>
        <source>Kyklooppia vastaan</source>
        <translation>Against the Cyclops</translation>
    </message>
    <message>
        <source>Taistelu karhuja vastaan</source>
        <translation>Fight the Bears</translation>
    </message>
    <message>
        <source>Taistelu susia vastaan</source>
        <translation>Fight the Wolves</translation>
    </message>
    <message>
        <source>Voita Hanarud</source>
        <translation>Defeat Hanarud</translation>
    </message>
    <message>
        <source>Voitit taistelun! Pääset takaisin kaupunkiin, jossa voit hoitaa sotilaitasi ja käyttää palkkiorahojasi.</source>
        <translation>You won the battle! You go back to the town, where you can look after your soldiers and spend your reward.</translation>
    </message>
</context>
<context>
    <name>Roles</name>
    <message>
        <source>Soturi</source>
        <translation>Warrior</translation>
    </message>
    <message>
        <source>Sankari</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>Velho</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Jousimies</source>
        <translation>Archer</translation>
    </message>
    <message>
        <source>Parantaja</source>
        <translation>Healer</translation>
    </message>
    <message>
        <source>Barbaari</source>
        <translation>Barbarian</translation>
    </message>
</context>
<context>
    <name>SaveGame</name>
    <message>
        <source>(Tyhjä)</source>
        <translation>(Empty)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source> Asetuksia ei voi tallentaa, ennen kuin tiedosto on korjattu tai poistettu.</source>
        <translation> The settings cannot be saved until the file is mended or deleted.</translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>%1/%2HP</source>
        <translation>%1/%2 HP</translation>
    </message>
    <message>
        <source>Uusi taika: %1</source>
        <translation>New spell: %1</translation>
    </message>
    <message>
        <source>Uusi hyökkäys: %1</source>
        <translation>New attack: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sotilaan %1 nimi</source>
        <translation>Name of fighter %1</translation>
    </message>
    <message>
        <source>%1: lvl +</source>
        <translation>%1: lvl +</translation>
    </message>
    <message>
        <source>Voit palkata itsellesi lisää sotilaita, jos entiset ovat kuolleet tai olet erottanut heidät. Valitset vain haluamasi sotilaan ja painat &quot;Osta&quot;!</source>
        <translation>You can hire more soldiers if the ones you had have died or you have dismissed them. Just choose the soldier you want and click &quot;Hire&quot;!</translation>
    </message>
    <message>
        <source>Voit erottaa sotilaitasi, jos haluat saada ryhmään tilaa. Valitsen sotilaan, jonka haluat erottaa, ja painat &quot;Erota&quot;! Sankaria ei voi erottaa!</source>
        <translation>You can dismiss soldiers to make room in your party. Choose the soldier you want to dismiss and click &quot;Dismiss&quot;! The hero cannot be dismissed!</translation>
    </message>
    <message>
        <source>Kaupasta voit ostaa tavaraa ja parannuttaa sotilaitasi. Voit ostaa tavaran valitsemalla sen valikosta ja painamalla &quot;Osta&quot;!</source>
        <translation>In the shop you can buy items and have your soldiers healed. To buy an item, choose it from the list and click &quot;Buy&quot;!</translation>
    </message>
    <message>
        <source>Voit parantaa sotilaasi painamalla pientä, punaista ristiä. Voit myös herättää sotilaasi henkiin painamalla &quot;Herätä henkiin&quot; ja painamalla isoa, punaista ristiä, sen sotilaan kohdalla, jonka haluat herättää henkiin!</source>
        <translation>You can heal a soldier by clicking the small red cross. You can also bring your soldiers back to life: click &quot;Resurrect&quot;, then the large red cross where the soldier you want back stood!</translation>
    </message>
    <message>
        <source>Taidoista näet sotilaidesi ominaisuuksia, kuten hengen, kokemuksen ja hyökkäykset ja taiat.</source>
        <translation>In Skills you see your soldiers&apos; qualities, such as their life and experience, and their attacks and spells.</translation>
    </message>
    <message>
        <source>Asetukset-valikosta voit ladata ja tallentaa pelisi, aloittaa uuden pelin tai poistaa vanhan. Voit myös siirtyä Asetukset-valikkoon ja valita sieltä, näytetäänkö vihjeitä, minne haluat tallentaa pelisi ja missä pelin kuvat sijaitsevat.</source>
        <translation>From the menu you can load and save your game, start a new game or delete an old one. You can also go on to the settings and choose there whether hints are shown, where your games are saved and where the game&apos;s pictures are.</translation>
    </message>
    <message>
        <source>Voit valita mihin taisteluun haluat mennä mukaan. Kun teet urotyön, pääset seuraavalle vaikeustasolle! 3 on viimeinen vaikeustaso!</source>
        <translation>You can choose which battle you want to join. When you perform the heroic deed, you go on to the next difficulty level! 3 is the last difficulty level!</translation>
    </message>
    <message>
        <source>Palkkatyöt ovat helppoja ja niistä saa rahaa, mutta uniikki-esineitä voi saada vain taisteluista ja urotyöstä!</source>
        <translation>Paid jobs are easy and earn money, but unique items are only found in battles and in the heroic deed!</translation>
    </message>
    <message>
        <source>Rahaa:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Näyttösi resoluutio on liian pieni. Ohjelma vaatii toimiakseen ainakin 800x600. Muuta näytön asetuksia ja kokeile sitten uudelleen.</source>
        <translation>Your screen&apos;s resolution is too small. The program needs at least 800x600 to run. Change the screen&apos;s settings and then try again.</translation>
    </message>
    <message>
        <source>lvl +</source>
        <translation>lvl +</translation>
    </message>
    <message>
        <source>Palkkaa</source>
        <translation>Hire</translation>
    </message>
    <message>
        <source>Erota</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>Kauppa</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Taidot</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>Valikko</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tehtävät</source>
        <translation>Quests</translation>
    </message>
    <message>
        <source>Musiikkikappaletta %1 ei voi soittaa: tiedosto voi olla vioittunut, sen muotoa ei tueta tai koneesta puuttuu äänen toisto. Peli jatkuu ilman sitä.</source>
        <translation>The music track %1 cannot be played: the file may be damaged, its format may not be supported, or this computer may have no sound output. The game goes on without it.</translation>
    </message>
    <message>
        <source>Et ole palkannut ketään!</source>
        <translation>You have not hired anyone!</translation>
    </message>
    <message>
        <source>Haluatko varmasti poistua pelistä?</source>
        <translation>Do you really want to leave the game?</translation>
    </message>
</context>
<context>
    <name>TForm10</name>
    <message>
        <source>Rilmavos-Asetukset</source>
        <translation>Rilmavos - Settings</translation>
    </message>
    <message>
        <source>Näytä vihjeitä</source>
        <translation>Show hints</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Kieli:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Tallennustiedosto:</source>
        <translation>Save file:</translation>
    </message>
    <message>
        <source>Tallennustiedosto (rmv)</source>
        <translation>Save file (rmv)</translation>
    </message>
    <message>
        <source>Kuva1:</source>
        <translation>Picture 1:</translation>
    </message>
    <message>
        <source>bittikartta(*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Aaltoääni(*.wav)</source>
        <translation>Wave sound (*.wav)</translation>
    </message>
    <message>
        <source>Kaikki tiedostot</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Rilmavos Tallennus</source>
        <translation>Rilmavos save</translation>
    </message>
    <message>
        <source>Kaikki Tiedostot</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Musiikki:</source>
        <translation>Music:</translation>
    </message>
    <message>
        <source>Kaupungissa</source>
        <translation>In town</translation>
    </message>
    <message>
        <source>Taistelussa</source>
        <translation>In battle</translation>
    </message>
    <message>
        <source>Kaksintaistelussa</source>
        <translation>In a duel</translation>
    </message>
    <message>
        <source>Kaksintaistelu:</source>
        <translation>Duel:</translation>
    </message>
    <message>
        <source>Tallennus1:</source>
        <translation>Save 1:</translation>
    </message>
    <message>
        <source>Tallennus2:</source>
        <translation>Save 2:</translation>
    </message>
    <message>
        <source>Työpöydän kieli</source>
        <translation>The desktop&apos;s language</translation>
    </message>
    <message>
        <source>Peli puhuu valitsemaasi kieltä, kun käynnistät sen seuraavan kerran.</source>
        <translation>The game speaks the language you chose when you next start it.</translation>
    </message>
    <message>
        <source>Selaa...</source>
        <translation>Browse...</translation>
    </message>
</context>
<context>
    <name>TForm11</name>
    <message>
        <source>Ensimmäistä tallennusta ei löydä, tarkista latauspolku!</source>
        <translation>The first save cannot be found, check its path!</translation>
    </message>
    <message>
        <source>Toista tallennusta ei löydä, tarkista latauspolku!</source>
        <translation>The second save cannot be found, check its path!</translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Asetukset</source>
        <translation>Rilmavos - Duel - Setup</translation>
    </message>
    <message>
        <source>Rilmavos Tallennus</source>
        <translation>Rilmavos save</translation>
    </message>
    <message>
        <source>Kaikki Tiedostot</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Pelaaja%1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Lataa...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Verkko...</source>
        <translation>Network...</translation>
    </message>
    <message>
        <source>Tallennuspolku%1:</source>
        <translation>Save path %1:</translation>
    </message>
    <message>
        <source>Selaa</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Nimesi:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pelaajien nimet tarvitaan kaksintaistelua varten. Olkaa hyvät ja antakaa nimenne!</source>
        <translation>The players&apos; names are needed for the duel. Please give your names!</translation>
    </message>
    <message>
        <source>Toista tallennuksista ei löytynyt, tarkista ovatko määrittämäsi tallennukset olemassa!</source>
        <translation>One of the saves was not found, check that the saves you chose are there!</translation>
    </message>
    <message>
        <source>Tallennusta ei löydy!</source>
        <translation>Save not found!</translation>
    </message>
</context>
<context>
    <name>TForm12</name>
    <message>
        <source>Rilmavos - Kaksintaistelu</source>
        <translation>Rilmavos - Duel</translation>
    </message>
    <message>
        <source>Hyökkääminen</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Suojautuminen</source>
        <translation>Defend</translation>
    </message>
    <message>
        <source>Taian tekeminen</source>
        <translation>Cast a spell</translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Sinun vuorosi</source>
        <translation>Rilmavos - Duel - Your turn</translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Vuorossa: %1</source>
        <translation>Rilmavos - Duel - %1&apos;s turn</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Tallennusta ei löydy! Tarkista, että olet valinnut oikean tallennuspaikan!</source>
        <translation>Save not found! Check that you have chosen the right place for your saves!</translation>
    </message>
    <message>
        <source>Rilmavos - Asetukset</source>
        <translation>Rilmavos - Menu</translation>
    </message>
    <message>
        <source>Tallenna nimellä:</source>
        <translation>Save as:</translation>
    </message>
    <message>
        <source>Rilmavos – suunnittelu, ohjelmointi ja kuvat: Rilmavos-tiimi</source>
        <translation>Rilmavos – design, code and pictures: the Rilmavos team</translation>
    </message>
    <message>
        <source>Lataa</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Poista</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Asetukset...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Uusi peli</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Kaksintaistelu</source>
        <translation>Duel</translation>
    </message>
    <message>
        <source>Tietoja</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tallenna</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tämä tallennuspaikka on jo käytössä, </source>
        <translation>This save slot is already in use, </translation>
    </message>
    <message>
        <source>haluatko tallentaa tämän tallennuksen päälle?</source>
        <translation>do you want to save over it?</translation>
    </message>
    <message>
        <source>Tallennusta ei löydy!</source>
        <translation>Save not found!</translation>
    </message>
    <message>
        <source>Sinulla on jo peli käynnissä,</source>
        <translation>You already have a game going,</translation>
    </message>
    <message>
        <source>haluatko varmasti ladata tämän tallennuksen?</source>
        <translation>do you really want to load this save?</translation>
    </message>
    <message>
        <source>Haluatko varmasti poistaa tämän tallennuksen?</source>
        <translation>Do you really want to delete this save?</translation>
    </message>
    <message>
        <source>haluatko varmasti aloittaa uuden pelin?</source>
        <translation>do you really want to start a new game?</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Rilmavos - Tehtävät</source>
        <translation>Rilmavos - Quests</translation>
    </message>
    <message>
        <source>Taistelut:</source>
        <translation>Battles:</translation>
    </message>
    <message>
        <source>Palkkatyöt:</source>
        <translation>Paid jobs:</translation>
    </message>
    <message>
        <source>Urotyö:</source>
        <translation>Heroic deed:</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Hyökkääminen</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Suojautuminen</source>
        <translation>Defend</translation>
    </message>
    <message>
        <source>Tavaran käyttäminen</source>
        <translation>Use an item</translation>
    </message>
    <message>
        <source>Taian tekeminen</source>
        <translation>Cast a spell</translation>
    </message>
    <message>
        <source>Käytettävä tavara</source>
        <translation>Item to use</translation>
    </message>
    <message>
        <source>Käytettävä hyökkäys</source>
        <translation>Attack to use</translation>
    </message>
    <message>
        <source>Käytettävä taika</source>
        <translation>Spell to cast</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Soturi</source>
        <translation>Warrior</translation>
    </message>
    <message>
        <source>Velho</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Jousimies</source>
        <translation>Archer</translation>
    </message>
    <message>
        <source>Parantaja</source>
        <translation>Healer</translation>
    </message>
    <message>
        <source>jousimies</source>
        <translation>archer</translation>
    </message>
    <message>
        <source>barbaari</source>
        <translation>barbarian</translation>
    </message>
    <message>
        <source>Rilmavos - Palkkaaminen</source>
        <translation>Rilmavos - Hiring</translation>
    </message>
    <message>
        <source>Palkattavat:</source>
        <translation>For hire:</translation>
    </message>
    <message>
        <source>Rahaa:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Palkkaa</source>
        <translation>Hire</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>tai</source>
        <translation>or</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Rilmavos - Erottaminen</source>
        <translation>Rilmavos - Dismissal</translation>
    </message>
    <message>
        <source>Erota</source>
        <translation>Dismiss</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Tavarasi</source>
        <translation>Your items</translation>
    </message>
    <message>
        <source>Ostettavat pullot</source>
        <translation>Potions for sale</translation>
    </message>
    <message>
        <source>Paranna %1, hinta %2</source>
        <translation>Heal %1, cost %2</translation>
    </message>
    <message>
        <source>Herätä henkiin %1</source>
        <translation>Resurrect %1</translation>
    </message>
    <message>
        <source>Rahasi eivät riitä! Henkiinherättäminen maksaa %1!</source>
        <translation>You do not have enough money! Resurrection costs %1!</translation>
    </message>
    <message>
        <source>Rilmavos - Kauppa</source>
        <translation>Rilmavos - Shop</translation>
    </message>
    <message>
        <source>Rahaa:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>+Herätä henkiin</source>
        <translation>+Resurrect</translation>
    </message>
    <message>
        <source>Myy</source>
        <translation>Sell</translation>
    </message>
    <message>
        <source>(Tavarasi)</source>
        <translation>(Your items)</translation>
    </message>
    <message>
        <source>Tutki</source>
        <translation>Examine</translation>
    </message>
    <message>
        <source>Osta</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Kokemus: %1</source>
        <translation>Experience: %1</translation>
    </message>
    <message>
        <source>Henkiinherättäminen maksaa %1,</source>
        <translation>Resurrection costs %1,</translation>
    </message>
    <message>
        <source>kenet haluat herättää henkiin?</source>
        <translation>whom do you want to bring back to life?</translation>
    </message>
    <message>
        <source>Henkiinherätys suoritettu. Se maksoi sinulle %1!</source>
        <translation>The resurrection is done. It cost you %1!</translation>
    </message>
    <message>
        <source>Valitsemaasi tavaraa ei ole sinulla!</source>
        <translation>You do not have the item you chose!</translation>
    </message>
    <message>
        <source>Et voi myydä uniikki esineitä!</source>
        <translation>You cannot sell unique items!</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Hyökkäykset</source>
        <translation>Attacks</translation>
    </message>
    <message>
        <source>Taiat</source>
        <translation>Spells</translation>
    </message>
    <message>
        <source>Rilmavos - Sankarien taidot</source>
        <translation>Rilmavos - The Heroes&apos; Skills</translation>
    </message>
    <message>
        <source>Hyväksy lvl up</source>
        <translation>Accept lvl up</translation>
    </message>
    <message>
        <source>Näytä Tiedot</source>
        <translation>Show Details</translation>
    </message>
    <message>
        <source>Nimi: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Tyyppi: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Voima: </source>
        <translation>Strength: </translation>
    </message>
    <message>
        <source>Ampuminen: </source>
        <translation>Shooting: </translation>
    </message>
    <message>
        <source>Suojaus: </source>
        <translation>Defence: </translation>
    </message>
    <message>
        <source>Kokemus: </source>
        <translation>Experience: </translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>(Hyökkäykset)</source>
        <translation>(Attacks)</translation>
    </message>
    <message>
        <source>(Taiat)</source>
        <translation>(Spells)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ukon pitää olla hengissä, jotta hän voisi nousta seuraavalle levelille!</source>
        <translation>The fellow has to be alive to rise to the next level!</translation>
    </message>
    <message>
        <source>Kaikilla sotilailla on Normaali hyökkäys ja lisäksi he voivat saada erikoishyökkäyksiä.  Erittäin tehokkaat hyökkäykset tekevät paljon vahinkoa, mutta hyökkääjä menettää henkeä, koska ei pysty hyökkäämään tehokkaasti ja puolustautumaan yhtä aikaa!</source>
        <translation>Every soldier has the Normal attack, and besides it he may gain special attacks. The most powerful attacks do a lot of damage, but the attacker loses life, as he cannot attack with all his might and defend himself at the same time!</translation>
    </message>
    <message>
        <source>HYÖKKÄYKSET:</source>
        <translation>ATTACKS:</translation>
    </message>
    <message>
        <source>TAIAT:</source>
        <translation>SPELLS:</translation>
    </message>
</context>
<context>
    <name>TForm9</name>
    <message>
        <source>Oletko varma..?</source>
        <translation>Are you sure..?</translation>
    </message>
    <message>
        <source>Haluatko varmasti poistua pelistä?</source>
        <translation>Do you really want to leave the game?</translation>
    </message>
    <message>
        <source>Kyllä</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>En</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TNetDuelForm</name>
    <message>
        <source>Rilmavos - Kaksintaistelu - Verkko</source>
        <translation>Rilmavos - Duel - Network</translation>
    </message>
    <message>
        <source>Tällä koneella</source>
        <translation>At this machine</translation>
    </message>
    <message>
        <source>Isännöi: odota vastustajaa (pelaaja 1)</source>
        <translation>Host: wait for an opponent (player 1)</translation>
    </message>
    <message>
        <source>Liity isännän kaksintaisteluun (pelaaja 2)</source>
        <translation>Join a host&apos;s duel (player 2)</translation>
    </message>
    <message>
        <source>Osoite:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Portti:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Liittymiskoodi:</source>
        <translation>Join code:</translation>
    </message>
    <message>
        <source>Aloita</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Peruuta</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anna portiksi numero %1–%2!</source>
        <translation>Give a port number from %1 to %2!</translation>
    </message>
    <message>
        <source>Odotetaan vastustajaa…</source>
        <translation>Waiting for an opponent…</translation>
    </message>
    <message>
        <source>Rilmavos - Kaksintaistelu - Liittymiskoodi %1</source>
        <translation>Rilmavos - Duel - Join code %1</translation>
    </message>
    <message>
        <source>Anna isännän osoite!</source>
        <translation>Give the host&apos;s address!</translation>
    </message>
    <message>
        <source>Liittymiskoodissa on kuusi numeroa: kysy se isännältä!</source>
        <translation>The join code has six digits: ask the host for it!</translation>
    </message>
    <message>
        <source>Yhdistetään…</source>
        <translation>Connecting…</translation>
    </message>
</context>
</TS>
