<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>decoratie</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Naamloos - Kladblok</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>geëindigd_op</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>eindscore</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>enen</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>drieën</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>vieren</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>vijven</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>zessen</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>3_dezelfde</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>4_dezelfde</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>full_house</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>kleine_straat</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>grote_straat</translation>
    </message>
    <message>
        <source>zorbalo</source>
        <translation>zorbalo</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>kans</translation>
    </message>
    <message>
        <source>upper_bonus</source>
        <translation>bovenbonus</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>extra_bonussen</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>opgeslagen_spel_geladen</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>coach_open</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>verloren_punten</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>highscorenaam</translation>
    </message>
    <message>
        <source>players</source>
        <translation>spelers</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>plaats</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>tegenstanders</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 is niet de geschiedenismodule van het spel.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 ontbreekt.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>Kan niet schrijven in de speelmap %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Kan %1 niet kopiëren naar %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>Kan %1 niet bewaren als %2</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>Kan de speelmap %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>--dir heeft de map nodig waarin gespeeld wordt.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>De speelmap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>Kan je thuismap om in te spelen niet vinden. Stel HOME in, of kies de map om in te spelen met --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>Kan de gegevens van het spel niet vinden in %1.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>welke map dan ook</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>Kan niet spelen in %1.</translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation>computer %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>speler %1</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation>beginner</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>amateur</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sterk</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfect</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normaal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>snel</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>direct</translation>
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
        <translation>eindscores in de tijd: nog geen spellen</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>eindscores in de tijd</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>eindscore</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>gemiddelde van %1 spellen</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punten</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>eindscores: nog geen spellen</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>eindscores</translation>
    </message>
    <message>
        <source>games</source>
        <translation>spellen</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>enen</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>drieën</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>vieren</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>vijven</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>zessen</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>3 dezelfde</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>4 dezelfde</translation>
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
        <translation>kleine straat</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>grote straat</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>kans</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(enen)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(tweeën)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(drieën)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(vieren)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(vijven)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(zessen)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(3 dezelfde)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(4 dezelfde)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(Full House)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(kleine straat)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(grote straat)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(kans)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>enen</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>drieën</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>vieren</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>vijven</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>zessen</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>drie dezelfde</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>vier dezelfde</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>alleen de enen optellen</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>alleen de tweeën optellen</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>alleen de drieën optellen</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>alleen de vieren optellen</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>alleen de vijven optellen</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>alleen de zessen optellen</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>alle stenen optellen</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 punten</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 punten</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 punten</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 punten</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 punten</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>geen bonus</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>BONUS !!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>bijna...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>helaas!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 Echt?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>highscores wissen?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>spel opgeslagen!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>OPSLAAN</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>opgeslagen spel vervangen?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>LET OP!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>Het lopende spel gaat verloren.<byte value="xd"/>Het opgeslagen spel laden?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>spel geladen!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>geen opgeslagen spel aanwezig!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>opgeslagen spel is beschadigd!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     Let op ! <byte value="xd"/><byte value="xd"/>  Alle behaalde punten gaan verloren.<byte value="xd"/>       Wil je echt doorgaan??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>OPNIEUW</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>ongedaan maken niet mogelijk!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation>gooien: nieuw spel</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>gegooid: geen</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>bonus: gemist</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>totaalscore: geen</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>extra zorbalobonus: geen</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>gooi alle vijf opnieuw</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>houd alle vijf</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Kan bestand niet aanmaken</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Kan bestand niet schrijven</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Kan bestand niet openen</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Kan bestand niet lezen</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>Kan de naam niet bewaren in de spelgeschiedenis</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>Kan de spelgeschiedenis niet lezen</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>Kan het spel niet vastleggen in de geschiedenis</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>Kan de spellen niet vastleggen in de geschiedenis</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>Je hebt %1 punt behaald!</numerusform>
            <numerusform>Je hebt %1 punten behaald!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>goed gedaan, met %1 punt verdien je een bonus!</numerusform>
            <numerusform>goed gedaan, met %1 punten verdien je een bonus!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>je hebt links nog %1 punt nodig!</numerusform>
            <numerusform>je hebt links nog %1 punten nodig!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>geen bonus voor %1 punt aan de linkerkant!</numerusform>
            <numerusform>geen bonus voor %1 punten aan de linkerkant!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(nog %1P.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(nog %1p.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>steen %1: niet gegooid</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>steen %1: %2, vastgehouden</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>steen %1: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>gooien: %1 van %2 gegooid</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>gegooid: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>%1, punten: geen</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>%1, punten: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: open</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and its points, for screen readers: &quot;full house: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation>
            <numerusform>bonus: %1 punt</numerusform>
            <numerusform>bonus: %1 punten</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>bonus: nog %1 nodig</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>totaalscore: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>extra zorbalobonus: %1 keer</numerusform>
            <numerusform>extra zorbalobonus: %1 keer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>extra zorbalobonus: %1 keer</numerusform>
            <numerusform>extra zorbalobonus: %1 keer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>nu: %1 punt</numerusform>
            <numerusform>nu: %1 punten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>nu: %1 punt</numerusform>
            <numerusform>nu: %1 punten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <extracomment>What an entry brings besides its points: the bonus of the left side.</extracomment>
        <translation>%1 bonus</translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation>%1 extra bonus</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <extracomment>A file that failed: what failed, the file&apos;s name, and why (&quot;Cannot open file &quot;x&quot;. No such file or directory&quot;).</extracomment>
        <translation>%1: &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>Kan de spelgeschiedenis %1 niet openen: het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>Kan niet schrijven naar de spelgeschiedenis %1: het is alleen-lezen</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>Kan de spelgeschiedenis %1 niet opzijzetten: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>Kan het spel niet vastleggen in de geschiedenis %1: het bevat een waarde die geen spel kan halen</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>Kan de naam %1 niet bewaren in de spelgeschiedenis: het highscorebestand kan hem niet bevatten</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Lijstindex buiten bereik (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>Kan afbeelding &quot;%1&quot; niet laden: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>kleine straat</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>grote straat</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>kans</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>De spelgeschiedenis %1 is geschreven door een nieuwere versie van zorbalo. Ze is verplaatst naar %2 en er is een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>De spelgeschiedenis %1 is beschadigd en kon niet worden gelezen. Ze is verplaatst naar %2 en er is een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>houd de %1 (toets %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>houd de %1 (toetsen %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>houd %1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Kan map niet aanmaken</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>over zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>groeten aan:</translation>
    </message>
    <message>
        <source>Fenna, Gero and Jolanda!</source>
        <translation>Fenna, Gero en Jolanda!</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation>De coach kon zijn tabel niet uitrekenen. Het spel gaat zonder hem door; open de coach later opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>verwachte eindscore</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>best te houden</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>beste vakken</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>Op het bord markeert een groen kader de stenen om te houden of het vak om in te vullen. De coach speelt nooit zelf.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>beurt</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>worp</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>stenen</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>jouw keuze</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>beste keuze</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>%1 speelt. De coach adviseert de volgende menselijke speler als die aan de beurt is.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>Het blok is vol.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Voor de eerste worp van de beurt.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>Geen advies voor deze stenen: een beeld van de beurt is mislukt.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>Na worp %1: gooi opnieuw, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>Na worp %1: vul de stenen nu in.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 punt</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punten</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Eindscore %1. Verwacht bij de start: %2.
Verloren door keuzes (vaardigheid): %3. Door de stenen (geluk): %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (teruggenomen)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>zelfde</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>De beste zet voor elke stand van het blok wordt uitgerekend. Dat gebeurt één keer; het spel gaat intussen door.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 gooit %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 vult %2 in: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 gooit alle vijf opnieuw</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 houdt %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation>Het helpbestand %1 is niet te vinden.

Het hoort in de map van waaruit zorbalo gestart wordt.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>Het helpbestand %1 heeft geen onderwerp &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>zorbalo help - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>beste zorbalo</translation>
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
        <translation>terug</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>highscores wissen</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Echt wissen?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>haal je links 63 punten of meer, dan krijg je 35 bonuspunten.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>bonus? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>totaalscore</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>huidige score.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 bonuspunten voor elke volgende zorbalo</translation>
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
        <translation>gooi de stenen.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>wie is de beste?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>laatste invoer ongedaan maken?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>opnieuw beginnen?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>zorbalo afsluiten?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>highscores</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>opnieuw</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;bestand</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;nieuw spel</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>baasalarm!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;afsluiten</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;opties</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>spel laden</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>spel opslaan</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>laatste invoer ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>highscores tonen...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>highscores wissen...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>statistieken...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>coach...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>spelers...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>&amp;help</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>&amp;spelregels</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>b&amp;ediening</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>&amp;licentie</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>o&amp;ver zorbalo...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>spel voorbij</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>players</source>
        <translation>spelers</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2: %3 punten</translation>
    </message>
    <message>
        <source>results</source>
        <translation>uitslag</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               echt afsluiten?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>AFSLUITEN</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>zorbalo-coach</translation>
    </message>
    <message>
        <source>board</source>
        <translation>bord</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>scoreblok</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>dobbelbak</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bonus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>extra zorbalobonus</translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation>gooi de stenen om te beginnen</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>laatste invoer ongedaan maken</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>Daar gaan we!</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>De spelgeschiedenis en de statistieken kunnen niet worden gebruikt, omdat een deel van zorbalo ontbreekt of beschadigd is:
%1

Het spel gaat zonder ze verder.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>De tabel met het beste spel kon niet worden berekend. Tot die er is, spelen de computers volgens een eenvoudigere regel.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>geweldig! een highscore!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>vul je naam in!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc: verlaten zonder opslaan</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>je highscore is niet opgeslagen!

</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation>mens</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>players</source>
        <translation>spelers</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>s&amp;pelers, in speelvolgorde:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;toevoegen</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>een speler toevoegen</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;verwijderen</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>de gekozen speler verwijderen</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>om&amp;hoog</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>de gekozen speler omhoog zetten</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>om&amp;laag</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>de gekozen speler omlaag zetten</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>soort speler</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>naam van de speler</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>sterkte van de computer</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>tempo van de computerspelers</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuleren</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>gekozen speler</translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation>&amp;soort:</translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation>&amp;naam:</translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation>st&amp;erkte:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>te&amp;mpo computers:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>de spelers konden niet worden opgeslagen in %1.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersPanel</name>
    <message>
        <source>bonus</source>
        <translation>bonus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>extra zorbalobonus</translation>
    </message>
    <message>
        <source>total score</source>
        <translation>totaalscore</translation>
    </message>
    <message>
        <source>+100</source>
        <translation>+100</translation>
    </message>
    <message>
        <source>total</source>
        <translation>totaal</translation>
    </message>
    <message>
        <source>players&apos; cards</source>
        <translation>blokken van de spelers</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, speelt nu</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, bonus: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>nog %1 nodig</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, extra zorbalobonus: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, totaalscore: %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>beslissing %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>verwachte eindscore na elke beslissing</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>eindscore %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>optimaal spel</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>zorbalo-statistieken</translation>
    </message>
    <message>
        <source>you</source>
        <translation>jij</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>gespeelde spellen</translation>
    </message>
    <message>
        <source>average</source>
        <translation>gemiddelde</translation>
    </message>
    <message>
        <source>best</source>
        <translation>beste</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>bovenbonus gehaald</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo gescoord</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>extra bonussen per spel</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>geëindigd</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>category</source>
        <translation>vak</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>jouw gemiddelde</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>punten per spel in elk vak; optimaal spel is het gemiddelde van een speler die altijd de beste keuze maakt</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>sterkte</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>gelijk</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>win rate</source>
        <translation>winstpercentage</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>spellen met anderen: tegen elke computer aan tafel, gewonnen als je eindscore hoger was dan de zijne, verloren als die lager was, gelijk bij dezelfde score</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>tegen de computer</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>solospellen</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>spellen met anderen</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>alle spellen</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>getoonde spellen</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>de spellen waarover de cijfers, grafieken en export gaan</translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation>&amp;toon:</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>exporteren...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>sluiten</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>cijfers</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>laatste %1 spellen</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>vakken</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>de tabel van de coach
wordt uitgerekend…
%1</translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation>bezig met rekenen…
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>%1 spel is geschreven naar
%2</numerusform>
            <numerusform>%1 spellen zijn geschreven naar
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>%1 spel is geschreven naar
%2</numerusform>
            <numerusform>%1 spellen zijn geschreven naar
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>de geschiedenis exporteren</translation>
    </message>
</context>
</TS>
