<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Characters</name>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>un retour chariot</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a null character</source>
        <translation>un caractère nul</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>un séparateur de ligne</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>un séparateur de paragraphe</translation>
    </message>
    <message>
        <source>an invisible control character</source>
        <translation>un caractère de contrôle invisible</translation>
    </message>
    <message>
        <source>half of a character</source>
        <translation>une moitié de caractère</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>le caractère %1</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>un trait d&apos;union conditionnel</translation>
    </message>
    <message>
        <source>a zero width space</source>
        <translation>un espace invisible</translation>
    </message>
    <message>
        <source>a zero width non-joiner</source>
        <translation>un séparateur de lettres invisible</translation>
    </message>
    <message>
        <source>a zero width joiner</source>
        <translation>un lieur de lettres invisible</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>une marque de sens gauche à droite</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>une marque de sens droite à gauche</translation>
    </message>
    <message>
        <source>a left-to-right embedding</source>
        <translation>un début de texte gauche à droite</translation>
    </message>
    <message>
        <source>a right-to-left embedding</source>
        <translation>un début de texte droite à gauche</translation>
    </message>
    <message>
        <source>a pop directional formatting</source>
        <translation>une fin de sens d&apos;écriture forcé</translation>
    </message>
    <message>
        <source>a left-to-right override</source>
        <translation>un forçage du sens gauche à droite</translation>
    </message>
    <message>
        <source>a right-to-left override</source>
        <translation>un forçage du sens droite à gauche</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>un lieur de mots invisible</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>une marque d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>an invisible format character</source>
        <translation>un caractère de formatage invisible</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation type="vanished">
            <numerusform>%n caractère que le jeu ne peut pas afficher a été laissé de côté&#xa0;: %1.</numerusform>
            <numerusform>%n caractères que le jeu ne peut pas afficher ont été laissés de côté&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln soft hyphen(s)</source>
        <translation>
            <numerusform>%Ln trait d&apos;union conditionnel</numerusform>
            <numerusform>%Ln traits d&apos;union conditionnels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width space(s)</source>
        <translation>
            <numerusform>%Ln espace invisible</numerusform>
            <numerusform>%Ln espaces invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width non-joiner(s)</source>
        <translation>
            <numerusform>%Ln séparateur de lettres invisible</numerusform>
            <numerusform>%Ln séparateurs de lettres invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width joiner(s)</source>
        <translation>
            <numerusform>%Ln lieur de lettres invisible</numerusform>
            <numerusform>%Ln lieurs de lettres invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right mark(s)</source>
        <translation>
            <numerusform>%Ln marque de sens gauche à droite</numerusform>
            <numerusform>%Ln marques de sens gauche à droite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left mark(s)</source>
        <translation>
            <numerusform>%Ln marque de sens droite à gauche</numerusform>
            <numerusform>%Ln marques de sens droite à gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right embedding(s)</source>
        <translation>
            <numerusform>%Ln début de texte gauche à droite</numerusform>
            <numerusform>%Ln débuts de texte gauche à droite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left embedding(s)</source>
        <translation>
            <numerusform>%Ln début de texte droite à gauche</numerusform>
            <numerusform>%Ln débuts de texte droite à gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pop directional formatting(s)</source>
        <translation>
            <numerusform>%Ln fin de sens d&apos;écriture forcé</numerusform>
            <numerusform>%Ln fins de sens d&apos;écriture forcé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right override(s)</source>
        <translation>
            <numerusform>%Ln forçage du sens gauche à droite</numerusform>
            <numerusform>%Ln forçages du sens gauche à droite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left override(s)</source>
        <translation>
            <numerusform>%Ln forçage du sens droite à gauche</numerusform>
            <numerusform>%Ln forçages du sens droite à gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln word joiner(s)</source>
        <translation>
            <numerusform>%Ln lieur de mots invisible</numerusform>
            <numerusform>%Ln lieurs de mots invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte order mark(s)</source>
        <translation>
            <numerusform>%Ln marque d&apos;ordre des octets</numerusform>
            <numerusform>%Ln marques d&apos;ordre des octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln saut de ligne</numerusform>
            <numerusform>%Ln sauts de ligne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln carriage return(s)</source>
        <translation>
            <numerusform>%Ln retour chariot</numerusform>
            <numerusform>%Ln retours chariot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulation</numerusform>
            <numerusform>%Ln tabulations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln null character(s)</source>
        <translation>
            <numerusform>%Ln caractère nul</numerusform>
            <numerusform>%Ln caractères nuls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line separator(s)</source>
        <translation>
            <numerusform>%Ln séparateur de ligne</numerusform>
            <numerusform>%Ln séparateurs de ligne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln paragraph separator(s)</source>
        <translation>
            <numerusform>%Ln séparateur de paragraphe</numerusform>
            <numerusform>%Ln séparateurs de paragraphe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible control character(s)</source>
        <translation>
            <numerusform>%Ln caractère de contrôle invisible</numerusform>
            <numerusform>%Ln caractères de contrôle invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible format character(s)</source>
        <translation>
            <numerusform>%Ln caractère de formatage invisible</numerusform>
            <numerusform>%Ln caractères de formatage invisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln half/halves of characters</source>
        <translation>
            <numerusform>%Ln moitié de caractère</numerusform>
            <numerusform>%Ln moitiés de caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out, each with its count (&quot;2 tabs and a line break&quot;).</extracomment>
        <translation>
            <numerusform>%Ln caractère que le jeu ne peut pas afficher a été laissé de côté&#xa0;: %1.</numerusform>
            <numerusform>%Ln caractères que le jeu ne peut pas afficher ont été laissés de côté&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeDisplay</name>
    <message>
        <source>Please make sure that your name is all coloured and you have typed something!</source>
        <translation>Tapez d&apos;abord un pseudo et mettez-le entièrement en couleur&#x202f;!</translation>
    </message>
    <message>
        <source>Coloured Name Code</source>
        <translation>Code du pseudo coloré</translation>
    </message>
    <message>
        <source>Your name in Config form is %1. Would you like this copied to the Clipboard for you?</source>
        <translation>Votre pseudo au format config est %1. Voulez-vous le copier dans le presse-papiers&#x202f;?</translation>
    </message>
    <message>
        <source>The name %1 was copied successfully to the clipboard.</source>
        <translation>Le pseudo %1 a bien été copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>%1 swatch, %2</source>
        <translation>Pastille %1, %2</translation>
    </message>
    <message>
        <source>%1, %2. Ctrl+%3 colours the character being edited, Ctrl+Shift+%3 every typed character; or drag it onto a character.</source>
        <translation type="vanished">%1, %2. Ctrl+%3 colore le caractère en cours, Ctrl+Shift+%3 tous les caractères tapés ; ou glissez-la sur un caractère.</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Caractère %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>uncoloured</source>
        <translation>sans couleur</translation>
    </message>
    <message>
        <source>%1, %2. %3 colours the character being edited, %4 every typed character; or drag it onto a character.</source>
        <extracomment>%3 and %4 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1, %2. %3 colore le caractère en cours, %4 tous les caractères tapés&#x202f;; ou glissez-la sur un caractère.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a colour, then the characters drawn in it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 colours the character being edited, %2 every typed character; or drag it onto a character.</source>
        <extracomment>%1 and %2 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1 colore le caractère en cours, %2 tous les caractères tapés&#x202f;; ou glissez-la sur un caractère.</translation>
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
        <translation type="vanished">Un programme simple pour créer des pseudos colorés dans Quake 3 Arena</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <translation>Utilisation&#xa0;: %1 [OPTION]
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
Sans option, il ouvre la fenêtre de Quake 3 Glintwork.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Signaler les bogues à : %1
Page d&apos;accueil de Quake 3 Glintwork : &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Hueweave project
License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Hueweave project
Licence MIT&#xa0;: &lt;https://opensource.org/licenses/MIT&gt;.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1%2&apos;</source>
        <translation type="vanished">option non reconnue «&#xa0;%1%2&#xa0;»</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>opérande en trop «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena and OpenArena.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation>Un programme simple pour créer des pseudos colorés dans Quake 3 Arena et OpenArena.
