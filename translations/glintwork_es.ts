<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Characters</name>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>un retorno de carro</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a null character</source>
        <translation>un carácter nulo</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>un separador de línea</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>un separador de párrafo</translation>
    </message>
    <message>
        <source>an invisible control character</source>
        <translation>un carácter de control invisible</translation>
    </message>
    <message>
        <source>half of a character</source>
        <translation>medio carácter</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>el carácter %1</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>un guion blando</translation>
    </message>
    <message>
        <source>a zero width space</source>
        <translation>un espacio de ancho cero</translation>
    </message>
    <message>
        <source>a zero width non-joiner</source>
        <translation>un carácter de no unión de ancho cero</translation>
    </message>
    <message>
        <source>a zero width joiner</source>
        <translation>un carácter de unión de ancho cero</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>una marca de izquierda a derecha</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>una marca de derecha a izquierda</translation>
    </message>
    <message>
        <source>a left-to-right embedding</source>
        <translation>una incrustación de izquierda a derecha</translation>
    </message>
    <message>
        <source>a right-to-left embedding</source>
        <translation>una incrustación de derecha a izquierda</translation>
    </message>
    <message>
        <source>a pop directional formatting</source>
        <translation>un fin de formato direccional</translation>
    </message>
    <message>
        <source>a left-to-right override</source>
        <translation>una anulación de izquierda a derecha</translation>
    </message>
    <message>
        <source>a right-to-left override</source>
        <translation>una anulación de derecha a izquierda</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>un unidor de palabras</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>una marca de orden de bytes</translation>
    </message>
    <message>
        <source>an invisible format character</source>
        <translation>un carácter de formato invisible</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation type="vanished">
            <numerusform>%n carácter que el juego no puede mostrar se quedó fuera: %1.</numerusform>
            <numerusform>%n caracteres que el juego no puede mostrar se quedaron fuera: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln soft hyphen(s)</source>
        <translation>
            <numerusform>%Ln guion blando</numerusform>
            <numerusform>%Ln guiones blandos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width space(s)</source>
        <translation>
            <numerusform>%Ln espacio de ancho cero</numerusform>
            <numerusform>%Ln espacios de ancho cero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width non-joiner(s)</source>
        <translation>
            <numerusform>%Ln carácter de no unión de ancho cero</numerusform>
            <numerusform>%Ln caracteres de no unión de ancho cero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width joiner(s)</source>
        <translation>
            <numerusform>%Ln carácter de unión de ancho cero</numerusform>
            <numerusform>%Ln caracteres de unión de ancho cero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right mark(s)</source>
        <translation>
            <numerusform>%Ln marca de izquierda a derecha</numerusform>
            <numerusform>%Ln marcas de izquierda a derecha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left mark(s)</source>
        <translation>
            <numerusform>%Ln marca de derecha a izquierda</numerusform>
            <numerusform>%Ln marcas de derecha a izquierda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right embedding(s)</source>
        <translation>
            <numerusform>%Ln incrustación de izquierda a derecha</numerusform>
            <numerusform>%Ln incrustaciones de izquierda a derecha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left embedding(s)</source>
        <translation>
            <numerusform>%Ln incrustación de derecha a izquierda</numerusform>
            <numerusform>%Ln incrustaciones de derecha a izquierda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pop directional formatting(s)</source>
        <translation>
            <numerusform>%Ln fin de formato direccional</numerusform>
            <numerusform>%Ln fines de formato direccional</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right override(s)</source>
        <translation>
            <numerusform>%Ln anulación de izquierda a derecha</numerusform>
            <numerusform>%Ln anulaciones de izquierda a derecha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left override(s)</source>
        <translation>
            <numerusform>%Ln anulación de derecha a izquierda</numerusform>
            <numerusform>%Ln anulaciones de derecha a izquierda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln word joiner(s)</source>
        <translation>
            <numerusform>%Ln unidor de palabras</numerusform>
            <numerusform>%Ln unidores de palabras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte order mark(s)</source>
        <translation>
            <numerusform>%Ln marca de orden de bytes</numerusform>
            <numerusform>%Ln marcas de orden de bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln salto de línea</numerusform>
            <numerusform>%Ln saltos de línea</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln carriage return(s)</source>
        <translation>
            <numerusform>%Ln retorno de carro</numerusform>
            <numerusform>%Ln retornos de carro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulador</numerusform>
            <numerusform>%Ln tabuladores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln null character(s)</source>
        <translation>
            <numerusform>%Ln carácter nulo</numerusform>
            <numerusform>%Ln caracteres nulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line separator(s)</source>
        <translation>
            <numerusform>%Ln separador de línea</numerusform>
            <numerusform>%Ln separadores de línea</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln paragraph separator(s)</source>
        <translation>
            <numerusform>%Ln separador de párrafo</numerusform>
            <numerusform>%Ln separadores de párrafo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible control character(s)</source>
        <translation>
            <numerusform>%Ln carácter de control invisible</numerusform>
            <numerusform>%Ln caracteres de control invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible format character(s)</source>
        <translation>
            <numerusform>%Ln carácter de formato invisible</numerusform>
            <numerusform>%Ln caracteres de formato invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln half/halves of characters</source>
        <translation>
            <numerusform>%Ln medio carácter</numerusform>
            <numerusform>%Ln medios caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out, each with its count (&quot;2 tabs and a line break&quot;).</extracomment>
        <translation>
            <numerusform>%Ln carácter que el juego no puede mostrar se quedó fuera: %1.</numerusform>
            <numerusform>%Ln caracteres que el juego no puede mostrar se quedaron fuera: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeDisplay</name>
    <message>
        <source>Please make sure that your name is all coloured and you have typed something!</source>
        <translation>¡Escribe un nombre y colorea todos sus caracteres!</translation>
    </message>
    <message>
        <source>Coloured Name Code</source>
        <translation>Código del nombre</translation>
    </message>
    <message>
        <source>Your name in Config form is %1. Would you like this copied to the Clipboard for you?</source>
        <translation>Tu nombre en formato de config es %1. ¿Quieres copiarlo al portapapeles?</translation>
    </message>
    <message>
        <source>The name %1 was copied successfully to the clipboard.</source>
        <translation>El nombre %1 se copió al portapapeles.</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>%1 swatch, %2</source>
        <translation>Muestra %1, %2</translation>
    </message>
    <message>
        <source>%1, %2. Ctrl+%3 colours the character being edited, Ctrl+Shift+%3 every typed character; or drag it onto a character.</source>
        <translation type="vanished">%1, %2. Ctrl+%3 colorea el carácter que editas, Ctrl+Shift+%3 todos los escritos; o arrástrala a un carácter.</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Carácter %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>uncoloured</source>
        <translation>sin color</translation>
    </message>
    <message>
        <source>%1, %2. %3 colours the character being edited, %4 every typed character; or drag it onto a character.</source>
        <extracomment>%3 and %4 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1, %2. %3 colorea el carácter que editas, %4 todos los escritos; o arrástrala a un carácter.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a colour, then the characters drawn in it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 colours the character being edited, %2 every typed character; or drag it onto a character.</source>
        <extracomment>%1 and %2 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1 colorea el carácter que editas, %2 todos los escritos; o arrástrala a un carácter.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena</source>
        <translation type="vanished">Un programa sencillo para crear nombres de colores en Quake 3 Arena</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <translation>Uso: %1 [OPCIÓN]
