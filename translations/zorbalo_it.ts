<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
</context>
</TS>
