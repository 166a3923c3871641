<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>an unknown error</source>
        <translation>un error desconocido</translation>
    </message>
    <message>
        <source>Tonvex cannot go on: %1</source>
        <translation>Tonvex no puede continuar: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tonvex: ignored (only --help and --version are read):</source>
        <translation>tonvex: se ignora (solo se leen --help y --version):</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>One ignored argument in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>tonvex: writing to standard output failed: %1</source>
        <translation>tonvex: no se pudo escribir en la salida estándar: %1</translation>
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

Reproduce un tono de prueba continuo por la tarjeta de sonido: una onda senoidal
o cuadrada, de 4 Hz a 22.050 Hz, con amplitud de 0 a 100 %, que se ajustan con
los dos controles deslizantes de su ventana. El tono empieza al abrirse la
ventana principal y se detiene al cerrarla.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Los demás argumentos se ignoran. TONVEX_SOUND=pipewire, pulse o sdl elige la
salida de sonido. Véase tonvex(1).</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)</source>
        <translation>tonvex: necesita una sesión gráfica con una pantalla X: esta sesión Wayland no tiene ninguna (DISPLAY no está definida; Xwayland proporciona una)</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open</source>
        <translation>tonvex: necesita una sesión gráfica: DISPLAY no está definida, así que no hay ninguna pantalla X que abrir</translation>
    </message>
    <message>
        <source>tonvex: needs a graphical session: cannot open the X display &quot;%1&quot;</source>
        <translation>tonvex: necesita una sesión gráfica: no se puede abrir la pantalla X «%1»</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour pixels; it needs 15-bit colour or more</source>
        <translation>su pantalla tiene píxeles de color de %1 bits; se necesitan 15 bits de color o más</translation>
    </message>
    <message>
        <source>its screen has %1-bit colour-mapped pixels; it needs 15-bit colour or more</source>
        <translation>su pantalla tiene píxeles de %1 bits con paleta de colores; se necesitan 15 bits de color o más</translation>
    </message>
    <message>
        <source>tonvex: cannot draw on the X display &quot;%1&quot;</source>
        <translation>tonvex: no se puede dibujar en la pantalla X «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undrawable display&apos;s line, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>tonvex: cannot draw at QT_SCALE_FACTOR=%1: it needs a scale from %2 to %3</source>
        <extracomment>Qt&apos;s scale (the environment&apos;s QT_SCALE_FACTOR) gives no usable window. %1: the value as set, %2 and %3: the smallest and largest scale taken.</extracomment>
        <translation>tonvex: no se puede dibujar con QT_SCALE_FACTOR=%1: necesita una escala de %2 a %3</translation>
    </message>
    <message>
        <source>tonvex: cannot start the display platform &quot;%1&quot;</source>
        <extracomment>Qt could not start the display platform. %1: its name (xcb unless -platform or QT_QPA_PLATFORM named another).</extracomment>
        <translation>tonvex: no se puede iniciar la plataforma de visualización «%1»</translation>
    </message>
    <message>
        <source>tonvex: the X display &quot;%1&quot; went away</source>
        <extracomment>The X server went away while the program ran. %1: the X display&apos;s name.</extracomment>
        <translation>tonvex: la pantalla X «%1» ha desaparecido</translation>
    </message>
</context>
<context>
    <name>ProcessLimits</name>
    <message>
        <source>%1: too many open files: the limit is %2 (ulimit -n), and it needs %3</source>
        <extracomment>A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit, %3: the open files it needs.</extracomment>
        <translation>%1: demasiados archivos abiertos: el límite es %2 (ulimit -n) y necesita %3</translation>
    </message>
    <message>
        <source>%1: out of memory: the address space is limited to %2 MiB (ulimit -v), and it needs %3 MiB</source>
        <extracomment>A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the address space it may have and the one it needs, in MiB.</extracomment>
        <translation>%1: sin memoria: el espacio de direcciones está limitado a %2 MiB (ulimit -v) y necesita %3 MiB</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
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
        <translation>desbordamiento</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>división por cero</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Sound device failure</source>
        <translation>fallo del dispositivo de sonido</translation>
    </message>
    <message>
        <source>Run-time error</source>
        <translation>error en tiempo de ejecución</translation>
    </message>
