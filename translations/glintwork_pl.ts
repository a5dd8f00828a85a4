<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Characters</name>
    <message>
        <source>a line break</source>
        <translation>znak nowej linii</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>znak powrotu karetki</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>a null character</source>
        <translation>znak pusty (NUL)</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>separator linii</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>separator akapitu</translation>
    </message>
    <message>
        <source>an invisible control character</source>
        <translation>niewidoczny znak sterujący</translation>
    </message>
    <message>
        <source>half of a character</source>
        <translation>połowa znaku</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>znak %1</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>miękki łącznik</translation>
    </message>
    <message>
        <source>a zero width space</source>
        <translation>spacja o zerowej szerokości</translation>
    </message>
    <message>
        <source>a zero width non-joiner</source>
        <translation>znak rozdzielający o zerowej szerokości</translation>
    </message>
    <message>
        <source>a zero width joiner</source>
        <translation>znak łączący o zerowej szerokości</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>znacznik kierunku od lewej do prawej</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>znacznik kierunku od prawej do lewej</translation>
    </message>
    <message>
        <source>a left-to-right embedding</source>
        <translation>osadzenie od lewej do prawej</translation>
    </message>
    <message>
        <source>a right-to-left embedding</source>
        <translation>osadzenie od prawej do lewej</translation>
    </message>
    <message>
        <source>a pop directional formatting</source>
        <translation>koniec formatowania kierunku</translation>
    </message>
    <message>
        <source>a left-to-right override</source>
        <translation>wymuszenie kierunku od lewej do prawej</translation>
    </message>
    <message>
        <source>a right-to-left override</source>
        <translation>wymuszenie kierunku od prawej do lewej</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>znak łączący słowa</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>znacznik kolejności bajtów</translation>
    </message>
    <message>
        <source>an invisible format character</source>
        <translation>niewidoczny znak formatujący</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation type="vanished">
            <numerusform>Pominięto %n znak, którego gra nie potrafi pokazać: %1.</numerusform>
            <numerusform>Pominięto %n znaki, których gra nie potrafi pokazać: %1.</numerusform>
            <numerusform>Pominięto %n znaków, których gra nie potrafi pokazać: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln soft hyphen(s)</source>
        <translation>
            <numerusform>%Ln miękki łącznik</numerusform>
            <numerusform>%Ln miękkie łączniki</numerusform>
            <numerusform>%Ln miękkich łączników</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width space(s)</source>
        <translation>
            <numerusform>%Ln spacja o zerowej szerokości</numerusform>
            <numerusform>%Ln spacje o zerowej szerokości</numerusform>
            <numerusform>%Ln spacji o zerowej szerokości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width non-joiner(s)</source>
        <translation>
            <numerusform>%Ln znak rozdzielający o zerowej szerokości</numerusform>
            <numerusform>%Ln znaki rozdzielające o zerowej szerokości</numerusform>
            <numerusform>%Ln znaków rozdzielających o zerowej szerokości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width joiner(s)</source>
        <translation>
            <numerusform>%Ln znak łączący o zerowej szerokości</numerusform>
            <numerusform>%Ln znaki łączące o zerowej szerokości</numerusform>
            <numerusform>%Ln znaków łączących o zerowej szerokości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right mark(s)</source>
        <translation>
            <numerusform>%Ln znacznik kierunku od lewej do prawej</numerusform>
            <numerusform>%Ln znaczniki kierunku od lewej do prawej</numerusform>
            <numerusform>%Ln znaczników kierunku od lewej do prawej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left mark(s)</source>
        <translation>
            <numerusform>%Ln znacznik kierunku od prawej do lewej</numerusform>
            <numerusform>%Ln znaczniki kierunku od prawej do lewej</numerusform>
            <numerusform>%Ln znaczników kierunku od prawej do lewej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right embedding(s)</source>
        <translation>
            <numerusform>%Ln osadzenie od lewej do prawej</numerusform>
            <numerusform>%Ln osadzenia od lewej do prawej</numerusform>
            <numerusform>%Ln osadzeń od lewej do prawej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left embedding(s)</source>
        <translation>
            <numerusform>%Ln osadzenie od prawej do lewej</numerusform>
            <numerusform>%Ln osadzenia od prawej do lewej</numerusform>
            <numerusform>%Ln osadzeń od prawej do lewej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pop directional formatting(s)</source>
        <translation>
            <numerusform>%Ln koniec formatowania kierunku</numerusform>
            <numerusform>%Ln końce formatowania kierunku</numerusform>
            <numerusform>%Ln końców formatowania kierunku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right override(s)</source>
        <translation>
            <numerusform>%Ln wymuszenie kierunku od lewej do prawej</numerusform>
            <numerusform>%Ln wymuszenia kierunku od lewej do prawej</numerusform>
            <numerusform>%Ln wymuszeń kierunku od lewej do prawej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left override(s)</source>
        <translation>
            <numerusform>%Ln wymuszenie kierunku od prawej do lewej</numerusform>
            <numerusform>%Ln wymuszenia kierunku od prawej do lewej</numerusform>
            <numerusform>%Ln wymuszeń kierunku od prawej do lewej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln word joiner(s)</source>
        <translation>
            <numerusform>%Ln znak łączący słowa</numerusform>
            <numerusform>%Ln znaki łączące słowa</numerusform>
            <numerusform>%Ln znaków łączących słowa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte order mark(s)</source>
        <translation>
            <numerusform>%Ln znacznik kolejności bajtów</numerusform>
            <numerusform>%Ln znaczniki kolejności bajtów</numerusform>
            <numerusform>%Ln znaczników kolejności bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln znak nowej linii</numerusform>
            <numerusform>%Ln znaki nowej linii</numerusform>
            <numerusform>%Ln znaków nowej linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln carriage return(s)</source>
        <translation>
            <numerusform>%Ln znak powrotu karetki</numerusform>
            <numerusform>%Ln znaki powrotu karetki</numerusform>
            <numerusform>%Ln znaków powrotu karetki</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulator</numerusform>
            <numerusform>%Ln tabulatory</numerusform>
            <numerusform>%Ln tabulatorów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln null character(s)</source>
        <translation>
            <numerusform>%Ln znak pusty (NUL)</numerusform>
            <numerusform>%Ln znaki puste (NUL)</numerusform>
            <numerusform>%Ln znaków pustych (NUL)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line separator(s)</source>
        <translation>
            <numerusform>%Ln separator linii</numerusform>
            <numerusform>%Ln separatory linii</numerusform>
            <numerusform>%Ln separatorów linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln paragraph separator(s)</source>
        <translation>
            <numerusform>%Ln separator akapitu</numerusform>
            <numerusform>%Ln separatory akapitu</numerusform>
            <numerusform>%Ln separatorów akapitu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible control character(s)</source>
        <translation>
            <numerusform>%Ln niewidoczny znak sterujący</numerusform>
            <numerusform>%Ln niewidoczne znaki sterujące</numerusform>
            <numerusform>%Ln niewidocznych znaków sterujących</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible format character(s)</source>
        <translation>
            <numerusform>%Ln niewidoczny znak formatujący</numerusform>
            <numerusform>%Ln niewidoczne znaki formatujące</numerusform>
            <numerusform>%Ln niewidocznych znaków formatujących</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln half/halves of characters</source>
        <translation>
            <numerusform>%Ln połowa znaku</numerusform>
            <numerusform>%Ln połowy znaków</numerusform>
            <numerusform>%Ln połówek znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out, each with its count (&quot;2 tabs and a line break&quot;).</extracomment>
        <translation>
            <numerusform>Pominięto %Ln znak, którego gra nie potrafi pokazać: %1.</numerusform>
            <numerusform>Pominięto %Ln znaki, których gra nie potrafi pokazać: %1.</numerusform>
            <numerusform>Pominięto %Ln znaków, których gra nie potrafi pokazać: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeDisplay</name>
    <message>
        <source>Please make sure that your name is all coloured and you have typed something!</source>
        <translation>Wpisz nick i pokoloruj wszystkie jego znaki!</translation>
    </message>
    <message>
        <source>Coloured Name Code</source>
        <translation>Kod kolorowego nicku</translation>
    </message>
    <message>
        <source>Your name in Config form is %1. Would you like this copied to the Clipboard for you?</source>
        <translation>Twój nick w zapisie configu to %1. Skopiować go do schowka?</translation>
    </message>
    <message>
        <source>The name %1 was copied successfully to the clipboard.</source>
        <translation>Nick %1 został skopiowany do schowka.</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>ciemnoniebieski</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>jasnoniebieski</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>%1 swatch, %2</source>
        <translation>Próbka: %1, %2</translation>
    </message>
    <message>
        <source>%1, %2. Ctrl+%3 colours the character being edited, Ctrl+Shift+%3 every typed character; or drag it onto a character.</source>
        <translation type="vanished">%1, %2. Ctrl+%3 koloruje edytowany znak, Ctrl+Shift+%3 wszystkie wpisane znaki; możesz też przeciągnąć ją na znak.</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Znak %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spacja</translation>
    </message>
    <message>
        <source>uncoloured</source>
        <translation>bez koloru</translation>
    </message>
    <message>
        <source>%1, %2. %3 colours the character being edited, %4 every typed character; or drag it onto a character.</source>
        <extracomment>%3 and %4 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1, %2. %3 koloruje edytowany znak, %4 wszystkie wpisane znaki; możesz też przeciągnąć ją na znak.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a colour, then the characters drawn in it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 colours the character being edited, %2 every typed character; or drag it onto a character.</source>
        <extracomment>%1 and %2 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1 koloruje edytowany znak, %2 wszystkie wpisane znaki; możesz też przeciągnąć ją na znak.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena</source>
        <translation type="vanished">Prosty program do tworzenia kolorowych nicków w Quake 3 Arena</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <translation>Użycie: %1 [OPCJA]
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
Bez opcji otwiera okno Quake 3 Glintwork.

  -h, --help     wyświetla tę pomoc i kończy
      --version  wyświetla wersję i kończy