</translation>
    </message>
    <message>
        <source>.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation type="vanished">.
Sin opciones abre la ventana de Quake 3 Glintwork.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Informe de errores a: %1
Página de Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Hueweave project
License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Hueweave project
Licencia MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Esto es software libre: puedes modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde lo permita la ley.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1%2&apos;</source>
        <translation type="vanished">opción no reconocida «%1%2»</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando de más «%1»</translation>
    </message>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena and OpenArena.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation>Un programa sencillo para crear nombres de colores en Quake 3 Arena y OpenArena.
Sin opciones abre la ventana de Quake 3 Glintwork.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Informe de errores a: %1
Página de Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>Load Name from Game</source>
        <translation>Cargar nombre desde el juego</translation>
    </message>
    <message>
        <source>Only the first character fits in the name;</source>
        <translation type="vanished">Solo cabe en el nombre el primer carácter;</translation>
    </message>
    <message>
        <source>Only the first %1 characters fit in the name;</source>
        <translation type="vanished">Solo caben en el nombre los primeros %1 caracteres;</translation>
    </message>
    <message>
        <source>1 more was left out.</source>
        <translation type="vanished">1 más se quedó fuera.</translation>
    </message>
    <message>
        <source>%1 more were left out.</source>
        <translation type="vanished">%1 más se quedaron fuera.</translation>
    </message>
    <message>
        <source>There is no game config at %1. Start the game once, or choose its folder with Browse.</source>
        <translation>No hay config del juego en %1. Abre el juego una vez o elige su carpeta con «Elegir».</translation>
    </message>
    <message>
        <source>The game config %1 could not be read.</source>
        <translation>No se pudo leer la config del juego %1.</translation>
    </message>
    <message>
        <source>The game config %1 does not set a name.</source>
        <translation>La config del juego %1 no define ningún nombre.</translation>
    </message>
    <message>
        <source>The name that the game config %1 sets has no characters to show.</source>
        <translation>El nombre que define la config del juego %1 no tiene caracteres que mostrar.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n character(s) fit in the name; %1</source>
        <extracomment>%1 is the sentence&apos;s second half, which says how many more characters were left out.</extracomment>
        <translation>
            <numerusform>Solo cabe en el nombre el primer carácter; %1</numerusform>
            <numerusform>Solo caben en el nombre los primeros %n caracteres; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation type="vanished">
            <numerusform>%n más se quedó fuera.</numerusform>
            <numerusform>%n más se quedaron fuera.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than 10,000 characters were left out.</source>
        <translation>más de 10.000 caracteres se quedaron fuera.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name, so the game starts as UnnamedPlayer.</source>
        <translation>%1, línea %2 borra el nombre, así que el juego arranca como UnnamedPlayer.</translation>
    </message>
    <message>
        <source>Loaded from %1, line %2.</source>
        <translation>Cargado de %1, línea %2.</translation>
    </message>
    <message>
        <source>The game&apos;s configs never end: %1, line %2 runs them again and again, so the game does not get to its name.</source>
        <translation>Las configs del juego no terminan nunca: %1, línea %2 las vuelve a ejecutar una y otra vez, así que el juego nunca llega a su nombre.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. The game runs no config of %3 bytes or more: it starts without any of its settings, so it takes no name from this file. Remove old lines from the file before the game starts again; otherwise, when it exits, it writes the file anew without any of your settings.</source>
        <translation>La config del juego %1 ocupa %2 bytes. El juego no ejecuta ninguna config de %3 bytes o más: arranca sin ninguno de sus ajustes, así que no toma ningún nombre de este archivo. Quita líneas antiguas del archivo antes de que el juego vuelva a arrancar; si no, al cerrarse, reescribirá el archivo sin ninguno de tus ajustes.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it does not fit and the game runs none of it.</source>
        <translation>La config del juego %1 ocupa %2 bytes. Cuando el juego la ejecuta, %3 bytes de otras configs esperan en su búfer de comandos de %4 bytes, así que no cabe y el juego no ejecuta nada de ella.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation>
            <numerusform>%Ln más se quedó fuera.</numerusform>
            <numerusform>%Ln más se quedaron fuera.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigWork</name>
    <message>
        <source>Reading the game&apos;s configs…</source>
        <translation>Leyendo las configs del juego…</translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation type="vanished">Los servidores mostrarán este nombre como %1 (%2). ¿Escribirlo de todos modos?</translation>
    </message>
    <message>
        <source>Servers change this name</source>
        <translation>Los servidores cambian este nombre</translation>
    </message>
    <message>
        <source>Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %1 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation type="vanished">Quake 3 está abierto. No vuelve a leer q3config.cfg mientras se ejecuta y reescribirá el archivo, borrando la línea del nombre. En su lugar puedes copiar el comando de consola %1 al portapapeles y escribirlo en la consola del juego.</translation>
    </message>
    <message>
        <source>Quake 3 is running</source>
        <translation type="vanished">Quake 3 está abierto</translation>
    </message>
    <message>
        <source>The command %1 was copied to the clipboard. Open the game&apos;s console and paste it there.</source>
        <translation>El comando %1 se copió al portapapeles. Abre la consola del juego y pégalo allí.</translation>
    </message>
    <message>
        <source>Please Enter and add colour to your name!</source>
        <translation>¡Escribe tu nombre y ponle color!</translation>
    </message>
    <message>
        <source>Quake 3 cannot use %1 in a name. Please remove it and try again.</source>
        <translation type="vanished">Quake 3 no admite este carácter en un nombre: %1. Quítalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in Quake3. In addition, please make sure that you have entered the correct path for QUAKE3.EXE!</source>
        <translation>¡Hubo un problema al escribir el archivo! Pulsa el botón CÓDIGO y apunta el resultado para escribirlo en Quake3. ¡Comprueba también que indicaste la ruta correcta de QUAKE3.EXE!</translation>
    </message>
    <message>
        <source>