Sans option, il ouvre la fenêtre de Quake 3 Glintwork.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Signaler les bogues à&#xa0;: %1
Page d&apos;accueil de Quake 3 Glintwork&#xa0;: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>Load Name from Game</source>
        <translation>Charger le pseudo du jeu</translation>
    </message>
    <message>
        <source>Only the first character fits in the name;</source>
        <translation type="vanished">Seul le premier caractère tient dans le pseudo ;</translation>
    </message>
    <message>
        <source>Only the first %1 characters fit in the name;</source>
        <translation type="vanished">Seuls les %1 premiers caractères tiennent dans le pseudo ;</translation>
    </message>
    <message>
        <source>1 more was left out.</source>
        <translation type="vanished">1 autre a été laissé de côté.</translation>
    </message>
    <message>
        <source>%1 more were left out.</source>
        <translation type="vanished">%1 autres ont été laissés de côté.</translation>
    </message>
    <message>
        <source>There is no game config at %1. Start the game once, or choose its folder with Browse.</source>
        <translation>La config du jeu %1 est introuvable. Lancez le jeu une fois, ou choisissez son dossier avec «&#xa0;Choisir&#xa0;».</translation>
    </message>
    <message>
        <source>The game config %1 could not be read.</source>
        <translation>Impossible de lire la config du jeu %1.</translation>
    </message>
    <message>
        <source>The game config %1 does not set a name.</source>
        <translation>La config du jeu %1 ne définit aucun pseudo.</translation>
    </message>
    <message>
        <source>The name that the game config %1 sets has no characters to show.</source>
        <translation>Le pseudo que définit la config du jeu %1 n&apos;a aucun caractère à afficher.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n character(s) fit in the name; %1</source>
        <extracomment>%1 is the sentence&apos;s second half, which says how many more characters were left out.</extracomment>
        <translation>
            <numerusform>Seul le premier caractère tient dans le pseudo&#x202f;; %1</numerusform>
            <numerusform>Seuls les %n premiers caractères tiennent dans le pseudo&#x202f;; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation type="vanished">
            <numerusform>%n autre a été laissé de côté.</numerusform>
            <numerusform>%n autres ont été laissés de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than 10,000 characters were left out.</source>
        <translation>plus de 10&#x202f;000 caractères ont été laissés de côté.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name, so the game starts as UnnamedPlayer.</source>
        <translation>%1, ligne %2 efface le pseudo, donc le jeu démarre avec le pseudo UnnamedPlayer.</translation>
    </message>
    <message>
        <source>Loaded from %1, line %2.</source>
        <translation>Chargé depuis %1, ligne %2.</translation>
    </message>
    <message>
        <source>The game&apos;s configs never end: %1, line %2 runs them again and again, so the game does not get to its name.</source>
        <translation>Les configs du jeu ne finissent jamais&#xa0;: %1, ligne %2 les relance encore et encore, si bien que le jeu n&apos;arrive jamais à son pseudo.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. The game runs no config of %3 bytes or more: it starts without any of its settings, so it takes no name from this file. Remove old lines from the file before the game starts again; otherwise, when it exits, it writes the file anew without any of your settings.</source>
        <translation>La config du jeu %1 fait %2 octets. Le jeu n&apos;exécute aucune config de %3 octets ou plus&#xa0;: il démarre sans aucun de ses réglages et ne prend donc aucun pseudo dans ce fichier. Retirez d&apos;anciennes lignes du fichier avant que le jeu ne redémarre&#x202f;; sinon, en quittant, il réécrira le fichier sans aucun de vos réglages.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it does not fit and the game runs none of it.</source>
        <translation>La config du jeu %1 fait %2 octets. Quand le jeu l&apos;exécute, %3 octets d&apos;autres configs attendent dans sa mémoire tampon de commandes de %4 octets&#xa0;: elle n&apos;y tient donc pas et le jeu n&apos;en exécute rien.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation>
            <numerusform>%Ln autre a été laissé de côté.</numerusform>
            <numerusform>%Ln autres ont été laissés de côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigWork</name>
    <message>
        <source>Reading the game&apos;s configs…</source>
        <translation>Lecture des configs du jeu…</translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation type="vanished">Les serveurs afficheront ce pseudo comme %1 (%2). L&apos;écrire quand même ?</translation>
    </message>
    <message>
        <source>Servers change this name</source>
        <translation>Les serveurs modifient ce pseudo</translation>
    </message>
    <message>
        <source>Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %1 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation type="vanished">Quake 3 est lancé. Il ne relit pas q3config.cfg pendant qu&apos;il tourne et réécrira le fichier, ce qui effacera la ligne du pseudo. Vous pouvez plutôt copier la commande console %1 dans le presse-papiers et la saisir dans la console du jeu.</translation>
    </message>
    <message>
        <source>Quake 3 is running</source>
        <translation type="vanished">Quake 3 est lancé</translation>
    </message>
    <message>
        <source>The command %1 was copied to the clipboard. Open the game&apos;s console and paste it there.</source>
        <translation>La commande %1 a été copiée dans le presse-papiers. Ouvrez la console du jeu et collez-la.</translation>
    </message>
    <message>
        <source>Please Enter and add colour to your name!</source>
        <translation>Tapez votre pseudo et mettez-le en couleur&#x202f;!</translation>
    </message>
    <message>
        <source>Quake 3 cannot use %1 in a name. Please remove it and try again.</source>
        <translation type="vanished">Quake 3 refuse ce caractère dans un pseudo : %1. Retirez-le et réessayez.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in Quake3. In addition, please make sure that you have entered the correct path for QUAKE3.EXE!</source>
        <translation>Impossible d&apos;écrire dans le fichier&#x202f;! Cliquez sur le bouton CODE et notez le résultat pour le saisir dans Quake3. Vérifiez aussi que vous avez indiqué le bon chemin pour QUAKE3.EXE&#x202f;!</translation>
    </message>
    <message>
        <source>

