<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>Verzierung</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Unbenannt - Editor</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>endete_am</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>endstand</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>2er</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>3er</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>4er</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>5er</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>6er</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>dreierpasch</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>viererpasch</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>full_house</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>kleine_straße</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>große_straße</translation>
    </message>
    <message>
        <source>zorbalo</source>
        <translation>zorbalo</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>chance</translation>
    </message>
    <message>
        <source>upper_bonus</source>
        <translation>oberer_bonus</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>extraboni</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>gespeichertes_spiel_geladen</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>trainer_offen</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>verlorene_punkte</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>highscore_name</translation>
    </message>
    <message>
        <source>players</source>
        <translation>spieler</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>platz</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>gegner</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 ist nicht das Chronik-Modul des Spiels.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>In den Spielordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>%1 kann nicht als %2 aufbewahrt werden</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>Der Spielordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>--dir braucht den Ordner, in dem gespielt wird.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>Den Spielordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>Dein Home-Ordner zum Spielen ist nicht zu finden. Setz HOME oder wähl den Spielordner mit --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>Keine Spieldaten in %1 gefunden.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>irgendeinem Ordner</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>In %1 kann nicht gespielt werden.</translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>Hobbyspieler</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfekt</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>sofort</translation>
    </message>
</context>
<context>
    <name>SeatNames</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>final scores over time: no games yet</source>
        <translation>Endstände im Lauf der Zeit: noch keine Spiele</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>Endstände im Lauf der Zeit</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>Schnitt aus %1 Spielen</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>Endstände: noch keine Spiele</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>Endstände</translation>
    </message>
    <message>
        <source>games</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>2er</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>3er</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>4er</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>5er</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>6er</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>small straight</source>
        <translation>kleine Straße</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>große Straße</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(1er)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(2er)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(3er)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(4er)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(5er)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(6er)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(Dreierpasch)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(Viererpasch)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(Full House)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(kleine Straße)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(große Straße)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(Chance)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>Summe nur der 1er</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>Summe nur der 2er</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>Summe nur der 3er</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>Summe nur der 4er</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>Summe nur der 5er</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>Summe nur der 6er</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>Summe aller Würfel</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 Punkte</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 Punkte</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 Punkte</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 Punkte</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 Punkte</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>kein Bonus</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>BONUS !!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>knapp...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>schade!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 Wirklich?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>Highscores löschen?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>Spiel gespeichert!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>gespeichertes Spiel ersetzen?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>ACHTUNG!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>Das laufende Spiel geht verloren.<byte value="xd"/>Gespeichertes Spiel laden?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>Spiel geladen!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>kein gespeichertes Spiel vorhanden!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>gespeichertes Spiel ist beschädigt!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     Achtung ! <byte value="xd"/><byte value="xd"/>  Alle erreichten Punkte gehen verloren.<byte value="xd"/>       Willst du wirklich weitermachen??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>NEUSTART</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>Zurücknehmen nicht möglich!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation>werfen: neues Spiel</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>geworfen: noch nicht</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>Bonus: verpasst</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>Gesamtpunkte: keine</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>Extra-zorbalo-Bonus: keiner</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>alle fünf noch einmal werfen</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>alle fünf behalten</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>Der Name kann nicht in der Spielchronik bleiben</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>Die Spielchronik kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>Das Spiel kann nicht in der Spielchronik festgehalten werden</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>Die Spiele können nicht in der Spielchronik festgehalten werden</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>Du hast %1 Punkt erreicht!</numerusform>
            <numerusform>Du hast %1 Punkte erreicht!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>gut gemacht, mit %1 Punkt hast du dir einen Bonus verdient!</numerusform>
            <numerusform>gut gemacht, mit %1 Punkten hast du dir einen Bonus verdient!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>dir fehlt links noch %1 Punkt!</numerusform>
            <numerusform>dir fehlen links noch %1 Punkte!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>kein Bonus für %1 Punkt links!</numerusform>
            <numerusform>kein Bonus für %1 Punkte links!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(noch %1P.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(noch %1p.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>Würfel %1: nicht geworfen</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>Würfel %1: %2, gehalten</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>werfen: %1 von %2 geworfen</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>geworfen: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>%1, Punkte: keine</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>%1, Punkte: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: offen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and its points, for screen readers: &quot;full house: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation>
            <numerusform>Bonus: %1 Punkt</numerusform>
            <numerusform>Bonus: %1 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>Bonus: noch %1 nötig</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>Gesamtpunkte: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>Extra-zorbalo-Bonus: %1-mal</numerusform>
            <numerusform>Extra-zorbalo-Bonus: %1-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>Extra-zorbalo-Bonus: %1-mal</numerusform>
            <numerusform>Extra-zorbalo-Bonus: %1-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>jetzt: %1 Punkt</numerusform>
            <numerusform>jetzt: %1 Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>jetzt: %1 Punkt</numerusform>
            <numerusform>jetzt: %1 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <extracomment>What an entry brings besides its points: the bonus of the left side.</extracomment>
        <translation>%1 Bonus</translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation>%1 Extrabonus</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <extracomment>A file that failed: what failed, the file&apos;s name, and why (&quot;Cannot open file &quot;x&quot;. No such file or directory&quot;).</extracomment>
        <translation>%1: &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>Die Spielchronik %1 kann nicht geöffnet werden: sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>In die Spielchronik %1 kann nicht geschrieben werden: sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>Die Spielchronik %1 kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>Das Spiel kann nicht in der Spielchronik %1 festgehalten werden: sie enthält einen Wert, den kein Spiel erreichen kann</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>Der Name %1 kann nicht in der Spielchronik bleiben: die Highscore-Datei kann ihn nicht aufnehmen</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des Bereichs (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>Bild &quot;%1&quot; kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>kleine Straße</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>große Straße</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>Die Spielchronik %1 wurde von einer neueren Version von zorbalo geschrieben. Sie wurde nach %2 verschoben, und eine neue Chronik wurde begonnen.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>Die Spielchronik %1 ist beschädigt und konnte nicht gelesen werden. Sie wurde nach %2 verschoben, und eine neue Chronik wurde begonnen.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>die %1 behalten (Taste %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>die %1 behalten (Tasten %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>über zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>Grüße an:</translation>
    </message>
    <message>
        <source>Fenna, Gero and Jolanda!</source>
        <translation>Fenna, Gero und Jolanda!</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation>Der Trainer konnte seine Tabelle nicht ausrechnen. Das Spiel geht ohne ihn weiter; öffne den Trainer später noch einmal für einen neuen Versuch.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>erwarteter Endstand</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>am besten halten</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>am besten eintragen</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>Auf dem Spielfeld markiert ein grüner Rahmen die Würfel zum Behalten oder das Feld zum Eintragen. Der Trainer spielt nie selbst.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>deine Wahl</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>beste Wahl</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>%1 spielt. Der Trainer berät den nächsten menschlichen Spieler, sobald er dran ist.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>Der Block ist voll.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Vor dem ersten Wurf der Runde.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>Kein Rat zu diesen Würfeln: ein Bild der Runde ist misslungen.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>Nach Wurf %1: noch einmal werfen, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>Nach Wurf %1: jetzt eintragen.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 Punkt</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Endstand %1. Erwartet zum Start: %2.
Verloren durch Entscheidungen (Können): %3. Durch die Würfel (Glück): %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (zurückgenommen)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>Der Trainer rechnet das beste Spiel für jeden Stand des Blocks aus. Das passiert nur einmal; das Spiel geht derweil weiter.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist dran</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 wirft %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 trägt %2 ein: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 wirft alle fünf noch einmal</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 behält %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation>Die Hilfedatei %1 ist nicht zu finden.

Sie gehört in den Ordner, aus dem zorbalo gestartet wird.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>Die Hilfedatei %1 hat kein Thema &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>zorbalo-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>zorbalo-Highscores</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The first of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>high</translation>
    </message>
    <message>
        <source>scores</source>
        <extracomment>The second of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>scores</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>Highscores löschen</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>wenn du links 63 oder mehr Punkte machst, bekommst du 35 Bonuspunkte.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>Bonus? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>aktueller Punktestand.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 Bonuspunkte für jedes weitere zorbalo</translation>
    </message>
    <message>
        <source> +100 </source>
        <translation> +100 </translation>
    </message>
    <message>
        <source>... alea iacta est! </source>
        <translation>... alea iacta est! </translation>
    </message>
    <message>
        <source>throw the dice.</source>
        <translation>wirf die Würfel.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>wer ist der Beste?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>letzten Eintrag zurücknehmen?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>neu starten?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>zorbalo beenden?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;neues Spiel</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>Chef kommt!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;beenden</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>letzten Eintrag &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>Highscores zeigen...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>Highscores löschen...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>Trainer...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>Spieler...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>&amp;Bedienung</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>&amp;Lizenzhinweis</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist dran</translation>
    </message>
    <message>
        <source>players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2: %3 Punkte</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               wirklich beenden?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>zorbalo-Trainer</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>Spielblock</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>Würfelleiste</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>Extra-zorbalo-Bonus</translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation>wirf die Würfel, um zu beginnen</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>letzten Eintrag zurücknehmen</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>Die Spielchronik und die Statistik können nicht benutzt werden, weil ein Teil von zorbalo fehlt oder beschädigt ist:
%1

Das Spiel geht ohne sie weiter.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>Die Tabelle des besten Spiels konnte nicht berechnet werden. Bis dahin spielen die Computer nach einer einfacheren Regel.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>super! ein Highscore!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>gib deinen Namen ein!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc: ohne Speichern verlassen</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>dein Highscore wurde nicht gespeichert!

</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>Spieler in Spiel&amp;reihenfolge:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;hinzufügen</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>einen Spieler hinzufügen</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;entfernen</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>den gewählten Spieler entfernen</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>nach o&amp;ben</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>den gewählten Spieler nach oben schieben</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>nach &amp;unten</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>den gewählten Spieler nach unten schieben</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>Art des Spielers</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>Stärke des Computers</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>Tempo der Computerspieler</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>gewählter Spieler</translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation>Ar&amp;t:</translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation>&amp;Stärke:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>Computertem&amp;po:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>die Spieler konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersPanel</name>
    <message>
        <source>bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>Extra-zorbalo-Bonus</translation>
    </message>
    <message>
        <source>total score</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>+100</source>
        <translation>+100</translation>
    </message>
    <message>
        <source>total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>players&apos; cards</source>
        <translation>Blöcke der Spieler</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, spielt gerade</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, Bonus: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>noch %1 nötig</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, Extra-zorbalo-Bonus: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, Gesamtpunkte: %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>Entscheidung %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>erwarteter Endstand nach jeder Entscheidung</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>Endstand %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>optimales Spiel</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>zorbalo-Statistik</translation>
    </message>
    <message>
        <source>you</source>
        <translation>du</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>gespielte Spiele</translation>
    </message>
    <message>
        <source>average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>best</source>
        <translation>bestes</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>oberer Bonus geschafft</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo geschafft</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>Extraboni pro Spiel</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>dein Schnitt</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>Punkte pro Spiel in jeder Kategorie; optimales Spiel ist der Schnitt eines Spielers, der immer die beste Wahl trifft</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>Spiele mit anderen: gegen jeden Computer am Tisch ein Sieg, wenn dein Endstand seinen übertraf, eine Niederlage, wenn er darunter lag, ein Unentschieden bei Gleichstand</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>gegen den Computer</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>Solospiele</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>Spiele mit anderen</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>alle Spiele</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>gezeigte Spiele</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>die Spiele, um die es in Zahlen, Diagrammen und Export geht</translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation>&amp;zeigen:</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>exportieren...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>letzte %1 Spiele</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>rechne die Tabelle
des Trainers aus…
%1</translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation>rechne…
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>%1 Spiel gespeichert in
%2</numerusform>
            <numerusform>%1 Spiele gespeichert in
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>%1 Spiel gespeichert in
%2</numerusform>
            <numerusform>%1 Spiele gespeichert in
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>Spielchronik exportieren</translation>
    </message>
</context>
</TS>
