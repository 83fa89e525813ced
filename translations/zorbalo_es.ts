<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>casual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>instant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeatNames</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>final scores over time: no games yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> +100 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... alea iacta est! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>throw the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coach...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add a player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersPanel</name>
    <message>
        <source>bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players&apos; cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solo games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>games with others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>games shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