The file could not be put back as it was and may now end in a partial line: %1</source>
        <translation>

Le fichier n&apos;a pas pu être remis en l&apos;état et peut maintenant finir par une ligne incomplète&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2</source>
        <translation type="vanished">Le code du pseudo était %1. Il a bien été écrit dans le fichier %2</translation>
    </message>
    <message>
        <source>Written to file</source>
        <translation>Écrit dans le fichier</translation>
    </message>
    <message>
        <source>No game folder is chosen: the settings hold none that can be used. Please choose the game&apos;s folder with Browse... and try again.</source>
        <translation>Aucun dossier du jeu n&apos;est choisi&#xa0;: les réglages n&apos;en contiennent aucun d&apos;utilisable. Choisissez le dossier du jeu avec «&#xa0;Choisir...&#xa0;» et réessayez.</translation>
    </message>
    <message>
        <source>%1 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %2 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation>%1 est lancé. Il ne relit pas q3config.cfg pendant qu&apos;il tourne et réécrira le fichier, ce qui effacera la ligne du pseudo. Vous pouvez plutôt copier la commande console %2 dans le presse-papiers et la saisir dans la console du jeu.</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 est lancé</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play it. Write the name there too?</source>
        <translation>Le jeu garde des réglages à part pour %1 et les lit quand vous y jouez. Y écrire aussi le pseudo&#x202f;?</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play them. Write the name there too?</source>
        <translation>Le jeu garde des réglages à part pour %1 et les lit quand vous y jouez. Y écrire aussi le pseudo&#x202f;?</translation>
    </message>
    <message>
        <source>Settings of mods</source>
        <translation>Réglages des mods</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Seulement %1</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in %1. In addition, please make sure that you have chosen the folder that holds %2!</source>
        <translation>Impossible d&apos;écrire dans le fichier&#x202f;! Cliquez sur le bouton CODE et notez le résultat pour le saisir dans %1. Vérifiez aussi que vous avez choisi le dossier qui contient %2&#x202f;!</translation>
    </message>
    <message>
        <source>%1 cannot use %2 in a name. Please remove it and try again.</source>
        <translation>%1 refuse %2 dans un pseudo. Supprimez ce caractère et réessayez.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2</source>
        <translation type="vanished">Le code du pseudo était %1. Il a bien été écrit dans les fichiers %2</translation>
    </message>
    <message>
        <source>

