<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>لا يمكن لـ Tonvex المتابعة: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>‏tonvex: تم التجاهل (لا يُقرأ إلا --help و--version):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>‏tonvex: فشلت الكتابة إلى المخرج القياسي: %1</translation>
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
        <translation>‏الاستخدام: tonvex [--help | --version]

‏يشغّل نغمة اختبار متواصلة عبر بطاقة الصوت: موجة جيبية أو مربعة،
‏من 4 Hz إلى 22050 Hz، وسعة من 0 إلى 100٪، تُضبط بمنزلقَي نافذته.
‏تبدأ النغمة عند فتح النافذة الرئيسية وتتوقف عند إغلاقها.

‏  -h, --help     يعرض هذه المساعدة ويخرج
‏      --version  يعرض الإصدار ويخرج

‏تُتجاهل الوسائط الأخرى. يختار TONVEX_SOUND=pipewire أو pulse أو sdl
‏مخرج الصوت. راجع tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>‏tonvex: يحتاج إلى جلسة رسومية فيها شاشة X: جلسة Wayland هذه ليس فيها شاشة X (لم يُضبط DISPLAY؛ ويوفّرها Xwayland)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>‏tonvex: يحتاج إلى جلسة رسومية: لم يُضبط DISPLAY، فلا توجد شاشة X لفتحها</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>‏tonvex: يحتاج إلى جلسة رسومية: تعذّر فتح شاشة X «%1»</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>بكسلات شاشتها ملونة بعمق %1 بت؛ ويلزم عمق لون 15 بت أو أكثر</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>بكسلات شاشتها بعمق %1 بت بلوح ألوان؛ ويلزم عمق لون 15 بت أو أكثر</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>‏tonvex: تعذّر الرسم على شاشة X «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>‏tonvex: تعذّر الرسم عند QT_SCALE_FACTOR=%1: يلزم مقياس من %2 إلى %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>‏tonvex: تعذّر بدء منصة العرض «%1»</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>‏tonvex: اختفت شاشة X «%1»</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>‏%1: ملفات مفتوحة أكثر من اللازم: الحد %2 (ulimit -n)، ويحتاج إلى %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>‏%1: نفدت الذاكرة: فضاء العناوين محدود بـ %2 MiB (ulimit -v)، ويحتاج إلى %3 MiB</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة عن خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة مع خيارات Qt الخاصة.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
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
        <translation>فيضان</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>قسمة على صفر</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>قيمة خاصية غير صالحة</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>عطل في جهاز الصوت</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>خطأ في وقت التشغيل</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>تعذّر فتح جهاز التشغيل الافتراضي</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>تعذّر الاتصال بخادم الصوت</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>تعذّر الاتصال بخادم PipeWire</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>تعذّر بدء صوت SDL</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>تعذّر إنشاء مخزن صوت مؤقت</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>تعذّرت الكتابة في المخزن المؤقت للصوت</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>تعذّر تشغيل المخزن المؤقت للصوت</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>فُقد جهاز الصوت</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>انتهى الاتصال بخادم الصوت</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>أنهى خادم الصوت دفق التشغيل</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>فصل خادم الصوت دفق التشغيل</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>تعذّرت إعادة فتح دفق التشغيل بعد توقف</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>تعذّر بدء مكتبة العميل الخاصة به</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>غير متصل بخادم صوت</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>لا يملك خادم الصوت أي جهاز إخراج (لا يوجد مصرف)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>لا يشغّل خادم الصوت شيئًا من دفق التشغيل</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>لا يشغّل خادم الصوت شيئًا من دفق SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>لا شيء يوجّهه إلى مخرج (هل مدير الجلسة يعمل؟)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>لا شيء يربطه بمخرج (هل مدير الجلسة يعمل؟)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>السعة</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>جيبية</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربعة</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>افتح %1 في متصفح الويب</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>صغّر</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>صغّر النافذة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>أوقف النغمة وأغلق Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>الدور %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>هرتز، الدور %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>بالمئة من المدى الكامل</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>جارٍ تشغيل Tonvex</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>فشلت الكتابة إلى المخرج القياسي: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>‏%1 | %2 | %Ln عينة</numerusform>
            <numerusform>‏%1 | %2 | %Ln عينة</numerusform>
            <numerusform>‏%1 | %2 | %Ln عينتان</numerusform>
            <numerusform>‏%1 | %2 | %Ln عينات</numerusform>
            <numerusform>‏%1 | %2 | %Ln عينةً</numerusform>
            <numerusform>‏%1 | %2 | %Ln عينة</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>كُتب الملف، لكن لم يُكتب سطر القيم: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>خطأ في الإخراج</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>تعذّرت كتابة «%1»: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>أثناء قراءة الرابط الرمزي</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>أثناء تتبّع الرابط الرمزي</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>أثناء الكتابة</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>أثناء إنشاء ملف مؤقت بجانبه</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>أثناء منح الملف الجديد مالكَ القديم</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>أثناء إعادة تسمية الملف المكتمل إلى مكانه</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>المخرج القياسي</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>أثناء فحص ما يدل عليه الاسم</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>أثناء تتبّع اسمه</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>أثناء فتحه للكتابة</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>له روابط صلبة أخرى لن يحتفظ بها ملف جديد؛ اكتب باسم جديد</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>إنه مقبس لا يستقبل ملفًا</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>إنه جهاز كتلي لا يُكتب فوقه أبدًا</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>أثناء فتحه</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>لا يأخذ %1 قيمة</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>‏tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>يطبع بصيغة CSV ما يشغّله كل موضع لمنزلق التردد: العينات، والدورات الكاملة، والتردد الحقيقي للحلقة، وخطأه بالسنت، وقيمتَي SINAD وTHD للكتلة ذات 8 بت بالديسيبل (للمربعة: ترددات التداخل). مع --position أو --frequency يطبع ذلك السطر وحده.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>يشغّل النغمة على جهاز الصوت حتى Ctrl+C أو SIGTERM أو SIGHUP (أو مدة --seconds S) بدلًا من كتابة ملف.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>لا يجتمع --table و--play</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>لا يكتب %1 أي ملف: لا ينطبق عليه -o</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>ليس لـ --table مدة: لا ينطبق عليه --seconds</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>فشلت كتابة الجدول إلى المخرج القياسي</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>‏%1 | يُشغَّل حتى انتهاء الوقت</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>‏%1 | يُشغَّل حتى Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>فشلت كتابة سطر القيم إلى المخرج القياسي</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>يجب أن يكون --%1 %2، لا «%3»</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>يكتب نغمة Tonvex ملفَّ WAV (PCM، %L1 بت بلا إشارة، أحادي، %L2 Hz)، أو يطبع مدى دقتها، أو يشغّلها.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>موضع منزلق التردد %L1..%L2، يُحوَّل كما يحوّله البرنامج (الافتراضي %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>التردد بالهرتز، %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>منزلق السعة %L1..%L2 (الافتراضي %L3).</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>موجة مربعة بدل الجيبية.</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>المدة بالثواني، %L1 &lt; S &lt;= %L2؛ ومن دونها كتلة واحدة بالضبط.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>ملف WAV المراد كتابته؛ و- للمخرج القياسي.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>وسيط غير متوقع «%1»</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>لا يجتمع --position و--frequency</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>عددًا صحيحًا من %L1 إلى %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>عددًا أكبر من %L1 ولا يتجاوز %L2</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds «%1» أقصر من عينة واحدة</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>ملف الإخراج مفقود: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>أُعطي %1 أكثر من مرة</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>يأخذ %1 قيمة، لا الخيار «%2» (الملف الذي يحمل هذا الاسم يُكتب ./%2)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>رتّبت libsndfile العينات على نحو غير متوقع</translation>
    </message>
</context>
</TS>
