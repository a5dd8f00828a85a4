<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Characters</name>
    <message>
        <source>a line break</source>
        <translation>перевод строки</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>возврат каретки</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>табуляция</translation>
    </message>
    <message>
        <source>a null character</source>
        <translation>нулевой символ</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>разделитель строк</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>разделитель абзацев</translation>
    </message>
    <message>
        <source>an invisible control character</source>
        <translation>невидимый управляющий символ</translation>
    </message>
    <message>
        <source>half of a character</source>
        <translation>половина символа</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>символ %1</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>мягкий перенос</translation>
    </message>
    <message>
        <source>a zero width space</source>
        <translation>пробел нулевой ширины</translation>
    </message>
    <message>
        <source>a zero width non-joiner</source>
        <translation>разъединитель нулевой ширины</translation>
    </message>
    <message>
        <source>a zero width joiner</source>
        <translation>соединитель нулевой ширины</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>метка направления слева направо</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>метка направления справа налево</translation>
    </message>
    <message>
        <source>a left-to-right embedding</source>
        <translation>встраивание слева направо</translation>
    </message>
    <message>
        <source>a right-to-left embedding</source>
        <translation>встраивание справа налево</translation>
    </message>
    <message>
        <source>a pop directional formatting</source>
        <translation>конец форматирования направления</translation>
    </message>
    <message>
        <source>a left-to-right override</source>
        <translation>переопределение слева направо</translation>
    </message>
    <message>
        <source>a right-to-left override</source>
        <translation>переопределение справа налево</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>соединитель слов</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>метка порядка байтов</translation>
    </message>
    <message>
        <source>an invisible format character</source>
        <translation>невидимый символ форматирования</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation type="vanished">
            <numerusform>Пропущен %n символ, который игра не может показать: %1.</numerusform>
            <numerusform>Пропущено %n символа, которые игра не может показать: %1.</numerusform>
            <numerusform>Пропущено %n символов, которые игра не может показать: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln soft hyphen(s)</source>
        <translation>
            <numerusform>%Ln мягкий перенос</numerusform>
            <numerusform>%Ln мягких переноса</numerusform>
            <numerusform>%Ln мягких переносов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width space(s)</source>
        <translation>
            <numerusform>%Ln пробел нулевой ширины</numerusform>
            <numerusform>%Ln пробела нулевой ширины</numerusform>
            <numerusform>%Ln пробелов нулевой ширины</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width non-joiner(s)</source>
        <translation>
            <numerusform>%Ln разъединитель нулевой ширины</numerusform>
            <numerusform>%Ln разъединителя нулевой ширины</numerusform>
            <numerusform>%Ln разъединителей нулевой ширины</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width joiner(s)</source>
        <translation>
            <numerusform>%Ln соединитель нулевой ширины</numerusform>
            <numerusform>%Ln соединителя нулевой ширины</numerusform>
            <numerusform>%Ln соединителей нулевой ширины</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right mark(s)</source>
        <translation>
            <numerusform>%Ln метка направления слева направо</numerusform>
            <numerusform>%Ln метки направления слева направо</numerusform>
            <numerusform>%Ln меток направления слева направо</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left mark(s)</source>
        <translation>
            <numerusform>%Ln метка направления справа налево</numerusform>
            <numerusform>%Ln метки направления справа налево</numerusform>
            <numerusform>%Ln меток направления справа налево</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right embedding(s)</source>
        <translation>
            <numerusform>%Ln встраивание слева направо</numerusform>
            <numerusform>%Ln встраивания слева направо</numerusform>
            <numerusform>%Ln встраиваний слева направо</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left embedding(s)</source>
        <translation>
            <numerusform>%Ln встраивание справа налево</numerusform>
            <numerusform>%Ln встраивания справа налево</numerusform>
            <numerusform>%Ln встраиваний справа налево</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pop directional formatting(s)</source>
        <translation>
            <numerusform>%Ln конец форматирования направления</numerusform>
            <numerusform>%Ln конца форматирования направления</numerusform>
            <numerusform>%Ln концов форматирования направления</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right override(s)</source>
        <translation>
            <numerusform>%Ln переопределение слева направо</numerusform>
            <numerusform>%Ln переопределения слева направо</numerusform>
            <numerusform>%Ln переопределений слева направо</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left override(s)</source>
        <translation>
            <numerusform>%Ln переопределение справа налево</numerusform>
            <numerusform>%Ln переопределения справа налево</numerusform>
            <numerusform>%Ln переопределений справа налево</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln word joiner(s)</source>
        <translation>
            <numerusform>%Ln соединитель слов</numerusform>
            <numerusform>%Ln соединителя слов</numerusform>
            <numerusform>%Ln соединителей слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte order mark(s)</source>
        <translation>
            <numerusform>%Ln метка порядка байтов</numerusform>
            <numerusform>%Ln метки порядка байтов</numerusform>
            <numerusform>%Ln меток порядка байтов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln перевод строки</numerusform>
            <numerusform>%Ln перевода строки</numerusform>
            <numerusform>%Ln переводов строки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln carriage return(s)</source>
        <translation>
            <numerusform>%Ln возврат каретки</numerusform>
            <numerusform>%Ln возврата каретки</numerusform>
            <numerusform>%Ln возвратов каретки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln табуляция</numerusform>
            <numerusform>%Ln табуляции</numerusform>
            <numerusform>%Ln табуляций</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln null character(s)</source>
        <translation>
            <numerusform>%Ln нулевой символ</numerusform>
            <numerusform>%Ln нулевых символа</numerusform>
            <numerusform>%Ln нулевых символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line separator(s)</source>
        <translation>
            <numerusform>%Ln разделитель строк</numerusform>
            <numerusform>%Ln разделителя строк</numerusform>
            <numerusform>%Ln разделителей строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln paragraph separator(s)</source>
        <translation>
            <numerusform>%Ln разделитель абзацев</numerusform>
            <numerusform>%Ln разделителя абзацев</numerusform>
            <numerusform>%Ln разделителей абзацев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible control character(s)</source>
        <translation>
            <numerusform>%Ln невидимый управляющий символ</numerusform>
            <numerusform>%Ln невидимых управляющих символа</numerusform>
            <numerusform>%Ln невидимых управляющих символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible format character(s)</source>
        <translation>
            <numerusform>%Ln невидимый символ форматирования</numerusform>
            <numerusform>%Ln невидимых символа форматирования</numerusform>
            <numerusform>%Ln невидимых символов форматирования</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln half/halves of characters</source>
        <translation>
            <numerusform>%Ln половина символа</numerusform>
            <numerusform>%Ln половины символов</numerusform>
            <numerusform>%Ln половин символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out, each with its count (&quot;2 tabs and a line break&quot;).</extracomment>
        <translation>
            <numerusform>Пропущен %Ln символ, который игра не может показать: %1.</numerusform>
            <numerusform>Пропущено %Ln символа, которые игра не может показать: %1.</numerusform>
            <numerusform>Пропущено %Ln символов, которые игра не может показать: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeDisplay</name>
    <message>
        <source>Please make sure that your name is all coloured and you have typed something!</source>
        <translation>Введите ник и раскрасьте все его символы!</translation>
    </message>
    <message>
        <source>Coloured Name Code</source>
        <translation>Код цветного ника</translation>
    </message>
    <message>
        <source>Your name in Config form is %1. Would you like this copied to the Clipboard for you?</source>
        <translation>Ваш ник в формате конфига: %1. Скопировать его в буфер обмена?</translation>
    </message>
    <message>
        <source>The name %1 was copied successfully to the clipboard.</source>
        <translation>Ник %1 скопирован в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>%1 swatch, %2</source>
        <translation>Образец: %1, %2</translation>
    </message>
    <message>
        <source>%1, %2. Ctrl+%3 colours the character being edited, Ctrl+Shift+%3 every typed character; or drag it onto a character.</source>
        <translation type="vanished">%1, %2. Ctrl+%3 окрашивает текущий символ, Ctrl+Shift+%3 — все введённые; или перетащите образец на символ.</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Символ %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>space</source>
        <translation>пробел</translation>
    </message>
    <message>
        <source>uncoloured</source>
        <translation>без цвета</translation>
    </message>
    <message>
        <source>%1, %2. %3 colours the character being edited, %4 every typed character; or drag it onto a character.</source>
        <extracomment>%3 and %4 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1, %2. %3 окрашивает текущий символ, %4 — все введённые; или перетащите образец на символ.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a colour, then the characters drawn in it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 colours the character being edited, %2 every typed character; or drag it onto a character.</source>
        <extracomment>%1 and %2 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1 окрашивает текущий символ, %2 — все введённые; или перетащите образец на символ.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena</source>
        <translation type="vanished">Простая программа для создания цветных ников в Quake 3 Arena</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <translation>Использование: %1 [ПАРАМЕТР]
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
Без параметров открывает окно Quake 3 Glintwork.

  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти

Об ошибках сообщайте по адресу: %1
Домашняя страница Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Hueweave project
License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Hueweave project
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободное ПО: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допустимых законом.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Подробнее: «%1 --help».
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1%2&apos;</source>
        <translation type="vanished">неизвестный параметр «%1%2»</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>лишний операнд «%1»</translation>
    </message>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena and OpenArena.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation>Простая программа для создания цветных ников в Quake 3 Arena и OpenArena.
Без параметров открывает окно Quake 3 Glintwork.

  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти

Об ошибках сообщайте по адресу: %1
Домашняя страница Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>ошибка записи</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>Load Name from Game</source>
        <translation>Загрузить ник из игры</translation>
    </message>
    <message>
        <source>Only the first character fits in the name;</source>
        <translation type="vanished">В ник помещается только первый символ;</translation>
    </message>
    <message>
        <source>Only the first %1 characters fit in the name;</source>
        <translation type="vanished">В ник помещаются только первые %1 симв.;</translation>
    </message>
    <message>
        <source>1 more was left out.</source>
        <translation type="vanished">пропущен ещё 1 символ.</translation>
    </message>
    <message>
        <source>%1 more were left out.</source>
        <translation type="vanished">пропущено ещё %1 симв.</translation>
    </message>
    <message>
        <source>There is no game config at %1. Start the game once, or choose its folder with Browse.</source>
        <translation>Конфиг игры %1 не найден. Запустите игру хотя бы раз или выберите её папку кнопкой «Обзор».</translation>
    </message>
    <message>
        <source>The game config %1 could not be read.</source>
        <translation>Не удалось прочитать конфиг игры %1.</translation>
    </message>
    <message>
        <source>The game config %1 does not set a name.</source>
        <translation>Конфиг игры %1 не задаёт ник.</translation>
    </message>
    <message>
        <source>The name that the game config %1 sets has no characters to show.</source>
        <translation>В нике, заданном конфигом игры %1, нет видимых символов.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n character(s) fit in the name; %1</source>
        <extracomment>%1 is the sentence&apos;s second half, which says how many more characters were left out.</extracomment>
        <translation>
            <numerusform>В ник помещается только первый символ; %1</numerusform>
            <numerusform>В ник помещаются только первые %n символа; %1</numerusform>
            <numerusform>В ник помещаются только первые %n символов; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation type="vanished">
            <numerusform>ещё %n символ пропущен.</numerusform>
            <numerusform>ещё %n символа пропущены.</numerusform>
            <numerusform>ещё %n символов пропущено.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than 10,000 characters were left out.</source>
        <translation>пропущено более 10&#xa0;000 символов.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name, so the game starts as UnnamedPlayer.</source>
        <translation>%1, строка %2 удаляет ник, поэтому игра запускается с ником UnnamedPlayer.</translation>
    </message>
    <message>
        <source>Loaded from %1, line %2.</source>
        <translation>Загружено из %1, строка %2.</translation>
    </message>
    <message>
        <source>The game&apos;s configs never end: %1, line %2 runs them again and again, so the game does not get to its name.</source>
        <translation>Конфиги игры никогда не заканчиваются: %1, строка %2 запускает их снова и снова, поэтому игра так и не доходит до своего ника.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. The game runs no config of %3 bytes or more: it starts without any of its settings, so it takes no name from this file. Remove old lines from the file before the game starts again; otherwise, when it exits, it writes the file anew without any of your settings.</source>
        <translation>Размер конфига игры %1 — %2 Б. Игра не выполняет конфиги размером %3 Б и больше: она запускается без всех своих настроек и поэтому не берёт ник из этого файла. Удалите старые строки из файла до следующего запуска игры; иначе при выходе она перезапишет файл без всех ваших настроек.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it does not fit and the game runs none of it.</source>
        <translation>Конфиг игры %1 занимает %2 байт. Когда игра его выполняет, в её буфере команд размером %4 байт ждут %3 байт других конфигов, поэтому он не помещается и игра не выполняет из него ничего.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation>
            <numerusform>ещё %Ln символ пропущен.</numerusform>
            <numerusform>ещё %Ln символа пропущены.</numerusform>
            <numerusform>ещё %Ln символов пропущено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigWork</name>
    <message>
        <source>Reading the game&apos;s configs…</source>
        <translation>Чтение конфигов игры…</translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation type="vanished">Серверы покажут этот ник как %1 (%2). Всё равно записать?</translation>
    </message>
    <message>
        <source>Servers change this name</source>
        <translation>Серверы изменят этот ник</translation>
    </message>
    <message>
        <source>Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %1 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation type="vanished">Quake 3 запущена. Во время работы игра не перечитывает q3config.cfg и перезапишет файл, стерев строку с ником. Вместо этого можно скопировать консольную команду %1 в буфер обмена и ввести её в консоли игры.</translation>
    </message>
    <message>
        <source>Quake 3 is running</source>
        <translation type="vanished">Quake 3 запущена</translation>
    </message>
    <message>
        <source>The command %1 was copied to the clipboard. Open the game&apos;s console and paste it there.</source>
        <translation>Команда %1 скопирована в буфер обмена. Откройте консоль игры и вставьте её туда.</translation>
    </message>
    <message>
        <source>Please Enter and add colour to your name!</source>
        <translation>Введите ник и раскрасьте его!</translation>
    </message>
    <message>
        <source>Quake 3 cannot use %1 in a name. Please remove it and try again.</source>
        <translation type="vanished">Quake 3 не допускает в нике этот символ: %1. Удалите его и попробуйте снова.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in Quake3. In addition, please make sure that you have entered the correct path for QUAKE3.EXE!</source>
        <translation>Не удалось записать файл! Нажмите кнопку КОД и запишите результат, чтобы ввести его в Quake3. Также проверьте, что указан верный путь к QUAKE3.EXE!</translation>
    </message>
    <message>
        <source>

