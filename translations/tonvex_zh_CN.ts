<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex 无法继续运行：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex：已忽略（只读取 --help 和 --version）：</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex：写入标准输出失败：%1</translation>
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
        <translation>用法：tonvex [--help | --version]

通过声卡播放一个连续的测试音：正弦波或方波，4 Hz 至 22,050 Hz，
振幅 0 至 100%，用窗口中的两个滑块调节。
主窗口打开时开始发声，关闭时停止。

  -h, --help     显示此帮助并退出
      --version  显示版本并退出

其他参数将被忽略。TONVEX_SOUND=pipewire、pulse 或 sdl 选择音频输出。
参见 tonvex(1)。</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex：需要带有 X 显示的图形会话：此 Wayland 会话没有 X 显示（未设置 DISPLAY；Xwayland 可提供一个）</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex：需要图形会话：未设置 DISPLAY，因此没有可打开的 X 显示</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex：需要图形会话：无法打开 X 显示“%1”</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>其屏幕的像素为 %1 位色彩；至少需要 15 位色彩</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>其屏幕的像素为 %1 位调色板色彩；至少需要 15 位色彩</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex：无法在 X 显示“%1”上绘制</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex：无法在 QT_SCALE_FACTOR=%1 下绘制：缩放比例须在 %2 至 %3 之间</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex：无法启动显示平台“%1”</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex：X 显示“%1”已消失</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1：打开的文件过多：上限为 %2（ulimit -n），而它需要 %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1：内存不足：地址空间被限制为 %2 MiB（ulimit -v），而它需要 %3 MiB</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 特有选项的帮助。</translation>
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
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>除以零</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>音频设备故障</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>运行时错误</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>打开默认播放设备失败</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>连接音频服务器失败</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>连接 PipeWire 服务器失败</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>启动 SDL 音频失败</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>创建音频缓冲区失败</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>写入音频缓冲区失败</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>播放音频缓冲区失败</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>音频设备已丢失</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>与音频服务器的连接已结束</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>音频服务器结束了播放流</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>音频服务器断开了播放流</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>卡顿后无法重新打开播放流</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>其客户端库无法启动</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>未连接到音频服务器</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>音频服务器没有输出设备（无信宿）</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>音频服务器未播放该播放流的任何内容</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>音频服务器未播放 SDL 流的任何内容</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>没有任何东西将其送往输出（会话管理器是否在运行？）</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>没有任何东西将其连接到输出（会话管理器是否在运行？）</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方波</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>在网页浏览器中打开 %1</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>停止发声并关闭 Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>周期 %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>赫兹，周期 %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>满量程百分比</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Tonvex 正在启动</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>写入标准输出失败：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln 个采样</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>文件已写入，但读数行未写出：</translation>
    </message>
    <message>
        <source>output error</source>
        <translation>输出错误</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>读取符号链接时</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>跟随符号链接时</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>写入时</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>在其旁边创建临时文件时</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>将旧文件的所有者赋予新文件时</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>将完成的文件重命名到原位时</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>检查该名称所指对象时</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>解析其名称时</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>以写入方式打开时</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>它还有其他硬链接，新文件无法保留这些链接；请写入新名称</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>它是一个套接字，不能接收文件</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>它是一个块设备，绝不会被覆盖</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>打开时</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render：%1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>以 CSV 格式输出频率滑块每个位置所播放的内容：采样数、完整周期数、循环的实际频率、以音分计的误差，以及 8 位数据块以 dB 计的 SINAD 和 THD（方波：其混叠分量）。配合 --position 或 --frequency 时只输出该行。</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>在音频设备上播放该音，直到 Ctrl+C、SIGTERM 或 SIGHUP（或持续 --seconds S），而不写入文件。</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table 与 --play 不能同时使用</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 不写入文件：-o 不适用于它</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table 没有时长：--seconds 不适用于它</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>将表格写入标准输出失败</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | 播放至时间结束</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | 播放至 Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>将读数行写入标准输出失败</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 必须是%2，而不是“%3”</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>将 Tonvex 的音写为 WAV 文件（PCM，%L1 位无符号，单声道，%L2 Hz），输出其精确度，或播放它。</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>频率滑块位置 %L1..%L2，按程序的方式换算（默认 %L3）。</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>频率，单位赫兹，%L1..%L2。</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>振幅滑块 %L1..%L2（默认 %L3）。</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>使用方波而非正弦波。</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>时长（秒），%L1 &lt; S &lt;= %L2；不指定时正好一个数据块。</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>要写入的 WAV 文件；- 表示标准输出。</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position 与 --frequency 不能同时使用</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>介于 %L1 与 %L2 之间的整数</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>大于 %L1 且不超过 %L2 的数</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds“%1”短于一个采样</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>缺少输出文件：-o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 被指定了不止一次</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 需要一个值，而不是选项“%2”（同名文件请写作 ./%2）</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile 以意外的方式排列了采样</translation>
    </message>
</context>
</TS>