Błędy prosimy zgłaszać na: %1
Strona domowa Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Hueweave project
License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Hueweave project
Licencja MIT: &lt;https://opensource.org/licenses/MIT&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Brak JAKIEJKOLWIEK GWARANCJI, w granicach dozwolonych prawem.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Więcej informacji: „%1 --help”.
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1%2&apos;</source>
        <translation type="vanished">nieznana opcja „%1%2”</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadmiarowy argument „%1”</translation>
    </message>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena and OpenArena.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation>Prosty program do tworzenia kolorowych nicków w Quake 3 Arena i OpenArena.
Bez opcji otwiera okno Quake 3 Glintwork.

  -h, --help     wyświetla tę pomoc i kończy
      --version  wyświetla wersję i kończy

Błędy prosimy zgłaszać na: %1
Strona domowa Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>błąd zapisu</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>Load Name from Game</source>
        <translation>Wczytaj nick z gry</translation>
    </message>
    <message>
        <source>Only the first character fits in the name;</source>
        <translation type="vanished">W nicku mieści się tylko pierwszy znak;</translation>
    </message>
    <message>
        <source>Only the first %1 characters fit in the name;</source>
        <translation type="vanished">W nicku mieszczą się tylko pierwsze znaki (%1);</translation>
    </message>
    <message>
        <source>1 more was left out.</source>
        <translation type="vanished">pominięto jeszcze 1 znak.</translation>
    </message>
    <message>
        <source>%1 more were left out.</source>
        <translation type="vanished">pominięto jeszcze %1 zn.</translation>
    </message>
    <message>
        <source>There is no game config at %1. Start the game once, or choose its folder with Browse.</source>
        <translation>Brak configu gry w %1. Uruchom raz grę albo wybierz jej folder przyciskiem „Wybierz”.</translation>
    </message>
    <message>
        <source>The game config %1 could not be read.</source>
        <translation>Nie udało się odczytać configu gry %1.</translation>
    </message>
    <message>
        <source>The game config %1 does not set a name.</source>
        <translation>Config gry %1 nie ustawia nicku.</translation>
    </message>
    <message>
        <source>The name that the game config %1 sets has no characters to show.</source>
        <translation>Nick ustawiony w configu gry %1 nie ma żadnych widocznych znaków.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n character(s) fit in the name; %1</source>
        <extracomment>%1 is the sentence&apos;s second half, which says how many more characters were left out.</extracomment>
        <translation>
            <numerusform>W nicku mieści się tylko pierwszy znak; %1</numerusform>
            <numerusform>W nicku mieszczą się tylko pierwsze %n znaki; %1</numerusform>
            <numerusform>W nicku mieści się tylko pierwszych %n znaków; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation type="vanished">
            <numerusform>pominięto jeszcze %n znak.</numerusform>
            <numerusform>pominięto jeszcze %n znaki.</numerusform>
            <numerusform>pominięto jeszcze %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than 10,000 characters were left out.</source>
        <translation>pominięto ponad 10&#xa0;000 znaków.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name, so the game starts as UnnamedPlayer.</source>
        <translation>%1, linia %2 usuwa nick, więc gra uruchamia się jako UnnamedPlayer.</translation>
    </message>
    <message>
        <source>Loaded from %1, line %2.</source>
        <translation>Wczytano z %1, linia %2.</translation>
    </message>
    <message>
        <source>The game&apos;s configs never end: %1, line %2 runs them again and again, so the game does not get to its name.</source>
        <translation>Configi gry nigdy się nie kończą: %1, linia %2 uruchamia je w kółko, więc gra nigdy nie dochodzi do swojego nicku.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. The game runs no config of %3 bytes or more: it starts without any of its settings, so it takes no name from this file. Remove old lines from the file before the game starts again; otherwise, when it exits, it writes the file anew without any of your settings.</source>
        <translation>Rozmiar configu gry %1 to %2 B. Gra nie wykonuje configu o rozmiarze %3 B lub większym: uruchamia się wtedy bez żadnych swoich ustawień, więc nie bierze nicku z tego pliku. Usuń stare linie z pliku, zanim gra znów się uruchomi; inaczej przy wyjściu zapisze ten plik od nowa bez żadnych twoich ustawień.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it does not fit and the game runs none of it.</source>
        <translation>Config gry %1 ma %2 bajtów. Gdy gra go wykonuje, w jej buforze poleceń o rozmiarze %4 bajtów czeka %3 bajtów innych configów, więc się nie mieści i gra nie wykonuje z niego niczego.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation>
            <numerusform>pominięto jeszcze %Ln znak.</numerusform>
            <numerusform>pominięto jeszcze %Ln znaki.</numerusform>
            <numerusform>pominięto jeszcze %Ln znaków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigWork</name>
    <message>
        <source>Reading the game&apos;s configs…</source>
        <translation>Odczytywanie configów gry…</translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation type="vanished">Serwery pokażą ten nick jako %1 (%2). Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Servers change this name</source>
        <translation>Serwery zmieniają ten nick</translation>
    </message>
    <message>
        <source>Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %1 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation type="vanished">Quake 3 jest uruchomiony. W trakcie gry nie wczytuje ponownie q3config.cfg i zapisze ten plik od nowa, kasując linię z nickiem. Zamiast tego możesz skopiować do schowka polecenie konsoli %1 i wpisać je w konsoli gry.</translation>
    </message>
    <message>
        <source>Quake 3 is running</source>
        <translation type="vanished">Quake 3 jest uruchomiony</translation>
    </message>
    <message>
        <source>The command %1 was copied to the clipboard. Open the game&apos;s console and paste it there.</source>
        <translation>Polecenie %1 skopiowano do schowka. Otwórz konsolę gry i wklej je tam.</translation>
    </message>
    <message>
        <source>Please Enter and add colour to your name!</source>
        <translation>Wpisz nick i dodaj mu kolory!</translation>
    </message>
    <message>
        <source>Quake 3 cannot use %1 in a name. Please remove it and try again.</source>
        <translation type="vanished">Quake 3 nie przyjmie tego znaku w nicku: %1. Usuń go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in Quake3. In addition, please make sure that you have entered the correct path for QUAKE3.EXE!</source>
        <translation>Nie udało się zapisać pliku! Kliknij przycisk KOD i zanotuj wynik, aby wpisać go w Quake3. Sprawdź też, czy podano właściwą ścieżkę do QUAKE3.EXE!</translation>
    </message>
    <message>
        <source>

