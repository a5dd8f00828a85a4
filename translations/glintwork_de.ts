<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Characters</name>
    <message>
        <source>a line break</source>
        <translation>ein Zeilenumbruch</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>ein Wagenrücklauf</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>ein Tabulator</translation>
    </message>
    <message>
        <source>a null character</source>
        <translation>ein Nullzeichen</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>ein Zeilentrenner</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>ein Absatztrenner</translation>
    </message>
    <message>
        <source>an invisible control character</source>
        <translation>ein unsichtbares Steuerzeichen</translation>
    </message>
    <message>
        <source>half of a character</source>
        <translation>ein halbes Zeichen</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>das Zeichen %1</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>ein weicher Trennstrich</translation>
    </message>
    <message>
        <source>a zero width space</source>
        <translation>ein breitenloses Leerzeichen</translation>
    </message>
    <message>
        <source>a zero width non-joiner</source>
        <translation>ein breitenloser Nichtverbinder</translation>
    </message>
    <message>
        <source>a zero width joiner</source>
        <translation>ein breitenloser Verbinder</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>eine Links-nach-rechts-Marke</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>eine Rechts-nach-links-Marke</translation>
    </message>
    <message>
        <source>a left-to-right embedding</source>
        <translation>eine Links-nach-rechts-Einbettung</translation>
    </message>
    <message>
        <source>a right-to-left embedding</source>
        <translation>eine Rechts-nach-links-Einbettung</translation>
    </message>
    <message>
        <source>a pop directional formatting</source>
        <translation>ein Ende der Richtungsformatierung</translation>
    </message>
    <message>
        <source>a left-to-right override</source>
        <translation>eine Links-nach-rechts-Überschreibung</translation>
    </message>
    <message>
        <source>a right-to-left override</source>
        <translation>eine Rechts-nach-links-Überschreibung</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>ein Wortverbinder</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>eine Bytereihenfolge-Markierung</translation>
    </message>
    <message>
        <source>an invisible format character</source>
        <translation>ein unsichtbares Formatzeichen</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation type="vanished">
            <numerusform>%n Zeichen, das das Spiel nicht darstellen kann, wurde weggelassen: %1.</numerusform>
            <numerusform>%n Zeichen, die das Spiel nicht darstellen kann, wurden weggelassen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln soft hyphen(s)</source>
        <translation>
            <numerusform>%Ln weicher Trennstrich</numerusform>
            <numerusform>%Ln weiche Trennstriche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width space(s)</source>
        <translation>
            <numerusform>%Ln breitenloses Leerzeichen</numerusform>
            <numerusform>%Ln breitenlose Leerzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width non-joiner(s)</source>
        <translation>
            <numerusform>%Ln breitenloser Nichtverbinder</numerusform>
            <numerusform>%Ln breitenlose Nichtverbinder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width joiner(s)</source>
        <translation>
            <numerusform>%Ln breitenloser Verbinder</numerusform>
            <numerusform>%Ln breitenlose Verbinder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right mark(s)</source>
        <translation>
            <numerusform>%Ln Links-nach-rechts-Marke</numerusform>
            <numerusform>%Ln Links-nach-rechts-Marken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left mark(s)</source>
        <translation>
            <numerusform>%Ln Rechts-nach-links-Marke</numerusform>
            <numerusform>%Ln Rechts-nach-links-Marken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right embedding(s)</source>
        <translation>
            <numerusform>%Ln Links-nach-rechts-Einbettung</numerusform>
            <numerusform>%Ln Links-nach-rechts-Einbettungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left embedding(s)</source>
        <translation>
            <numerusform>%Ln Rechts-nach-links-Einbettung</numerusform>
            <numerusform>%Ln Rechts-nach-links-Einbettungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pop directional formatting(s)</source>
        <translation>
            <numerusform>%Ln Ende der Richtungsformatierung</numerusform>
            <numerusform>%Ln Enden der Richtungsformatierung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right override(s)</source>
        <translation>
            <numerusform>%Ln Links-nach-rechts-Überschreibung</numerusform>
            <numerusform>%Ln Links-nach-rechts-Überschreibungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left override(s)</source>
        <translation>
            <numerusform>%Ln Rechts-nach-links-Überschreibung</numerusform>
            <numerusform>%Ln Rechts-nach-links-Überschreibungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln word joiner(s)</source>
        <translation>
            <numerusform>%Ln Wortverbinder</numerusform>
            <numerusform>%Ln Wortverbinder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte order mark(s)</source>
        <translation>
            <numerusform>%Ln Bytereihenfolge-Markierung</numerusform>
            <numerusform>%Ln Bytereihenfolge-Markierungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln Zeilenumbruch</numerusform>
            <numerusform>%Ln Zeilenumbrüche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln carriage return(s)</source>
        <translation>
            <numerusform>%Ln Wagenrücklauf</numerusform>
            <numerusform>%Ln Wagenrückläufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln Tabulator</numerusform>
            <numerusform>%Ln Tabulatoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln null character(s)</source>
        <translation>
            <numerusform>%Ln Nullzeichen</numerusform>
            <numerusform>%Ln Nullzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line separator(s)</source>
        <translation>
            <numerusform>%Ln Zeilentrenner</numerusform>
            <numerusform>%Ln Zeilentrenner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln paragraph separator(s)</source>
        <translation>
            <numerusform>%Ln Absatztrenner</numerusform>
            <numerusform>%Ln Absatztrenner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible control character(s)</source>
        <translation>
            <numerusform>%Ln unsichtbares Steuerzeichen</numerusform>
            <numerusform>%Ln unsichtbare Steuerzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible format character(s)</source>
        <translation>
            <numerusform>%Ln unsichtbares Formatzeichen</numerusform>
            <numerusform>%Ln unsichtbare Formatzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln half/halves of characters</source>
        <translation>
            <numerusform>%Ln halbes Zeichen</numerusform>
            <numerusform>%Ln halbe Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out, each with its count (&quot;2 tabs and a line break&quot;).</extracomment>
        <translation>
            <numerusform>%Ln Zeichen, das das Spiel nicht darstellen kann, wurde weggelassen: %1.</numerusform>
            <numerusform>%Ln Zeichen, die das Spiel nicht darstellen kann, wurden weggelassen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeDisplay</name>
    <message>
        <source>Please make sure that your name is all coloured and you have typed something!</source>
        <translation>Bitte gib einen Namen ein und färbe ihn vollständig ein!</translation>
    </message>
    <message>
        <source>Coloured Name Code</source>
        <translation>Code des farbigen Namens</translation>
    </message>
    <message>
        <source>Your name in Config form is %1. Would you like this copied to the Clipboard for you?</source>
        <translation>Dein Namenscode lautet %1. Soll er in die Zwischenablage kopiert werden?</translation>
    </message>
    <message>
        <source>The name %1 was copied successfully to the clipboard.</source>
        <translation>Der Name %1 wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>%1 swatch, %2</source>
        <translation>Farbfeld %1, %2</translation>
    </message>
    <message>
        <source>%1, %2. Ctrl+%3 colours the character being edited, Ctrl+Shift+%3 every typed character; or drag it onto a character.</source>
        <translation type="vanished">%1, %2. Ctrl+%3 färbt das Zeichen in Bearbeitung, Ctrl+Shift+%3 alle eingegebenen Zeichen; oder auf ein Zeichen ziehen.</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Zeichen %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>uncoloured</source>
        <translation>ungefärbt</translation>
    </message>
    <message>
        <source>%1, %2. %3 colours the character being edited, %4 every typed character; or drag it onto a character.</source>
        <extracomment>%3 and %4 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1, %2. %3 färbt das Zeichen in Bearbeitung, %4 alle eingegebenen Zeichen; oder auf ein Zeichen ziehen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a colour, then the characters drawn in it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 colours the character being edited, %2 every typed character; or drag it onto a character.</source>
        <extracomment>%1 and %2 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1 färbt das Zeichen in Bearbeitung, %2 alle eingegebenen Zeichen; oder auf ein Zeichen ziehen.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena</source>
        <translation type="vanished">Ein einfaches Programm für farbige Spielernamen in Quake 3 Arena</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <translation>Aufruf: %1 [OPTION]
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
Ohne Option öffnet es das Fenster von Quake 3 Glintwork.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Fehler melden an: %1
Homepage von Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Hueweave project
License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Hueweave project
Lizenz MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Dies ist freie Software: Du darfst sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>»%1 --help« gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1%2&apos;</source>
        <translation type="vanished">unbekannte Option »%1%2«</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>zusätzlicher Operand »%1«</translation>
    </message>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena and OpenArena.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation>Ein einfaches Programm für farbige Spielernamen in Quake 3 Arena und OpenArena.