The file could not be put back as it was and may now end in a partial line: %1</source>
        <translation>

No se pudo dejar el archivo como estaba y puede terminar ahora en una línea a medias: %1</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2</source>
        <translation type="vanished">El código del nombre era %1. Se escribió correctamente en el archivo %2</translation>
    </message>
    <message>
        <source>Written to file</source>
        <translation>Escrito en el archivo</translation>
    </message>
    <message>
        <source>No game folder is chosen: the settings hold none that can be used. Please choose the game&apos;s folder with Browse... and try again.</source>
        <translation>No hay ninguna carpeta del juego elegida: los ajustes no guardan ninguna que sirva. Elige la carpeta del juego con «Elegir...» y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %2 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation>%1 está abierto. No vuelve a leer q3config.cfg mientras se ejecuta y reescribirá el archivo, borrando la línea del nombre. En su lugar puedes copiar el comando de consola %2 al portapapeles y escribirlo en la consola del juego.</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 está abierto</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play it. Write the name there too?</source>
        <translation>El juego guarda ajustes aparte para %1 y los usa cuando juegas con ese mod. ¿Escribir también allí el nombre?</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play them. Write the name there too?</source>
        <translation>El juego guarda ajustes aparte para %1 y los usa cuando juegas con esos mods. ¿Escribir también allí el nombre?</translation>
    </message>
    <message>
        <source>Settings of mods</source>
        <translation>Ajustes de los mods</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Solo %1</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in %1. In addition, please make sure that you have chosen the folder that holds %2!</source>
        <translation>¡Hubo un problema al escribir el archivo! Pulsa el botón CÓDIGO y apunta el resultado para escribirlo en %1. ¡Comprueba también que elegiste la carpeta que contiene %2!</translation>
    </message>
    <message>
        <source>%1 cannot use %2 in a name. Please remove it and try again.</source>
        <translation>%1 no admite %2 en un nombre. Quita ese carácter y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2</source>
        <translation type="vanished">El código del nombre era %1. Se escribió correctamente en los archivos %2</translation>
    </message>
    <message>
        <source>

