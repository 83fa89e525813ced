<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>decoration</source>
        <translation>décoration</translation>
    </message>
</context>
<context>
    <name>BossAlert</name>
    <message>
        <source>Unnamed - Notepad</source>
        <translation>Sans titre - Bloc-notes</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>ended_at</source>
        <translation>terminée_le</translation>
    </message>
    <message>
        <source>final_score</source>
        <translation>score_final</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>as</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>six</translation>
    </message>
    <message>
        <source>three_of_a_kind</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>four_of_a_kind</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>full_house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>small_straight</source>
        <translation>petite_suite</translation>
    </message>
    <message>
        <source>large_straight</source>
        <translation>grande_suite</translation>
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
        <translation>bonus_du_haut</translation>
    </message>
    <message>
        <source>extra_bonuses</source>
        <translation>bonus_extra</translation>
    </message>
    <message>
        <source>loaded_from_save</source>
        <translation>chargée_depuis_sauvegarde</translation>
    </message>
    <message>
        <source>coach_open</source>
        <translation>coach_ouvert</translation>
    </message>
    <message>
        <source>points_lost</source>
        <translation>points_perdus</translation>
    </message>
    <message>
        <source>highscore_name</source>
        <translation>nom_record</translation>
    </message>
    <message>
        <source>players</source>
        <translation>joueurs</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>rang</translation>
    </message>
    <message>
        <source>opponents</source>
        <translation>adversaires</translation>
    </message>
</context>
<context>
    <name>HistoryModule</name>
    <message>
        <source>%1 is not the game&apos;s history module.</source>
        <translation>%1 n&apos;est pas le module d&apos;historique du jeu.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>Cannot write into the play directory %1: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier de jeu %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Impossible de copier %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot keep %1 as %2</source>
        <translation>Impossible de garder %1 sous le nom %2</translation>
    </message>
    <message>
        <source>Cannot create the play directory %1.</source>
        <translation>Impossible de créer le dossier de jeu %1.</translation>
    </message>
    <message>
        <source>--dir needs the directory to play in.</source>
        <translation>--dir demande le dossier où jouer.</translation>
    </message>
    <message>
        <source>The play directory %1 does not exist.</source>
        <translation>Le dossier de jeu %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot find your home folder to play in. Set HOME, or choose the folder to play in with --dir DIR.</source>
        <translation>Impossible de trouver votre dossier personnel pour y jouer. Définissez HOME, ou choisissez le dossier où jouer avec --dir DIR.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s data in %1.</source>
        <translation>Impossible de trouver les données du jeu dans %1.</translation>
    </message>
    <message>
        <source>any folder</source>
        <translation>aucun dossier</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Cannot play in %1.</source>
        <translation>Impossible de jouer dans %1.</translation>
    </message>