Ohne Option öffnet es das Fenster von Quake 3 Glintwork.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Fehler melden an: %1
Homepage von Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option »%1«</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>Load Name from Game</source>
        <translation>Name aus dem Spiel laden</translation>
    </message>
    <message>
        <source>Only the first character fits in the name;</source>
        <translation type="vanished">Nur das erste Zeichen passt in den Namen;</translation>
    </message>
    <message>
        <source>Only the first %1 characters fit in the name;</source>
        <translation type="vanished">Nur die ersten %1 Zeichen passen in den Namen;</translation>
    </message>
    <message>
        <source>1 more was left out.</source>
        <translation type="vanished">1 weiteres wurde weggelassen.</translation>
    </message>
    <message>
        <source>%1 more were left out.</source>
        <translation type="vanished">%1 weitere wurden weggelassen.</translation>
    </message>
    <message>
        <source>There is no game config at %1. Start the game once, or choose its folder with Browse.</source>
        <translation>Unter %1 gibt es keine Konfigurationsdatei des Spiels. Starte das Spiel einmal oder wähle seinen Ordner mit „Wählen“.</translation>
    </message>
    <message>
        <source>The game config %1 could not be read.</source>
        <translation>Die Konfigurationsdatei %1 des Spiels konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The game config %1 does not set a name.</source>
        <translation>Die Konfigurationsdatei %1 des Spiels legt keinen Namen fest.</translation>
    </message>
    <message>
        <source>The name that the game config %1 sets has no characters to show.</source>
        <translation>Der Name, den die Konfigurationsdatei %1 des Spiels festlegt, hat keine sichtbaren Zeichen.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n character(s) fit in the name; %1</source>
        <extracomment>%1 is the sentence&apos;s second half, which says how many more characters were left out.</extracomment>
        <translation>
            <numerusform>Nur das erste Zeichen passt in den Namen; %1</numerusform>
            <numerusform>Nur die ersten %n Zeichen passen in den Namen; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation type="vanished">
            <numerusform>%n weiteres wurde weggelassen.</numerusform>
            <numerusform>%n weitere wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than 10,000 characters were left out.</source>
        <translation>mehr als 10.000 Zeichen wurden weggelassen.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name, so the game starts as UnnamedPlayer.</source>
        <translation>%1, Zeile %2 entfernt den Namen, daher startet das Spiel als UnnamedPlayer.</translation>
    </message>
    <message>
        <source>Loaded from %1, line %2.</source>
        <translation>Geladen aus %1, Zeile %2.</translation>
    </message>
    <message>
        <source>The game&apos;s configs never end: %1, line %2 runs them again and again, so the game does not get to its name.</source>
        <translation>Die Konfigurationsdateien des Spiels enden nie: %1, Zeile %2 führt sie immer wieder aus, daher kommt das Spiel nie bis zu seinem Namen.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. The game runs no config of %3 bytes or more: it starts without any of its settings, so it takes no name from this file. Remove old lines from the file before the game starts again; otherwise, when it exits, it writes the file anew without any of your settings.</source>
        <translation>Die Konfigurationsdatei %1 des Spiels ist %2 Bytes groß. Eine Konfigurationsdatei ab %3 Bytes führt das Spiel nicht aus: Es startet dann ohne all seine Einstellungen und übernimmt also auch keinen Namen aus dieser Datei. Entferne alte Zeilen aus der Datei, bevor das Spiel wieder startet; sonst schreibt es die Datei beim Beenden neu, ohne all deine Einstellungen.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it does not fit and the game runs none of it.</source>
        <translation>Die Konfigurationsdatei %1 des Spiels ist %2 Bytes groß. Wenn das Spiel sie ausführt, warten %3 Bytes anderer Konfigurationsdateien in seinem Befehlspuffer von %4 Bytes, sodass sie nicht hineinpasst und das Spiel nichts davon ausführt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation>
            <numerusform>%Ln weiteres wurde weggelassen.</numerusform>
            <numerusform>%Ln weitere wurden weggelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigWork</name>
    <message>
        <source>Reading the game&apos;s configs…</source>
        <translation>Lese Konfigurationsdateien…</translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation type="vanished">Server zeigen diesen Namen als %1 (%2). Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>Servers change this name</source>
        <translation>Server ändern diesen Namen</translation>
    </message>
    <message>
        <source>Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %1 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation type="vanished">Quake 3 läuft. Es liest q3config.cfg während des Spiels nicht neu ein und schreibt die Datei neu, wobei die Namenszeile verloren geht. Du kannst stattdessen den Konsolenbefehl %1 in die Zwischenablage kopieren und in der Konsole des Spiels eingeben.</translation>
    </message>
    <message>
        <source>Quake 3 is running</source>
        <translation type="vanished">Quake 3 läuft</translation>
    </message>
    <message>
        <source>The command %1 was copied to the clipboard. Open the game&apos;s console and paste it there.</source>
        <translation>Der Befehl %1 wurde in die Zwischenablage kopiert. Öffne die Konsole des Spiels und füge ihn dort ein.</translation>
    </message>
    <message>
        <source>Please Enter and add colour to your name!</source>
        <translation>Bitte gib deinen Namen ein und färbe ihn!</translation>
    </message>
    <message>
        <source>Quake 3 cannot use %1 in a name. Please remove it and try again.</source>
        <translation type="vanished">Quake 3 erlaubt dieses Zeichen nicht im Namen: %1. Bitte entferne es und versuche es erneut.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in Quake3. In addition, please make sure that you have entered the correct path for QUAKE3.EXE!</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten! Klicke auf CODE und notiere das Ergebnis, damit du es in Quake3 eingeben kannst. Prüfe außerdem, ob du den richtigen Pfad zu QUAKE3.EXE angegeben hast!</translation>
    </message>
    <message>
        <source>