The name was written to %1.</source>
        <translation>

Le pseudo a été écrit dans %1.</translation>
    </message>
    <message>
        <source>

It was not written to %1.</source>
        <translation>

Il n&apos;a pas été écrit dans %1.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would reach %2 bytes, and the game runs no config that large. It would start without any of its settings. The game writes its config anew, much shorter, when it exits; or remove old lines from it. Then try again.</source>
        <translation>Rien n&apos;a été écrit&#xa0;: avec la ligne du pseudo, %1 atteindrait %2 octets, et le jeu n&apos;exécute aucune config aussi grande. Il démarrerait sans aucun de ses réglages. Le jeu réécrit sa config, bien plus courte, en quittant&#x202f;; ou retirez-en d&apos;anciennes lignes. Puis réessayez.</translation>
    </message>
    <message>
        <source>%1 sets your name to %2 after q3config.cfg, so the game starts with that name. Write the new name at the end of %1 too?</source>
        <translation>%1 règle votre pseudo sur %2 après q3config.cfg, donc le jeu démarre avec ce pseudo. Écrire aussi le nouveau pseudo à la fin de %1&#x202f;?</translation>
    </message>
    <message>
        <source>Another config sets your name</source>
        <translation>Une autre config définit votre pseudo</translation>
    </message>
    <message>
        <source>Only q3config.cfg</source>
        <translation>Seulement q3config.cfg</translation>
    </message>
    <message>
        <source>%1, line %2 runs the configs again and again, so the game never gets to the name.</source>
        <translation>%1, ligne %2 relance les configs encore et encore, si bien que le jeu n&apos;arrive jamais au pseudo.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name after it, so the game starts as UnnamedPlayer.</source>
        <translation>%1, ligne %2 efface ensuite le pseudo, donc le jeu démarre avec le pseudo UnnamedPlayer.</translation>
    </message>
    <message>
        <source>%1, line %2 sets the name to %3 after it.</source>
        <translation>%1, ligne %2 règle ensuite le pseudo sur %3.</translation>
    </message>
    <message>
        <source>The game starts as %1.</source>
        <translation>Le jeu démarre avec le pseudo %1.</translation>
    </message>
    <message>
        <source>.