The file could not be put back as it was and may now end in a partial line: %1</source>
        <translation>

Не удалось вернуть файл в прежний вид; теперь он может заканчиваться неполной строкой: %1</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2</source>
        <translation type="vanished">Код ника: %1. Он успешно записан в файл %2</translation>
    </message>
    <message>
        <source>Written to file</source>
        <translation>Записано в файл</translation>
    </message>
    <message>
        <source>No game folder is chosen: the settings hold none that can be used. Please choose the game&apos;s folder with Browse... and try again.</source>
        <translation>Папка игры не выбрана: в настройках нет подходящей. Выберите папку игры кнопкой «Обзор...» и попробуйте снова.</translation>
    </message>
    <message>
        <source>%1 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %2 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation>Игра %1 запущена. Во время работы игра не перечитывает q3config.cfg и перезапишет файл, стерев строку с ником. Вместо этого можно скопировать консольную команду %2 в буфер обмена и ввести её в консоли игры.</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>Игра %1 запущена</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play it. Write the name there too?</source>
        <translation>Игра хранит отдельные настройки для %1 и читает их, когда вы играете в этот мод. Записать ник и туда?</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play them. Write the name there too?</source>
        <translation>Игра хранит отдельные настройки для %1 и читает их, когда вы играете в эти моды. Записать ник и туда?</translation>
    </message>
    <message>
        <source>Settings of mods</source>
        <translation>Настройки модов</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Только %1</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in %1. In addition, please make sure that you have chosen the folder that holds %2!</source>
        <translation>Не удалось записать файл! Нажмите кнопку КОД и запишите результат, чтобы ввести его в %1. Также проверьте, что выбрана папка, в которой есть %2!</translation>
    </message>
    <message>
        <source>%1 cannot use %2 in a name. Please remove it and try again.</source>
        <translation>В нике для игры %1 недопустимо: %2. Удалите его и попробуйте снова.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2</source>
        <translation type="vanished">Код ника: %1. Он успешно записан в файлы %2</translation>
    </message>
    <message>
        <source>