The file could not be put back as it was and may now end in a partial line: %1</source>
        <translation>

Die Datei konnte nicht wiederhergestellt werden und endet jetzt womöglich mit einer halben Zeile: %1</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2</source>
        <translation type="vanished">Der Namenscode war %1. Er wurde erfolgreich in die Datei %2 geschrieben</translation>
    </message>
    <message>
        <source>Written to file</source>
        <translation>In Datei geschrieben</translation>
    </message>
    <message>
        <source>No game folder is chosen: the settings hold none that can be used. Please choose the game&apos;s folder with Browse... and try again.</source>
        <translation>Kein Spielordner gewählt: Die Einstellungen enthalten keinen brauchbaren. Bitte wähle den Ordner des Spiels mit „Wählen...“ und versuche es erneut.</translation>
    </message>
    <message>
        <source>%1 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %2 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation>%1 läuft. Das Spiel liest q3config.cfg währenddessen nicht neu ein und schreibt die Datei neu, wobei die Namenszeile verloren geht. Du kannst stattdessen den Konsolenbefehl %2 in die Zwischenablage kopieren und in der Konsole des Spiels eingeben.</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 läuft</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play it. Write the name there too?</source>
        <translation>Das Spiel hat für %1 eigene Einstellungen und liest diese, wenn du damit spielst. Den Namen auch dort schreiben?</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play them. Write the name there too?</source>
        <translation>Das Spiel hat für %1 eigene Einstellungen und liest diese, wenn du damit spielst. Den Namen auch dort schreiben?</translation>
    </message>
    <message>
        <source>Settings of mods</source>
        <translation>Einstellungen der Mods</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Nur %1</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in %1. In addition, please make sure that you have chosen the folder that holds %2!</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten! Klicke auf CODE und notiere das Ergebnis, damit du es in %1 eingeben kannst. Prüfe außerdem, ob du den Ordner gewählt hast, der %2 enthält!</translation>
    </message>
    <message>
        <source>%1 cannot use %2 in a name. Please remove it and try again.</source>
        <translation>In einem Namen für %1 ist %2 nicht erlaubt. Bitte entferne dieses Zeichen und versuche es erneut.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2</source>
        <translation type="vanished">Der Namenscode war %1. Er wurde erfolgreich in die Dateien %2 geschrieben</translation>
    </message>
    <message>
        <source>