The name was written to %1.</source>
        <translation>

El nombre se escribió en %1.</translation>
    </message>
    <message>
        <source>

It was not written to %1.</source>
        <translation>

No se escribió en %1.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would reach %2 bytes, and the game runs no config that large. It would start without any of its settings. The game writes its config anew, much shorter, when it exits; or remove old lines from it. Then try again.</source>
        <translation>No se escribió nada: con la línea del nombre, %1 llegaría a %2 bytes, y el juego no ejecuta ninguna config tan grande. Arrancaría sin ninguno de sus ajustes. El juego reescribe su config, mucho más corta, al cerrarse; o quita de ella líneas antiguas. Después vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 sets your name to %2 after q3config.cfg, so the game starts with that name. Write the new name at the end of %1 too?</source>
        <translation>%1 cambia tu nombre a %2 después de q3config.cfg, así que el juego arranca con ese nombre. ¿Escribir también el nuevo nombre al final de %1?</translation>
    </message>
    <message>
        <source>Another config sets your name</source>
        <translation>Otra config define tu nombre</translation>
    </message>
    <message>
        <source>Only q3config.cfg</source>
        <translation>Solo q3config.cfg</translation>
    </message>
    <message>
        <source>%1, line %2 runs the configs again and again, so the game never gets to the name.</source>
        <translation>%1, línea %2 vuelve a ejecutar las configs una y otra vez, así que el juego nunca llega al nombre.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name after it, so the game starts as UnnamedPlayer.</source>
        <translation>%1, línea %2 borra después el nombre, así que el juego arranca como UnnamedPlayer.</translation>
    </message>
    <message>
        <source>%1, line %2 sets the name to %3 after it.</source>
        <translation>%1, línea %2 cambia después el nombre a %3.</translation>
    </message>
    <message>
        <source>The game starts as %1.</source>
        <translation>El juego arranca como %1.</translation>
    </message>
    <message>
        <source>.