The file could not be put back as it was and may now end in a partial line: %1</source>
        <translation>

Nie udało się przywrócić pliku do poprzedniego stanu; może się teraz kończyć niepełną linią: %1</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2</source>
        <translation type="vanished">Kod nicku: %1. Zapisano go w pliku %2</translation>
    </message>
    <message>
        <source>Written to file</source>
        <translation>Zapisano w pliku</translation>
    </message>
    <message>
        <source>No game folder is chosen: the settings hold none that can be used. Please choose the game&apos;s folder with Browse... and try again.</source>
        <translation>Nie wybrano folderu gry: ustawienia nie zawierają żadnego, którego można użyć. Wybierz folder gry przyciskiem „Wybierz...” i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %2 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation>%1 działa. W trakcie gry nie wczytuje ponownie q3config.cfg i zapisze ten plik od nowa, kasując linię z nickiem. Zamiast tego możesz skopiować do schowka polecenie konsoli %2 i wpisać je w konsoli gry.</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 działa</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play it. Write the name there too?</source>
        <translation>Gra ma osobne ustawienia dla %1 i używa ich, gdy grasz w ten mod. Zapisać nick także tam?</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play them. Write the name there too?</source>
        <translation>Gra ma osobne ustawienia dla %1 i używa ich, gdy grasz w te mody. Zapisać nick także tam?</translation>
    </message>
    <message>
        <source>Settings of mods</source>
        <translation>Ustawienia modów</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Tylko %1</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in %1. In addition, please make sure that you have chosen the folder that holds %2!</source>
        <translation>Nie udało się zapisać pliku! Kliknij przycisk KOD i zanotuj wynik, aby wpisać go w %1. Sprawdź też, czy wybrano folder zawierający %2!</translation>
    </message>
    <message>
        <source>%1 cannot use %2 in a name. Please remove it and try again.</source>
        <translation>W nicku w grze %1 nie może wystąpić: %2. Usuń go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2</source>
        <translation type="vanished">Kod nicku: %1. Zapisano go w plikach %2</translation>
    </message>
    <message>
        <source>