But the game will still not start with this name: %1</source>
        <translation type="vanished">.

Mais le jeu ne démarrera toujours pas avec ce pseudo&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game will not use this name</source>
        <translation>Le jeu n&apos;utilisera pas ce pseudo</translation>
    </message>
    <message>
        <source>There was a problem writing to some of the files.</source>
        <translation>Un problème est survenu lors de l&apos;écriture dans certains des fichiers.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.

But the game will still not start with this name: %3</source>
        <translation>Le code du pseudo était %1. Il a bien été écrit dans le fichier %2.

Mais le jeu ne démarrera toujours pas avec ce pseudo&#xa0;: %3</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.

But the game will still not start with this name: %3</source>
        <translation>Le code du pseudo était %1. Il a bien été écrit dans les fichiers %2.

Mais le jeu ne démarrera toujours pas avec ce pseudo&#xa0;: %3</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would be %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it would no longer fit and the game would run none of it. Remove old lines from it, then try again.</source>
        <translation>Rien n&apos;a été écrit&#xa0;: avec la ligne du pseudo, %1 ferait %2 octets. Quand le jeu l&apos;exécute, %3 octets d&apos;autres configs attendent dans sa mémoire tampon de commandes de %4 octets&#xa0;: elle n&apos;y tiendrait plus et le jeu n&apos;en exécuterait rien. Retirez-en d&apos;anciennes lignes, puis réessayez.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.</source>
        <translation>Le code du pseudo était %1. Il a bien été écrit dans le fichier %2.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.</source>
        <translation>Le code du pseudo était %1. Il a bien été écrit dans les fichiers %2.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! There is no game config at %1. Start the game once, so that it makes one, or use Browse to choose the folder that holds baseq3 or baseoa.</source>
        <translation>Impossible d&apos;écrire dans le fichier&#x202f;! Il n&apos;y a pas de config du jeu à %1. Lancez le jeu une fois pour qu&apos;il en crée une, ou choisissez avec «&#xa0;Choisir&#xa0;» le dossier qui contient baseq3 ou baseoa.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 n&apos;est pas définie</translation>
    </message>
    <message>
        <source>%1: no X11 or Wayland display could be opened (%2, %3)</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir un affichage X11 ou Wayland (%2, %3)</translation>
    </message>