But the game will still not start with this name: %1</source>
        <translation type="vanished">.

Pero el juego seguirá sin arrancar con este nombre: %1</translation>
    </message>
    <message>
        <source>The game will not use this name</source>
        <translation>El juego no usará este nombre</translation>
    </message>
    <message>
        <source>There was a problem writing to some of the files.</source>
        <translation>Hubo un problema al escribir en algunos de los archivos.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.

But the game will still not start with this name: %3</source>
        <translation>El código del nombre era %1. Se escribió correctamente en el archivo %2.

Pero el juego seguirá sin arrancar con este nombre: %3</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.

But the game will still not start with this name: %3</source>
        <translation>El código del nombre era %1. Se escribió correctamente en los archivos %2.

Pero el juego seguirá sin arrancar con este nombre: %3</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would be %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it would no longer fit and the game would run none of it. Remove old lines from it, then try again.</source>
        <translation>No se escribió nada: con la línea del nombre, %1 ocuparía %2 bytes. Cuando el juego la ejecuta, %3 bytes de otras configs esperan en su búfer de comandos de %4 bytes, así que ya no cabría y el juego no ejecutaría nada de ella. Quita líneas antiguas de ella y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.</source>
        <translation>El código del nombre era %1. Se escribió correctamente en el archivo %2.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.</source>
        <translation>El código del nombre era %1. Se escribió correctamente en los archivos %2.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! There is no game config at %1. Start the game once, so that it makes one, or use Browse to choose the folder that holds baseq3 or baseoa.</source>
        <translation>¡Hubo un problema al escribir el archivo! No hay config del juego en %1. Abre el juego una vez para que cree una, o elige con «Elegir» la carpeta que contiene baseq3 o baseoa.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>%1: no X11 or Wayland display could be opened (%2, %3)</source>
        <translation>%1: no se pudo abrir ninguna pantalla X11 ni Wayland (%2, %3)</translation>
    </message>