The name was written to %1.</source>
        <translation>

Der Name wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>

It was not written to %1.</source>
        <translation>

In %1 wurde er nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would reach %2 bytes, and the game runs no config that large. It would start without any of its settings. The game writes its config anew, much shorter, when it exits; or remove old lines from it. Then try again.</source>
        <translation>Es wurde nichts geschrieben: Mit der Namenszeile käme %1 auf %2 Bytes, und eine so große Konfigurationsdatei führt das Spiel nicht aus. Es würde ohne all seine Einstellungen starten. Das Spiel schreibt seine Konfigurationsdatei beim Beenden neu und viel kürzer; oder entferne alte Zeilen daraus. Versuche es dann erneut.</translation>
    </message>
    <message>
        <source>%1 sets your name to %2 after q3config.cfg, so the game starts with that name. Write the new name at the end of %1 too?</source>
        <translation>%1 setzt deinen Namen nach q3config.cfg auf %2, daher startet das Spiel mit diesem Namen. Den neuen Namen auch ans Ende von %1 schreiben?</translation>
    </message>
    <message>
        <source>Another config sets your name</source>
        <translation>Eine andere Konfigurationsdatei setzt deinen Namen</translation>
    </message>
    <message>
        <source>Only q3config.cfg</source>
        <translation>Nur q3config.cfg</translation>
    </message>
    <message>
        <source>%1, line %2 runs the configs again and again, so the game never gets to the name.</source>
        <translation>%1, Zeile %2 führt die Konfigurationsdateien immer wieder aus, daher kommt das Spiel nie bis zum Namen.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name after it, so the game starts as UnnamedPlayer.</source>
        <translation>%1, Zeile %2 entfernt danach den Namen, daher startet das Spiel als UnnamedPlayer.</translation>
    </message>
    <message>
        <source>%1, line %2 sets the name to %3 after it.</source>
        <translation>%1, Zeile %2 setzt den Namen danach auf %3.</translation>
    </message>
    <message>
        <source>The game starts as %1.</source>
        <translation>Das Spiel startet als %1.</translation>
    </message>
    <message>
        <source>.

