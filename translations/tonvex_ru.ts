<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex не может продолжать работу: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: проигнорировано (учитываются только --help и --version):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: не удалось записать в стандартный вывод: %1</translation>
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
        <translation>Использование: tonvex [--help | --version]

Воспроизводит непрерывный тестовый тон через звуковую карту: синусоидальный или
прямоугольный сигнал от 4 Гц до 22&#xa0;050 Гц с амплитудой от 0 до 100&#xa0;%, которые
задаются двумя ползунками его окна. Тон начинается при открытии главного окна
и прекращается при его закрытии.

  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти

Прочие аргументы игнорируются. TONVEX_SOUND=pipewire, pulse или sdl выбирает
звуковой вывод. См. tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: нужен графический сеанс с дисплеем X: в этом сеансе Wayland его нет (переменная DISPLAY не задана; его предоставляет Xwayland)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: нужен графический сеанс: переменная DISPLAY не задана, поэтому нет дисплея X, который можно открыть</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: нужен графический сеанс: не удаётся открыть дисплей X «%1»</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>его экран имеет %1-битные цветные пиксели; нужен цвет не менее 15 бит</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>его экран имеет %1-битные пиксели с палитрой; нужен цвет не менее 15 бит</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: не удаётся рисовать на дисплее X «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: не удаётся рисовать при QT_SCALE_FACTOR=%1: нужен масштаб от %2 до %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: не удаётся запустить платформу отображения «%1»</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: дисплей X «%1» пропал</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: слишком много открытых файлов: предел — %2 (ulimit -n), а нужно %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: недостаточно памяти: адресное пространство ограничено %2 МиБ (ulimit -v), а нужно %3 МиБ</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показать справку, включая особые параметры Qt.</translation>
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
        <translation>переполнение</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>сбой звукового устройства</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>ошибка выполнения</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>не удалось открыть устройство воспроизведения по умолчанию</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>не удалось подключиться к звуковому серверу</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>не удалось подключиться к серверу PipeWire</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>не удалось запустить звук SDL</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>не удалось создать звуковой буфер</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>не удалось записать звуковой буфер</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>не удалось воспроизвести звуковой буфер</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>звуковое устройство потеряно</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>соединение со звуковым сервером прервано</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>звуковой сервер завершил поток воспроизведения</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>звуковой сервер отключил поток воспроизведения</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>не удалось снова открыть поток воспроизведения после зависания</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>не удалось запустить его клиентскую библиотеку</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>нет подключения к звуковому серверу</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>у звукового сервера нет устройства вывода (нет приёмника)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>звуковой сервер ничего не воспроизводит из потока воспроизведения</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>звуковой сервер ничего не воспроизводит из потока SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>ничто не направляет его на выход (запущен ли диспетчер сеансов?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>ничто не связывает его с выходом (запущен ли диспетчер сеансов?)</translation>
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
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синусоида</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Меандр</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Открыть %1 в веб-браузере</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Остановить тон и закрыть Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Период %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>герц, период %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>процентов от полной шкалы</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Tonvex запускается</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>не удалось записать в стандартный вывод: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln отсчёт</numerusform>
            <numerusform>%1 | %2 | %Ln отсчёта</numerusform>
            <numerusform>%1 | %2 | %Ln отсчётов</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>файл записан, но строка со значениями — нет: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>ошибка вывода</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>при чтении символической ссылки</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>при переходе по символической ссылке</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>при записи</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>при создании временного файла рядом с ним</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>при передаче новому файлу владельца старого</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>при переименовании готового файла на его место</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>при проверке, что обозначает это имя</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>при разрешении имени</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>при открытии для записи</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>у файла есть другие жёсткие ссылки, которые новый файл не сохранил бы; запишите под новым именем</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>это сокет, который не принимает файл</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>это блочное устройство, которое никогда не перезаписывается</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>при открытии</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>параметр %1 не принимает значения</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Вывести в формате CSV, что воспроизводит каждое положение ползунка частоты: отсчёты, целые периоды, истинную частоту петли, её отклонение в центах, а также SINAD и THD 8-битного блока в дБ (для меандра — его алиасы). С --position или --frequency — только эту строку.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Воспроизводить тон на звуковом устройстве до Ctrl+C, SIGTERM или SIGHUP (или в течение --seconds S) вместо записи файла.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table и --play исключают друг друга</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 не записывает файл: -o к нему не относится</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>у --table нет длительности: --seconds к нему не относится</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>не удалось записать таблицу в стандартный вывод</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | воспроизведение до истечения времени</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | воспроизведение до Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>не удалось записать строку со значениями в стандартный вывод</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>значение --%1 должно быть %2, а не «%3»</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Записывает тон Tonvex в файл WAV (PCM, %L1 бит без знака, моно, %L2 Гц), показывает его точность или воспроизводит его.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Положение ползунка частоты %L1..%L2, пересчитывается так же, как в программе (по умолчанию %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Частота в герцах, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Ползунок амплитуды %L1..%L2 (по умолчанию %L3).</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Меандр вместо синусоиды.</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Длительность в секундах, %L1 &lt; S &lt;= %L2; без неё — ровно один блок.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>Записываемый файл WAV; - — стандартный вывод.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position и --frequency исключают друг друга</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>целым числом от %L1 до %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>числом больше %L1 и не больше %L2</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds «%1» короче одного отсчёта</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>не указан выходной файл: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>параметр %1 указан более одного раза</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 ожидает значение, а не параметр «%2» (файл с таким именем — ./%2)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile расположила отсчёты неожиданным образом</translation>
    </message>
</context>
</TS>
