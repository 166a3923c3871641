<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>un errore sconosciuto</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex non può continuare: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: ignorato (vengono letti solo --help e --version):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: scrittura sullo standard output non riuscita: %1</translation>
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
        <translation>Utilizzo: tonvex [--help | --version]

Riproduce un tono di prova continuo dalla scheda audio: un&apos;onda sinusoidale o
quadra, da 4 Hz a 22.050 Hz, con ampiezza da 0 a 100%, regolate con i due
cursori della sua finestra. Il tono parte all&apos;apertura della finestra principale
e si ferma alla sua chiusura.

  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce

Gli altri argomenti vengono ignorati. TONVEX_SOUND=pipewire, pulse o sdl
sceglie l&apos;uscita audio. Vedere tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: richiede una sessione grafica con un display X: questa sessione Wayland non ne ha (DISPLAY non è impostata; Xwayland ne fornisce uno)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: richiede una sessione grafica: DISPLAY non è impostata, quindi non c&apos;è alcun display X da aprire</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: richiede una sessione grafica: impossibile aprire il display X «%1»</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>il suo schermo ha pixel a colori a %1 bit; servono almeno 15 bit di colore</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>il suo schermo ha pixel a %1 bit con tavolozza dei colori; servono almeno 15 bit di colore</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: impossibile disegnare sul display X «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: impossibile disegnare con QT_SCALE_FACTOR=%1: serve una scala da %2 a %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: impossibile avviare la piattaforma di visualizzazione «%1»</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: il display X «%1» è scomparso</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: troppi file aperti: il limite è %2 (ulimit -n) e ne servono %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: memoria esaurita: lo spazio di indirizzamento è limitato a %2 MiB (ulimit -v) e ne servono %3 MiB</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l&apos;aiuto, incluse le opzioni specifiche di Qt.</translation>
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
        <source>%1: %2</source>
        <extracomment>An error&apos;s description, then its detail (often a library&apos;s own words).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>divisione per zero</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>valore della proprietà non valido</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>guasto del dispositivo audio</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>errore di esecuzione</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>apertura del dispositivo di riproduzione predefinito non riuscita</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>connessione al server audio non riuscita</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>connessione al server PipeWire non riuscita</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>avvio dell&apos;audio SDL non riuscito</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>creazione di un buffer audio non riuscita</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>scrittura del buffer audio non riuscita</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>riproduzione del buffer audio non riuscita</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>il dispositivo audio è andato perso</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>la connessione al server audio si è interrotta</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>il server audio ha terminato il flusso di riproduzione</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>il server audio ha disconnesso il flusso di riproduzione</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>impossibile riaprire il flusso di riproduzione dopo un blocco</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>la sua libreria client non si è avviata</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>nessuna connessione a un server audio</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>il server audio non ha alcun dispositivo di uscita (nessuna destinazione)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>il server audio non riproduce nulla del flusso di riproduzione</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>il server audio non riproduce nulla del flusso di SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>nulla lo porta a un&apos;uscita (il gestore di sessione è in esecuzione?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>nulla lo collega a un&apos;uscita (il gestore di sessione è in esecuzione?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusoidale</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Apri %1 nel browser web</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Minimizza la finestra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Ferma il tono e chiudi Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>hertz, periodo %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>percento del fondo scala</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Avvio di Tonvex in corso</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>scrittura sullo standard output non riuscita: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln campione</numerusform>
            <numerusform>%1 | %2 | %Ln campioni</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>il file è scritto, ma non la riga dei valori: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>errore di output</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>durante la lettura del collegamento simbolico</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>seguendo il collegamento simbolico</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>durante la scrittura</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>durante la creazione di un file temporaneo accanto</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>assegnando al nuovo file il proprietario del vecchio</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>rinominando il file completato al suo posto</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>standard output</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>verificando che cosa indica il nome</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>risolvendo il nome</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>aprendolo in scrittura</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>ha altri collegamenti fisici, che un nuovo file non manterrebbe; scrivere con un nuovo nome</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>è un socket, che non riceve file</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>è un dispositivo a blocchi, che non viene mai sovrascritto</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>aprendolo</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Stampa in CSV ciò che riproduce ogni posizione del cursore della frequenza: campioni, cicli interi, la frequenza reale del ciclo, il suo errore in cent e il SINAD e la THD del blocco a 8 bit in dB (onda quadra: i suoi alias). Con --position o --frequency, solo quella riga.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Riproduce il tono sul dispositivo audio fino a Ctrl+C, SIGTERM o SIGHUP (o per --seconds S), invece di scrivere un file.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table e --play si escludono a vicenda</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 non scrive alcun file: -o non si applica</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table non ha una durata: --seconds non si applica</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>scrittura della tabella sullo standard output non riuscita</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | in riproduzione fino allo scadere del tempo</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | in riproduzione fino a Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>scrittura della riga dei valori sullo standard output non riuscita</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 deve essere %2, non «%3»</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Scrive il tono di Tonvex come file WAV (PCM, %L1 bit senza segno, mono, %L2 Hz), ne mostra l&apos;esattezza o lo riproduce.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Posizione del cursore della frequenza, %L1..%L2, convertita come nel programma (predefinita: %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Frequenza in hertz, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Cursore dell&apos;ampiezza, %L1..%L2 (predefinito: %L3).</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Onda quadra invece che sinusoidale.</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Durata in secondi, %L1 &lt; S &lt;= %L2; senza, esattamente un blocco.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>Il file WAV da scrivere; - per lo standard output.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position e --frequency si escludono a vicenda</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>un numero intero da %L1 a %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>un numero maggiore di %L1 e al massimo %L2</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds «%1» è più breve di un campione</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>manca il file di output: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è indicato più di una volta</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 richiede un valore, non l&apos;opzione «%2» (un file con quel nome si scrive ./%2)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile ha disposto i campioni in modo inatteso</translation>
    </message>
</context>
</TS>