</context>
<context>
    <name>Favourites</name>
    <message>
        <source>All of the favourites are currently used. Would you like to overwrite %1 (%2)?</source>
        <translation>Tous les favoris sont occupés. Voulez-vous remplacer le %1 (%2)&#x202f;?</translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <translation>Favori %1</translation>
    </message>
    <message>
        <source>Overwrite favourite?</source>
        <translation>Remplacer le favori&#x202f;?</translation>
    </message>
    <message>
        <source>the favourite &quot;%1&quot;</source>
        <translation>le favori «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the deletion of favourite %1</source>
        <translation>la suppression du favori %1</translation>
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
        <translation>Pseudo&#xa0;:</translation>
    </message>
    <message>
        <source>Drag colour:</source>
        <translation>Glissez une couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Name and Colour Selection</source>
        <translation>Pseudo et couleurs</translation>
    </message>
    <message>
        <source>Quake 3 Root Directory:</source>
        <translation>Dossier racine de Quake 3&#xa0;:</translation>
    </message>
    <message>
        <source>[ location will be placed here on startup ]</source>
        <translation>[ le dossier s&apos;affichera ici au démarrage ]</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>C&amp;hoisir...</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>C&amp;ode</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation type="vanished">Fa&amp;voris</translation>
    </message>
    <message>
        <source>&amp;Add to Faves...</source>
        <translation>&amp;Ajouter aux favoris...</translation>
    </message>
    <message>
        <source>Orga&amp;nise Faves</source>
        <translation>&amp;Gérer les favoris</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;elp...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Colour all characters</source>
        <translation type="vanished">Colorer tous les caractères</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every typed character. Click for About.</source>
        <translation type="vanished">Déposez une pastille ici, ou appuyez sur Ctrl+Shift et un chiffre de 1 à 8, pour colorer tous les caractères tapés. Cliquez pour « À propos ».</translation>
    </message>
    <message>
        <source>Load Name from &amp;Game</source>
        <translation>Charger le pseudo du &amp;jeu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press %1 to %2, to colour every typed character. Click for About.</source>
        <translation>Déposez une pastille ici, ou appuyez sur une touche de %1 à %2, pour colorer tous les caractères tapés. Cliquez pour «&#xa0;À propos&#xa0;».</translation>
    </message>
    <message>
        <source>The dropped text was not taken: nothing of it arrived from the program it came from.</source>
        <translation>Le texte déposé n&apos;a pas été pris&#xa0;: rien n&apos;en est arrivé depuis le programme d&apos;où il venait.</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>Fa&amp;voris</translation>
    </message>
    <message>
        <source>About Quake 3 Glintwork</source>
        <translation>À propos de Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>&amp;Fit to Server</source>
        <translation>&amp;Ajuster au serveur</translation>
    </message>
    <message>
        <source>C&amp;olour Pattern</source>
        <translation>&amp;Motif de couleurs</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Arc-en-ciel</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>A&amp;lterné</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Dégradé</translation>
    </message>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>Au &amp;hasard</translation>
    </message>
    <message>
        <source>The whole name already reaches %1 servers: there is nothing to fit.</source>
        <translation>Le pseudo entier parvient déjà aux serveurs %1&#xa0;: il n&apos;y a rien à ajuster.</translation>
    </message>
    <message>
        <source>This name cannot reach %1 servers whole while its black characters stay black.</source>
        <translation>Ce pseudo ne peut pas parvenir entier aux serveurs %1 tant que ses caractères noirs restent noirs.</translation>
    </message>
    <message>
        <source>Fit to Server</source>
        <translation>Ajuster au serveur</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Quake 3 Glintwork Creator...</source>
        <translation>À propos du Créateur Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork Creator</source>
        <translation>Créateur Quake 3 Glintwork</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>So, are you stupid or something?</source>
        <translation>Alors, on est perdu&#x202f;?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Using your name in Quake 3</source>
        <translation>Votre pseudo dans Quake 3</translation>
    </message>
    <message>
        <source>Finding Name Code</source>
        <translation>Voir le code du pseudo</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Organise Favourites...</source>
        <translation>Gérer les favoris...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Sorry, this favourite appears to be empty.</source>
        <translation>Désolé, ce favori semble vide.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite, &quot;%1&quot;?</source>
        <translation type="vanished">Voulez-vous vraiment supprimer le favori «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Delete favourite?</source>
        <translation>Supprimer le favori&#x202f;?</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le favori «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
</context>
<context>
    <name>GameInstall</name>
    <message>
        <source>%1 is a file, not the game&apos;s folder. Please choose the folder that holds baseq3 or baseoa with Browse... and try again.</source>
        <translation>%1 est un fichier, pas le dossier du jeu. Choisissez le dossier qui contient baseq3 ou baseoa avec «&#xa0;Choisir...&#xa0;» et réessayez.</translation>
    </message>
    <message>
        <source>%1 holds neither baseq3 nor baseoa, so it is not the game&apos;s folder. Please choose the folder that holds one of them with Browse... and try again.</source>
        <translation>%1 ne contient ni baseq3 ni baseoa, ce n&apos;est donc pas le dossier du jeu. Choisissez le dossier qui contient l&apos;un des deux avec «&#xa0;Choisir...&#xa0;» et réessayez.</translation>
    </message>
