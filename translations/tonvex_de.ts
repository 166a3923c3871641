<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex kann nicht weiterlaufen: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: ignoriert (nur --help und --version werden gelesen):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: auf die Standardausgabe ließ sich nicht schreiben: %1</translation>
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
        <translation>Aufruf: tonvex [--help | --version]

Spielt einen durchgehenden Testton über die Soundkarte: eine Sinus- oder
Rechteckwelle, 4 Hz bis 22.050 Hz, Amplitude 0 bis 100 %, eingestellt mit den
zwei Schiebereglern des Fensters. Der Ton beginnt, wenn sich das Hauptfenster
öffnet, und endet, wenn es geschlossen wird.

  -h, --help     diese Hilfe ausgeben und beenden
      --version  die Version ausgeben und beenden

Andere Argumente werden ignoriert. TONVEX_SOUND=pipewire, pulse oder sdl
wählt die Audioausgabe. Siehe tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: benötigt eine grafische Sitzung: DISPLAY ist nicht gesetzt, es gibt also keine X-Anzeige zu öffnen</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: benötigt eine grafische Sitzung: die X-Anzeige „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: benötigt eine grafische Sitzung mit einer X-Anzeige: diese Wayland-Sitzung hat keine (DISPLAY ist nicht gesetzt; Xwayland stellt eine bereit)</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>ihr Bildschirm hat Pixel mit %1 Bit Farbtiefe; nötig sind 15 Bit Farbe oder mehr</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>ihr Bildschirm hat Pixel mit %1 Bit über eine Farbpalette; nötig sind 15 Bit Farbe oder mehr</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: kann nicht auf der X-Anzeige „%1“ zeichnen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: kann bei QT_SCALE_FACTOR=%1 nicht zeichnen: es braucht einen Maßstab von %2 bis %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: die Anzeigeplattform „%1“ lässt sich nicht starten</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: die X-Anzeige „%1“ ist verschwunden</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: zu viele offene Dateien: die Grenze ist %2 (ulimit -n), und es braucht %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: zu wenig Speicher: der Adressraum ist auf %2 MiB begrenzt (ulimit -v), und es braucht %3 MiB</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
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
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>Fehler des Audiogeräts</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>Laufzeitfehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error&apos;s description, then its detail (often a library&apos;s own words).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>Öffnen des Standard-Wiedergabegeräts fehlgeschlagen</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>Verbindung zum Audioserver fehlgeschlagen</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>Verbindung zum PipeWire-Server fehlgeschlagen</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>Starten von SDL-Audio fehlgeschlagen</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>Anlegen eines Tonpuffers fehlgeschlagen</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>Schreiben des Tonpuffers fehlgeschlagen</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>Abspielen des Tonpuffers fehlgeschlagen</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>das Audiogerät ging verloren</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>die Verbindung zum Audioserver wurde beendet</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>der Audioserver hat den Wiedergabestrom beendet</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>der Audioserver hat den Wiedergabestrom getrennt</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>der Wiedergabestrom ließ sich nach einem Stillstand nicht wieder öffnen</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>seine Client-Bibliothek konnte nicht starten</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>nicht mit einem Audioserver verbunden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>der Audioserver hat kein Ausgabegerät (keine Senke)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>der Audioserver spielt nichts vom Wiedergabestrom ab</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>der Audioserver spielt nichts von SDLs Strom ab</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>nichts leitet ihn zu einer Ausgabe (läuft die Sitzungsverwaltung?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>nichts verbindet ihn mit einer Ausgabe (läuft die Sitzungsverwaltung?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>%1 im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Das Fenster minimieren</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Den Ton beenden und Tonvex schließen</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>Hertz, Periode %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>Prozent des Vollausschlags</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Tonvex startet</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>die Datei ist geschrieben, aber nicht die Zeile mit den Werten: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>Ausgabefehler</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Gibt als CSV aus, was jede Position des Frequenzreglers spielt: Abtastwerte, ganze Perioden, die wahre Frequenz der Schleife, ihre Abweichung in Cent sowie SINAD und THD des 8-Bit-Blocks in dB (Rechteck: seine Aliasanteile). Mit --position oder --frequency nur diese eine Zeile.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Spielt den Ton auf dem Audiogerät bis Strg+C, SIGTERM oder SIGHUP (oder für --seconds S), statt eine Datei zu schreiben.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table und --play schließen einander aus</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 schreibt keine Datei: -o gilt dafür nicht</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table hat keine Länge: --seconds gilt dafür nicht</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>die Tabelle ließ sich nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | spielt, bis die Zeit um ist</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | spielt bis Strg+C</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 muss %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Rechteckwelle statt Sinus.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>Die zu schreibende WAV-Datei; - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position und --frequency schließen einander aus</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds „%1“ ist kürzer als ein Abtastwert</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>die Ausgabedatei fehlt: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehrmals angegeben</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 erwartet einen Wert, nicht die Option „%2“ (eine Datei dieses Namens heißt ./%2)</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>die Anzeigezeile ließ sich nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>beim Lesen der symbolischen Verknüpfung</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>beim Folgen der symbolischen Verknüpfung</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>beim Schreiben</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>beim Anlegen einer temporären Datei daneben</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>beim Übertragen des Eigentümers der alten Datei auf die neue</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>beim Umbenennen der fertigen Datei an ihren Platz</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>beim Prüfen, was der Name bezeichnet</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>beim Auflösen des Namens</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>beim Öffnen zum Schreiben</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>die Datei hat weitere harte Verknüpfungen, die eine neue Datei nicht behielte; bitte unter einem neuen Namen schreiben</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>das ist ein Socket, der keine Datei aufnimmt</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>das ist ein Blockgerät, das nie überschrieben wird</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>beim Öffnen</translation>
    </message>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>auf die Standardausgabe ließ sich nicht schreiben: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln Abtastwert</numerusform>
            <numerusform>%1 | %2 | %Ln Abtastwerte</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Schreibt den Ton von Tonvex als WAV-Datei (PCM, %L1 Bit vorzeichenlos, mono, %L2 Hz), gibt aus, wie genau er ist, oder spielt ihn.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Position des Frequenzreglers %L1..%L2, umgerechnet wie im Programm (Vorgabe %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Frequenz in Hertz, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Amplitudenregler %L1..%L2 (Vorgabe %L3).</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Länge in Sekunden, %L1 &lt; S &lt;= %L2; ohne sie genau ein Block.</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>eine ganze Zahl von %L1 bis %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>eine Zahl über %L1 und höchstens %L2</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile hat die Abtastwerte unerwartet angeordnet</translation>
    </message>
</context>
</TS>