</context>
<context>
    <name>Favourites</name>
    <message>
        <source>All of the favourites are currently used. Would you like to overwrite %1 (%2)?</source>
        <translation>Todos los favoritos están ocupados. ¿Quieres sobrescribir el %1 (%2)?</translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <translation>Favorito %1</translation>
    </message>
    <message>
        <source>Overwrite favourite?</source>
        <translation>¿Sobrescribir favorito?</translation>
    </message>
    <message>
        <source>the favourite &quot;%1&quot;</source>
        <translation>el favorito «%1»</translation>
    </message>
    <message>
        <source>the deletion of favourite %1</source>
        <translation>el borrado del favorito %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quake 3 Glintwork</source>
        <translation>Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Enter Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Drag colour:</source>
        <translation>Arrastra un color:</translation>
    </message>
    <message>
        <source>Name and Colour Selection</source>
        <translation>Nombre y colores</translation>
    </message>
    <message>
        <source>Quake 3 Root Directory:</source>
        <translation>Carpeta raíz de Quake 3:</translation>
    </message>
    <message>
        <source>[ location will be placed here on startup ]</source>
        <translation>[ la carpeta aparecerá aquí al iniciar ]</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Código</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation type="vanished">&amp;Favoritos</translation>
    </message>
    <message>
        <source>&amp;Add to Faves...</source>
        <translation>&amp;Añadir a favoritos...</translation>
    </message>
    <message>
        <source>Orga&amp;nise Faves</source>
        <translation>&amp;Organizar favoritos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>H&amp;elp...</source>
        <translation>Ay&amp;uda...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Colour all characters</source>
        <translation type="vanished">Colorear todos los caracteres</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every typed character. Click for About.</source>
        <translation type="vanished">Suelta aquí una muestra, o pulsa Ctrl+Shift y un dígito del 1 al 8, para colorear todos los caracteres escritos. Haz clic para «Acerca de».</translation>
    </message>
    <message>
        <source>Load Name from &amp;Game</source>
        <translation>Cargar nombre desde el &amp;juego</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press %1 to %2, to colour every typed character. Click for About.</source>
        <translation>Suelta aquí una muestra, o pulsa de %1 a %2, para colorear todos los caracteres escritos. Haz clic para «Acerca de».</translation>
    </message>
    <message>
        <source>The dropped text was not taken: nothing of it arrived from the program it came from.</source>
        <translation>No se tomó el texto soltado: no llegó nada de él desde el programa del que venía.</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Carpeta del juego</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>About Quake 3 Glintwork</source>
        <translation>Acerca de Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>&amp;Fit to Server</source>
        <translation>&amp;Ajustar al servidor</translation>
    </message>
    <message>
        <source>C&amp;olour Pattern</source>
        <translation>&amp;Patrón de colores</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Arcoíris</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>A&amp;lterno</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Degradado</translation>
    </message>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>Al a&amp;zar</translation>
    </message>
    <message>
        <source>The whole name already reaches %1 servers: there is nothing to fit.</source>
        <translation>El nombre entero ya llega a los servidores de %1: no hay nada que ajustar.</translation>
    </message>
    <message>
        <source>This name cannot reach %1 servers whole while its black characters stay black.</source>
        <translation>Este nombre no puede llegar entero a los servidores de %1 mientras sus caracteres negros sigan negros.</translation>
    </message>
    <message>
        <source>Fit to Server</source>
        <translation>Ajustar al servidor</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Quake 3 Glintwork Creator...</source>
        <translation>Acerca del Creador Quake 3 Glintwork...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork Creator</source>
        <translation>Creador Quake 3 Glintwork</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>So, are you stupid or something?</source>
        <translation>¿Qué, necesitas ayuda?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Using your name in Quake 3</source>
        <translation>Tu nombre en Quake 3</translation>
    </message>
    <message>
        <source>Finding Name Code</source>
        <translation>Ver el código</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Organise Favourites...</source>
        <translation>Organizar favoritos...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>Sorry, this favourite appears to be empty.</source>
        <translation>Lo siento, este favorito parece estar vacío.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite, &quot;%1&quot;?</source>
        <translation type="vanished">¿Seguro que quieres eliminar el favorito «%1»?</translation>
    </message>
    <message>
        <source>Delete favourite?</source>
        <translation>¿Eliminar favorito?</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite &quot;%1&quot;?</source>
        <translation>¿Seguro que quieres eliminar el favorito «%1»?</translation>
    </message>