</context>
<context>
    <name>GameRoot</name>
    <message>
        <source>Please select your Quake 3 Root Folder.</source>
        <translation>Choisissez le dossier racine de Quake 3.</translation>
    </message>
    <message>
        <source>The specified directory does not exist; please try again.</source>
        <translation>Le dossier indiqué n&apos;existe pas&#x202f;; réessayez.</translation>
    </message>
    <message>
        <source>Verification Error</source>
        <translation>Erreur de vérification</translation>
    </message>
    <message>
        <source>the game folder %1</source>
        <translation>le dossier du jeu %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>shows as UnnamedPlayer</source>
        <translation type="vanished">s&apos;affiche comme UnnamedPlayer</translation>
    </message>
    <message>
        <source>cut after 1 character</source>
        <translation type="vanished">coupé après 1 caractère</translation>
    </message>
    <message>
        <source>cut after %1 characters</source>
        <translation type="vanished">coupé après %1 caractères</translation>
    </message>
    <message>
        <source>black shows as the colour before it</source>
        <translation>le noir prend la couleur précédente</translation>
    </message>
    <message>
        <source>%1 shows as .</source>
        <translation type="vanished">%1 s&apos;affiche comme .</translation>
    </message>
    <message>
        <source>%1 show as .</source>
        <translation type="vanished">%1 s&apos;affichent comme .</translation>
    </message>
    <message>
        <source>leading spaces dropped</source>
        <translation>espaces en début retirés</translation>
    </message>
    <message>
        <source>more than three spaces in a row dropped</source>
        <translation>plus de trois espaces à la suite retirés</translation>
    </message>
    <message>
        <source>shows as %1</source>
        <translation>s&apos;affiche comme %1</translation>
    </message>
    <message>
        <source>cut before the first character</source>
        <translation>coupé avant le premier caractère</translation>
    </message>
    <message>
        <source>colours removed: no letter outside black</source>
        <translation>couleurs retirées&#xa0;: aucune lettre non noire</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Sur un serveur : %1</translation>
    </message>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Les serveurs afficheront ce pseudo comme %1 (%2). L&apos;écrire quand même&#x202f;?</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1</source>
        <translation type="vanished">Sur un serveur OpenArena : %1</translation>
    </message>
    <message>
        <source>OpenArena servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Les serveurs OpenArena afficheront ce pseudo comme %1 (%2). L&apos;écrire quand même&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>cut after %n character(s)</source>
        <translation>
            <numerusform>coupé après %n caractère</numerusform>
            <numerusform>coupé après %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show(s) as .</source>
        <extracomment>%1 lists the characters, and the count is how many it lists.</extracomment>
        <translation>
            <numerusform>%1 s&apos;affiche comme .</numerusform>
            <numerusform>%1 s&apos;affichent comme .</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more reasons why a server changes a name, such as &quot;black shows as the colour before it&quot; and &quot;cut after 11 characters&quot;; %1 holds those before.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>On a server: %1/%2</source>
        <translation>Sur un serveur&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>On a server: %1/%2: %3</source>
        <translation>Sur un serveur&#xa0;: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2</source>
        <translation>Sur un serveur OpenArena&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2: %3</source>
        <translation>Sur un serveur OpenArena&#xa0;: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>The game will not send this name: %1</source>
        <translation>Le jeu n&apos;enverra pas ce pseudo&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>On a server: %1. %2</source>
        <translation type="vanished">Sur un serveur : %1. %2</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Sur un serveur : %1</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Operate the buttons to your left to find out how to use this easy to use program.</source>
        <translation>Les boutons à gauche expliquent comment utiliser ce programme tout simple.</translation>
    </message>
    <message>
        <source>1. Enter your screen name into the boxes.</source>
        <translation>1. Tapez votre pseudo dans les cases.</translation>
    </message>
    <message>
        <source>2. Pick a colour for each letter and drag it to the letter you want to colour.</source>
        <translation>2. Choisissez une couleur pour chaque lettre et glissez-la sur la lettre à colorer.</translation>
    </message>
    <message>
        <source>3. You can colour all the letters in your name the same colour by dragging the colour to the icon on the right of the screen.</source>
        <translation>3. Pour mettre toutes les lettres de votre pseudo dans la même couleur, glissez la couleur sur le logo à droite.</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoris&#xa0;:</translation>
    </message>
    <message>
        <source>1. Type out the name as above.</source>
        <translation>1. Tapez le pseudo comme ci-dessus.</translation>
    </message>
    <message>
        <source>2. Drop down the &quot;Faves&quot; menu and click &quot;Add to Faves&quot;. The name is added to the nearest free slot.</source>
        <translation>2. Ouvrez le menu «&#xa0;Favoris&#xa0;» et cliquez sur «&#xa0;Ajouter aux favoris&#xa0;». Le pseudo va dans le premier emplacement libre.</translation>
    </message>
    <message>
        <source>3. To remove a Favourite, click &quot;Organise Faves&quot; in the Faves menu, and select and delete where appropriate.</source>
        <translation>3. Pour retirer un favori, cliquez sur «&#xa0;Gérer les favoris&#xa0;» dans le menu «&#xa0;Favoris&#xa0;», puis sélectionnez-le et supprimez-le.</translation>
    </message>
    <message>
        <source>4. To use a fave again, simply click on its title in the Faves menu.</source>
        <translation>4. Pour réutiliser un favori, cliquez simplement sur son nom dans le menu «&#xa0;Favoris&#xa0;».</translation>
    </message>
    <message>
        <source>1. Make sure that the Directory displayed as the &quot;Quake 3 Root Folder&quot; is, in fact, your Quake 3 Root folder.</source>
        <translation>1. Vérifiez que le dossier affiché comme «&#xa0;Dossier racine de Quake 3&#xa0;» est bien votre dossier racine de Quake 3.</translation>
    </message>
    <message>
        <source>2. If it is not, click the browse button to change it.</source>
        <translation>2. Sinon, changez-le avec le bouton «&#xa0;Choisir...&#xa0;».</translation>
    </message>
    <message>
        <source>3. Click on &quot;Apply&quot;, and the name will be written straight to your q3config.cfg file.</source>
        <translation>3. Cliquez sur «&#xa0;Appliquer&#xa0;»&#xa0;: le pseudo est écrit directement dans votre fichier q3config.cfg.</translation>
    </message>
    <message>
        <source>4. Go into the game to see your colourtacular name in action!</source>
        <translation>4. Lancez le jeu et admirez votre pseudo haut en couleur&#x202f;!</translation>
    </message>
    <message>
        <source>1. Click on the &quot;Code&quot; button to see your name in the (^1) code. To write this code to the clip board, press &quot;Yes&quot;.</source>
        <translation>1. Cliquez sur le bouton «&#xa0;Code&#xa0;» pour voir votre pseudo en code (^1). Pour copier ce code dans le presse-papiers, cliquez sur «&#xa0;Oui&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Copy Command</source>
        <translation>&amp;Copier la commande</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>Écrire &amp;quand même</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