The name was written to %1.</source>
        <translation>

Ник записан в %1.</translation>
    </message>
    <message>
        <source>

It was not written to %1.</source>
        <translation>

В %1 он не записан.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Б)</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would reach %2 bytes, and the game runs no config that large. It would start without any of its settings. The game writes its config anew, much shorter, when it exits; or remove old lines from it. Then try again.</source>
        <translation>Ничего не записано: со строкой ника размер %1 достиг бы %2 Б, а такой большой конфиг игра не выполняет. Она запустилась бы без всех своих настроек. При выходе игра записывает свой конфиг заново, гораздо короче; или удалите из него старые строки. Затем попробуйте снова.</translation>
    </message>
    <message>
        <source>%1 sets your name to %2 after q3config.cfg, so the game starts with that name. Write the new name at the end of %1 too?</source>
        <translation>%1 меняет ваш ник на %2 после q3config.cfg, поэтому игра запускается с этим ником. Записать новый ник и в конец %1?</translation>
    </message>
    <message>
        <source>Another config sets your name</source>
        <translation>Другой конфиг задаёт ваш ник</translation>
    </message>
    <message>
        <source>Only q3config.cfg</source>
        <translation>Только q3config.cfg</translation>
    </message>
    <message>
        <source>%1, line %2 runs the configs again and again, so the game never gets to the name.</source>
        <translation>%1, строка %2 запускает конфиги снова и снова, поэтому игра так и не доходит до ника.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name after it, so the game starts as UnnamedPlayer.</source>
        <translation>%1, строка %2 затем удаляет ник, поэтому игра запускается с ником UnnamedPlayer.</translation>
    </message>
    <message>
        <source>%1, line %2 sets the name to %3 after it.</source>
        <translation>%1, строка %2 затем меняет ник на %3.</translation>
    </message>
    <message>
        <source>The game starts as %1.</source>
        <translation>Игра запускается с ником %1.</translation>
    </message>
    <message>
        <source>.

