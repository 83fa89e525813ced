<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>ozdoba</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Bez tytułu - Notatnik</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>zakończona</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>wynik_końcowy</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>jedynki</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>dwójki</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>trójki</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>czwórki</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>piątki</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>szóstki</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>3_jednakowe</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>4_jednakowe</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>mały_strit</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>duży_strit</translation>
    </message>
    <message>
        <source>zorbalo</source>
        <translation>zorbalo</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>szansa</translation>
    </message>
    <message>
        <source>upper_bonus</source>
        <translation>premia_górna</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>dodatkowe_premie</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>wczytana_z_zapisu</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>trener_otwarty</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>stracone_punkty</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>imię_rekordu</translation>
    </message>
    <message>
        <source>players</source>
        <translation>gracze</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>przeciwnicy</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 nie jest modułem historii gry.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Brak pliku %1.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>Nie można pisać do katalogu gry %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Nie można skopiować %1 do %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>Nie można zachować %1 jako %2</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>Nie można utworzyć katalogu gry %1.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>--dir wymaga katalogu, w którym ma się toczyć gra.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>Katalog gry %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>Nie można znaleźć twojego folderu domowego, by w nim grać. Ustaw HOME albo wybierz folder gry przez --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>Nie można znaleźć danych gry w %1.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>żadnym folderze</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ani </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>Nie można grać w katalogu %1.</translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation>komputer %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>gracz %1</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation>początkujący</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>niedzielny</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>mocny</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfekcyjny</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalne</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>szybkie</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>błyskawiczne</translation>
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
        <translation>wyniki końcowe w czasie: jeszcze brak gier</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>wyniki końcowe w czasie</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>wynik końcowy</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>średnia z %1 gier</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>wyniki końcowe: jeszcze brak gier</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>wyniki końcowe</translation>
    </message>
    <message>
        <source>games</source>
        <translation>gry</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>jedynki</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>dwójki</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>trójki</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>czwórki</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>piątki</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>szóstki</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>3 jednakowe</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>4 jednakowe</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>full House</source>
        <translation>full</translation>
    </message>
    <message>
        <source>small straight</source>
        <translation>mały strit</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>duży strit</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>szansa</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(jedynki)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(dwójki)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(trójki)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(czwórki)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(piątki)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(szóstki)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(3 jednakowe)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(4 jednakowe)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(full)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(mały strit)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(duży strit)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(szansa)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>jedynki</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>dwójki</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>trójki</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>czwórki</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>piątki</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>szóstki</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>trzy jednakowe</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>cztery jednakowe</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>suma samych jedynek</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>suma samych dwójek</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>suma samych trójek</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>suma samych czwórek</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>suma samych piątek</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>suma samych szóstek</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>suma wszystkich kostek</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 punktów</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 punktów</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 punktów</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 punktów</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 pkt</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>bez premii</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>PREMIA !!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>blisko...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>niestety!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 Naprawdę?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>wyczyścić rekordy?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>gra zapisana!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPIS</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>zastąpić zapisaną grę?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>UWAGA!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>Trwająca gra przepadnie.<byte value="xd"/>Wczytać zapisaną grę?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>ODCZYT</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>gra wczytana!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>brak zapisanej gry!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>zapisana gra jest uszkodzona!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     Uwaga ! <byte value="xd"/><byte value="xd"/>  Wszystkie zdobyte punkty przepadną.<byte value="xd"/>       Czy naprawdę chcesz kontynuować??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>OD NOWA</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>cofnięcie niemożliwe!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jedynka</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwójka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation>rzut: nowa gra</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>rzucono: brak</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>premia: stracona</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>suma punktów: brak</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>premia za dodatkowe zorbalo: brak</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>rzuć znów wszystkimi pięcioma</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>zostaw wszystkie pięć</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Nie można zapisać pliku</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>Nie można zachować imienia w historii gier</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>Nie można odczytać historii gier</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>Nie można zapisać gry w historii</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>Nie można zapisać gier w historii</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>Masz na koncie %1 punkt!</numerusform>
            <numerusform>Masz na koncie %1 punkty!</numerusform>
            <numerusform>Masz na koncie %1 punktów!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>brawo, za %1 punkt należy ci się premia!</numerusform>
            <numerusform>brawo, za %1 punkty należy ci się premia!</numerusform>
            <numerusform>brawo, za %1 punktów należy ci się premia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>brakuje ci jeszcze %1 punktu po lewej stronie!</numerusform>
            <numerusform>brakuje ci jeszcze %1 punktów po lewej stronie!</numerusform>
            <numerusform>brakuje ci jeszcze %1 punktów po lewej stronie!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>nie ma premii za %1 punkt po lewej stronie!</numerusform>
            <numerusform>nie ma premii za %1 punkty po lewej stronie!</numerusform>
            <numerusform>nie ma premii za %1 punktów po lewej stronie!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(brak %1P.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(brak %1p.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>kostka %1: bez rzutu</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>kostka %1: %2, zatrzymana</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>kostka %1: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>rzut: %1 z %2</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>rzucono: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>%1 – punkty: brak</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>%1 – punkty: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: wolne</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and its points, for screen readers: &quot;full house: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation>
            <numerusform>premia: %1 punkt</numerusform>
            <numerusform>premia: %1 punkty</numerusform>
            <numerusform>premia: %1 punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>premia: brakuje %1</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>suma punktów: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>premia za dodatkowe zorbalo: %1 raz</numerusform>
            <numerusform>premia za dodatkowe zorbalo: %1 razy</numerusform>
            <numerusform>premia za dodatkowe zorbalo: %1 razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>premia za dodatkowe zorbalo: %1 raz</numerusform>
            <numerusform>premia za dodatkowe zorbalo: %1 razy</numerusform>
            <numerusform>premia za dodatkowe zorbalo: %1 razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>teraz: %1 punkt</numerusform>
            <numerusform>teraz: %1 punkty</numerusform>
            <numerusform>teraz: %1 punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>teraz: %1 punkt</numerusform>
            <numerusform>teraz: %1 punkty</numerusform>
            <numerusform>teraz: %1 punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <extracomment>What an entry brings besides its points: the bonus of the left side.</extracomment>
        <translation>%1 premii</translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation>%1 dodatkowej premii</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <extracomment>A file that failed: what failed, the file&apos;s name, and why (&quot;Cannot open file &quot;x&quot;. No such file or directory&quot;).</extracomment>
        <translation>%1 „%2”. %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>Nie można otworzyć historii gier %1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>Nie można zapisać historii gier %1: jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>Nie można odłożyć na bok historii gier %1: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>Nie można zapisać gry w historii %1: zawiera wartość, której żadna gra nie może osiągnąć</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>Nie można zachować imienia %1 w historii gier: plik rekordów nie może go pomieścić</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>Nie można wczytać obrazka „%1”: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>full</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>mały strit</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>duży strit</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>szansa</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>Historia gier %1 została zapisana przez nowszą wersję zorbalo. Przeniesiono ją do %2 i rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>Historia gier %1 jest uszkodzona i nie dało się jej odczytać. Przeniesiono ją do %2 i rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>zostaw %1 (klawisz %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>zostaw %1 (klawisze %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>zostaw %1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Nie można utworzyć folderu</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>o grze zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>pozdrowienia dla:</translation>
    </message>
    <message>
        <source>Fenna, Gero and Jolanda!</source>
        <translation>Fenna, Gero i Jolanda!</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation>Trener nie zdołał obliczyć swojej tabeli. Gra toczy się dalej bez niego; otwórz trenera jeszcze raz, aby spróbować później.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>oczekiwany wynik</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>najlepsze zatrzymania</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>najlepsze kategorie</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>Na planszy zielona ramka zaznacza kostki do zostawienia albo kategorię do wpisania. Trener sam nigdy nie gra.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>kolejka</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>rzut</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>kostki</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>twój wybór</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>najlepszy wybór</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>strata</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>Gra %1. Trener doradzi następnemu człowiekowi w jego kolejce.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>Karta jest pełna.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Przed pierwszym rzutem kolejki.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>Brak rady dla tych kostek: nie udało się uchwycić stanu kolejki.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>Po rzucie %1: rzuć jeszcze raz, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>Po rzucie %1: wpisz teraz kostki.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 pkt</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 pkt</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Wynik końcowy %1. Oczekiwany na starcie: %2.
Stracone przez wybory (umiejętności): %3. Od kostek (szczęście): %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (cofnięte)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>to samo</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>Obliczam najlepszą grę dla każdego stanu karty. Dzieje się to tylko raz; gra w tym czasie toczy się dalej.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>kolejka: %1</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 rzuca: %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 wpisuje %2: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 rzuca znów wszystkimi pięcioma</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 zostawia %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation>Nie można znaleźć pliku pomocy %1.

Powinien leżeć w folderze, z którego uruchamiane jest zorbalo.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>Plik pomocy %1 nie ma tematu „%2”.</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>pomoc zorbalo - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>najlepsi w zorbalo</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The first of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>aleja</translation>
    </message>
    <message>
        <source>scores</source>
        <extracomment>The second of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>sław</translation>
    </message>
    <message>
        <source>back</source>
        <translation>wróć</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>wyczyść rekordy</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Naprawdę usunąć?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>jeśli zdobędziesz 63 lub więcej punktów po lewej, dostaniesz 35 punktów premii.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>premia? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>suma punktów</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>aktualny wynik.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 punktów premii za każde kolejne zorbalo</translation>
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
        <translation>rzuć kostkami.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>kto najlepszy?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>cofnąć ostatni wpis?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>od nowa?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>wyjść z zorbalo?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>rekordy</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>cofnij</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>od nowa</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;plik</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;nowa gra</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>szef idzie!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;zakończ</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;opcje</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>wczytaj grę</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>zapisz grę</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>&amp;cofnij ostatni wpis</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>pokaż rekordy...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>wyczyść rekordy...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>statystyki...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>trener...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>gracze...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>za&amp;sady</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>o&amp;bsługa</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>&amp;licencja</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>o &amp;grze...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>koniec gry</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>kolejka: %1</translation>
    </message>
    <message>
        <source>players</source>
        <translation>gracze</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2: %3 pkt</translation>
    </message>
    <message>
        <source>results</source>
        <translation>wyniki</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               naprawdę wyjść?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>trener zorbalo</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plansza</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>karta wyników</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>taca z kostkami</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>premia</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>premia za dodatkowe zorbalo</translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation>rzuć kostkami, aby zacząć</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>cofnij ostatni wpis</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>zakończ</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>Zaczynamy!</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>Nie można korzystać z historii gier ani statystyk, ponieważ brakuje części zorbalo lub jest uszkodzona:
%1

Gra toczy się dalej bez nich.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>Nie udało się obliczyć tabeli najlepszej gry. Do tego czasu komputery grają według prostszej reguły.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>super! rekord!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>wpisz swoje imię!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc: wyjdź bez zapisu</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>twój rekord nie został zapisany!

</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation>człowiek</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>komputer</translation>
    </message>
    <message>
        <source>players</source>
        <translation>gracze</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>gra&amp;cze w kolejności gry:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;dodaj</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>dodaj gracza</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;usuń</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>usuń wybranego gracza</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>w &amp;górę</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>przesuń wybranego gracza w górę</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>&amp;w dół</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>przesuń wybranego gracza w dół</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>rodzaj gracza</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>imię gracza</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>siła komputera</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>tempo graczy komputerowych</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>anuluj</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>wybrany gracz</translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation>&amp;rodzaj:</translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation>&amp;imię:</translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation>&amp;siła:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>&amp;tempo komputerów:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>nie udało się zapisać graczy w %1.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersPanel</name>
    <message>
        <source>bonus</source>
        <translation>premia</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>premia za dodatkowe zorbalo</translation>
    </message>
    <message>
        <source>total score</source>
        <translation>suma punktów</translation>
    </message>
    <message>
        <source>+100</source>
        <translation>+100</translation>
    </message>
    <message>
        <source>total</source>
        <translation>suma</translation>
    </message>
    <message>
        <source>players&apos; cards</source>
        <translation>karty graczy</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, gra teraz</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>wolne</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, premia: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>brakuje %1</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, premia za dodatkowe zorbalo: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, suma punktów: %2</translation>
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
        <translation>decyzja %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>oczekiwany wynik po każdej decyzji</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>wynik końcowy %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>gra optymalna</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>statystyki zorbalo</translation>
    </message>
    <message>
        <source>you</source>
        <translation>ty</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>rozegrane gry</translation>
    </message>
    <message>
        <source>average</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>best</source>
        <translation>najlepszy</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>premia górna zdobyta</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo zdobyte</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>dodatkowe premie na grę</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>zakończona</translation>
    </message>
    <message>
        <source>score</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>category</source>
        <translation>kategoria</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>twoja średnia</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>punkty na grę w każdej kategorii; gra optymalna to średnia gracza, który zawsze wybiera najlepiej</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>siła</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>wygrane</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>remisy</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>porażki</translation>
    </message>
    <message>
        <source>win rate</source>
        <translation>odsetek wygranych</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>gry z innymi: z każdym komputerem przy stole wygrana, gdy twój wynik końcowy był wyższy niż jego, porażka, gdy był niższy, remis, gdy równy</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>przeciw komputerowi</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>gry solo</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>gry z innymi</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>wszystkie gry</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>pokazane gry</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>gry, których dotyczą liczby, wykresy i eksport</translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation>&amp;pokaż:</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>eksport...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zamknij</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>liczby</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>ostatnie %1 gier</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>kategorie</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>obliczam
tabelę trenera…
%1</translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation>obliczam…
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>Zapisano %1 grę w pliku
%2</numerusform>
            <numerusform>Zapisano %1 gry w pliku
%2</numerusform>
            <numerusform>Zapisano %1 gier w pliku
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>Zapisano %1 grę w pliku
%2</numerusform>
            <numerusform>Zapisano %1 gry w pliku
%2</numerusform>
            <numerusform>Zapisano %1 gier w pliku
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>eksport historii</translation>
    </message>
</context>
</TS>