</context>
<context>
    <name>PlayerLineup</name>
    <message>
        <source>computer %1</source>
        <translation>ordinateur %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>beginner</source>
        <translation>débutant</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>amateur</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>parfait</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>instantanée</translation>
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
        <translation>scores finaux dans le temps&#xa0;: pas encore de partie</translation>
    </message>
    <message>
        <source>final scores over time</source>
        <translation>scores finaux dans le temps</translation>
    </message>
    <message>
        <source>final score</source>
        <translation>score final</translation>
    </message>
    <message>
        <source>average of %1 games</source>
        <translation>moyenne sur %1 parties</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>final scores: no games yet</source>
        <translation>scores finaux&#xa0;: pas encore de partie</translation>
    </message>
    <message>
        <source>final scores</source>
        <translation>scores finaux</translation>
    </message>
    <message>
        <source>games</source>
        <translation>parties</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>1&apos;s</source>
        <translation>as</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>six</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>carré</translation>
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
        <translation>petite suite</translation>
    </message>
    <message>
        <source>large straight</source>
        <translation>grande suite</translation>
    </message>
    <message>
        <source>chance</source>
        <translation>chance</translation>
    </message>
    <message>
        <source>(1&apos;s)</source>
        <translation>(as)</translation>
    </message>
    <message>
        <source>(2&apos;s)</source>
        <translation>(deux)</translation>
    </message>
    <message>
        <source>(3&apos;s)</source>
        <translation>(trois)</translation>
    </message>
    <message>
        <source>(4&apos;s)</source>
        <translation>(quatre)</translation>
    </message>
    <message>
        <source>(5&apos;s)</source>
        <translation>(cinq)</translation>
    </message>
    <message>
        <source>(6&apos;s)</source>
        <translation>(six)</translation>
    </message>
    <message>
        <source>(3 of a kind)</source>
        <translation>(brelan)</translation>
    </message>
    <message>
        <source>(4 of a kind)</source>
        <translation>(carré)</translation>
    </message>
    <message>
        <source>(full house)</source>
        <translation>(full)</translation>
    </message>
    <message>
        <source>(small straight)</source>
        <translation>(petite suite)</translation>
    </message>
    <message>
        <source>(large straight)</source>
        <translation>(grande suite)</translation>
    </message>
    <message>
        <source>(chance)</source>
        <translation>(chance)</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>as</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>six</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>total just 1&apos;s</source>
        <translation>total des as seulement</translation>
    </message>
    <message>
        <source>total just 2&apos;s</source>
        <translation>total des deux seulement</translation>
    </message>
    <message>
        <source>total just 3&apos;s</source>
        <translation>total des trois seulement</translation>
    </message>
    <message>
        <source>total just 4&apos;s</source>
        <translation>total des quatre seulement</translation>
    </message>
    <message>
        <source>total just 5&apos;s</source>
        <translation>total des cinq seulement</translation>
    </message>
    <message>
        <source>total just 6&apos;s</source>
        <translation>total des six seulement</translation>
    </message>
    <message>
        <source>total all dices</source>
        <translation>total de tous les dés</translation>
    </message>
    <message>
        <source>25 points</source>
        <translation>25 points</translation>
    </message>
    <message>
        <source>30 points</source>
        <translation>30 points</translation>
    </message>
    <message>
        <source>40 points</source>
        <translation>40 points</translation>
    </message>
    <message>
        <source>50 points</source>
        <translation>50 points</translation>
    </message>
    <message>
        <source>+ 35 points</source>
        <translation>+ 35 points</translation>
    </message>
    <message>
        <source>no bonus</source>
        <translation>sans bonus</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>BONUS !!!!</source>
        <translation>BONUS&#xa0;!!!!</translation>
    </message>
    <message>
        <source>close...</source>
        <extracomment>The title of the bonus report when the bonus is still within reach: the player is close to it.</extracomment>
        <translation>presque...</translation>
    </message>
    <message>
        <source>sorry!</source>
        <translation>dommage&#xa0;!</translation>
    </message>
    <message>
        <source>                 Really?</source>
        <translation>                 Vraiment&#xa0;?</translation>
    </message>
    <message>
        <source>reset highscores?</source>
        <translation>effacer les records&#xa0;?</translation>
    </message>
    <message>
        <source>game saved!</source>
        <translation>partie enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>replace saved game?</source>
        <translation>remplacer la partie enregistrée&#xa0;?</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>ATTENTION&#xa0;!</translation>
    </message>
    <message>
        <source>The game under way will be lost.<byte value="xd"/>Load the saved game?</source>
        <translation>La partie en cours sera perdue.<byte value="xd"/>Charger la partie enregistrée&#xa0;?</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CHARGER</translation>
    </message>
    <message>
        <source>game loaded!</source>
        <translation>partie chargée&#xa0;!</translation>
    </message>
    <message>
        <source>no saved game available!</source>
        <translation>aucune partie enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>saved game is damaged!</source>
        <translation>la partie enregistrée est abîmée&#xa0;!</translation>
    </message>
    <message>
        <source>                     Attention ! <byte value="xd"/><byte value="xd"/>  All achieved points will be lost.<byte value="xd"/>       Do you really want to proceed??</source>
        <translation>                     Attention&#xa0;! <byte value="xd"/><byte value="xd"/>  Tous les points obtenus seront perdus.<byte value="xd"/>       Voulez-vous vraiment continuer&#xa0;??</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>REJOUER</translation>
    </message>
    <message>
        <source>undo not possible!</source>
        <translation>annulation impossible&#xa0;!</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>throw: new game</source>
        <translation>lancer&#xa0;: nouvelle partie</translation>
    </message>
    <message>
        <source>thrown: none</source>
        <translation>lancers&#xa0;: aucun</translation>
    </message>
    <message>
        <source>bonus: missed</source>
        <translation>bonus&#xa0;: manqué</translation>
    </message>
    <message>
        <source>total score: none</source>
        <translation>score total&#xa0;: aucun</translation>
    </message>
    <message>
        <source>extra zorbalo bonus: none</source>
        <translation>bonus zorbalo extra&#xa0;: aucun</translation>
    </message>
    <message>
        <source>throw all five again</source>
        <translation>relancer les cinq</translation>
    </message>
    <message>
        <source>keep all five</source>
        <translation>garder les cinq</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot keep the name in the game history</source>
        <translation>Impossible de garder le nom dans l&apos;historique des parties</translation>
    </message>
    <message>
        <source>Cannot read the game history</source>
        <translation>Impossible de lire l&apos;historique des parties</translation>
    </message>
    <message>
        <source>Cannot record the game in the history</source>
        <translation>Impossible d&apos;inscrire la partie dans l&apos;historique</translation>
    </message>
    <message>
        <source>Cannot record the games in the history</source>
        <translation>Impossible d&apos;inscrire les parties dans l&apos;historique</translation>
    </message>
    <message numerus="yes">
        <source>You achieved %1 points!</source>
        <translation>
            <numerusform>Vous avez obtenu %1 point&#xa0;!</numerusform>
            <numerusform>Vous avez obtenu %1 points&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>well done, with %1 points you deserve a bonus!</source>
        <translation>
            <numerusform>bravo, avec %1 point vous méritez un bonus&#xa0;!</numerusform>
            <numerusform>bravo, avec %1 points vous méritez un bonus&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you still need %1 points on the left side!</source>
        <translation>
            <numerusform>il vous manque encore %1 point à gauche&#xa0;!</numerusform>
            <numerusform>il vous manque encore %1 points à gauche&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no bonus for %1 points on the left side!</source>
        <translation>
            <numerusform>pas de bonus pour %1 point à gauche&#xa0;!</numerusform>
            <numerusform>pas de bonus pour %1 points à gauche&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>(need %1P.)</source>
        <extracomment>The bonus box: the points still needed on the left side for the bonus.</extracomment>
        <translation>(reste %1P.)</translation>
    </message>
    <message>
        <source>(need %1p.)</source>
        <extracomment>The bonus box after an entry into 1&apos;s: the same as &quot;(need %1P.)&quot;, in small letters.</extracomment>
        <translation>(reste %1p.)</translation>
    </message>
    <message>
        <source>%1x</source>
        <extracomment>The extra bonus box: how many extra bonuses of 100 the card holds.</extracomment>
        <translation>%1x</translation>
    </message>
    <message>
        <source>die %1: not thrown</source>
        <translation>dé %1&#xa0;: pas lancé</translation>
    </message>
    <message>
        <source>die %1: %2, held</source>
        <translation>dé %1&#xa0;: %2, gardé</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>throw: %1 of %2 thrown</source>
        <translation>lancer&#xa0;: %1 sur %2 faits</translation>
    </message>
    <message>
        <source>thrown: %1</source>
        <translation>lancers&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 points: none</source>
        <translation>%1, points&#xa0;: aucun</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>%1, points&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1&#xa0;: libre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and its points, for screen readers: &quot;full house: 25&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>bonus: %1 points</source>
        <translation>
            <numerusform>bonus&#xa0;: %1 point</numerusform>
            <numerusform>bonus&#xa0;: %1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>bonus: need %1 more</source>
        <translation>bonus&#xa0;: il en manque %1</translation>
    </message>
    <message>
        <source>total score: %1</source>
        <translation>score total&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 time</source>
        <translation>
            <numerusform>bonus zorbalo extra&#xa0;: %1 fois</numerusform>
            <numerusform>bonus zorbalo extra&#xa0;: %1 fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>extra zorbalo bonus: %1 times</source>
        <translation>
            <numerusform>bonus zorbalo extra&#xa0;: %1 fois</numerusform>
            <numerusform>bonus zorbalo extra&#xa0;: %1 fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 point</source>
        <translation>
            <numerusform>maintenant&#xa0;: %1 point</numerusform>
            <numerusform>maintenant&#xa0;: %1 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now: %1 points</source>
        <translation>
            <numerusform>maintenant&#xa0;: %1 point</numerusform>
            <numerusform>maintenant&#xa0;: %1 points</numerusform>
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
        <translation>%1 « %2 ». %3</translation>
    </message>
    <message>
        <source>Cannot open the game history %1: it is not a regular file</source>
        <translation>Impossible d&apos;ouvrir l&apos;historique des parties %1&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write to the game history %1: it is read-only</source>
        <translation>Impossible d&apos;écrire dans l&apos;historique des parties %1&#xa0;: il est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot move the game history %1 aside: %2</source>
        <translation>Impossible de mettre de côté l&apos;historique des parties %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot record the game in the history %1: it holds a value no game can reach</source>
        <translation>Impossible d&apos;inscrire la partie dans l&apos;historique %1&#xa0;: il contient une valeur qu&apos;aucune partie ne peut atteindre</translation>
    </message>
    <message>
        <source>Cannot keep the name %1 in the game history: the highscore file cannot hold it</source>
        <translation>Impossible de garder le nom %1 dans l&apos;historique des parties&#xa0;: le fichier des records ne peut pas le contenir</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>What failed in the game history, the history&apos;s file, and why.</extracomment>
        <translation>%1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: %2</source>
        <translation>Impossible de charger l&apos;image « %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>full house</source>
        <comment>caption</comment>
        <translation>full</translation>
    </message>
    <message>
        <source>small straight</source>
        <comment>caption</comment>
        <translation>petite suite</translation>
    </message>
    <message>
        <source>large straight</source>
        <comment>caption</comment>
        <translation>grande suite</translation>
    </message>
    <message>
        <source>chance</source>
        <comment>caption</comment>
        <translation>chance</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer version of zorbalo. It was moved to %2 and a new history was started.</source>
        <translation>L&apos;historique des parties %1 a été écrit par une version plus récente de zorbalo. Il a été déplacé vers %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and could not be read. It was moved to %2 and a new history was started.</source>
        <translation>L&apos;historique des parties %1 est endommagé et n&apos;a pas pu être lu. Il a été déplacé vers %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>keep the %1 (key %2)</source>
        <extracomment>The coach&apos;s advice to keep dice: their faces, &quot;6 6 6&quot;, and the keys that hold them, &quot;1 3 5&quot;.</extracomment>
        <translation>garder le %1 (touche %2)</translation>
    </message>
    <message>
        <source>keep the %1 (keys %2)</source>
        <translation>garder les %1 (touches %2)</translation>
    </message>
    <message>
        <source>keep %1</source>
        <extracomment>A hold in the review: the faces of the dice kept, &quot;keep 6 6 6&quot;.</extracomment>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::AboutDialog</name>
    <message>
        <source>about zorbalo</source>
        <translation>à propos de zorbalo</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>greetings to:</source>
        <translation>salut à&#xa0;:</translation>
    </message>
    <message>
        <source>Fenna, Gero and Jolanda!</source>
        <translation>Fenna, Gero et Jolanda !</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::CoachWindow</name>
    <message>
        <source>The coach could not work out its table. The game goes on without it; open the coach again to retry later.</source>
        <translation>Le coach n&apos;a pas pu calculer sa table. La partie continue sans lui&#xa0;; rouvrez le coach pour réessayer plus tard.</translation>
    </message>
    <message>
        <source>expected final score</source>
        <translation>score final espéré</translation>
    </message>
    <message>
        <source>best holds</source>
        <translation>dés à garder</translation>
    </message>
    <message>
        <source>best categories</source>
        <translation>meilleures cases</translation>
    </message>
    <message>
        <source>On the board, a green frame marks the dice to keep or the category to enter. The coach never plays.</source>
        <translation>Sur le plateau, un cadre vert marque les dés à garder ou la case où inscrire. Le coach ne joue jamais.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>throw</source>
        <translation>lancer</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>dés</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>votre choix</translation>
    </message>
    <message>
        <source>best choice</source>
        <translation>meilleur choix</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>%1 is playing. The coach advises the next human player at their turn.</source>
        <translation>%1 joue. Le coach conseillera le prochain joueur humain à son tour.</translation>
    </message>
    <message>
        <source>The card is full.</source>
        <translation>La feuille est pleine.</translation>
    </message>
    <message>
        <source>Before the first throw of the turn.</source>
        <translation>Avant le premier lancer du tour.</translation>
    </message>
    <message>
        <source>No advice for these dice: a picture of the turn failed.</source>
        <translation>Pas de conseil pour ces dés&#xa0;: l&apos;analyse du tour a échoué.</translation>
    </message>
    <message>
        <source>After throw %1: throw again, %2.</source>
        <translation>Après le lancer %1&#xa0;: relancer, %2.</translation>
    </message>
    <message>
        <source>After throw %1: enter the dice now.</source>
        <translation>Après le lancer %1&#xa0;: inscrire les dés maintenant.</translation>
    </message>
    <message>
        <source>%1, %2 point</source>
        <translation>%1, %2 point</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
    <message>
        <source>Final score %1. Expected at the start: %2.