But the game will still not start with this name: %1</source>
        <translation type="vanished">.

Но игра всё равно не запустится с этим ником: %1</translation>
    </message>
    <message>
        <source>The game will not use this name</source>
        <translation>Игра не будет использовать этот ник</translation>
    </message>
    <message>
        <source>There was a problem writing to some of the files.</source>
        <translation>При записи в некоторые файлы возникла проблема.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.

But the game will still not start with this name: %3</source>
        <translation>Код ника: %1. Он успешно записан в файл %2.

Но игра всё равно не запустится с этим ником: %3</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.

But the game will still not start with this name: %3</source>
        <translation>Код ника: %1. Он успешно записан в файлы %2.

Но игра всё равно не запустится с этим ником: %3</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would be %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it would no longer fit and the game would run none of it. Remove old lines from it, then try again.</source>
        <translation>Ничего не записано: со строкой ника %1 занимал бы %2 байт. Когда игра его выполняет, в её буфере команд размером %4 байт ждут %3 байт других конфигов, поэтому он больше не поместился бы и игра не выполнила бы из него ничего. Удалите из него старые строки и попробуйте снова.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.</source>
        <translation>Код ника: %1. Он успешно записан в файл %2.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.</source>
        <translation>Код ника: %1. Он успешно записан в файлы %2.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! There is no game config at %1. Start the game once, so that it makes one, or use Browse to choose the folder that holds baseq3 or baseoa.</source>
        <translation>Не удалось записать файл! Конфиг игры %1 не найден. Запустите игру хотя бы раз, чтобы она его создала, или кнопкой «Обзор» выберите папку, в которой есть baseq3 или baseoa.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 не задана</translation>
    </message>
    <message>
        <source>%1: no X11 or Wayland display could be opened (%2, %3)</source>
        <translation>%1: не удалось открыть дисплей X11 или Wayland (%2, %3)</translation>
    </message>