</context>
<context>
    <name>GameInstall</name>
    <message>
        <source>%1 is a file, not the game&apos;s folder. Please choose the folder that holds baseq3 or baseoa with Browse... and try again.</source>
        <translation>%1 es un archivo, no la carpeta del juego. Elige con «Elegir...» la carpeta que contiene baseq3 o baseoa y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 holds neither baseq3 nor baseoa, so it is not the game&apos;s folder. Please choose the folder that holds one of them with Browse... and try again.</source>
        <translation>%1 no contiene ni baseq3 ni baseoa, así que no es la carpeta del juego. Elige con «Elegir...» la carpeta que contiene una de las dos y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>GameRoot</name>
    <message>
        <source>Please select your Quake 3 Root Folder.</source>
        <translation>Elige la carpeta raíz de Quake 3.</translation>
    </message>
    <message>
        <source>The specified directory does not exist; please try again.</source>
        <translation>La carpeta indicada no existe; vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Verification Error</source>
        <translation>Error de verificación</translation>
    </message>
    <message>
        <source>the game folder %1</source>
        <translation>la carpeta del juego %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>shows as UnnamedPlayer</source>
        <translation type="vanished">aparece como UnnamedPlayer</translation>
    </message>
    <message>
        <source>cut after 1 character</source>
        <translation type="vanished">cortado tras 1 carácter</translation>
    </message>
    <message>
        <source>cut after %1 characters</source>
        <translation type="vanished">cortado tras %1 caracteres</translation>
    </message>
    <message>
        <source>black shows as the colour before it</source>
        <translation>el negro toma el color anterior</translation>
    </message>
    <message>
        <source>%1 shows as .</source>
        <translation type="vanished">%1 aparece como .</translation>
    </message>
    <message>
        <source>%1 show as .</source>
        <translation type="vanished">%1 aparecen como .</translation>
    </message>
    <message>
        <source>leading spaces dropped</source>
        <translation>espacios iniciales quitados</translation>
    </message>
    <message>
        <source>more than three spaces in a row dropped</source>
        <translation>más de tres espacios seguidos quitados</translation>
    </message>
    <message>
        <source>shows as %1</source>
        <translation>aparece como %1</translation>
    </message>
    <message>
        <source>cut before the first character</source>
        <translation>cortado antes del primer carácter</translation>
    </message>
    <message>
        <source>colours removed: no letter outside black</source>
        <translation>colores quitados: ninguna letra que no sea negra</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">En un servidor: %1</translation>
    </message>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Los servidores mostrarán este nombre como %1 (%2). ¿Escribirlo de todos modos?</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1</source>
        <translation type="vanished">En un servidor de OpenArena: %1</translation>
    </message>
    <message>
        <source>OpenArena servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Los servidores de OpenArena mostrarán este nombre como %1 (%2). ¿Escribirlo de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>cut after %n character(s)</source>
        <translation>
            <numerusform>cortado tras %n carácter</numerusform>
            <numerusform>cortado tras %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show(s) as .</source>
        <extracomment>%1 lists the characters, and the count is how many it lists.</extracomment>
        <translation>
            <numerusform>%1 aparece como .</numerusform>
            <numerusform>%1 aparecen como .</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more reasons why a server changes a name, such as &quot;black shows as the colour before it&quot; and &quot;cut after 11 characters&quot;; %1 holds those before.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>On a server: %1/%2</source>
        <translation>En un servidor: %1/%2</translation>
    </message>
    <message>
        <source>On a server: %1/%2: %3</source>
        <translation>En un servidor: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2</source>
        <translation>En un servidor de OpenArena: %1/%2</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2: %3</source>
        <translation>En un servidor de OpenArena: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>The game will not send this name: %1</source>
        <translation>El juego no enviará este nombre: %1</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>On a server: %1. %2</source>
        <translation type="vanished">En un servidor: %1. %2</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">En un servidor: %1</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Operate the buttons to your left to find out how to use this easy to use program.</source>
        <translation>Usa los botones de la izquierda para aprender a usar este sencillo programa.</translation>
    </message>
    <message>
        <source>1. Enter your screen name into the boxes.</source>
        <translation>1. Escribe tu nombre en las casillas.</translation>
    </message>
    <message>
        <source>2. Pick a colour for each letter and drag it to the letter you want to colour.</source>
        <translation>2. Elige un color para cada letra y arrástralo a la letra que quieras colorear.</translation>
    </message>
    <message>
        <source>3. You can colour all the letters in your name the same colour by dragging the colour to the icon on the right of the screen.</source>
        <translation>3. Para dar el mismo color a todas las letras de tu nombre, arrastra el color al logo de la derecha.</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoritos:</translation>
    </message>
    <message>
        <source>1. Type out the name as above.</source>
        <translation>1. Escribe el nombre como arriba.</translation>
    </message>
    <message>
        <source>2. Drop down the &quot;Faves&quot; menu and click &quot;Add to Faves&quot;. The name is added to the nearest free slot.</source>
        <translation>2. Abre el menú «Favoritos» y pulsa «Añadir a favoritos». El nombre va al primer hueco libre.</translation>
    </message>
    <message>
        <source>3. To remove a Favourite, click &quot;Organise Faves&quot; in the Faves menu, and select and delete where appropriate.</source>
        <translation>3. Para quitar un favorito, pulsa «Organizar favoritos» en el menú «Favoritos», selecciónalo y elimínalo.</translation>
    </message>
    <message>
        <source>4. To use a fave again, simply click on its title in the Faves menu.</source>
        <translation>4. Para volver a usar un favorito, pulsa su nombre en el menú «Favoritos».</translation>
    </message>
    <message>
        <source>1. Make sure that the Directory displayed as the &quot;Quake 3 Root Folder&quot; is, in fact, your Quake 3 Root folder.</source>
        <translation>1. Comprueba que la carpeta mostrada como «Carpeta raíz de Quake 3» es de verdad tu carpeta raíz de Quake 3.</translation>
    </message>
    <message>
        <source>2. If it is not, click the browse button to change it.</source>
        <translation>2. Si no lo es, cámbiala con el botón «Elegir...».</translation>
    </message>
    <message>
        <source>3. Click on &quot;Apply&quot;, and the name will be written straight to your q3config.cfg file.</source>
        <translation>3. Pulsa «Aplicar» y el nombre se escribirá directamente en tu archivo q3config.cfg.</translation>
    </message>
    <message>
        <source>4. Go into the game to see your colourtacular name in action!</source>
        <translation>4. ¡Entra en el juego y luce tu nombre lleno de color!</translation>
    </message>
    <message>
        <source>1. Click on the &quot;Code&quot; button to see your name in the (^1) code. To write this code to the clip board, press &quot;Yes&quot;.</source>
        <translation>1. Pulsa el botón «Código» para ver tu nombre en código (^1). Para copiar este código al portapapeles, pulsa «Sí».</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Copy Command</source>
        <translation>&amp;Copiar comando</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Escribir igualmente</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajustar</translation>
    </message>
