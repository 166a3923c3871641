<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>une erreur inconnue</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex ne peut pas continuer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex&#xa0;: ignoré (seuls --help et --version sont lus)&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex&#xa0;: l&apos;écriture sur la sortie standard a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Usage: tonvex [--help | --version]

Plays one continuous test tone through the sound card: a sine or a square wave,
4 Hz to 22050 Hz, amplitude 0 to 100 %, set with the two sliders of its window.
The tone starts when the main window opens and stops when it is closed.

  -h, --help     print this help and exit
      --version  print the version and exit

Other arguments are ignored. TONVEX_SOUND=pipewire, pulse or sdl chooses the
sound back end. See tonvex(1).
</source>
        <translation>Utilisation&#xa0;: tonvex [--help | --version]

Joue un son de test continu sur la carte son&#xa0;: une onde sinusoïdale ou carrée,
de 4&#xa0;Hz à 22&#x202f;050&#xa0;Hz, amplitude de 0 à 100&#xa0;%, réglée par les deux curseurs
de sa fenêtre. Le son démarre à l&apos;ouverture de la fenêtre principale et s&apos;arrête
à sa fermeture.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les autres arguments sont ignorés. TONVEX_SOUND=pipewire, pulse ou sdl
choisit la sortie audio. Voir tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex&#xa0;: nécessite une session graphique&#xa0;: DISPLAY n&apos;est pas défini, il n&apos;y a donc aucun affichage X à ouvrir</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex&#xa0;: nécessite une session graphique&#xa0;: impossible d&apos;ouvrir l&apos;affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex&#xa0;: nécessite une session graphique avec un affichage X&#xa0;: cette session Wayland n&apos;en a pas (DISPLAY n&apos;est pas défini&#xa0;; Xwayland en fournit un)</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>son écran a des pixels de %1 bits en couleurs directes&#xa0;; il faut 15 bits de couleur ou plus</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>son écran a des pixels de %1 bits à palette de couleurs&#xa0;; il faut 15 bits de couleur ou plus</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex&#xa0;: impossible de dessiner sur l&apos;affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex&#xa0;: impossible de dessiner avec QT_SCALE_FACTOR=%1&#xa0;: il faut une échelle de %2 à %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex&#xa0;: impossible de démarrer la plateforme d&apos;affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex&#xa0;: l&apos;affichage X «&#xa0;%1&#xa0;» a disparu</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1&#xa0;: trop de fichiers ouverts&#xa0;: la limite est de %2 (ulimit -n), il en faut %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1&#xa0;: mémoire insuffisante&#xa0;: l&apos;espace d&apos;adressage est limité à %2&#xa0;Mio (ulimit -v), il en faut %3&#xa0;Mio</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>dépassement de capacité</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>défaillance du périphérique audio</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>erreur d&apos;exécution</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error&apos;s description, then its detail (often a library&apos;s own words).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>échec de l&apos;ouverture du périphérique de lecture par défaut</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>échec de la connexion au serveur audio</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>échec de la connexion au serveur PipeWire</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>échec du démarrage de l&apos;audio SDL</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>échec de la création d&apos;un tampon audio</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>échec de l&apos;écriture du tampon audio</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>échec de la lecture du tampon audio</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>le périphérique audio a été perdu</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>la connexion au serveur audio a pris fin</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>le serveur audio a mis fin au flux de lecture</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>le serveur audio a déconnecté le flux de lecture</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>le flux de lecture n&apos;a pas pu être rouvert après un blocage</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>sa bibliothèque cliente n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>pas de connexion à un serveur audio</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>le serveur audio n&apos;a aucun périphérique de sortie (aucune destination)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>le serveur audio ne joue rien du flux de lecture</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>le serveur audio ne joue rien du flux de SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>rien ne l&apos;envoie vers une sortie (le gestionnaire de session fonctionne-t-il&#xa0;?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>rien ne le relie à une sortie (le gestionnaire de session fonctionne-t-il&#xa0;?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Ouvrir %1 dans le navigateur web</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Arrêter le son et fermer Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>hertz, période %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>pour cent de la pleine échelle</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Tonvex démarre</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>le fichier est écrit, mais pas la ligne des valeurs&#xa0;: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>erreur de sortie</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Afficher en CSV ce que joue chaque position du curseur de fréquence&#xa0;: échantillons, cycles entiers, fréquence réelle de la boucle, son écart en cents, ainsi que le SINAD et le THD du bloc 8&#xa0;bits en dB (carré&#xa0;: ses repliements). Avec --position ou --frequency, cette seule ligne.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Jouer le son sur le périphérique audio jusqu&apos;à Ctrl+C, SIGTERM ou SIGHUP (ou pendant --seconds S), au lieu d&apos;écrire un fichier.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table et --play s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 n&apos;écrit aucun fichier&#xa0;: -o ne s&apos;y applique pas</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table n&apos;a pas de durée&#xa0;: --seconds ne s&apos;y applique pas</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>l&apos;écriture du tableau sur la sortie standard a échoué</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | lecture jusqu&apos;à la fin de la durée</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | lecture jusqu&apos;à Ctrl+C</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 doit être %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Onde carrée au lieu de sinusoïdale.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>Le fichier WAV à écrire&#xa0;; - pour la sortie standard.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position et --frequency s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds «&#xa0;%1&#xa0;» est plus court qu&apos;un échantillon</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>il manque le fichier de sortie&#xa0;: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 attend une valeur, et non l&apos;option «&#xa0;%2&#xa0;» (un fichier de ce nom s&apos;écrit ./%2)</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>l&apos;écriture de la ligne d&apos;affichage sur la sortie standard a échoué</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>en lisant le lien symbolique</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>en suivant le lien symbolique</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>en écrivant</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>en créant un fichier temporaire à côté</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>en donnant au nouveau fichier le propriétaire de l&apos;ancien</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>en renommant le fichier terminé à sa place</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>en examinant ce que désigne ce nom</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>en résolvant son nom</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>en l&apos;ouvrant en écriture</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>le fichier a d&apos;autres liens physiques, qu&apos;un nouveau fichier ne conserverait pas&#xa0;; écrivez sous un nouveau nom</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>c&apos;est un socket, qui ne reçoit pas de fichier</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>c&apos;est un périphérique bloc, qui n&apos;est jamais écrasé</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>en l&apos;ouvrant</translation>
    </message>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>l&apos;écriture sur la sortie standard a échoué&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln échantillon</numerusform>
            <numerusform>%1 | %2 | %Ln échantillons</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render&#xa0;: %1</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Écrit le son de Tonvex dans un fichier WAV (PCM, %L1&#xa0;bits non signés, mono, %L2&#xa0;Hz), indique sa justesse ou le joue.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Position du curseur de fréquence %L1..%L2, convertie comme dans le programme (%L3 par défaut).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Fréquence en hertz, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Curseur d&apos;amplitude %L1..%L2 (%L3 par défaut).</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Durée en secondes, %L1 &lt; S &lt;= %L2&#xa0;; sans elle, exactement un bloc.</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>un nombre entier de %L1 à %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>un nombre supérieur à %L1 et d&apos;au plus %L2</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile a disposé les échantillons de façon inattendue</translation>
    </message>
</context>
</TS>