Lost to choices (skill): %3. From the dice (luck): %4%5.</source>
        <translation>Score final %1. Espéré au départ&#xa0;: %2.
Perdu par les choix (habileté)&#xa0;: %3. Dû aux dés (hasard)&#xa0;: %4%5.</translation>
    </message>
    <message>
        <source> (taken back)</source>
        <translation> (annulée)</translation>
    </message>
    <message>
        <source>same</source>
        <translation>idem</translation>
    </message>
    <message>
        <source>Working out the best play for every position of the card. This is done once; the game goes on meanwhile.</source>
        <translation>Calcul du meilleur coup pour chaque position de la feuille. Cela ne se fait qu&apos;une fois&#xa0;; la partie continue pendant ce temps.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ComputerTurns</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 joue</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 lance %2</translation>
    </message>
    <message>
        <source>%1 enters %2: %3</source>
        <translation>%1 inscrit %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 throws all five again</source>
        <translation>%1 relance les cinq</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 garde %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HelpViewer</name>
    <message>
        <source>The help file %1 cannot be found.

It belongs in the folder zorbalo is started from.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.

Il doit se trouver dans le dossier d&apos;où zorbalo est lancé.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic &quot;%2&quot;.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas de rubrique « %2 ».</translation>
    </message>
    <message>
        <source>zorbalo help - %1</source>
        <translation>aide de zorbalo - %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::HighscoreDialog</name>
    <message>
        <source>best zorbalo</source>
        <translation>records de zorbalo</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The first of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>les</translation>
    </message>
    <message>
        <source>scores</source>
        <extracomment>The second of the two words written across the highscore table, &quot;high&quot; &quot;scores&quot;.</extracomment>
        <translation>records</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>reset highscores</source>
        <translation>effacer les records</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation>Vraiment effacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::MainWindow</name>
    <message>
        <source>if you score 63 or more left points, you will get 35 bonus points.</source>
        <translation>si vous marquez 63 points ou plus à gauche, vous gagnez 35 points de bonus.</translation>
    </message>
    <message>
        <source>bonus? </source>
        <translation>bonus&#xa0;? </translation>
    </message>
    <message>
        <source>total score</source>
        <translation>score total</translation>
    </message>
    <message>
        <source>current score.</source>
        <translation>score actuel.</translation>
    </message>
    <message>
        <source>100 bonus points for every additional zorbalo</source>
        <translation>100 points de bonus pour chaque zorbalo de plus</translation>
    </message>
    <message>
        <source> +100 </source>
        <translation> +100 </translation>
    </message>
    <message>
        <source>... alea iacta est! </source>
        <translation>... alea jacta est&#xa0;! </translation>
    </message>
    <message>
        <source>throw the dice.</source>
        <translation>lancer les dés.</translation>
    </message>
    <message>
        <source>who&apos;s best?</source>
        <translation>qui est le meilleur&#xa0;?</translation>
    </message>
    <message>
        <source>undo last entry?</source>
        <translation>annuler la dernière inscription&#xa0;?</translation>
    </message>
    <message>
        <source>restart?</source>
        <translation>rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>exit zorbalo?</source>
        <translation>quitter zorbalo&#xa0;?</translation>
    </message>
    <message>
        <source>highscores</source>
        <translation>records</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>rejouer</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;fichier</translation>
    </message>
    <message>
        <source>&amp;new game</source>
        <translation>&amp;nouvelle partie</translation>
    </message>
    <message>
        <source>boss alert!</source>
        <translation>alerte patron&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;quit</source>
        <translation>&amp;quitter</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>o&amp;ptions</translation>
    </message>
    <message>
        <source>load game</source>
        <translation>charger la partie</translation>
    </message>
    <message>
        <source>save game</source>
        <translation>enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;undo last entry</source>
        <translation>&amp;annuler la dernière inscription</translation>
    </message>
    <message>
        <source>show highscores...</source>
        <translation>voir les records...</translation>
    </message>
    <message>
        <source>reset highscores...</source>
        <translation>effacer les records...</translation>
    </message>
    <message>
        <source>statistics...</source>
        <translation>statistiques...</translation>
    </message>
    <message>
        <source>coach...</source>
        <translation>coach...</translation>
    </message>
    <message>
        <source>players...</source>
        <translation>joueurs...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>a&amp;ide</translation>
    </message>
    <message>
        <source>&amp;rules</source>
        <translation>&amp;règles</translation>
    </message>
    <message>
        <source>&amp;handling</source>
        <translation>&amp;utilisation</translation>
    </message>
    <message>
        <source>&amp;license notice</source>
        <translation>&amp;licence</translation>
    </message>
    <message>
        <source>&amp;about...</source>
        <translation>à pr&amp;opos...</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>partie terminée</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 joue</translation>
    </message>
    <message>
        <source>players</source>
        <translation>joueurs</translation>
    </message>
    <message>
        <source>%1. %2: %3 points</source>
        <translation>%1. %2&#xa0;: %3 points</translation>
    </message>
    <message>
        <source>results</source>
        <translation>résultats</translation>
    </message>
    <message>
        <source>               really quit?</source>
        <translation>               vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>zorbalo coach</source>
        <translation>coach zorbalo</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plateau</translation>
    </message>
    <message>
        <source>scorecard</source>
        <translation>feuille de score</translation>
    </message>
    <message>
        <source>dice tray</source>
        <translation>plateau des dés</translation>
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
        <translation>lancez les dés pour commencer</translation>
    </message>
    <message>
        <source>undo last entry</source>
        <translation>annuler la dernière inscription</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>Let&apos;s start!</source>
        <translation>C&apos;est parti !</translation>
    </message>
    <message>
        <source>The game history and the statistics cannot be used, because a part of zorbalo is missing or damaged:
