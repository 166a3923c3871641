<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex nie może kontynuować działania: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: pominięto (odczytywane są tylko --help i --version):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: nie udało się pisać na standardowe wyjście: %1</translation>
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
        <translation>Sposób użycia: tonvex [--help | --version]

Odtwarza ciągły ton testowy przez kartę dźwiękową: falę sinusoidalną lub
prostokątną, od 4 Hz do 22&#xa0;050 Hz, z amplitudą od 0 do 100%, ustawiane dwoma
suwakami w oknie programu. Ton zaczyna się, gdy otwiera się główne okno, i
kończy się, gdy zostaje ono zamknięte.

  -h, --help     wyświetla tę pomoc i kończy działanie
      --version  wyświetla wersję i kończy działanie

Pozostałe argumenty są pomijane. TONVEX_SOUND=pipewire, pulse lub sdl wybiera
wyjście dźwięku. Zobacz tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: wymaga sesji graficznej z ekranem X: ta sesja Wayland go nie ma (zmienna DISPLAY nie jest ustawiona; zapewnia go Xwayland)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: wymaga sesji graficznej: zmienna DISPLAY nie jest ustawiona, więc nie ma ekranu X do otwarcia</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: wymaga sesji graficznej: nie można otworzyć ekranu X „%1”</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>jego ekran ma piksele z %1-bitowym kolorem; wymagany jest co najmniej 15-bitowy kolor</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>jego ekran ma %1-bitowe piksele z paletą kolorów; wymagany jest co najmniej 15-bitowy kolor</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: nie można rysować na ekranie X „%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: nie można rysować przy QT_SCALE_FACTOR=%1: wymagana jest skala od %2 do %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: nie można uruchomić platformy wyświetlania „%1”</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: ekran X „%1” zniknął</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: zbyt wiele otwartych plików: limit wynosi %2 (ulimit -n), a potrzeba %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: brak pamięci: przestrzeń adresowa jest ograniczona do %2 MiB (ulimit -v), a potrzeba %3 MiB</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc łącznie z opcjami specyficznymi dla Qt.</translation>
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
        <translation>przepełnienie</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>dzielenie przez zero</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>nieprawidłowa wartość właściwości</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>awaria urządzenia dźwiękowego</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>błąd wykonania</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>nie udało się otworzyć domyślnego urządzenia odtwarzania</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>nie udało się połączyć z serwerem dźwięku</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>nie udało się połączyć z serwerem PipeWire</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>nie udało się uruchomić dźwięku SDL</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>nie udało się utworzyć bufora dźwięku</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>nie udało się zapisać bufora dźwięku</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>nie udało się odtworzyć bufora dźwięku</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>utracono urządzenie dźwiękowe</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>połączenie z serwerem dźwięku zostało zakończone</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>serwer dźwięku zakończył strumień odtwarzania</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>serwer dźwięku rozłączył strumień odtwarzania</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>nie udało się ponownie otworzyć strumienia odtwarzania po zawieszeniu</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>jego biblioteka kliencka nie mogła się uruchomić</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>brak połączenia z serwerem dźwięku</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>serwer dźwięku nie ma żadnego urządzenia wyjściowego (brak ujścia)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>serwer dźwięku nie odtwarza niczego ze strumienia odtwarzania</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>serwer dźwięku nie odtwarza niczego ze strumienia SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>nic nie kieruje go do wyjścia (czy menedżer sesji działa?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>nic nie łączy go z wyjściem (czy menedżer sesji działa?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusoida</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Otwórz %1 w przeglądarce internetowej</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Zminimalizuj</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Zminimalizuj okno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Zatrzymaj ton i zamknij program Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Okres %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>herców, okres %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>procent pełnej skali</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Uruchamianie programu Tonvex</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>nie udało się pisać na standardowe wyjście: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln próbka</numerusform>
            <numerusform>%1 | %2 | %Ln próbki</numerusform>
            <numerusform>%1 | %2 | %Ln próbek</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>plik został zapisany, ale wiersz z wartościami nie: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>błąd wyjścia</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>podczas odczytu dowiązania symbolicznego</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>podczas podążania za dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>podczas zapisu</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>podczas tworzenia obok niego pliku tymczasowego</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>podczas nadawania nowemu plikowi właściciela starego</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>podczas przenoszenia gotowego pliku na jego miejsce</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>podczas sprawdzania, co oznacza ta nazwa</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>podczas rozwiązywania nazwy</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>podczas otwierania do zapisu</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>plik ma inne dowiązania twarde, których nowy plik by nie zachował; zapisz pod nową nazwą</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>to jest katalog</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>to jest gniazdo, które nie przyjmuje pliku</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>to jest urządzenie blokowe, które nigdy nie jest nadpisywane</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>podczas otwierania</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>opcja %1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Wypisuje w formacie CSV, co odtwarza każda pozycja suwaka częstotliwości: próbki, pełne okresy, rzeczywistą częstotliwość pętli, jej błąd w centach oraz SINAD i THD 8-bitowego bloku w dB (fala prostokątna: jej aliasy). Z --position lub --frequency tylko ten jeden wiersz.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Odtwarza ton na urządzeniu dźwiękowym do Ctrl+C, SIGTERM lub SIGHUP (albo przez --seconds S), zamiast zapisywać plik.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table i --play wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 nie zapisuje pliku: -o go nie dotyczy</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table nie ma długości: --seconds go nie dotyczy</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>nie udało się zapisać tabeli na standardowe wyjście</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | odtwarzanie do upływu czasu</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | odtwarzanie do Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>nie udało się zapisać wiersza z wartościami na standardowe wyjście</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 musi być %2, a nie „%3”</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Zapisuje ton programu Tonvex jako plik WAV (PCM, %L1 bitów bez znaku, mono, %L2 Hz), wypisuje, jak jest dokładny, albo go odtwarza.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Pozycja suwaka częstotliwości %L1..%L2, przeliczana tak jak w programie (domyślnie %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Częstotliwość w hercach, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Suwak amplitudy %L1..%L2 (domyślnie %L3).</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Fala prostokątna zamiast sinusoidalnej.</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Długość w sekundach, %L1 &lt; S &lt;= %L2; bez niej dokładnie jeden blok.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>Plik WAV do zapisania; - oznacza standardowe wyjście.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position i --frequency wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>liczbą całkowitą od %L1 do %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>liczbą większą od %L1 i nie większą niż %L2</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds „%1” to mniej niż jedna próbka</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>brak pliku wyjściowego: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>opcję %1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 wymaga wartości, a nie opcji „%2” (plik o tej nazwie to ./%2)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile rozmieściła próbki w nieoczekiwany sposób</translation>
    </message>
</context>
</TS>