The name was written to %1.</source>
        <translation>

Nick zapisano w %1.</translation>
    </message>
    <message>
        <source>

It was not written to %1.</source>
        <translation>

Nie zapisano go w %1.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 B)</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would reach %2 bytes, and the game runs no config that large. It would start without any of its settings. The game writes its config anew, much shorter, when it exits; or remove old lines from it. Then try again.</source>
        <translation>Niczego nie zapisano: z linią nicku rozmiar %1 wyniósłby %2 B, a tak dużego configu gra nie wykonuje. Uruchomiłaby się bez żadnych swoich ustawień. Gra przy wyjściu zapisuje swój config od nowa, dużo krótszy; możesz też usunąć z niego stare linie. Potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 sets your name to %2 after q3config.cfg, so the game starts with that name. Write the new name at the end of %1 too?</source>
        <translation>%1 ustawia twój nick na %2 po q3config.cfg, więc gra uruchamia się z tym nickiem. Zapisać nowy nick także na końcu %1?</translation>
    </message>
    <message>
        <source>Another config sets your name</source>
        <translation>Inny config ustawia twój nick</translation>
    </message>
    <message>
        <source>Only q3config.cfg</source>
        <translation>Tylko q3config.cfg</translation>
    </message>
    <message>
        <source>%1, line %2 runs the configs again and again, so the game never gets to the name.</source>
        <translation>%1, linia %2 uruchamia configi w kółko, więc gra nigdy nie dochodzi do nicku.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name after it, so the game starts as UnnamedPlayer.</source>
        <translation>%1, linia %2 usuwa potem nick, więc gra uruchamia się jako UnnamedPlayer.</translation>
    </message>
    <message>
        <source>%1, line %2 sets the name to %3 after it.</source>
        <translation>%1, linia %2 zmienia potem nick na %3.</translation>
    </message>
    <message>
        <source>The game starts as %1.</source>
        <translation>Gra uruchamia się jako %1.</translation>
    </message>
    <message>
        <source>.

