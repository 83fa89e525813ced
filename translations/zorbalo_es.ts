<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>decoración</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Sin título - Bloc de notas</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>terminada_el</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>puntuación_final</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>unos</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>doses</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>treses</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>cuatros</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>seises</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>trío</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>póker</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>escalera_corta</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>escalera_larga</translation>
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
        <translation>bonus_superior</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>bonus_extra</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>cargada_de_guardado</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>entrenador_abierto</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>puntos_perdidos</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>nombre_récord</translation>
    </message>
    <message>
        <source>players</source>
        <translation>jugadores</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>puesto</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>rivales</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 no es el módulo de historial del juego.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Falta %1.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>No se puede escribir en la carpeta de juego %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>No se puede copiar %1 a %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>No se puede guardar %1 como %2</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>No se puede crear la carpeta de juego %1.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>--dir necesita la carpeta en la que jugar.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>La carpeta de juego %1 no existe.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>No se encuentra tu carpeta personal para jugar en ella. Define HOME o elige la carpeta de juego con --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>No se encuentran los datos del juego en %1.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>ninguna carpeta</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ni </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>No se puede jugar en %1.</translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation>ordenador %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jugador %1</translation>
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
        <translation>aficionado</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfecto</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>instantánea</translation>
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
        <translation>puntuaciones finales en el tiempo: aún no hay partidas</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>puntuaciones finales en el tiempo</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>puntuación final</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>media de %1 partidas</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>puntuaciones finales: aún no hay partidas</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>puntuaciones finales</translation>
    </message>
    <message>
        <source>games</source>
        <translation>partidas</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>unos</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>doses</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>treses</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>cuatros</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>seises</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>trío</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>póker</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>small straight</source>
        <translation>escalera corta</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>escalera larga</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>chance</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(unos)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(doses)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(treses)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(cuatros)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(cincos)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(seises)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(trío)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(póker)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(full)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(escalera corta)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(escalera larga)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(chance)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>unos</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>doses</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>treses</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>cuatros</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>seises</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>trío</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>póker</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>suma solo los unos</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>suma solo los doses</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>suma solo los treses</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>suma solo los cuatros</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>suma solo los cincos</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>suma solo los seises</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>suma todos los dados</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 puntos</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 puntos</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 puntos</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 puntos</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 puntos</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>sin bonus</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>¡¡¡¡BONUS!!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>casi...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>¡lo siento!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 ¿De verdad?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>¿borrar récords?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>¡partida guardada!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>¿sustituir la partida guardada?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>¡ATENCIÓN!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>Se perderá la partida en curso.<byte value="xd"/>¿Cargar la partida guardada?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CARGAR</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>¡partida cargada!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>¡no hay ninguna partida guardada!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>¡la partida guardada está dañada!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     ¡Atención! <byte value="xd"/><byte value="xd"/>  Se perderán todos los puntos logrados.<byte value="xd"/>       ¿¿De verdad quieres seguir??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>¡no se puede deshacer!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation>tirar: nueva partida</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>tiradas: ninguna</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>bonus: perdido</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>total: ninguno</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>bonus de zorbalo extra: ninguno</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>tira los cinco otra vez</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>guarda los cinco</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>No se puede crear el archivo</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>No se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>No se puede guardar el nombre en el historial de partidas</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>No se puede leer el historial de partidas</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>No se puede registrar la partida en el historial</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>No se pueden registrar las partidas en el historial</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>¡Has logrado %1 punto!</numerusform>
            <numerusform>¡Has logrado %1 puntos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>¡bien hecho, con %1 punto te mereces un bonus!</numerusform>
            <numerusform>¡bien hecho, con %1 puntos te mereces un bonus!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>¡aún te falta %1 punto en el lado izquierdo!</numerusform>
            <numerusform>¡aún te faltan %1 puntos en el lado izquierdo!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>¡no hay bonus con %1 punto en el lado izquierdo!</numerusform>
            <numerusform>¡no hay bonus con %1 puntos en el lado izquierdo!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(faltan %1P.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(faltan %1p.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>dado %1: sin tirar</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>dado %1: %2, retenido</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>dado %1: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>tirar: %1 de %2 tiradas</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>tiradas: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>puntos de %1: ninguno</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>puntos de %1: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: libre</translation>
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
            <numerusform>bonus: %1 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>bonus: faltan %1</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>total: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>bonus de zorbalo extra: %1 vez</numerusform>
            <numerusform>bonus de zorbalo extra: %1 veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>bonus de zorbalo extra: %1 vez</numerusform>
            <numerusform>bonus de zorbalo extra: %1 veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>ahora: %1 punto</numerusform>
            <numerusform>ahora: %1 puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>ahora: %1 punto</numerusform>
            <numerusform>ahora: %1 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <extracomment>What an entry brings besides its points: the bonus of the left side.</extracomment>
        <translation>%1 de bonus</translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation>%1 de bonus extra</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <extracomment>A file that failed: what failed, the file&apos;s name, and why (&quot;Cannot open file &quot;x&quot;. No such file or directory&quot;).</extracomment>
        <translation>%1 &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>No se puede abrir el historial de partidas %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>No se puede escribir en el historial de partidas %1: es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>No se puede apartar el historial de partidas %1: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>No se puede registrar la partida en el historial %1: contiene un valor que ninguna partida puede alcanzar</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>No se puede guardar el nombre %1 en el historial de partidas: el archivo de récords no puede contenerlo</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 no es un valor entero válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de rango (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>No se puede cargar la imagen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>full</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>escalera corta</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>escalera larga</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>chance</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>El historial de partidas %1 lo escribió una versión más reciente de zorbalo. Se ha movido a %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>El historial de partidas %1 está dañado y no se ha podido leer. Se ha movido a %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>guarda el %1 (tecla %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>guarda los %1 (teclas %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>guarda %1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>acerca de zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>aceptar</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>saludos a:</translation>
    </message>
    <message>
        <source>Fenna, Gero and Jolanda!</source>
        <translation>Fenna, Gero y Jolanda!</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation>El entrenador no ha podido calcular su tabla. La partida sigue sin él; abre el entrenador otra vez para reintentarlo más tarde.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>puntuación final esperada</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>mejores jugadas</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>mejores casillas</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>En el tablero, un marco verde señala los dados que guardar o la casilla donde anotar. El entrenador nunca juega.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>turno</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>tirada</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>dados</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>tu elección</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>mejor elección</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>Juega %1. El entrenador aconseja al siguiente jugador humano en su turno.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>La hoja está llena.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Antes de la primera tirada del turno.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>No hay consejo para estos dados: no se pudo captar el turno.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>Tras la tirada %1: tira otra vez, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>Tras la tirada %1: anota los dados ya.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 punto</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 puntos</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Puntuación final %1. Esperada al inicio: %2.
Perdido por decisiones (habilidad): %3. Por los dados (suerte): %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (deshecha)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>Calculando la mejor jugada para cada situación de la hoja. Esto se hace una sola vez; mientras tanto la partida sigue.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>turno de %1</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 saca %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 anota %2: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 tira los cinco otra vez</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 guarda %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation>No se encuentra el archivo de ayuda %1.

Debe estar en la carpeta desde la que se inicia zorbalo.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>El archivo de ayuda %1 no tiene el tema &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>ayuda de zorbalo - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>los mejores de zorbalo</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The first of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>tabla</translation>
    </message>
    <message>
        <source>scores</source>
        <extracomment>The second of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>récords</translation>
    </message>
    <message>
        <source>back</source>
        <translation>volver</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>borrar récords</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>¿Borrar de verdad?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>si sumas 63 puntos o más a la izquierda, recibes 35 puntos de bonus.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>¿bonus? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>total</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>puntuación actual.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 puntos de bonus por cada zorbalo adicional</translation>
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
        <translation>tira los dados.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>¿quién es el mejor?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>¿deshacer la última anotación?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>¿reiniciar?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>¿salir de zorbalo?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>récords</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;archivo</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;nueva partida</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>¡que viene el jefe!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;salir</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;opciones</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>cargar partida</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>guardar partida</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>&amp;deshacer última anotación</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>ver récords...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>borrar récords...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>estadísticas...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>entrenador...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>jugadores...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>&amp;reglas</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>&amp;manejo</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>aviso de &amp;licencia</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>a&amp;cerca de...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>fin de la partida</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>turno de %1</translation>
    </message>
    <message>
        <source>players</source>
        <translation>jugadores</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2: %3 puntos</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               ¿salir de verdad?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>entrenador de zorbalo</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tablero</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>hoja de puntos</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>bandeja de dados</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bonus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>bonus de zorbalo extra</translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation>tira los dados para empezar</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>deshacer última anotación</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>¡Empecemos!</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>No se pueden usar el historial de partidas ni las estadísticas, porque falta una parte de zorbalo o está dañada:
%1

El juego continúa sin ellos.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>No se pudo calcular la tabla de la mejor jugada. Mientras tanto, los ordenadores juegan con una regla más sencilla.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>¡genial! ¡un récord!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>¡escribe tu nombre!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc: salir sin guardar</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>¡tu récord no se ha guardado!

</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation>humano</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>players</source>
        <translation>jugadores</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>&amp;jugadores, en su orden de juego:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;añadir</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>añadir un jugador</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;quitar</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>quitar el jugador elegido</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>&amp;subir</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>subir el jugador elegido</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>&amp;bajar</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>bajar el jugador elegido</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>tipo de jugador</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nombre del jugador</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>nivel del ordenador</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>velocidad de los jugadores del ordenador</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>jugador elegido</translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation>&amp;tipo:</translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation>&amp;nombre:</translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation>n&amp;ivel:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>&amp;velocidad de los ordenadores:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>no se han podido guardar los jugadores en %1.</translation>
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
        <translation>bonus de zorbalo extra</translation>
    </message>
    <message>
        <source>total score</source>
        <translation>total</translation>
    </message>
    <message>
        <source>+100</source>
        <translation>+100</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>players&apos; cards</source>
        <translation>hojas de los jugadores</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, juega ahora</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, bonus: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>faltan %1</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, bonus de zorbalo extra: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, total: %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>decisión %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>puntuación final esperada tras cada decisión</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>puntuación final %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>juego óptimo</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>estadísticas de zorbalo</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>partidas jugadas</translation>
    </message>
    <message>
        <source>average</source>
        <translation>media</translation>
    </message>
    <message>
        <source>best</source>
        <translation>mejor</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>bonus superior logrado</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo logrado</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>bonus extra por partida</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>score</source>
        <translation>puntuación</translation>
    </message>
    <message>
        <source>category</source>
        <translation>casilla</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>tu media</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>puntos por partida en cada casilla; el juego óptimo es la media de un jugador que siempre toma la mejor decisión</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>victorias</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>empates</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>derrotas</translation>
    </message>
    <message>
        <source>win rate</source>
        <translation>% de victorias</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>partidas con otros: contra cada ordenador de la mesa, una victoria cuando tu puntuación final superó la suya, una derrota cuando quedó por debajo y un empate cuando fue igual</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>contra el ordenador</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>partidas en solitario</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>partidas con otros</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>todas las partidas</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>partidas mostradas</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>las partidas a las que se refieren las cifras, los gráficos y la exportación</translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation>&amp;mostrar:</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>exportar...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>cifras</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>últimas %1 partidas</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>casillas</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>calculando
la tabla del entrenador…
%1</translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation>calculando…
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>archivos CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>Se ha escrito %1 partida en
%2</numerusform>
            <numerusform>Se han escrito %1 partidas en
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>Se ha escrito %1 partida en
%2</numerusform>
            <numerusform>Se han escrito %1 partidas en
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>exportar el historial</translation>
    </message>
</context>
</TS>
