<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>decoração</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Sem título - Bloco de Notas</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>terminou_em</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>pontuação_final</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>uns</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>três</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>quatros</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>trinca</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>quadra</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>full_hand</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>sequência_menor</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>sequência_maior</translation>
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
        <translation>bônus_de_cima</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>bônus_extras</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>carregado_de_jogo_salvo</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>treinador_aberto</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>pontos_perdidos</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>nome_recorde</translation>
    </message>
    <message>
        <source>players</source>
        <translation>jogadores</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>posição</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>adversários</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 não é o módulo de histórico do jogo.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>Não foi possível gravar na pasta de jogo %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Não foi possível copiar %1 para %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>Não foi possível guardar %1 como %2</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>Não foi possível criar a pasta de jogo %1.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>--dir precisa da pasta em que se vai jogar.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>A pasta de jogo %1 não existe.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>Não foi possível encontrar sua pasta pessoal para jogar. Defina HOME ou escolha a pasta de jogo com --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>Não foi possível encontrar os dados do jogo em %1.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>nenhuma pasta</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>Não é possível jogar em %1.</translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation>computador %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jogador %1</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation>iniciante</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>casual</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfeito</translation>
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
        <translation>instantânea</translation>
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
        <translation>pontuações finais ao longo do tempo: nenhum jogo ainda</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>pontuações finais ao longo do tempo</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>pontuação final</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>média de %1 jogos</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pontos</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>pontuações finais: nenhum jogo ainda</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>pontuações finais</translation>
    </message>
    <message>
        <source>games</source>
        <translation>jogos</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>uns</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>três</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>quatros</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>trinca</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>quadra</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full hand</translation>
    </message>
    <message>
        <source>full House</source>
        <translation>full Hand</translation>
    </message>
    <message>
        <source>small straight</source>
        <translation>sequência menor</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>sequência maior</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>chance</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(uns)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(dois)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(três)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(quatros)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(cincos)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(seis)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(trinca)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(quadra)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(full hand)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(seq. menor)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(seq. maior)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(chance)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>uns</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>três</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>quatros</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>trinca</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>quadra</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>soma só os uns</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>soma só os dois</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>soma só os três</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>soma só os quatros</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>soma só os cincos</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>soma só os seis</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>soma de todos os dados</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 pontos</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 pontos</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 pontos</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 pontos</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 pontos</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>sem bônus</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>BÔNUS !!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>quase lá...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>que pena!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 Tem certeza?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>zerar recordes?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>jogo salvo!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>substituir o jogo salvo?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>ATENÇÃO!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>O jogo em andamento será perdido.<byte value="xd"/>Carregar o jogo salvo?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CARREGAR</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>jogo carregado!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>nenhum jogo salvo disponível!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>o jogo salvo está danificado!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     Atenção ! <byte value="xd"/><byte value="xd"/>  Todos os pontos feitos serão perdidos.<byte value="xd"/>       Quer mesmo continuar??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>não é possível desfazer!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>lançar: novo jogo</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>lances: nenhum</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>bônus: perdido</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>total de pontos: nenhum</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>bônus de zorbalo extra: nenhum</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>lance os cinco de novo</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>guarde os cinco</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Não foi possível criar o arquivo</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>Não foi possível guardar o nome no histórico de jogos</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>Não foi possível ler o histórico de jogos</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>Não foi possível registrar o jogo no histórico</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>Não foi possível registrar os jogos no histórico</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>Você fez %1 ponto!</numerusform>
            <numerusform>Você fez %1 pontos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>muito bem, com %1 ponto você merece um bônus!</numerusform>
            <numerusform>muito bem, com %1 pontos você merece um bônus!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>ainda falta %1 ponto no lado esquerdo!</numerusform>
            <numerusform>ainda faltam %1 pontos no lado esquerdo!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>sem bônus para %1 ponto no lado esquerdo!</numerusform>
            <numerusform>sem bônus para %1 pontos no lado esquerdo!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(faltam %1P.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(faltam %1p.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>dado %1: não lançado</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>dado %1: %2, segurado</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>dado %1: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>lançar: %1 de %2 lances feitos</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>lances: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>pontos de %1: nenhum</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>pontos de %1: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: livre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and its points, for screen readers: &quot;full house: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation>
            <numerusform>bônus: %1 ponto</numerusform>
            <numerusform>bônus: %1 pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>bônus: faltam %1</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>total de pontos: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>bônus de zorbalo extra: %1 vez</numerusform>
            <numerusform>bônus de zorbalo extra: %1 vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>bônus de zorbalo extra: %1 vez</numerusform>
            <numerusform>bônus de zorbalo extra: %1 vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>agora: %1 ponto</numerusform>
            <numerusform>agora: %1 pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>agora: %1 ponto</numerusform>
            <numerusform>agora: %1 pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bonus</source>
        <extracomment>What an entry brings besides its points: the bonus of the left side.</extracomment>
        <translation>%1 de bônus</translation>
    </message>
    <message>
        <source>%1 extra bonus</source>
        <translation>%1 de bônus extra</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;. %3</source>
        <extracomment>A file that failed: what failed, the file&apos;s name, and why (&quot;Cannot open file &quot;x&quot;. No such file or directory&quot;).</extracomment>
        <translation>%1 &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>Não foi possível abrir o histórico de jogos %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>Não foi possível gravar no histórico de jogos %1: ele é somente leitura</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>Não foi possível pôr de lado o histórico de jogos %1: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>Não foi possível registrar o jogo no histórico %1: ele contém um valor que nenhum jogo alcança</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>Não foi possível guardar o nome %1 no histórico de jogos: o arquivo de recordes não comporta esse nome</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível carregar a imagem &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>full hand</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>seq. menor</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>seq. maior</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>chance</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>O histórico de jogos %1 foi gravado por uma versão mais nova do zorbalo. Ele foi movido para %2 e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>O histórico de jogos %1 está danificado e não pôde ser lido. Ele foi movido para %2 e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>guarde o %1 (tecla %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>guarde os %1 (teclas %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>guarde %1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>sobre o zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>abraços a:</translation>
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
        <translation>O treinador não conseguiu calcular sua tabela. O jogo continua sem ele; abra o treinador de novo para tentar mais tarde.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>pontuação final esperada</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>melhores jogadas</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>melhores casas</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>No tabuleiro, uma moldura verde marca os dados a guardar ou a casa a marcar. O treinador nunca joga.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>rodada</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>lance</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>dados</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>sua escolha</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>melhor escolha</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perda</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>%1 está jogando. O treinador aconselha o próximo jogador humano na vez dele.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>A cartela está cheia.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Antes do primeiro lance da rodada.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>Sem conselho para estes dados: uma imagem da rodada falhou.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>Após o lance %1: lance de novo, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>Após o lance %1: marque os dados agora.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 ponto</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 pontos</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Pontuação final %1. Esperado no início: %2.
Perdido nas escolhas (habilidade): %3. Vindo dos dados (sorte): %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (desfeita)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>Calculando a melhor jogada para cada situação da cartela. Isso é feito uma vez só; enquanto isso o jogo continua.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>vez de %1</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 lança %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 marca %2: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 lança os cinco de novo</translation>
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
        <translation>O arquivo de ajuda %1 não foi encontrado.

Ele deve ficar na pasta de onde o zorbalo é iniciado.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>O arquivo de ajuda %1 não tem o tópico &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>ajuda do zorbalo - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>melhores do zorbalo</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The first of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>altos</translation>
    </message>
    <message>
        <source>scores</source>
        <extracomment>The second of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>pontos</translation>
    </message>
    <message>
        <source>back</source>
        <translation>voltar</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>zerar recordes</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Apagar mesmo?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>se fizer 63 pontos ou mais na esquerda, você ganha 35 pontos de bônus.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>bônus? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>total de pontos</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>pontuação atual.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 pontos de bônus a cada zorbalo extra</translation>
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
        <translation>lance os dados.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>quem é o melhor?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>desfazer a última marcação?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>reiniciar?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>sair do zorbalo?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>recordes</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>desfazer</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;arquivo</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;novo jogo</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>alerta do chefe!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;sair</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;opções</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>carregar jogo</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>salvar jogo</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>&amp;desfazer última marcação</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>ver recordes...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>zerar recordes...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>estatísticas...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>treinador...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>jogadores...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>a&amp;juda</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>&amp;regras</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>&amp;comandos</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>aviso de &amp;licença</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>&amp;sobre...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>fim de jogo</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>vez de %1</translation>
    </message>
    <message>
        <source>players</source>
        <translation>jogadores</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2: %3 pontos</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               sair mesmo?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>treinador do zorbalo</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tabuleiro</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>cartela</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>bandeja de dados</translation>
    </message>
    <message>
        <source>bonus</source>
        <translation>bônus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>bônus de zorbalo extra</translation>
    </message>
    <message>
        <source>throw the dice to start</source>
        <translation>lance os dados para começar</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>desfazer a última marcação</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>Vamos lá!</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>O histórico de jogos e as estatísticas não podem ser usados, porque uma parte do zorbalo está faltando ou danificada:
%1

O jogo continua sem eles.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>Não foi possível calcular a tabela da melhor jogada. Até lá, os computadores jogam por uma regra mais simples.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>ótimo! um recorde!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>digite seu nome!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc: sair sem salvar</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>seu recorde não foi salvo!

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
        <translation>computador</translation>
    </message>
    <message>
        <source>players</source>
        <translation>jogadores</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>&amp;jogadores, na ordem em que jogam:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;adicionar</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>adicionar um jogador</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;remover</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>remover o jogador escolhido</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>&amp;subir</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>subir o jogador escolhido</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>&amp;descer</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>descer o jogador escolhido</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>tipo de jogador</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nome do jogador</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>força do computador</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>velocidade dos jogadores do computador</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>jogador escolhido</translation>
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
        <translation>&amp;força:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>&amp;velocidade dos computadores:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>não foi possível salvar os jogadores em %1.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersPanel</name>
    <message>
        <source>bonus</source>
        <translation>bônus</translation>
    </message>
    <message>
        <source>extra zorbalo bonus</source>
        <translation>bônus de zorbalo extra</translation>
    </message>
    <message>
        <source>total score</source>
        <translation>total de pontos</translation>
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
        <translation>cartelas dos jogadores</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, jogando agora</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, bônus: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, bônus de zorbalo extra: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, total de pontos: %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>decisão %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>pontuação final esperada depois de cada decisão</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>pontuação final %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>jogo ideal</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>estatísticas do zorbalo</translation>
    </message>
    <message>
        <source>you</source>
        <translation>você</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>jogos jogados</translation>
    </message>
    <message>
        <source>average</source>
        <translation>média</translation>
    </message>
    <message>
        <source>best</source>
        <translation>melhor</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>bônus de cima obtido</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo marcado</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>bônus extras por jogo</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminou</translation>
    </message>
    <message>
        <source>score</source>
        <translation>pontos</translation>
    </message>
    <message>
        <source>category</source>
        <translation>categoria</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>sua média</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>pontos por jogo em cada categoria; jogo ideal é a média de um jogador que sempre faz a melhor escolha</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>força</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>vitórias</translation>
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
        <translation>taxa de vitórias</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>jogos com outros: contra cada computador da mesa, vitória quando sua pontuação final superou a dele, derrota quando ficou abaixo, empate quando igual</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>contra o computador</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>jogos solo</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>jogos com outros</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>todos os jogos</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>jogos mostrados</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>os jogos que os números, os gráficos e a exportação abrangem</translation>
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
        <translation>fechar</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>números</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>últimos %1 jogos</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>categorias</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>calculando
a tabela do treinador…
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
        <translation>arquivos CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>%1 jogo foi gravado em
%2</numerusform>
            <numerusform>%1 jogos foram gravados em
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>%1 jogo foi gravado em
%2</numerusform>
            <numerusform>%1 jogos foram gravados em
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>exportar o histórico</translation>
    </message>
</context>
</TS>
