<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex を続行できません: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: 無視しました (読み取るのは --help と --version のみ):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: 標準出力への書き込みに失敗しました: %1</translation>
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
        <translation>使い方: tonvex [--help | --version]

サウンドカードから連続したテストトーンを再生します。正弦波または矩形波で、
周波数 4 Hz〜22,050 Hz、振幅 0〜100% をウィンドウの 2 つのスライダーで
設定します。メインウィンドウが開くと音が鳴り始め、閉じると止まります。

  -h, --help     このヘルプを表示して終了する
      --version  バージョンを表示して終了する

その他の引数は無視されます。TONVEX_SOUND=pipewire、pulse または sdl で
サウンド出力を選択します。tonvex(1) を参照してください。</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: X ディスプレイのあるグラフィカルセッションが必要です: この Wayland セッションにはありません (DISPLAY が設定されていません。Xwayland が提供します)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: グラフィカルセッションが必要です: DISPLAY が設定されていないため、開く X ディスプレイがありません</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: グラフィカルセッションが必要です: X ディスプレイ「%1」を開けません</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>その画面のピクセルは %1 ビットカラーです。15 ビットカラー以上が必要です</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>その画面のピクセルは %1 ビットのカラーマップ方式です。15 ビットカラー以上が必要です</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: X ディスプレイ「%1」に描画できません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: QT_SCALE_FACTOR=%1 では描画できません: %2〜%3 の倍率が必要です</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: 表示プラットフォーム「%1」を起動できません</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: X ディスプレイ「%1」が失われました</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: 開いているファイルが多すぎます: 上限は %2 (ulimit -n) ですが、%3 必要です</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: メモリー不足です: アドレス空間は %2 MiB に制限されていますが (ulimit -v)、%3 MiB 必要です</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示する。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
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
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>ゼロ除算</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>無効なプロパティ値</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>サウンドデバイスの障害</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>実行時エラー</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>既定の再生デバイスを開けませんでした</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>サウンドサーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>PipeWire サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>SDL オーディオを開始できませんでした</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>サウンドバッファーを作成できませんでした</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>サウンドバッファーに書き込めませんでした</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>サウンドバッファーを再生できませんでした</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>サウンドデバイスが失われました</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>サウンドサーバーとの接続が終了しました</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>サウンドサーバーが再生ストリームを終了しました</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>サウンドサーバーが再生ストリームを切断しました</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>停止の後、再生ストリームを開き直せませんでした</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>そのクライアントライブラリを開始できませんでした</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>サウンドサーバーに接続していません</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリーが不足しています</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>サウンドサーバーに出力デバイスがありません (シンクなし)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>サウンドサーバーが再生ストリームを何も再生していません</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>サウンドサーバーが SDL のストリームを何も再生していません</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>それを出力へ送るものがありません (セッションマネージャーは動いていますか?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>それを出力につなぐものがありません (セッションマネージャーは動いていますか?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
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
        <translation>矩形波</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>%1 をウェブブラウザーで開く</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>ウィンドウを最小化する</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>音を止めて Tonvex を閉じる</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>周期 %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>ヘルツ、周期 %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>パーセント (フルスケール比)</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Tonvex を起動しています</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>標準出力への書き込みに失敗しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln サンプル</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>ファイルは書き込みましたが、値の行は書き込めませんでした: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>出力エラー</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>シンボリックリンクの読み取り中</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>シンボリックリンクをたどっている途中</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>隣に一時ファイルを作成中</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>新しいファイルに古いファイルの所有者を設定中</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>完成したファイルを元の名前に変更中</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>その名前が何を指すかを確認中</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>名前の解決中</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>書き込み用に開いている途中</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>ほかのハードリンクがあり、新しいファイルではそれを保てません。別の名前で書き込んでください</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>ソケットであり、ファイルを受け取れません</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>ブロックデバイスであり、上書きすることはありません</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>開いている途中</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>周波数スライダーの各位置で再生される内容を CSV で出力する: サンプル数、完全な周期数、ループの実際の周波数、セント単位の誤差、8 ビットブロックの SINAD と THD (dB、矩形波ではエイリアス)。--position または --frequency を指定するとその 1 行のみ。</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>ファイルに書き込む代わりに、Ctrl+C、SIGTERM、SIGHUP まで (または --seconds S の間) サウンドデバイスで音を再生する。</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table と --play は同時に指定できません</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 はファイルを書き込みません: -o は使えません</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table には長さがありません: --seconds は使えません</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>表を標準出力に書き込めませんでした</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | 時間になるまで再生中</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | Ctrl+C まで再生中</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>値の行を標準出力に書き込めませんでした</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 は %2でなければなりません (「%3」は不可)</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Tonvex の音を WAV ファイル (PCM、%L1 ビット符号なし、モノラル、%L2 Hz) として書き込むか、その正確さを表示するか、再生します。</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>周波数スライダーの位置 %L1..%L2。プログラムと同じように換算する (既定値 %L3)。</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>周波数 (ヘルツ)、%L1..%L2。</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>振幅スライダー %L1..%L2 (既定値 %L3)。</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>正弦波の代わりに矩形波を使う。</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>長さ (秒)、%L1 &lt; S &lt;= %L2。指定しない場合はちょうど 1 ブロック。</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>書き込む WAV ファイル。- は標準出力。</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position と --frequency は同時に指定できません</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>%L1〜%L2 の整数</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>%L1 より大きく %L2 以下の数</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds「%1」は 1 サンプルより短いです</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>出力ファイルがありません: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 には値が必要です。オプション「%2」は値になりません (その名前のファイルは ./%2 と書きます)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile が予期しない形でサンプルを配置しました</translation>
    </message>
</context>
</TS>