</context>
<context>
    <name>Favourites</name>
    <message>
        <source>All of the favourites are currently used. Would you like to overwrite %1 (%2)?</source>
        <translation>Все места в избранном заняты. Перезаписать «%1» (%2)?</translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <translation>Избранный ник %1</translation>
    </message>
    <message>
        <source>Overwrite favourite?</source>
        <translation>Перезаписать избранный ник?</translation>
    </message>
    <message>
        <source>the favourite &quot;%1&quot;</source>
        <translation>избранный ник «%1»</translation>
    </message>
    <message>
        <source>the deletion of favourite %1</source>
        <translation>удаление избранного ника %1</translation>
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
        <translation>Ник:</translation>
    </message>
    <message>
        <source>Drag colour:</source>
        <translation>Перетащите цвет:</translation>
    </message>
    <message>
        <source>Name and Colour Selection</source>
        <translation>Ник и цвета</translation>
    </message>
    <message>
        <source>Quake 3 Root Directory:</source>
        <translation>Корневая папка Quake 3:</translation>
    </message>
    <message>
        <source>[ location will be placed here on startup ]</source>
        <translation>[ папка появится здесь при запуске ]</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Код</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation type="vanished">&amp;Избранное</translation>
    </message>
    <message>
        <source>&amp;Add to Faves...</source>
        <translation>&amp;Добавить в избранное...</translation>
    </message>
    <message>
        <source>Orga&amp;nise Faves</source>
        <translation>&amp;Правка избранного</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>H&amp;elp...</source>
        <translation>&amp;Справка...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Colour all characters</source>
        <translation type="vanished">Окрасить все символы</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every typed character. Click for About.</source>
        <translation type="vanished">Перетащите сюда образец или нажмите Ctrl+Shift и цифру от 1 до 8, чтобы окрасить все введённые символы. Щелчок открывает «О программе».</translation>
    </message>
    <message>
        <source>Load Name from &amp;Game</source>
        <translation>Загрузить ник из &amp;игры</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press %1 to %2, to colour every typed character. Click for About.</source>
        <translation>Перетащите сюда образец или нажмите %1…%2, чтобы окрасить все введённые символы. Щелчок открывает «О программе».</translation>
    </message>
    <message>
        <source>The dropped text was not taken: nothing of it arrived from the program it came from.</source>
        <translation>Перетащенный текст не принят: из программы, откуда он пришёл, ничего не поступило.</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Папка игры</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>&amp;Избранное</translation>
    </message>
    <message>
        <source>About Quake 3 Glintwork</source>
        <translation>О программе Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>&amp;Fit to Server</source>
        <translation>&amp;Подогнать под сервер</translation>
    </message>
    <message>
        <source>C&amp;olour Pattern</source>
        <translation>&amp;Узор цветов</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Радуга</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>&amp;Чередование</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Градиент</translation>
    </message>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>&amp;Случайно</translation>
    </message>
    <message>
        <source>The whole name already reaches %1 servers: there is nothing to fit.</source>
        <translation>Ник уже целиком доходит до серверов %1: подгонять нечего.</translation>
    </message>
    <message>
        <source>This name cannot reach %1 servers whole while its black characters stay black.</source>
        <translation>Этот ник не может целиком дойти до серверов %1, пока его чёрные символы остаются чёрными.</translation>
    </message>
    <message>
        <source>Fit to Server</source>
        <translation>Подогнать под сервер</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Quake 3 Glintwork Creator...</source>
        <translation>О конструкторе Quake 3 Glintwork...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork Creator</source>
        <translation>Конструктор Quake 3 Glintwork</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>So, are you stupid or something?</source>
        <translation>Ну что, запутались?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Using your name in Quake 3</source>
        <translation>Ваш ник в Quake 3</translation>
    </message>
    <message>
        <source>Finding Name Code</source>
        <translation>Код ника</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Organise Favourites...</source>
        <translation>Правка избранного</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Sorry, this favourite appears to be empty.</source>
        <translation>Похоже, это место в избранном пусто.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite, &quot;%1&quot;?</source>
        <translation type="vanished">Удалить из избранного «%1»?</translation>
    </message>
    <message>
        <source>Delete favourite?</source>
        <translation>Удалить из избранного?</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite &quot;%1&quot;?</source>
        <translation>Удалить из избранного «%1»?</translation>
    </message>