</context>
<context>
    <name>SoundFailure</name>
    <message>
        <source>opening the default playback device failed</source>
        <translation>no se pudo abrir el dispositivo de reproducción predeterminado</translation>
    </message>
    <message>
        <source>connecting to the sound server failed</source>
        <translation>no se pudo conectar con el servidor de sonido</translation>
    </message>
    <message>
        <source>connecting to the PipeWire server failed</source>
        <translation>no se pudo conectar con el servidor PipeWire</translation>
    </message>
    <message>
        <source>starting SDL audio failed</source>
        <translation>no se pudo iniciar el audio de SDL</translation>
    </message>
    <message>
        <source>creating a sound buffer failed</source>
        <translation>no se pudo crear un búfer de sonido</translation>
    </message>
    <message>
        <source>writing the sound buffer failed</source>
        <translation>no se pudo escribir el búfer de sonido</translation>
    </message>
    <message>
        <source>playing the sound buffer failed</source>
        <translation>no se pudo reproducir el búfer de sonido</translation>
    </message>
    <message>
        <source>the sound device was lost</source>
        <translation>se perdió el dispositivo de sonido</translation>
    </message>
    <message>
        <source>the connection to the sound server ended</source>
        <translation>terminó la conexión con el servidor de sonido</translation>
    </message>
    <message>
        <source>the sound server ended the playback stream</source>
        <translation>el servidor de sonido terminó el flujo de reproducción</translation>
    </message>
    <message>
        <source>the sound server disconnected the playback stream</source>
        <translation>el servidor de sonido desconectó el flujo de reproducción</translation>
    </message>
    <message>
        <source>the playback stream could not be opened again after a stall</source>
        <translation>no se pudo volver a abrir el flujo de reproducción tras un bloqueo</translation>
    </message>
    <message>
        <source>its client library could not start</source>
        <translation>su biblioteca cliente no pudo iniciarse</translation>
    </message>
    <message>
        <source>not connected to a sound server</source>
        <translation>sin conexión con un servidor de sonido</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the sound server has no playback device (no sink)</source>
        <translation>el servidor de sonido no tiene ningún dispositivo de salida (ningún destino)</translation>
    </message>
    <message>
        <source>the sound server plays nothing of the playback stream</source>
        <translation>el servidor de sonido no reproduce nada del flujo de reproducción</translation>
    </message>
    <message>
        <source>the sound server plays nothing of SDL&apos;s stream</source>
        <translation>el servidor de sonido no reproduce nada del flujo de SDL</translation>
    </message>
    <message>
        <source>nothing takes it to an output (is the session manager running?)</source>
        <translation>nada lo lleva a una salida (¿se está ejecutando el gestor de sesiones?)</translation>
    </message>
    <message>
        <source>nothing links it to an output (is the session manager running?)</source>
        <translation>nada lo enlaza con una salida (¿se está ejecutando el gestor de sesiones?)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Senoidal</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Abrir %1 en el navegador web</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Minimizar la ventana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop the tone and close Tonvex</source>
        <translation>Detener el tono y cerrar Tonvex</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>hertz, period %1</source>
        <translation>hercios, periodo %1</translation>
    </message>
    <message>
        <source>percent of full scale</source>
        <translation>por ciento de la escala completa</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tonvex is starting</source>
        <translation>Tonvex se está iniciando</translation>
    </message>
