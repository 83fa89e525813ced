<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CoachWindow</name>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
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
</context>
<context>
    <name>SeatNames</name>
    <message>
        <source>%1 (%2)</source>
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
</TS>