But the game will still not start with this name: %1</source>
        <translation type="vanished">.

Trotzdem startet das Spiel nicht mit diesem Namen: %1</translation>
    </message>
    <message>
        <source>The game will not use this name</source>
        <translation>Das Spiel wird diesen Namen nicht verwenden</translation>
    </message>
    <message>
        <source>There was a problem writing to some of the files.</source>
        <translation>Beim Schreiben in einige der Dateien gab es ein Problem.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.

But the game will still not start with this name: %3</source>
        <translation>Der Namenscode war %1. Er wurde erfolgreich in die Datei %2 geschrieben.

Trotzdem startet das Spiel nicht mit diesem Namen: %3</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.

But the game will still not start with this name: %3</source>
        <translation>Der Namenscode war %1. Er wurde erfolgreich in die Dateien %2 geschrieben.

Trotzdem startet das Spiel nicht mit diesem Namen: %3</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would be %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it would no longer fit and the game would run none of it. Remove old lines from it, then try again.</source>
        <translation>Es wurde nichts geschrieben: Mit der Namenszeile wäre %1 %2 Bytes groß. Wenn das Spiel sie ausführt, warten %3 Bytes anderer Konfigurationsdateien in seinem Befehlspuffer von %4 Bytes, sodass sie nicht mehr hineinpassen würde und das Spiel nichts davon ausführen würde. Entferne alte Zeilen aus der Datei und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.</source>
        <translation>Der Namenscode war %1. Er wurde erfolgreich in die Datei %2 geschrieben.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.</source>
        <translation>Der Namenscode war %1. Er wurde erfolgreich in die Dateien %2 geschrieben.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! There is no game config at %1. Start the game once, so that it makes one, or use Browse to choose the folder that holds baseq3 or baseoa.</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten! Unter %1 gibt es keine Konfigurationsdatei des Spiels. Starte das Spiel einmal, damit es eine anlegt, oder wähle mit „Wählen“ den Ordner, der baseq3 oder baseoa enthält.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1: no X11 or Wayland display could be opened (%2, %3)</source>
        <translation>%1: Es konnte keine X11- oder Wayland-Anzeige geöffnet werden (%2, %3)</translation>
    </message>