</context>
<context>
    <name>ProjectInfo</name>
    <message>
        <source>Made by the Hueweave project</source>
        <translation>Par le projet Hueweave</translation>
    </message>
    <message>
        <source>Problems, Comments suggestions? Email:</source>
        <translation type="vanished">Problèmes, idées&#x202f;? E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork logo</source>
        <translation>Logo de Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Problems, Comments, suggestions? Email:</source>
        <translation>Problèmes, idées&#x202f;? E-mail&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 could not be read completely. A copy of it as it was has been kept as %2 before saving the new setting.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu en entier. Une copie de son état d&apos;origine a été gardée sous %2 avant l&apos;enregistrement du nouveau réglage.</translation>
    </message>
    <message>
        <source>Damaged settings</source>
        <translation>Réglages endommagés</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be written and that the disk is not full.</source>
        <translation type="vanished">Impossible d&apos;enregistrer %1 dans %2 ; ce sera perdu à la fermeture du programme. Vérifiez que le fichier et son dossier sont accessibles en écriture et que le disque n&apos;est pas plein.</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be read and written and that the disk is not full.</source>
        <translation>Impossible d&apos;enregistrer %1 dans %2&#x202f;; ce sera perdu à la fermeture du programme. Vérifiez que le fichier et son dossier sont accessibles en lecture et en écriture et que le disque n&apos;est pas plein.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: it is larger than %2 bytes, or not a file at all, and no settings of this program are that large. It has been moved, as it was, to %3, and a new settings file was started.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas été lu&#xa0;: il dépasse %2 octets, ou n&apos;est pas du tout un fichier, et aucun réglage de ce programme n&apos;est aussi grand. Il a été déplacé tel quel vers %3, et un nouveau fichier de réglages a été créé.</translation>
    </message>
</context>
</TS>