But the game will still not start with this name: %1</source>
        <translation type="vanished">.

Ale gra i tak nie uruchomi się z tym nickiem: %1</translation>
    </message>
    <message>
        <source>The game will not use this name</source>
        <translation>Gra nie użyje tego nicku</translation>
    </message>
    <message>
        <source>There was a problem writing to some of the files.</source>
        <translation>Wystąpił problem z zapisem do niektórych plików.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.

But the game will still not start with this name: %3</source>
        <translation>Kod nicku: %1. Zapisano go w pliku %2.

Ale gra i tak nie uruchomi się z tym nickiem: %3</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.

But the game will still not start with this name: %3</source>
        <translation>Kod nicku: %1. Zapisano go w plikach %2.

Ale gra i tak nie uruchomi się z tym nickiem: %3</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would be %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it would no longer fit and the game would run none of it. Remove old lines from it, then try again.</source>
        <translation>Nic nie zostało zapisane: z linią nicku %1 miałby %2 bajtów. Gdy gra go wykonuje, w jej buforze poleceń o rozmiarze %4 bajtów czeka %3 bajtów innych configów, więc już by się nie zmieścił i gra nie wykonałaby z niego niczego. Usuń z niego stare linie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.</source>
        <translation>Kod nicku: %1. Zapisano go w pliku %2.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.</source>
        <translation>Kod nicku: %1. Zapisano go w plikach %2.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! There is no game config at %1. Start the game once, so that it makes one, or use Browse to choose the folder that holds baseq3 or baseoa.</source>
        <translation>Nie udało się zapisać pliku! Brak configu gry w %1. Uruchom raz grę, aby go utworzyła, albo przyciskiem „Wybierz” wybierz folder, w którym jest baseq3 lub baseoa.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 nie jest ustawiona</translation>
    </message>
    <message>
        <source>%1: no X11 or Wayland display could be opened (%2, %3)</source>
        <translation>%1: nie udało się otworzyć ekranu X11 ani Wayland (%2, %3)</translation>
    </message>