</context>
<context>
    <name>Favourites</name>
    <message>
        <source>All of the favourites are currently used. Would you like to overwrite %1 (%2)?</source>
        <translation>Alle Favoriten sind belegt. Möchtest du „%1“ (%2) überschreiben?</translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <translation>Favorit %1</translation>
    </message>
    <message>
        <source>Overwrite favourite?</source>
        <translation>Favorit überschreiben?</translation>
    </message>
    <message>
        <source>the favourite &quot;%1&quot;</source>
        <translation>den Favoriten „%1“</translation>
    </message>
    <message>
        <source>the deletion of favourite %1</source>
        <translation>das Löschen von Favorit %1</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>Drag colour:</source>
        <translation>Farbe ziehen:</translation>
    </message>
    <message>
        <source>Name and Colour Selection</source>
        <translation>Name und Farben</translation>
    </message>
    <message>
        <source>Quake 3 Root Directory:</source>
        <translation>Quake-3-Spielordner:</translation>
    </message>
    <message>
        <source>[ location will be placed here on startup ]</source>
        <translation>[ der Ordner erscheint hier beim Start ]</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>C&amp;ode</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation type="vanished">&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Add to Faves...</source>
        <translation>&amp;Zu Favoriten hinzufügen...</translation>
    </message>
    <message>
        <source>Orga&amp;nise Faves</source>
        <translation>Favoriten &amp;verwalten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;elp...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Colour all characters</source>
        <translation type="vanished">Alle Zeichen färben</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every typed character. Click for About.</source>
        <translation type="vanished">Farbfeld hier ablegen oder Ctrl+Shift und eine Ziffer von 1 bis 8 drücken, um alle eingegebenen Zeichen zu färben. Klick öffnet „Über“.</translation>
    </message>
    <message>
        <source>Load Name from &amp;Game</source>
        <translation>Name aus dem &amp;Spiel laden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press %1 to %2, to colour every typed character. Click for About.</source>
        <translation>Farbfeld hier ablegen oder %1 bis %2 drücken, um alle eingegebenen Zeichen zu färben. Klick öffnet „Über“.</translation>
    </message>
    <message>
        <source>The dropped text was not taken: nothing of it arrived from the program it came from.</source>
        <translation>Der abgelegte Text wurde nicht übernommen: Aus dem Programm, von dem er kam, ist nichts davon angekommen.</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>About Quake 3 Glintwork</source>
        <translation>Über Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>&amp;Fit to Server</source>
        <translation>An &amp;Server anpassen</translation>
    </message>
    <message>
        <source>C&amp;olour Pattern</source>
        <translation>Farb&amp;muster</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Regenbogen</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>&amp;Abwechselnd</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>The whole name already reaches %1 servers: there is nothing to fit.</source>
        <translation>Der ganze Name erreicht %1-Server schon: Es gibt nichts anzupassen.</translation>
    </message>
    <message>
        <source>This name cannot reach %1 servers whole while its black characters stay black.</source>
        <translation>Dieser Name kann %1-Server nicht ganz erreichen, solange seine schwarzen Zeichen schwarz bleiben.</translation>
    </message>
    <message>
        <source>Fit to Server</source>
        <translation>An Server anpassen</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Quake 3 Glintwork Creator...</source>
        <translation>Über Quake 3 Glintwork Generator...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork Creator</source>
        <translation>Quake 3 Glintwork Generator</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>So, are you stupid or something?</source>
        <translation>Na, brauchst du etwa Hilfe?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Using your name in Quake 3</source>
        <translation>Dein Name in Quake 3</translation>
    </message>
    <message>
        <source>Finding Name Code</source>
        <translation>Namenscode anzeigen</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Organise Favourites...</source>
        <translation>Favoriten verwalten...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Sorry, this favourite appears to be empty.</source>
        <translation>Dieser Favorit scheint leer zu sein.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite, &quot;%1&quot;?</source>
        <translation type="vanished">Möchtest du den Favoriten „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete favourite?</source>
        <translation>Favorit löschen?</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite &quot;%1&quot;?</source>
        <translation>Möchtest du den Favoriten „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>GameInstall</name>
    <message>
        <source>%1 is a file, not the game&apos;s folder. Please choose the folder that holds baseq3 or baseoa with Browse... and try again.</source>
        <translation>%1 ist eine Datei, nicht der Spielordner. Bitte wähle mit „Wählen...“ den Ordner, der baseq3 oder baseoa enthält, und versuche es erneut.</translation>
    </message>
    <message>
        <source>%1 holds neither baseq3 nor baseoa, so it is not the game&apos;s folder. Please choose the folder that holds one of them with Browse... and try again.</source>
        <translation>%1 enthält weder baseq3 noch baseoa und ist daher nicht der Spielordner. Bitte wähle mit „Wählen...“ den Ordner, der einen der beiden enthält, und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>GameRoot</name>
    <message>
        <source>Please select your Quake 3 Root Folder.</source>
        <translation>Bitte wähle deinen Quake-3-Spielordner.</translation>
    </message>
    <message>
        <source>The specified directory does not exist; please try again.</source>
        <translation>Der angegebene Ordner existiert nicht; bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Verification Error</source>
        <translation>Überprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>the game folder %1</source>
        <translation>den Spielordner %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>shows as UnnamedPlayer</source>
        <translation type="vanished">erscheint als UnnamedPlayer</translation>
    </message>
    <message>
        <source>cut after 1 character</source>
        <translation type="vanished">nach 1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>cut after %1 characters</source>
        <translation type="vanished">nach %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>black shows as the colour before it</source>
        <translation>Schwarz erscheint in der Farbe davor</translation>
    </message>
    <message>
        <source>%1 shows as .</source>
        <translation type="vanished">%1 erscheint als .</translation>
    </message>
    <message>
        <source>%1 show as .</source>
        <translation type="vanished">%1 erscheinen als .</translation>
    </message>
    <message>
        <source>leading spaces dropped</source>
        <translation>Leerzeichen am Anfang entfernt</translation>
    </message>
    <message>
        <source>more than three spaces in a row dropped</source>
        <translation>mehr als drei Leerzeichen in Folge entfernt</translation>
    </message>
    <message>
        <source>shows as %1</source>
        <translation>erscheint als %1</translation>
    </message>
    <message>
        <source>cut before the first character</source>
        <translation>vor dem ersten Zeichen gekürzt</translation>
    </message>
    <message>
        <source>colours removed: no letter outside black</source>
        <translation>Farben entfernt: kein Buchstabe außer in Schwarz</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Auf einem Server: %1</translation>
    </message>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Server zeigen diesen Namen als %1 (%2). Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1</source>
        <translation type="vanished">Auf einem OpenArena-Server: %1</translation>
    </message>
    <message>
        <source>OpenArena servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>OpenArena-Server zeigen diesen Namen als %1 (%2). Trotzdem schreiben?</translation>
    </message>
    <message numerus="yes">
        <source>cut after %n character(s)</source>
        <translation>
            <numerusform>nach %n Zeichen gekürzt</numerusform>
            <numerusform>nach %n Zeichen gekürzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show(s) as .</source>
        <extracomment>%1 lists the characters, and the count is how many it lists.</extracomment>
        <translation>
            <numerusform>%1 erscheint als .</numerusform>
            <numerusform>%1 erscheinen als .</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more reasons why a server changes a name, such as &quot;black shows as the colour before it&quot; and &quot;cut after 11 characters&quot;; %1 holds those before.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>On a server: %1/%2</source>
        <translation>Auf einem Server: %1/%2</translation>
    </message>
    <message>
        <source>On a server: %1/%2: %3</source>
        <translation>Auf einem Server: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2</source>
        <translation>Auf einem OpenArena-Server: %1/%2</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2: %3</source>
        <translation>Auf einem OpenArena-Server: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>The game will not send this name: %1</source>
        <translation>Das Spiel sendet diesen Namen nicht: %1</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>On a server: %1. %2</source>
        <translation type="vanished">Auf einem Server: %1. %2</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Auf einem Server: %1</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Operate the buttons to your left to find out how to use this easy to use program.</source>
        <translation>Die Schaltflächen links erklären, wie dieses einfache Programm funktioniert.</translation>
    </message>
    <message>
        <source>1. Enter your screen name into the boxes.</source>
        <translation>1. Gib deinen Spielernamen in die Felder ein.</translation>
    </message>
    <message>
        <source>2. Pick a colour for each letter and drag it to the letter you want to colour.</source>
        <translation>2. Wähle für jeden Buchstaben eine Farbe und ziehe sie auf den Buchstaben, den du färben willst.</translation>
    </message>
    <message>
        <source>3. You can colour all the letters in your name the same colour by dragging the colour to the icon on the right of the screen.</source>
        <translation>3. Alle Buchstaben deines Namens färbst du in einer Farbe, indem du die Farbe auf das Logo rechts ziehst.</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoriten:</translation>
    </message>
    <message>
        <source>1. Type out the name as above.</source>
        <translation>1. Gib den Namen wie oben ein.</translation>
    </message>
    <message>
        <source>2. Drop down the &quot;Faves&quot; menu and click &quot;Add to Faves&quot;. The name is added to the nearest free slot.</source>
        <translation>2. Öffne das Menü „Favoriten“ und klicke auf „Zu Favoriten hinzufügen“. Der Name kommt auf den ersten freien Platz.</translation>
    </message>
    <message>
        <source>3. To remove a Favourite, click &quot;Organise Faves&quot; in the Faves menu, and select and delete where appropriate.</source>
        <translation>3. Zum Entfernen eines Favoriten klicke im Menü „Favoriten“ auf „Favoriten verwalten“, wähle ihn aus und lösche ihn.</translation>
    </message>
    <message>
        <source>4. To use a fave again, simply click on its title in the Faves menu.</source>
        <translation>4. Um einen Favoriten wieder zu nutzen, klicke im Menü „Favoriten“ einfach auf seinen Namen.</translation>
    </message>
    <message>
        <source>1. Make sure that the Directory displayed as the &quot;Quake 3 Root Folder&quot; is, in fact, your Quake 3 Root folder.</source>
        <translation>1. Prüfe, ob der als „Quake-3-Spielordner“ angezeigte Ordner wirklich dein Quake-3-Spielordner ist.</translation>
    </message>
    <message>
        <source>2. If it is not, click the browse button to change it.</source>
        <translation>2. Falls nicht, ändere ihn mit der Schaltfläche „Wählen...“.</translation>
    </message>
    <message>
        <source>3. Click on &quot;Apply&quot;, and the name will be written straight to your q3config.cfg file.</source>
        <translation>3. Klicke auf „Anwenden“, und der Name wird direkt in deine Datei q3config.cfg geschrieben.</translation>
    </message>
    <message>
        <source>4. Go into the game to see your colourtacular name in action!</source>
        <translation>4. Starte das Spiel und bewundere deinen farbenprächtigen Namen!</translation>
    </message>
    <message>
        <source>1. Click on the &quot;Code&quot; button to see your name in the (^1) code. To write this code to the clip board, press &quot;Yes&quot;.</source>
        <translation>1. Klicke auf „Code“, um deinen Namen im (^1)-Code zu sehen. Um diesen Code in die Zwischenablage zu kopieren, klicke auf „Ja“.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;Copy Command</source>
        <translation>Befehl &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>Trotzdem &amp;schreiben</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Anpassen</translation>
    </message>