</context>
<context>
    <name>tonvex-render</name>
    <message>
        <source>writing to standard output failed: %1</source>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %2 | %Ln samples</source>
        <translation>
            <numerusform>%1 | %2 | %Ln muestra</numerusform>
            <numerusform>%1 | %2 | %Ln muestras</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is written, but not the read-out line: </source>
        <translation>el archivo está escrito, pero no la línea de valores: </translation>
    </message>
    <message>
        <source>output error</source>
        <translation>error de salida</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>The WAV file was not written. %1: the file&apos;s name as given (or &quot;standard output&quot;), %2: why, one of the reasons or &quot;STEP: the system&apos;s reason&quot;.</extracomment>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why the WAV file was not written: a step that failed and the system&apos;s reason, as in &quot;opening it for writing: Permission denied&quot;. %1: the step, %2: the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading the symbolic link</source>
        <extracomment>A step that failed: reading where a symbolic link points.</extracomment>
        <translation>al leer el enlace simbólico</translation>
    </message>
    <message>
        <source>following the symbolic link</source>
        <extracomment>A step that failed: following a chain of symbolic links (too many links).</extracomment>
        <translation>al seguir el enlace simbólico</translation>
    </message>
    <message>
        <source>writing</source>
        <extracomment>A step that failed: writing the WAV.</extracomment>
        <translation>al escribir</translation>
    </message>
    <message>
        <source>creating a temporary file beside it</source>
        <extracomment>A step that failed: the WAV is written under a temporary name in the folder of the file, then renamed.</extracomment>
        <translation>al crear un archivo temporal a su lado</translation>
    </message>
    <message>
        <source>giving the new file the old one&apos;s owner</source>
        <extracomment>A step that failed: the new file gets the owner of the file it replaces.</extracomment>
        <translation>al dar al archivo nuevo el propietario del anterior</translation>
    </message>
    <message>
        <source>renaming the finished file into place</source>
        <extracomment>A step that failed: the finished temporary file takes the name of the file.</extracomment>
        <translation>al renombrar el archivo terminado en su lugar</translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>Stands for the file&apos;s name in &quot;cannot write &quot;%1&quot;: %2&quot; when the WAV goes to standard output (-o -).</extracomment>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>looking at it</source>
        <extracomment>A step that failed: finding out what the name stands for (a file, a folder, a device...).</extracomment>
        <translation>al examinar qué designa el nombre</translation>
    </message>
    <message>
        <source>following its name</source>
        <extracomment>A step that failed: following the name, through any symbolic links, to the file itself.</extracomment>
        <translation>al resolver su nombre</translation>
    </message>
    <message>
        <source>opening it for writing</source>
        <extracomment>A step that failed: &quot;it&quot; is the file, opened to see that the user may write it.</extracomment>
        <translation>al abrirlo para escritura</translation>
    </message>
    <message>
        <source>it has other hard links, which a new file would not keep; write to a new name</source>
        <extracomment>Why the WAV file was not written: &quot;it&quot; is the file, which other names (hard links) share; replacing it would part them from it.</extracomment>
        <translation>tiene otros enlaces duros, que un archivo nuevo no conservaría; escriba con otro nombre</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the WAV file was not written: the name given is a folder.</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <extracomment>Why the WAV file was not written: the name given is a (Unix domain) socket.</extracomment>
        <translation>es un socket, que no admite archivos</translation>
    </message>
    <message>
        <source>it is a block device, which is never written over</source>
        <extracomment>Why the WAV file was not written: the name given is a block device (a disk, a partition), which could be lost.</extracomment>
        <translation>es un dispositivo de bloques, que nunca se sobrescribe</translation>
    </message>
    <message>
        <source>opening it</source>
        <extracomment>A step that failed: &quot;it&quot; is a device or a named pipe, written in place.</extracomment>
        <translation>al abrirlo</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>tonvex-render: %1</source>
        <translation>tonvex-render: %1</translation>
    </message>
    <message>
        <source>Print, as CSV, what each frequency slider position plays: samples, whole cycles, the loop&apos;s true frequency, its error in cents and the 8-bit block&apos;s SINAD and THD in dB (square: its aliases). With --position or --frequency, that one row.</source>
        <translation>Imprime en CSV lo que reproduce cada posición del control de frecuencia: muestras, ciclos completos, la frecuencia real del bucle, su error en cents y el SINAD y la THD del bloque de 8 bits en dB (cuadrada: sus alias). Con --position o --frequency, solo esa fila.</translation>
    </message>
    <message>
        <source>Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or for --seconds S), instead of writing a file.</source>
        <translation>Reproduce el tono en el dispositivo de sonido hasta Ctrl+C, SIGTERM o SIGHUP (o durante --seconds S), en lugar de escribir un archivo.</translation>
    </message>
    <message>
        <source>--table and --play exclude each other</source>
        <translation>--table y --play se excluyen mutuamente</translation>
    </message>
    <message>
        <source>%1 writes no file: -o is not for it</source>
        <translation>%1 no escribe ningún archivo: -o no se aplica</translation>
    </message>
    <message>
        <source>--table has no length: --seconds is not for it</source>
        <translation>--table no tiene duración: --seconds no se aplica</translation>
    </message>
    <message>
        <source>writing the table to standard output failed</source>
        <translation>no se pudo escribir la tabla en la salida estándar</translation>
    </message>
    <message>
        <source>%1 | playing until the time is up</source>
        <translation>%1 | reproduciendo hasta que se acabe el tiempo</translation>
    </message>
    <message>
        <source>%1 | playing until Ctrl+C</source>
        <translation>%1 | reproduciendo hasta Ctrl+C</translation>
    </message>
    <message>
        <source>writing the read-out line to standard output failed</source>
        <translation>no se pudo escribir la línea de valores en la salida estándar</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &quot;%3&quot;</source>
        <translation>--%1 debe ser %2, no «%3»</translation>
    </message>
    <message>
        <source>Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, mono, %L2 Hz), prints how exact it is, or plays it.</source>
        <translation>Escribe el tono de Tonvex como archivo WAV (PCM, %L1 bits sin signo, mono, %L2 Hz), muestra su exactitud o lo reproduce.</translation>
    </message>
    <message>
        <source>Frequency slider position %L1..%L2, mapped as the program maps it (default %L3).</source>
        <translation>Posición del control de frecuencia, %L1..%L2, convertida como en el programa (predeterminada: %L3).</translation>
    </message>
    <message>
        <source>Frequency in hertz, %L1..%L2.</source>
        <translation>Frecuencia en hercios, %L1..%L2.</translation>
    </message>
    <message>
        <source>Amplitude slider %L1..%L2 (default %L3).</source>
        <translation>Control de amplitud, %L1..%L2 (predeterminado: %L3).</translation>
    </message>
    <message>
        <source>Square wave instead of sine.</source>
        <translation>Onda cuadrada en lugar de senoidal.</translation>
    </message>
    <message>
        <source>Length in seconds, %L1 &lt; S &lt;= %L2; without it, exactly one block.</source>
        <translation>Duración en segundos, %L1 &lt; S &lt;= %L2; sin ella, exactamente un bloque.</translation>
    </message>
    <message>
        <source>The WAV file to write; - for standard output.</source>
        <translation>El archivo WAV que escribir; - para la salida estándar.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--position and --frequency exclude each other</source>
        <translation>--position y --frequency se excluyen mutuamente</translation>
    </message>
    <message>
        <source>a whole number from %L1 to %L2</source>
        <translation>un número entero de %L1 a %L2</translation>
    </message>
    <message>
        <source>a number above %L1 and at most %L2</source>
        <translation>un número mayor que %L1 y como máximo %L2</translation>
    </message>
    <message>
        <source>--seconds &quot;%1&quot; is shorter than one sample</source>
        <translation>--seconds «%1» es más corto que una muestra</translation>
    </message>
    <message>
        <source>missing the output file: -o FILE</source>
        <translation>falta el archivo de salida: -o FILE</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se indica más de una vez</translation>
    </message>
    <message>
        <source>%1 takes a value, not the option &quot;%2&quot; (a file of that name is ./%2)</source>
        <translation>%1 espera un valor, no la opción «%2» (un archivo con ese nombre se escribe ./%2)</translation>
    </message>
    <message>
        <source>libsndfile laid the samples out unexpectedly</source>
        <extracomment>Why the WAV file was not written: the library that writes WAV files did not write the samples as one run, so the file cannot be put together.</extracomment>
        <translation>libsndfile dispuso las muestras de forma inesperada</translation>
    </message>
</context>
</TS>
