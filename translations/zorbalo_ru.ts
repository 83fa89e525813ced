<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>украшение</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Безымянный - Блокнот</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>окончена</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>итог</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>единицы</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>двойки</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>тройки</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>четвёрки</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>пятёрки</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>шестёрки</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>3_одинаковых</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>4_одинаковых</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>фулл_хаус</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>малый_стрит</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>большой_стрит</translation>
    </message>
    <message>
        <source>zorbalo</source>
        <translation>zorbalo</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>шанс</translation>
    </message>
    <message>
        <source>upper_bonus</source>
        <translation>бонус_за_верх</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>дополнительные_бонусы</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>загружена_из_сохранения</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>тренер_открыт</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>потерянные_очки</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>имя_в_рекордах</translation>
    </message>
    <message>
        <source>players</source>
        <translation>игроки</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>место</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>соперники</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 — не модуль истории игры.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Файл %1 отсутствует.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>Не удаётся писать в папку игры %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Не удаётся скопировать %1 в %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>Не удаётся сохранить %1 как %2</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>Не удаётся создать папку игры %1.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>После --dir нужна папка, в которой играть.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>Папки игры %1 не существует.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>Не найдена домашняя папка для игры. Задайте HOME или выберите папку для игры через --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>Данные игры не найдены в %1.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>какой-либо папке</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>Не удаётся играть в папке %1.</translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation>компьютер %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>игрок %1</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation>новичок</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>любитель</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>сильный</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>идеальный</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычная</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстрая</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>мгновенная</translation>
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
        <translation>итоги по времени: игр ещё нет</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>итоги по времени</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>итог</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>среднее за %1 игр</translation>
    </message>
    <message>
        <source>points</source>
        <translation>очки</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>итоги: игр ещё нет</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>итоги</translation>
    </message>
    <message>
        <source>games</source>
        <translation>игры</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>единицы</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>двойки</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>тройки</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>четвёрки</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>пятёрки</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>шестёрки</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>3 одинак.</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>4 одинак.</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>фулл-хаус</translation>
    </message>
    <message>
        <source>full House</source>
        <translation>фулл-Хаус</translation>
    </message>
    <message>
        <source>small straight</source>
        <translation>малый стрит</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>большой стрит</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>шанс</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(единицы)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(двойки)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(тройки)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(четвёрки)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(пятёрки)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(шестёрки)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(3 одинак.)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(4 одинак.)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(фулл-хаус)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(малый стрит)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(больш. стрит)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(шанс)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>единицы</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>двойки</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>тройки</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>четвёрки</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>пятёрки</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>шестёрки</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>три одинаковых</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>четыре одинаковых</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>сумма только единиц</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>сумма только двоек</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>сумма только троек</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>сумма только четвёрок</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>сумма только пятёрок</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>сумма только шестёрок</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>сумма всех кубиков</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 очков</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 очков</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 очков</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 очков</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 очков</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>без бонуса</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>БОНУС !!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>почти...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>увы!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 Точно?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>сбросить рекорды?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>игра сохранена!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНЕНИЕ</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>заменить сохранённую игру?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>ВНИМАНИЕ!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>Текущая игра пропадёт.<byte value="xd"/>Загрузить сохранённую игру?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>ЗАГРУЗКА</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>игра загружена!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>сохранённой игры нет!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>сохранённая игра повреждена!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     Внимание ! <byte value="xd"/><byte value="xd"/>  Все набранные очки пропадут.<byte value="xd"/>       Вы правда хотите продолжить??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>ЗАНОВО</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>отмена невозможна!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>one</source>
        <translation>единица</translation>
    </message>
    <message>
        <source>two</source>
        <translation>двойка</translation>
    </message>
    <message>
        <source>three</source>
        <translation>тройка</translation>
    </message>
    <message>
        <source>four</source>
        <translation>четвёрка</translation>
    </message>
    <message>
        <source>five</source>
        <translation>пятёрка</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шестёрка</translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation>бросок: новая игра</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>бросков: нет</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>бонус: упущен</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>сумма очков: нет</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>бонус за доп. zorbalo: нет</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>перебросить все пять</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>оставить все пять</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Не удаётся создать файл</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Не удаётся записать файл</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>Не удаётся сохранить имя в истории игр</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>Не удаётся прочитать историю игр</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>Не удаётся записать игру в историю</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>Не удаётся записать игры в историю</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>Вы набрали %1 очко!</numerusform>
            <numerusform>Вы набрали %1 очка!</numerusform>
            <numerusform>Вы набрали %1 очков!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>отлично, с %1 очком вы заслужили бонус!</numerusform>
            <numerusform>отлично, с %1 очками вы заслужили бонус!</numerusform>
            <numerusform>отлично, с %1 очками вы заслужили бонус!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>слева нужно ещё %1 очко!</numerusform>
            <numerusform>слева нужно ещё %1 очка!</numerusform>
            <numerusform>слева нужно ещё %1 очков!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>за %1 очко слева бонуса нет!</numerusform>
            <numerusform>за %1 очка слева бонуса нет!</numerusform>
            <numerusform>за %1 очков слева бонуса нет!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(ещё %1 Оч.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(ещё %1 оч.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>кубик %1: не брошен</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>кубик %1: %2, придержан</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>кубик %1: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>бросок: %1 из %2</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>бросков: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>%1, очки: нет</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>%1, очки: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: свободно</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and its points, for screen readers: &quot;full house: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation>
            <numerusform>бонус: %1 очко</numerusform>
            <numerusform>бонус: %1 очка</numerusform>
            <numerusform>бонус: %1 очков</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>бонус: нужно ещё %1</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>сумма очков: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>бонус за доп. zorbalo: %1 раз</numerusform>
            <numerusform>бонус за доп. zorbalo: %1 раза</numerusform>
            <numerusform>бонус за доп. zorbalo: %1 раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>бонус за доп. zorbalo: %1 раз</numerusform>
            <numerusform>бонус за доп. zorbalo: %1 раза</numerusform>
            <numerusform>бонус за доп. zorbalo: %1 раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>сейчас: %1 очко</numerusform>
            <numerusform>сейчас: %1 очка</numerusform>
            <numerusform>сейчас: %1 очков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>сейчас: %1 очко</numerusform>
            <numerusform>сейчас: %1 очка</numerusform>
            <numerusform>сейчас: %1 очков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <extracomment>What an entry brings besides its points: the bonus of the left side.</extracomment>
        <translation>бонус %1</translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation>доп. бонус %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <extracomment>A file that failed: what failed, the file&apos;s name, and why (&quot;Cannot open file &quot;x&quot;. No such file or directory&quot;).</extracomment>
        <translation>%1 «%2». %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>Не удаётся открыть историю игр %1: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>Не удаётся писать в историю игр %1: она только для чтения</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>Не удаётся отложить историю игр %1: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>Не удаётся записать игру в историю %1: в ней значение, недостижимое ни в одной игре</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>Не удаётся сохранить имя %1 в истории игр: файл рекордов не может его хранить</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 — недопустимое целое число</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне границ (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>Не удаётся загрузить картинку «%1»: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>фулл-хаус</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>малый стрит</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>больш. стрит</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>шанс</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>История игр %1 записана более новой версией zorbalo. Она перенесена в %2, начата новая история.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>История игр %1 повреждена и не может быть прочитана. Она перенесена в %2, начата новая история.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>оставить %1 (клавиша %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>оставить %1 (клавиши %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>оставить %1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Не удаётся создать папку</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>о zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ок</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>приветы:</translation>
    </message>
    <message>
        <source>Fenna, Gero and Jolanda!</source>
        <translation>Fenna, Gero и Jolanda!</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation>Тренеру не удалось просчитать свою таблицу. Игра идёт без него; откройте тренера снова, чтобы попробовать ещё раз.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>ожидаемый итог</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>лучше оставить</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>лучшие графы</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>На поле зелёная рамка отмечает кубики, которые стоит оставить, или графу для записи. Сам тренер не играет.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>ход</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>бросок</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>кубики</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>ваш выбор</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>лучший выбор</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>потеря</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>Играет %1. Тренер подскажет следующему игроку-человеку в его ход.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>Таблица заполнена.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Перед первым броском хода.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>Для этих кубиков совета нет: ход не удалось оценить.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>После броска %1: бросать ещё, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>После броска %1: записать кубики сейчас.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 очко</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, очков: %2</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Итог %1. Ожидалось в начале: %2.
Потеряно на решениях (мастерство): %3. От кубиков (везение): %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (отменено)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>так же</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>Тренер просчитывает лучшую игру для каждого положения таблицы. Это делается один раз; игра тем временем идёт.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>ход: %1</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 бросает %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 записывает %2: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 перебрасывает все пять</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 оставляет %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation>Файл справки %1 не найден.

Он должен лежать в папке, из которой запускается zorbalo.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>В файле справки %1 нет раздела «%2».</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>справка zorbalo - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>лучшие в zorbalo</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The first of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>доска</translation>
    </message>
    <message>
        <source>scores</source>
        <extracomment>The second of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>почёта</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>сбросить рекорды</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Подтвердите</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Точно удалить?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>наберите слева 63 очка или больше, и получите 35 бонусных очков.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>бонус? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>сумма очков</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>текущий счёт.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 бонусных очков за каждое следующее zorbalo</translation>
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
        <translation>бросить кубики.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>кто лучший?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>отменить последнюю запись?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>начать заново?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>выйти из zorbalo?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>рекорды</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>отмена</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>заново</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;файл</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;новая игра</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>шеф идёт!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;выход</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;опции</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>загрузить игру</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>сохранить игру</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>о&amp;тменить последнюю запись</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>показать рекорды...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>сбросить рекорды...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>статистика...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>тренер...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>игроки...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>&amp;справка</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>&amp;правила</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>&amp;управление</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>&amp;лицензия</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>о про&amp;грамме...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>игра окончена</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>ход: %1</translation>
    </message>
    <message>
        <source>players</source>
        <translation>игроки</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2: %3 оч.</translation>
    </message>
    <message>
        <source>results</source>
        <translation>результаты</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               точно выйти?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>тренер zorbalo</translation>
    </message>
    <message>
        <source>board</source>
        <translation>поле</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>таблица очков</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>лоток с кубиками</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>бонус</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>бонус за доп. zorbalo</translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation>бросьте кубики, чтобы начать</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>отменить последнюю запись</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>Начнём!</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>История игр и статистика недоступны, потому что часть zorbalo отсутствует или повреждена:
%1

Игра продолжается без них.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>Не удалось рассчитать таблицу лучшей игры. Пока её нет, компьютеры играют по более простому правилу.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>ура! рекорд!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>введите своё имя!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc: выйти без сохранения</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>ваш рекорд не сохранён!

</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation>человек</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>компьютер</translation>
    </message>
    <message>
        <source>players</source>
        <translation>игроки</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>и&amp;гроки в порядке хода:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;добавить</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>добавить игрока</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;убрать</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>убрать выбранного игрока</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>в&amp;ыше</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>поднять выбранного игрока выше</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>&amp;ниже</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>опустить выбранного игрока ниже</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>тип игрока</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>имя игрока</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>сила компьютера</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>скорость компьютерных игроков</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>отмена</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>выбранный игрок</translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation>&amp;тип:</translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation>&amp;имя:</translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation>&amp;сила:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>скорость ко&amp;мпьютеров:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>не удалось сохранить игроков в %1.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersPanel</name>
    <message>
        <source>bonus</source>
        <translation>бонус</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>бонус за доп. zorbalo</translation>
    </message>
    <message>
        <source>total score</source>
        <translation>сумма очков</translation>
    </message>
    <message>
        <source>+100</source>
        <translation>+100</translation>
    </message>
    <message>
        <source>total</source>
        <translation>итого</translation>
    </message>
    <message>
        <source>players&apos; cards</source>
        <translation>таблицы игроков</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, сейчас ходит</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>свободно</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, бонус: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>нужно ещё %1</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, бонус за доп. zorbalo: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, сумма очков: %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>решение %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>ожидаемый итог после каждого решения</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>итог %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>оптимальная игра</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>статистика zorbalo</translation>
    </message>
    <message>
        <source>you</source>
        <translation>вы</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>сыграно игр</translation>
    </message>
    <message>
        <source>average</source>
        <translation>в среднем</translation>
    </message>
    <message>
        <source>best</source>
        <translation>лучший</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>бонус за верх получен</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo получено</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>доп. бонусов за игру</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>окончена</translation>
    </message>
    <message>
        <source>score</source>
        <translation>итог</translation>
    </message>
    <message>
        <source>category</source>
        <translation>графа</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>ваше среднее</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>очки за игру в каждой графе; оптимальная игра — среднее игрока, который всегда делает лучший выбор</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>сила</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>победы</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>ничьи</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>поражения</translation>
    </message>
    <message>
        <source>win rate</source>
        <translation>доля побед</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>игры с другими: против каждого компьютера за столом; победа, если ваш итог выше его итога, поражение, если ниже, ничья, если равен</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>против компьютера</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>одиночные игры</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>игры с другими</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>все игры</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>показанные игры</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>игры, по которым считаются цифры, графики и экспорт</translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation>&amp;показать:</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>экспорт...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>закрыть</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>показатели</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>последние %1 игр</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>графы</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>тренер считает
свою таблицу…
%1</translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation>расчёт…
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>%1 игра записана в
%2</numerusform>
            <numerusform>%1 игры записаны в
%2</numerusform>
            <numerusform>%1 игр записано в
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>%1 игра записана в
%2</numerusform>
            <numerusform>%1 игры записаны в
%2</numerusform>
            <numerusform>%1 игр записано в
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>экспорт истории</translation>
    </message>
</context>
</TS>
