<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex не може продовжувати роботу: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: проігноровано (враховуються лише --help і --version):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: не вдалося записати до стандартного виводу: %1</translation>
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
        <translation>Застосування: tonvex [--help | --version]

Відтворює неперервний тестовий тон через звукову карту: синусоїдальний або
прямокутний сигнал від 4 Гц до 22&#xa0;050 Гц з амплітудою від 0 до 100&#xa0;%, які
задаються двома повзунками його вікна. Тон починається, коли відкривається
головне вікно, і припиняється, коли його закривають.

  -h, --help     показує цю довідку і завершує роботу
      --version  показує версію і завершує роботу

Інші аргументи ігноруються. TONVEX_SOUND=pipewire, pulse або sdl вибирає
звуковий вивід. Див. tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: потрібен графічний сеанс із дисплеєм X: у цьому сеансі Wayland його немає (змінну DISPLAY не встановлено; його надає Xwayland)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: потрібен графічний сеанс: змінну DISPLAY не встановлено, тож немає дисплея X, який можна відкрити</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: потрібен графічний сеанс: не вдається відкрити дисплей X «%1»</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>його екран має %1-бітові кольорові пікселі; потрібен колір щонайменше 15 біт</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>його екран має %1-бітові пікселі з палітрою; потрібен колір щонайменше 15 біт</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: не вдається малювати на дисплеї X «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: не вдається малювати за QT_SCALE_FACTOR=%1: потрібен масштаб від %2 до %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: не вдається запустити платформу відображення «%1»</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: дисплей X «%1» зник</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: забагато відкритих файлів: обмеження — %2 (ulimit -n), а потрібно %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: бракує пам&apos;яті: адресний простір обмежено до %2 МіБ (ulimit -v), а потрібно %3 МіБ</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Відображає довідку щодо параметрів командного рядка.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Відображає довідку разом з особливими параметрами Qt.</translation>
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
        <translation>переповнення</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>ділення на нуль</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>неприпустиме значення властивості</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>збій звукового пристрою</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>помилка виконання</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>не вдалося відкрити типовий пристрій відтворення</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>не вдалося під&apos;єднатися до звукового сервера</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>не вдалося під&apos;єднатися до сервера PipeWire</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>не вдалося запустити звук SDL</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>не вдалося створити звуковий буфер</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>не вдалося записати звуковий буфер</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>не вдалося відтворити звуковий буфер</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>звуковий пристрій втрачено</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>з&apos;єднання зі звуковим сервером перервано</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>звуковий сервер завершив потік відтворення</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>звуковий сервер від&apos;єднав потік відтворення</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>не вдалося знову відкрити потік відтворення після зависання</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>не вдалося запустити його клієнтську бібліотеку</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>немає з&apos;єднання зі звуковим сервером</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>звуковий сервер не має пристрою виведення (немає приймача)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>звуковий сервер нічого не відтворює з потоку відтворення</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>звуковий сервер нічого не відтворює з потоку SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>ніщо не спрямовує його на вихід (чи запущено засіб керування сеансами?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>ніщо не з&apos;єднує його з виходом (чи запущено засіб керування сеансами?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синусоїда</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Меандр</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Домашня сторінка</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Відкрити %1 у браузері</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Мінімізувати</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Мінімізувати вікно</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Зупинити тон і закрити Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Період %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>герц, період %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>відсотків від повної шкали</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Tonvex запускається</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>не вдалося записати до стандартного виводу: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln відлік</numerusform>
            <numerusform>%1 | %2 | %Ln відліки</numerusform>
            <numerusform>%1 | %2 | %Ln відліків</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>файл записано, але рядок зі значеннями — ні: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>помилка виводу</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>не вдається записати «%1»: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>під час читання символічного посилання</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>під час переходу за символічним посиланням</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>під час запису</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>під час створення тимчасового файлу поруч із ним</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>під час передавання новому файлу власника старого</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>під час перейменування готового файлу на його місце</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>стандартний вивід</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>під час перевірки, що позначає ця назва</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>під час розв&apos;язування назви</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>під час відкриття для запису</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>файл має інші жорсткі посилання, яких новий файл не зберіг би; запишіть під новою назвою</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>це сокет, який не приймає файл</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>це блоковий пристрій, який ніколи не перезаписується</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>під час відкриття</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 потрібне значення</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>параметр %1 не приймає значення</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Виводить у форматі CSV, що відтворює кожне положення повзунка частоти: відліки, цілі періоди, справжню частоту петлі, її відхилення в центах, а також SINAD і THD 8-бітового блоку в дБ (для меандру — його аліаси). З --position або --frequency — лише цей рядок.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Відтворює тон на звуковому пристрої до Ctrl+C, SIGTERM або SIGHUP (або протягом --seconds S) замість запису файлу.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table і --play виключають одне одного</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 не записує файл: -o його не стосується</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table не має тривалості: --seconds його не стосується</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>не вдалося записати таблицю до стандартного виводу</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | відтворення до завершення часу</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | відтворення до Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>не вдалося записати рядок зі значеннями до стандартного виводу</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>значення --%1 має бути %2, а не «%3»</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Записує тон Tonvex у файл WAV (PCM, %L1 біт без знака, моно, %L2 Гц), показує його точність або відтворює його.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Положення повзунка частоти %L1..%L2, перераховується так само, як у програмі (типово %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Частота в герцах, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Повзунок амплітуди %L1..%L2 (типово %L3).</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Меандр замість синусоїди.</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Тривалість у секундах, %L1 &lt; S &lt;= %L2; без неї — рівно один блок.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>Файл WAV для запису; - — стандартний вивід.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>неочікуваний аргумент «%1»</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position і --frequency виключають одне одного</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>цілим числом від %L1 до %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>числом, більшим за %L1 і не більшим за %L2</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds «%1» коротше за один відлік</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>не вказано вихідний файл: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 вказано більше одного разу</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 очікує значення, а не параметр «%2» (файл із такою назвою — ./%2)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile розташувала відліки неочікуваним чином</translation>
    </message>
</context>
</TS>