%1

The game goes on without them.</source>
        <translation>L&apos;historique des parties et les statistiques ne peuvent pas être utilisés, car une partie de zorbalo est absente ou endommagée&#xa0;:
%1

Le jeu continue sans eux.</translation>
    </message>
    <message>
        <source>The table of best play could not be worked out. Until it is, the computers play by a simpler rule.</source>
        <translation>La table du meilleur jeu n&apos;a pas pu être calculée. En attendant, les ordinateurs jouent selon une règle plus simple.</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::NameEntryDialog</name>
    <message>
        <source>great! a highscore!</source>
        <translation>super&#xa0;! un record&#xa0;!</translation>
    </message>
    <message>
        <source>please enter your name!</source>
        <translation>entrez votre nom&#xa0;!</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>Esc: leave without saving</source>
        <translation>Esc&#xa0;: partir sans enregistrer</translation>
    </message>
    <message>
        <source>your highscore was not saved!

</source>
        <translation>votre record n&apos;a pas été enregistré&#xa0;!

</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::PlayersDialog</name>
    <message>
        <source>human</source>
        <translation>humain</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>players</source>
        <translation>joueurs</translation>
    </message>
    <message>
        <source>p&amp;layers, in the order they play:</source>
        <translation>&amp;joueurs, dans l&apos;ordre du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;add</source>
        <translation>&amp;ajouter</translation>
    </message>
    <message>
        <source>add a player</source>
        <translation>ajouter un joueur</translation>
    </message>
    <message>
        <source>&amp;remove</source>
        <translation>&amp;retirer</translation>
    </message>
    <message>
        <source>remove the chosen player</source>
        <translation>retirer le joueur choisi</translation>
    </message>
    <message>
        <source>move &amp;up</source>
        <translation>&amp;monter</translation>
    </message>
    <message>
        <source>move the chosen player up</source>
        <translation>monter le joueur choisi</translation>
    </message>
    <message>
        <source>move &amp;down</source>
        <translation>&amp;descendre</translation>
    </message>
    <message>
        <source>move the chosen player down</source>
        <translation>descendre le joueur choisi</translation>
    </message>
    <message>
        <source>kind of player</source>
        <translation>type de joueur</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nom du joueur</translation>
    </message>
    <message>
        <source>computer&apos;s strength</source>
        <translation>force de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>speed of the computer players</source>
        <translation>vitesse des joueurs ordinateurs</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>chosen player</source>
        <translation>joueur choisi</translation>
    </message>
    <message>
        <source>&amp;kind:</source>
        <translation>&amp;type&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;name:</source>
        <translation>&amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;strength:</source>
        <translation>&amp;force&#xa0;:</translation>
    </message>
    <message>
        <source>computers&apos; s&amp;peed:</source>
        <translation>&amp;vitesse des ordinateurs&#xa0;:</translation>
    </message>
    <message>
        <source>the players could not be saved in %1.</source>
        <translation>les joueurs n&apos;ont pas pu être enregistrés dans %1.</translation>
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
        <translation>score total</translation>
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
        <translation>feuilles des joueurs</translation>
    </message>
    <message>
        <source>%1, playing now</source>
        <translation>%1, joue maintenant</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>%1, bonus: %2</source>
        <translation>%1, bonus&#xa0;: %2</translation>
    </message>
    <message>
        <source>need %1 more</source>
        <translation>il en manque %1</translation>
    </message>
    <message>
        <source>%1, extra zorbalo bonus: %2</source>
        <translation>%1, bonus zorbalo extra&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1, total score: %2</source>
        <translation>%1, score total&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::ReviewChart</name>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>decision %1</source>
        <translation>décision %1</translation>
    </message>
    <message>
        <source>expected final score after each decision</source>
        <translation>score final espéré après chaque décision</translation>
    </message>
    <message>
        <source>final score %1</source>
        <translation>score final %1</translation>
    </message>