</context>
<context>
    <name>GameInstall</name>
    <message>
        <source>%1 is a file, not the game&apos;s folder. Please choose the folder that holds baseq3 or baseoa with Browse... and try again.</source>
        <translation>%1 — это файл, а не папка игры. Выберите кнопкой «Обзор...» папку, в которой есть baseq3 или baseoa, и попробуйте снова.</translation>
    </message>
    <message>
        <source>%1 holds neither baseq3 nor baseoa, so it is not the game&apos;s folder. Please choose the folder that holds one of them with Browse... and try again.</source>
        <translation>В %1 нет ни baseq3, ни baseoa, поэтому это не папка игры. Выберите кнопкой «Обзор...» папку, в которой есть одна из них, и попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>GameRoot</name>
    <message>
        <source>Please select your Quake 3 Root Folder.</source>
        <translation>Выберите корневую папку Quake 3.</translation>
    </message>
    <message>
        <source>The specified directory does not exist; please try again.</source>
        <translation>Указанная папка не существует; попробуйте снова.</translation>
    </message>
    <message>
        <source>Verification Error</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>the game folder %1</source>
        <translation>папку игры %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>shows as UnnamedPlayer</source>
        <translation type="vanished">показан как UnnamedPlayer</translation>
    </message>
    <message>
        <source>cut after 1 character</source>
        <translation type="vanished">обрезан после 1 символа</translation>
    </message>
    <message>
        <source>cut after %1 characters</source>
        <translation type="vanished">обрезан после %1 симв.</translation>
    </message>
    <message>
        <source>black shows as the colour before it</source>
        <translation>чёрный принимает предыдущий цвет</translation>
    </message>
    <message>
        <source>%1 shows as .</source>
        <translation type="vanished">%1 показан как .</translation>
    </message>
    <message>
        <source>%1 show as .</source>
        <translation type="vanished">%1 показаны как .</translation>
    </message>
    <message>
        <source>leading spaces dropped</source>
        <translation>начальные пробелы убраны</translation>
    </message>
    <message>
        <source>more than three spaces in a row dropped</source>
        <translation>убраны пробелы сверх трёх подряд</translation>
    </message>
    <message>
        <source>shows as %1</source>
        <translation>показан как %1</translation>
    </message>
    <message>
        <source>cut before the first character</source>
        <translation>обрезан перед первым символом</translation>
    </message>
    <message>
        <source>colours removed: no letter outside black</source>
        <translation>цвета убраны: нет букв, кроме чёрных</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">На сервере: %1</translation>
    </message>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Серверы покажут этот ник как %1 (%2). Всё равно записать?</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1</source>
        <translation type="vanished">На сервере OpenArena: %1</translation>
    </message>
    <message>
        <source>OpenArena servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Серверы OpenArena покажут этот ник как %1 (%2). Всё равно записать?</translation>
    </message>
    <message numerus="yes">
        <source>cut after %n character(s)</source>
        <translation>
            <numerusform>обрезан после %n символа</numerusform>
            <numerusform>обрезан после %n символов</numerusform>
            <numerusform>обрезан после %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show(s) as .</source>
        <extracomment>%1 lists the characters, and the count is how many it lists.</extracomment>
        <translation>
            <numerusform>%1 показан как .</numerusform>
            <numerusform>%1 показаны как .</numerusform>
            <numerusform>%1 показаны как .</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more reasons why a server changes a name, such as &quot;black shows as the colour before it&quot; and &quot;cut after 11 characters&quot;; %1 holds those before.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>On a server: %1/%2</source>
        <translation>На сервере: %1/%2</translation>
    </message>
    <message>
        <source>On a server: %1/%2: %3</source>
        <translation>На сервере: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2</source>
        <translation>На сервере OpenArena: %1/%2</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2: %3</source>
        <translation>На сервере OpenArena: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>The game will not send this name: %1</source>
        <translation>Игра не отправит этот ник: %1</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>On a server: %1. %2</source>
        <translation type="vanished">На сервере: %1. %2</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">На сервере: %1</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Operate the buttons to your left to find out how to use this easy to use program.</source>
        <translation>Кнопки слева расскажут, как пользоваться этой простой программой.</translation>
    </message>
    <message>
        <source>1. Enter your screen name into the boxes.</source>
        <translation>1. Введите свой ник в ячейки.</translation>
    </message>
    <message>
        <source>2. Pick a colour for each letter and drag it to the letter you want to colour.</source>
        <translation>2. Выберите цвет для каждой буквы и перетащите его на нужную букву.</translation>
    </message>
    <message>
        <source>3. You can colour all the letters in your name the same colour by dragging the colour to the icon on the right of the screen.</source>
        <translation>3. Чтобы окрасить все буквы ника в один цвет, перетащите цвет на логотип справа.</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Избранное:</translation>
    </message>
    <message>
        <source>1. Type out the name as above.</source>
        <translation>1. Введите ник, как описано выше.</translation>
    </message>
    <message>
        <source>2. Drop down the &quot;Faves&quot; menu and click &quot;Add to Faves&quot;. The name is added to the nearest free slot.</source>
        <translation>2. Откройте меню «Избранное» и выберите «Добавить в избранное». Ник попадёт на первое свободное место.</translation>
    </message>
    <message>
        <source>3. To remove a Favourite, click &quot;Organise Faves&quot; in the Faves menu, and select and delete where appropriate.</source>
        <translation>3. Чтобы удалить ник из избранного, выберите «Правка избранного» в меню «Избранное», выделите его и удалите.</translation>
    </message>
    <message>
        <source>4. To use a fave again, simply click on its title in the Faves menu.</source>
        <translation>4. Чтобы снова использовать ник из избранного, просто выберите его в меню «Избранное».</translation>
    </message>
    <message>
        <source>1. Make sure that the Directory displayed as the &quot;Quake 3 Root Folder&quot; is, in fact, your Quake 3 Root folder.</source>
        <translation>1. Убедитесь, что папка, показанная как «Корневая папка Quake 3», действительно корневая папка вашей Quake 3.</translation>
    </message>
    <message>
        <source>2. If it is not, click the browse button to change it.</source>
        <translation>2. Если нет, смените её кнопкой «Обзор...».</translation>
    </message>
    <message>
        <source>3. Click on &quot;Apply&quot;, and the name will be written straight to your q3config.cfg file.</source>
        <translation>3. Нажмите «Записать», и ник будет записан прямо в ваш файл q3config.cfg.</translation>
    </message>
    <message>
        <source>4. Go into the game to see your colourtacular name in action!</source>
        <translation>4. Зайдите в игру и полюбуйтесь своим разноцветным ником!</translation>
    </message>
    <message>
        <source>1. Click on the &quot;Code&quot; button to see your name in the (^1) code. To write this code to the clip board, press &quot;Yes&quot;.</source>
        <translation>1. Нажмите кнопку «Код», чтобы увидеть ник в коде (^1). Чтобы скопировать этот код в буфер обмена, нажмите «Да».</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>&amp;Copy Command</source>
        <translation>&amp;Копировать команду</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Всё равно записать</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Подогнать</translation>
    </message>