</context>
<context>
    <name>Favourites</name>
    <message>
        <source>All of the favourites are currently used. Would you like to overwrite %1 (%2)?</source>
        <translation>Wszystkie miejsca na ulubione nicki są zajęte. Nadpisać „%1” (%2)?</translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <translation>Ulubiony nick %1</translation>
    </message>
    <message>
        <source>Overwrite favourite?</source>
        <translation>Nadpisać ulubiony nick?</translation>
    </message>
    <message>
        <source>the favourite &quot;%1&quot;</source>
        <translation>ulubionego nicku „%1”</translation>
    </message>
    <message>
        <source>the deletion of favourite %1</source>
        <translation>usunięcia ulubionego nicku %1</translation>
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
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Drag colour:</source>
        <translation>Przeciągnij kolor:</translation>
    </message>
    <message>
        <source>Name and Colour Selection</source>
        <translation>Nick i kolory</translation>
    </message>
    <message>
        <source>Quake 3 Root Directory:</source>
        <translation>Główny folder Quake 3:</translation>
    </message>
    <message>
        <source>[ location will be placed here on startup ]</source>
        <translation>[ folder pojawi się tu przy starcie ]</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Kod</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation type="vanished">&amp;Ulubione</translation>
    </message>
    <message>
        <source>&amp;Add to Faves...</source>
        <translation>&amp;Dodaj do ulubionych...</translation>
    </message>
    <message>
        <source>Orga&amp;nise Faves</source>
        <translation>&amp;Porządkuj ulubione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>H&amp;elp...</source>
        <translation>&amp;Pomoc...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Colour all characters</source>
        <translation type="vanished">Pokoloruj wszystkie znaki</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every typed character. Click for About.</source>
        <translation type="vanished">Upuść tu próbkę albo naciśnij Ctrl+Shift i cyfrę od 1 do 8, aby pokolorować wszystkie wpisane znaki. Kliknij, aby zobaczyć „O programie”.</translation>
    </message>
    <message>
        <source>Load Name from &amp;Game</source>
        <translation>Wczytaj nick z &amp;gry</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklejanie</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press %1 to %2, to colour every typed character. Click for About.</source>
        <translation>Upuść tu próbkę albo naciśnij jeden ze skrótów od %1 do %2, aby pokolorować wszystkie wpisane znaki. Kliknij, aby zobaczyć „O programie”.</translation>
    </message>
    <message>
        <source>The dropped text was not taken: nothing of it arrived from the program it came from.</source>
        <translation>Nie przyjęto upuszczonego tekstu: nic z niego nie dotarło z programu, z którego pochodził.</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Folder gry</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>&amp;Ulubione</translation>
    </message>
    <message>
        <source>About Quake 3 Glintwork</source>
        <translation>O programie Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>&amp;Fit to Server</source>
        <translation>&amp;Dopasuj do serwera</translation>
    </message>
    <message>
        <source>C&amp;olour Pattern</source>
        <translation>&amp;Wzór kolorów</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Tęcza</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>&amp;Naprzemiennie</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Gradient</translation>
    </message>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>&amp;Losowo</translation>
    </message>
    <message>
        <source>The whole name already reaches %1 servers: there is nothing to fit.</source>
        <translation>Cały nick już dociera do serwerów %1: nie ma czego dopasowywać.</translation>
    </message>
    <message>
        <source>This name cannot reach %1 servers whole while its black characters stay black.</source>
        <translation>Ten nick nie może dotrzeć w całości do serwerów %1, dopóki jego czarne znaki pozostają czarne.</translation>
    </message>
    <message>
        <source>Fit to Server</source>
        <translation>Dopasuj do serwera</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Quake 3 Glintwork Creator...</source>
        <translation>O programie Kreator Quake 3 Glintwork...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork Creator</source>
        <translation>Kreator Quake 3 Glintwork</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>So, are you stupid or something?</source>
        <translation>No co, potrzebna pomoc?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Pierwsze kroki</translation>
    </message>
    <message>
        <source>Using your name in Quake 3</source>
        <translation>Twój nick w Quake 3</translation>
    </message>
    <message>
        <source>Finding Name Code</source>
        <translation>Kod nicku</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Organise Favourites...</source>
        <translation>Porządkuj ulubione...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Sorry, this favourite appears to be empty.</source>
        <translation>Niestety, ten ulubiony nick wygląda na pusty.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite, &quot;%1&quot;?</source>
        <translation type="vanished">Na pewno usunąć ulubiony nick „%1”?</translation>
    </message>
    <message>
        <source>Delete favourite?</source>
        <translation>Usunąć ulubiony nick?</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite &quot;%1&quot;?</source>
        <translation>Na pewno usunąć ulubiony nick „%1”?</translation>
    </message>