</context>
<context>
    <name>ProjectInfo</name>
    <message>
        <source>Made by the Hueweave project</source>
        <translation>Hecho por el proyecto Hueweave</translation>
    </message>
    <message>
        <source>Problems, Comments suggestions? Email:</source>
        <translation type="vanished">¿Problemas, comentarios, ideas? Correo:</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork logo</source>
        <translation>Logo de Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Problems, Comments, suggestions? Email:</source>
        <translation>¿Problemas, comentarios, ideas? Correo:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 could not be read completely. A copy of it as it was has been kept as %2 before saving the new setting.</source>
        <translation>El archivo de ajustes %1 no se pudo leer entero. Antes de guardar el nuevo ajuste se guardó una copia de cómo estaba en %2.</translation>
    </message>
    <message>
        <source>Damaged settings</source>
        <translation>Ajustes dañados</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be written and that the disk is not full.</source>
        <translation type="vanished">No se pudo guardar %1 en %2; se perderá al cerrar el programa. Comprueba que el archivo y su carpeta se pueden escribir y que el disco no está lleno.</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be read and written and that the disk is not full.</source>
        <translation>No se pudo guardar %1 en %2; se perderá al cerrar el programa. Comprueba que el archivo y su carpeta se pueden leer y escribir y que el disco no está lleno.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: it is larger than %2 bytes, or not a file at all, and no settings of this program are that large. It has been moved, as it was, to %3, and a new settings file was started.</source>
        <translation>El archivo de ajustes %1 no se leyó: ocupa más de %2 bytes o ni siquiera es un archivo, y ningún ajuste de este programa es tan grande. Se movió tal cual a %3 y se empezó un archivo de ajustes nuevo.</translation>
    </message>
</context>
</TS>