</context>
<context>
    <name>ProjectInfo</name>
    <message>
        <source>Made by the Hueweave project</source>
        <translation>Vom Hueweave-Projekt</translation>
    </message>
    <message>
        <source>Problems, Comments suggestions? Email:</source>
        <translation type="vanished">Fragen, Ideen, Fehler? E-Mail:</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork logo</source>
        <translation>Logo von Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Problems, Comments, suggestions? Email:</source>
        <translation>Fragen, Ideen, Fehler? E-Mail:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 could not be read completely. A copy of it as it was has been kept as %2 before saving the new setting.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden. Vor dem Speichern der neuen Einstellung wurde eine Kopie des alten Stands als %2 angelegt.</translation>
    </message>
    <message>
        <source>Damaged settings</source>
        <translation>Beschädigte Einstellungen</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be written and that the disk is not full.</source>
        <translation type="vanished">Glintwork konnte %1 nicht in %2 speichern; die Änderung geht beim Beenden verloren. Bitte prüfe, ob Datei und Ordner beschreibbar sind und der Datenträger nicht voll ist.</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be read and written and that the disk is not full.</source>
        <translation>Glintwork konnte %1 nicht in %2 speichern; die Änderung geht beim Beenden verloren. Bitte prüfe, ob Datei und Ordner lesbar und beschreibbar sind und der Datenträger nicht voll ist.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: it is larger than %2 bytes, or not a file at all, and no settings of this program are that large. It has been moved, as it was, to %3, and a new settings file was started.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gelesen: Sie ist größer als %2 Bytes oder gar keine Datei, und so groß sind die Einstellungen dieses Programms nie. Sie wurde unverändert nach %3 verschoben, und eine neue Einstellungsdatei wurde angelegt.</translation>
    </message>
</context>
</TS>