</context>
<context>
    <name>GameInstall</name>
    <message>
        <source>%1 is a file, not the game&apos;s folder. Please choose the folder that holds baseq3 or baseoa with Browse... and try again.</source>
        <translation>%1 to plik, a nie folder gry. Wybierz przyciskiem „Wybierz...” folder zawierający baseq3 lub baseoa i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 holds neither baseq3 nor baseoa, so it is not the game&apos;s folder. Please choose the folder that holds one of them with Browse... and try again.</source>
        <translation>%1 nie zawiera ani baseq3, ani baseoa, więc nie jest folderem gry. Wybierz przyciskiem „Wybierz...” folder zawierający jeden z nich i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>GameRoot</name>
    <message>
        <source>Please select your Quake 3 Root Folder.</source>
        <translation>Wybierz główny folder Quake 3.</translation>
    </message>
    <message>
        <source>The specified directory does not exist; please try again.</source>
        <translation>Podany folder nie istnieje; spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Verification Error</source>
        <translation>Błąd weryfikacji</translation>
    </message>
    <message>
        <source>the game folder %1</source>
        <translation>folderu gry %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>shows as UnnamedPlayer</source>
        <translation type="vanished">widoczny jako UnnamedPlayer</translation>
    </message>
    <message>
        <source>cut after 1 character</source>
        <translation type="vanished">ucięty po 1 znaku</translation>
    </message>
    <message>
        <source>cut after %1 characters</source>
        <translation type="vanished">ucięty po %1 zn.</translation>
    </message>
    <message>
        <source>black shows as the colour before it</source>
        <translation>czarny ma kolor poprzedniego</translation>
    </message>
    <message>
        <source>%1 shows as .</source>
        <translation type="vanished">%1 widać jako .</translation>
    </message>
    <message>
        <source>%1 show as .</source>
        <translation type="vanished">%1 widać jako .</translation>
    </message>
    <message>
        <source>leading spaces dropped</source>
        <translation>usunięte spacje na początku</translation>
    </message>
    <message>
        <source>more than three spaces in a row dropped</source>
        <translation>usunięte ponad trzy spacje z rzędu</translation>
    </message>
    <message>
        <source>shows as %1</source>
        <translation>widoczny jako %1</translation>
    </message>
    <message>
        <source>cut before the first character</source>
        <translation>ucięty przed pierwszym znakiem</translation>
    </message>
    <message>
        <source>colours removed: no letter outside black</source>
        <translation>usunięte kolory: brak liter innych niż czarne</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Na serwerze: %1</translation>
    </message>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Serwery pokażą ten nick jako %1 (%2). Zapisać mimo to?</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1</source>
        <translation type="vanished">Na serwerze OpenArena: %1</translation>
    </message>
    <message>
        <source>OpenArena servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Serwery OpenArena pokażą ten nick jako %1 (%2). Zapisać mimo to?</translation>
    </message>
    <message numerus="yes">
        <source>cut after %n character(s)</source>
        <translation>
            <numerusform>ucięty po %n znaku</numerusform>
            <numerusform>ucięty po %n znakach</numerusform>
            <numerusform>ucięty po %n znakach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show(s) as .</source>
        <extracomment>%1 lists the characters, and the count is how many it lists.</extracomment>
        <translation>
            <numerusform>%1 pojawia się jako .</numerusform>
            <numerusform>%1 pojawiają się jako .</numerusform>
            <numerusform>%1 pojawiają się jako .</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more reasons why a server changes a name, such as &quot;black shows as the colour before it&quot; and &quot;cut after 11 characters&quot;; %1 holds those before.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>On a server: %1/%2</source>
        <translation>Na serwerze: %1/%2</translation>
    </message>
    <message>
        <source>On a server: %1/%2: %3</source>
        <translation>Na serwerze: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2</source>
        <translation>Na serwerze OpenArena: %1/%2</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2: %3</source>
        <translation>Na serwerze OpenArena: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>The game will not send this name: %1</source>
        <translation>Gra nie wyśle tego nicku: %1</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>On a server: %1. %2</source>
        <translation type="vanished">Na serwerze: %1. %2</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Na serwerze: %1</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Operate the buttons to your left to find out how to use this easy to use program.</source>
        <translation>Przyciski po lewej wyjaśniają, jak korzystać z tego prostego programu.</translation>
    </message>
    <message>
        <source>1. Enter your screen name into the boxes.</source>
        <translation>1. Wpisz swój nick w pola.</translation>
    </message>
    <message>
        <source>2. Pick a colour for each letter and drag it to the letter you want to colour.</source>
        <translation>2. Wybierz kolor dla każdej litery i przeciągnij go na literę, którą chcesz pokolorować.</translation>
    </message>
    <message>
        <source>3. You can colour all the letters in your name the same colour by dragging the colour to the icon on the right of the screen.</source>
        <translation>3. Aby nadać wszystkim literom nicku ten sam kolor, przeciągnij kolor na logo po prawej.</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Ulubione:</translation>
    </message>
    <message>
        <source>1. Type out the name as above.</source>
        <translation>1. Wpisz nick jak wyżej.</translation>
    </message>
    <message>
        <source>2. Drop down the &quot;Faves&quot; menu and click &quot;Add to Faves&quot;. The name is added to the nearest free slot.</source>
        <translation>2. Rozwiń menu „Ulubione” i kliknij „Dodaj do ulubionych”. Nick trafi na pierwsze wolne miejsce.</translation>
    </message>
    <message>
        <source>3. To remove a Favourite, click &quot;Organise Faves&quot; in the Faves menu, and select and delete where appropriate.</source>
        <translation>3. Aby usunąć ulubiony nick, kliknij „Porządkuj ulubione” w menu „Ulubione”, zaznacz go i usuń.</translation>
    </message>
    <message>
        <source>4. To use a fave again, simply click on its title in the Faves menu.</source>
        <translation>4. Aby znów użyć ulubionego nicku, kliknij jego nazwę w menu „Ulubione”.</translation>
    </message>
    <message>
        <source>1. Make sure that the Directory displayed as the &quot;Quake 3 Root Folder&quot; is, in fact, your Quake 3 Root folder.</source>
        <translation>1. Sprawdź, czy folder pokazany jako „Główny folder Quake 3” to naprawdę główny folder twojego Quake 3.</translation>
    </message>
    <message>
        <source>2. If it is not, click the browse button to change it.</source>
        <translation>2. Jeśli nie, zmień go przyciskiem „Wybierz...”.</translation>
    </message>
    <message>
        <source>3. Click on &quot;Apply&quot;, and the name will be written straight to your q3config.cfg file.</source>
        <translation>3. Kliknij „Zastosuj”, a nick zostanie zapisany prosto w pliku q3config.cfg.</translation>
    </message>
    <message>
        <source>4. Go into the game to see your colourtacular name in action!</source>
        <translation>4. Wejdź do gry i podziwiaj swój kolorowy nick w akcji!</translation>
    </message>
    <message>
        <source>1. Click on the &quot;Code&quot; button to see your name in the (^1) code. To write this code to the clip board, press &quot;Yes&quot;.</source>
        <translation>1. Kliknij przycisk „Kod”, aby zobaczyć nick w kodzie (^1). Aby skopiować ten kod do schowka, kliknij „Tak”.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;Copy Command</source>
        <translation>&amp;Kopiuj polecenie</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Zapisz mimo to</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Dopasuj</translation>
    </message>