</context>
<context>
    <name>ProjectInfo</name>
    <message>
        <source>Made by the Hueweave project</source>
        <translation>Создано проектом Hueweave</translation>
    </message>
    <message>
        <source>Problems, Comments suggestions? Email:</source>
        <translation type="vanished">Проблемы, отзывы, идеи? Почта:</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork logo</source>
        <translation>Логотип Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Problems, Comments, suggestions? Email:</source>
        <translation>Проблемы, отзывы, идеи? Почта:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 could not be read completely. A copy of it as it was has been kept as %2 before saving the new setting.</source>
        <translation>Файл настроек %1 не удалось прочитать полностью. Перед сохранением новой настройки его прежняя копия сохранена как %2.</translation>
    </message>
    <message>
        <source>Damaged settings</source>
        <translation>Настройки повреждены</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be written and that the disk is not full.</source>
        <translation type="vanished">Не удалось сохранить %1 в %2; изменение пропадёт после закрытия программы. Проверьте, что файл и его папка доступны для записи и диск не заполнен.</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be read and written and that the disk is not full.</source>
        <translation>Не удалось сохранить %1 в %2; изменение пропадёт после закрытия программы. Проверьте, что файл и его папка доступны для чтения и записи и диск не заполнен.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: it is larger than %2 bytes, or not a file at all, and no settings of this program are that large. It has been moved, as it was, to %3, and a new settings file was started.</source>
        <translation>Файл настроек %1 не прочитан: он больше %2 Б или вовсе не файл, а настройки этой программы такими большими не бывают. Он перемещён без изменений в %3, и начат новый файл настроек.</translation>
    </message>
</context>
</TS>
