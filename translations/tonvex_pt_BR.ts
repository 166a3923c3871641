<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>um erro desconhecido</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>O Tonvex não pode continuar: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: ignorado (só --help e --version são lidos):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: falha ao escrever na saída padrão: %1</translation>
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
        <translation>Uso: tonvex [--help | --version]

Toca um tom de teste contínuo pela placa de som: uma onda senoidal ou quadrada,
de 4 Hz a 22.050 Hz, com amplitude de 0 a 100%, ajustadas com os dois
controles deslizantes da sua janela. O tom começa quando a janela principal se
abre e para quando ela é fechada.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

Os demais argumentos são ignorados. TONVEX_SOUND=pipewire, pulse ou sdl
escolhe a saída de som. Veja tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: precisa de uma sessão gráfica com uma tela X: esta sessão Wayland não tem nenhuma (DISPLAY não está definida; o Xwayland fornece uma)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: precisa de uma sessão gráfica: DISPLAY não está definida, então não há nenhuma tela X para abrir</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: precisa de uma sessão gráfica: não é possível abrir a tela X “%1”</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>a tela dela tem pixels de cor de %1 bits; são necessários 15 bits de cor ou mais</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>a tela dela tem pixels de %1 bits com paleta de cores; são necessários 15 bits de cor ou mais</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: não é possível desenhar na tela X “%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: não é possível desenhar com QT_SCALE_FACTOR=%1: é preciso uma escala de %2 a %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: não é possível iniciar a plataforma de exibição “%1”</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: a tela X “%1” desapareceu</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: arquivos abertos demais: o limite é %2 (ulimit -n) e ele precisa de %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: sem memória: o espaço de endereçamento está limitado a %2 MiB (ulimit -v) e ele precisa de %3 MiB</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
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
        <translation>estouro</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>divisão por zero</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>falha no dispositivo de som</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>erro em tempo de execução</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>falha ao abrir o dispositivo de reprodução padrão</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>falha ao conectar ao servidor de som</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>falha ao conectar ao servidor PipeWire</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>falha ao iniciar o áudio do SDL</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>falha ao criar um buffer de som</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>falha ao gravar o buffer de som</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>falha ao reproduzir o buffer de som</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>o dispositivo de som foi perdido</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>a conexão com o servidor de som terminou</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>o servidor de som encerrou o fluxo de reprodução</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>o servidor de som desconectou o fluxo de reprodução</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>não foi possível reabrir o fluxo de reprodução após um travamento</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>sua biblioteca cliente não pôde iniciar</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>sem conexão com um servidor de som</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>o servidor de som não tem nenhum dispositivo de saída (nenhum destino)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>o servidor de som não reproduz nada do fluxo de reprodução</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>o servidor de som não reproduz nada do fluxo do SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>nada o leva a uma saída (o gerenciador de sessão está em execução?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>nada o liga a uma saída (o gerenciador de sessão está em execução?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Senoidal</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrada</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Abrir %1 no navegador</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Minimizar a janela</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Parar o tom e fechar o Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Período %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>hertz, período %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>por cento da escala total</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>O Tonvex está iniciando</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>falha ao escrever na saída padrão: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln amostra</numerusform>
            <numerusform>%1 | %2 | %Ln amostras</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>o arquivo foi escrito, mas não a linha de valores: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>erro de saída</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>não é possível escrever “%1”: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>ao ler o link simbólico</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>ao seguir o link simbólico</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>ao escrever</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>ao criar um arquivo temporário ao lado</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>ao dar ao novo arquivo o dono do antigo</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>ao renomear o arquivo pronto para o seu lugar</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>saída padrão</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>ao verificar o que o nome designa</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>ao resolver o nome</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>ao abri-lo para escrita</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>ele tem outros links físicos, que um novo arquivo não manteria; escreva com outro nome</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>é um socket, que não recebe arquivos</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>é um dispositivo de bloco, que nunca é sobrescrito</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>ao abri-lo</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Mostra em CSV o que cada posição do controle de frequência toca: amostras, ciclos inteiros, a frequência real do loop, seu erro em cents e o SINAD e a THD do bloco de 8 bits em dB (quadrada: seus aliases). Com --position ou --frequency, só essa linha.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Toca o tom no dispositivo de som até Ctrl+C, SIGTERM ou SIGHUP (ou por --seconds S), em vez de escrever um arquivo.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table e --play se excluem mutuamente</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 não escreve nenhum arquivo: -o não se aplica</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table não tem duração: --seconds não se aplica</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>falha ao escrever a tabela na saída padrão</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | tocando até o tempo acabar</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | tocando até Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>falha ao escrever a linha de valores na saída padrão</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 deve ser %2, não “%3”</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Escreve o tom do Tonvex como arquivo WAV (PCM, %L1 bits sem sinal, mono, %L2 Hz), mostra quão exato ele é ou o toca.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Posição do controle de frequência, %L1..%L2, convertida como no programa (padrão: %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Frequência em hertz, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Controle de amplitude, %L1..%L2 (padrão: %L3).</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Onda quadrada em vez de senoidal.</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Duração em segundos, %L1 &lt; S &lt;= %L2; sem ela, exatamente um bloco.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>O arquivo WAV a escrever; - para a saída padrão.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position e --frequency se excluem mutuamente</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>um número inteiro de %L1 a %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>um número maior que %L1 e no máximo %L2</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds “%1” é mais curto que uma amostra</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>falta o arquivo de saída: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi informado mais de uma vez</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 espera um valor, não a opção “%2” (um arquivo com esse nome se escreve ./%2)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>a libsndfile dispôs as amostras de forma inesperada</translation>
    </message>
</context>
</TS>