</context>
<context>
    <name>ProjectInfo</name>
    <message>
        <source>Made by the Hueweave project</source>
        <translation>Autor: projekt Hueweave</translation>
    </message>
    <message>
        <source>Problems, Comments suggestions? Email:</source>
        <translation type="vanished">Problemy, uwagi, pomysły? E-mail:</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork logo</source>
        <translation>Logo Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Problems, Comments, suggestions? Email:</source>
        <translation>Problemy, uwagi, pomysły? E-mail:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 could not be read completely. A copy of it as it was has been kept as %2 before saving the new setting.</source>
        <translation>Nie udało się w całości odczytać pliku ustawień %1. Przed zapisaniem nowego ustawienia jego kopię zachowano jako %2.</translation>
    </message>
    <message>
        <source>Damaged settings</source>
        <translation>Uszkodzone ustawienia</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be written and that the disk is not full.</source>
        <translation type="vanished">Nie udało się zapisać %1 w %2; zmiana przepadnie po zamknięciu programu. Sprawdź, czy plik i jego folder są zapisywalne i czy dysk nie jest pełny.</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be read and written and that the disk is not full.</source>
        <translation>Nie udało się zapisać %1 w %2; zmiana przepadnie po zamknięciu programu. Sprawdź, czy plik i jego folder można odczytać i zapisać oraz czy dysk nie jest pełny.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: it is larger than %2 bytes, or not a file at all, and no settings of this program are that large. It has been moved, as it was, to %3, and a new settings file was started.</source>
        <translation>Nie wczytano pliku ustawień %1: ma ponad %2 B albo w ogóle nie jest plikiem, a żadne ustawienia tego programu nie są tak duże. Przeniesiono go bez zmian do %3 i założono nowy plik ustawień.</translation>
    </message>
</context>
</TS>
