<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>decorazione</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Senza nome - Blocco note</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>finita_il</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>punteggio_finale</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>due</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>tris</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>poker</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>scala_minore</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>scala_maggiore</translation>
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
        <translation>bonus_superiore</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>bonus_extra</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>caricata_da_salvataggio</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>allenatore_aperto</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>punti_persi</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>nome_record</translation>
    </message>
    <message>
        <source>players</source>
        <translation>giocatori</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>posizione</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>avversari</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 non è il modulo della cronologia del gioco.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Manca %1.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>Impossibile scrivere nella cartella di gioco %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Impossibile copiare %1 in %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>Impossibile conservare %1 come %2</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>Impossibile creare la cartella di gioco %1.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>--dir richiede la cartella in cui giocare.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>La cartella di gioco %1 non esiste.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>Impossibile trovare la tua cartella home in cui giocare. Imposta HOME o scegli la cartella in cui giocare con --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>Impossibile trovare i dati del gioco in %1.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>alcuna cartella</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>Impossibile giocare in %1.</translation>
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
        <translation>giocatore %1</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation>principiante</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>amatore</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfetto</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>istantanea</translation>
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
        <translation>punteggi finali nel tempo: ancora nessuna partita</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>punteggi finali nel tempo</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>punteggio finale</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>media di %1 partite</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>punteggi finali: ancora nessuna partita</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>punteggi finali</translation>
    </message>
    <message>
        <source>games</source>
        <translation>partite</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>due</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>tris</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>poker</translation>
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
        <translation>scala minore</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>scala maggiore</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>chance</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(uno)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(due)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(tre)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(quattro)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(cinque)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(sei)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(tris)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(poker)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(full)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(scala minore)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(scala maggiore)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(chance)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>due</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>tris</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>poker</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>somma dei soli 1</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>somma dei soli 2</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>somma dei soli 3</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>somma dei soli 4</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>somma dei soli 5</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>somma dei soli 6</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>somma di tutti i dadi</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 punti</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 punti</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 punti</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 punti</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 punti</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>zero bonus</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Congratulazioni</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>BONUS !!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>quasi...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>peccato!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 Davvero?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>azzerare la classifica?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>partita salvata!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>sostituire la partita salvata?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>ATTENZIONE!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>La partita in corso andrà persa.<byte value="xd"/>Caricare la partita salvata?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CARICA</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>partita caricata!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>nessuna partita salvata disponibile!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>la partita salvata è danneggiata!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     Attenzione ! <byte value="xd"/><byte value="xd"/>  Tutti i punti ottenuti andranno persi.<byte value="xd"/>       Vuoi davvero continuare??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>RICOMINCIA</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>impossibile annullare!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation>lancio: nuova partita</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>lanci fatti: nessuno</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>bonus: mancato</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>totale punti: nessuno</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>bonus zorbalo extra: nessuno</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>rilancia tutti e cinque</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>tieni tutti e cinque</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Impossibile creare il file</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Impossibile scrivere il file</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>Impossibile conservare il nome nella cronologia delle partite</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>Impossibile leggere la cronologia delle partite</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>Impossibile registrare la partita nella cronologia</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>Impossibile registrare le partite nella cronologia</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>Hai totalizzato %1 punto!</numerusform>
            <numerusform>Hai totalizzato %1 punti!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>bravo, con %1 punto ti meriti un bonus!</numerusform>
            <numerusform>bravo, con %1 punti ti meriti un bonus!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>ti manca ancora %1 punto a sinistra!</numerusform>
            <numerusform>ti mancano ancora %1 punti a sinistra!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>niente bonus per %1 punto a sinistra!</numerusform>
            <numerusform>niente bonus per %1 punti a sinistra!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(altri %1P.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(altri %1p.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>dado %1: non lanciato</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>dado %1: %2, tenuto</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>dado %1: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>lancio: %1 di %2 fatti</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>lanci fatti: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>punti %1: nessuno</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>punti %1: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: libera</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and its points, for screen readers: &quot;full house: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation>
            <numerusform>bonus: %1 punto</numerusform>
            <numerusform>bonus: %1 punti</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>bonus: ancora %1 da fare</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>totale punti: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>bonus zorbalo extra: %1 volta</numerusform>
            <numerusform>bonus zorbalo extra: %1 volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>bonus zorbalo extra: %1 volta</numerusform>
            <numerusform>bonus zorbalo extra: %1 volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>ora: %1 punto</numerusform>
            <numerusform>ora: %1 punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>ora: %1 punto</numerusform>
            <numerusform>ora: %1 punti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <extracomment>What an entry brings besides its points: the bonus of the left side.</extracomment>
        <translation>%1 bonus</translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation>%1 bonus extra</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <extracomment>A file that failed: what failed, the file&apos;s name, and why (&quot;Cannot open file &quot;x&quot;. No such file or directory&quot;).</extracomment>
        <translation>%1 &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>Impossibile aprire la cronologia delle partite %1: non è un file normale</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>Impossibile scrivere nella cronologia delle partite %1: è di sola lettura</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>Impossibile mettere da parte la cronologia delle partite %1: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>Impossibile registrare la partita nella cronologia %1: contiene un valore che nessuna partita può raggiungere</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>Impossibile conservare il nome %1 nella cronologia delle partite: il file della classifica non può contenerlo</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 non è un valore intero valido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice di lista fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>Impossibile caricare l&apos;immagine &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>full</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>scala minore</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>scala magg.</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>chance</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>La cronologia delle partite %1 è stata scritta da una versione più recente di zorbalo. È stata spostata in %2 ed è stata avviata una nuova cronologia.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>La cronologia delle partite %1 è danneggiata e non è stato possibile leggerla. È stata spostata in %2 ed è stata avviata una nuova cronologia.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>tieni il %1 (tasto %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>tieni i %1 (tasti %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>tieni %1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>informazioni su zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>saluti a:</translation>
    </message>
    <message>
        <source>Fenna, Gero and Jolanda!</source>
        <translation>Fenna, Gero e Jolanda!</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation>L&apos;allenatore non è riuscito a calcolare la sua tabella. Il gioco continua senza di lui; riapri l&apos;allenatore per riprovare più tardi.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>punteggio finale atteso</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>dadi da tenere</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>caselle migliori</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>Sul tabellone, una cornice verde segna i dadi da tenere o la casella in cui segnare. L&apos;allenatore non gioca mai.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>turno</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>lancio</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>dadi</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>tua scelta</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>scelta migliore</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perso</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>Gioca %1. L&apos;allenatore consiglierà il prossimo giocatore umano al suo turno.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>Il tabellone è pieno.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Prima del primo lancio del turno.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>Nessun consiglio per questi dadi: la fotografia del turno non è riuscita.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>Dopo il lancio %1: rilancia, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>Dopo il lancio %1: segna ora i dadi.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 punto</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punti</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Punteggio finale %1. Atteso all&apos;inizio: %2.
Perso nelle scelte (abilità): %3. Dai dadi (fortuna): %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (annullata)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>uguale</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>Calcolo la giocata migliore per ogni situazione del tabellone. Lo faccio una volta sola; intanto la partita continua.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>tocca a %1</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 lancia %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 segna %2: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 rilancia tutti e cinque</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 tiene %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation>Impossibile trovare il file di aiuto %1.

Deve stare nella cartella da cui viene avviato zorbalo.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>Il file di aiuto %1 non ha l&apos;argomento &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>aiuto di zorbalo - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>i migliori di zorbalo</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The first of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>top</translation>
    </message>
    <message>
        <source>scores</source>
        <extracomment>The second of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>punteggi</translation>
    </message>
    <message>
        <source>back</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>azzera classifica</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Eliminare davvero?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>se fai 63 o più punti a sinistra, avrai 35 punti di bonus.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>bonus? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>totale punti</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>punteggio attuale.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 punti di bonus per ogni zorbalo in più</translation>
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
        <translation>lancia i dadi.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>chi è il migliore?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>annullare l&apos;ultima segnatura?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>ricominciare?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>uscire da zorbalo?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>classifica</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>ricomincia</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;partita</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;nuova partita</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>arriva il capo!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;esci</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;opzioni</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>carica partita</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>salva partita</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>&amp;annulla ultima segnatura</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>mostra classifica...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>azzera classifica...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>statistiche...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>allenatore...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>giocatori...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>&amp;aiuto</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>&amp;regole</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>&amp;comandi</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>&amp;licenza</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>&amp;informazioni...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>partita finita</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>tocca a %1</translation>
    </message>
    <message>
        <source>players</source>
        <translation>giocatori</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2: %3 punti</translation>
    </message>
    <message>
        <source>results</source>
        <translation>risultati</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               uscire davvero?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>allenatore zorbalo</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tavolo</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>tabellone</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>vassoio dei dadi</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bonus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>bonus zorbalo extra</translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation>lancia i dadi per iniziare</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>annulla l&apos;ultima segnatura</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>Si comincia!</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>La cronologia delle partite e le statistiche non si possono usare, perché una parte di zorbalo manca o è danneggiata:
%1

Il gioco continua senza di esse.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>Non è stato possibile calcolare la tabella del gioco migliore. Nel frattempo i computer giocano con una regola più semplice.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>grande! un record!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>scrivi il tuo nome!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc: esci senza salvare</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>il tuo record non è stato salvato!

</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation>umano</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>players</source>
        <translation>giocatori</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>gi&amp;ocatori, in ordine di gioco:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;aggiungi</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>aggiungi un giocatore</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;rimuovi</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>rimuovi il giocatore scelto</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>sposta &amp;su</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>sposta su il giocatore scelto</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>sposta &amp;giù</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>sposta giù il giocatore scelto</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>tipo di giocatore</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nome del giocatore</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>forza del computer</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>velocità dei giocatori computer</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>giocatore scelto</translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation>&amp;tipo:</translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation>&amp;nome:</translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation>&amp;forza:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>&amp;velocità dei computer:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>impossibile salvare i giocatori in %1.</translation>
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
        <translation>bonus zorbalo extra</translation>
    </message>
    <message>
        <source>total score</source>
        <translation>totale punti</translation>
    </message>
    <message>
        <source>+100</source>
        <translation>+100</translation>
    </message>
    <message>
        <source>total</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>players&apos; cards</source>
        <translation>tabelloni dei giocatori</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, di turno</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libera</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, bonus: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>ancora %1 da fare</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, bonus zorbalo extra: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, totale punti: %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation>inizio</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>decisione %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>punteggio finale atteso dopo ogni decisione</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>punteggio finale %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>gioco ottimale</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>statistiche zorbalo</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tu</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>partite giocate</translation>
    </message>
    <message>
        <source>average</source>
        <translation>media</translation>
    </message>
    <message>
        <source>best</source>
        <translation>migliore</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>bonus superiore ottenuto</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo fatti</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>bonus extra a partita</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>finita</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>category</source>
        <translation>categoria</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>tua media</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>punti a partita in ogni categoria; il gioco ottimale è la media di un giocatore che fa sempre la scelta migliore</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>forza</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>vittorie</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>pareggi</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>sconfitte</translation>
    </message>
    <message>
        <source>win rate</source>
        <translation>percentuale vittorie</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>partite con altri: contro ogni computer al tavolo, una vittoria quando il tuo punteggio finale ha battuto il suo, una sconfitta quando era più basso, un pareggio quando era uguale</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>contro il computer</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>partite in solitario</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>partite con altri</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>tutte le partite</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>partite mostrate</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>le partite su cui si basano numeri, grafici ed esportazione</translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation>&amp;mostra:</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>esporta...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>numeri</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>ultime %1 partite</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>categorie</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>calcolo della
tabella dell&apos;allenatore…
%1</translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation>calcolo…
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>%1 partita è stata scritta in
%2</numerusform>
            <numerusform>%1 partite sono state scritte in
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>%1 partita è stata scritta in
%2</numerusform>
            <numerusform>%1 partite sono state scritte in
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>esporta la cronologia</translation>
    </message>
</context>
</TS>