</context>
<context>
    <name>zorbalo::ui::StatisticsWindow</name>
    <message>
        <source>optimal play</source>
        <translation>jeu optimal</translation>
    </message>
    <message>
        <source>zorbalo statistics</source>
        <translation>statistiques zorbalo</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>parties jouées</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>best</source>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>upper bonus made</source>
        <translation>bonus du haut obtenu</translation>
    </message>
    <message>
        <source>zorbalo scored</source>
        <translation>zorbalo réussi</translation>
    </message>
    <message>
        <source>extra bonuses per game</source>
        <translation>bonus extra par partie</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>category</source>
        <translation>case</translation>
    </message>
    <message>
        <source>your average</source>
        <translation>votre moyenne</translation>
    </message>
    <message>
        <source>points per game in each category; optimal play is the average of a player who always makes the best choice</source>
        <translation>points par partie dans chaque case&#xa0;; le jeu optimal est la moyenne d&apos;un joueur qui fait toujours le meilleur choix</translation>
    </message>
    <message>
        <source>strength</source>
        <translation>force</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>victoires</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>nuls</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>défaites</translation>
    </message>
    <message>
        <source>win rate</source>
        <translation>taux de victoire</translation>
    </message>
    <message>
        <source>games with others: against each computer at the table, a win when your final score beat its score, a loss when it was below, a draw when equal</source>
        <translation>parties à plusieurs&#xa0;: contre chaque ordinateur de la table, une victoire quand votre score final a battu le sien, une défaite quand il était plus bas, un nul en cas d&apos;égalité</translation>
    </message>
    <message>
        <source>against the computer</source>
        <translation>contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>solo games</source>
        <translation>parties en solo</translation>
    </message>
    <message>
        <source>games with others</source>
        <translation>parties à plusieurs</translation>
    </message>
    <message>
        <source>all games</source>
        <translation>toutes les parties</translation>
    </message>
    <message>
        <source>games shown</source>
        <translation>parties affichées</translation>
    </message>
    <message>
        <source>the games the figures, charts and export are over</source>
        <translation>les parties sur lesquelles portent les chiffres, les graphiques et l&apos;export</translation>
    </message>
    <message>
        <source>&amp;show:</source>
        <translation>&amp;afficher&#xa0;:</translation>
    </message>
    <message>
        <source>export...</source>
        <translation>exporter...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>figures</source>
        <translation>chiffres</translation>
    </message>
    <message>
        <source>last %1 games</source>
        <translation>%1 dernières parties</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>cases</translation>
    </message>
    <message>
        <source>working out
the coach&apos;s table…
%1</source>
        <translation>calcul de
la table du coach…
%1</translation>
    </message>
    <message>
        <source>working out…
%1</source>
        <translation>calcul…
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>fichiers CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 game was written to
%2</source>
        <translation>
            <numerusform>%1 partie a été écrite dans
%2</numerusform>
            <numerusform>%1 parties ont été écrites dans
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 games were written to
%2</source>
        <translation>
            <numerusform>%1 partie a été écrite dans
%2</numerusform>
            <numerusform>%1 parties ont été écrites dans
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>export the history</source>
        <translation>exporter l&apos;historique</translation>
    </message>
</context>
</TS>
