<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Characters</name>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation type="vanished">
            <numerusform>%n character the game cannot show was left out: %1.</numerusform>
            <numerusform>%n characters the game cannot show were left out: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln soft hyphen(s)</source>
        <translation>
            <numerusform>%Ln soft hyphen</numerusform>
            <numerusform>%Ln soft hyphens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width space(s)</source>
        <translation>
            <numerusform>%Ln zero width space</numerusform>
            <numerusform>%Ln zero width spaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width non-joiner(s)</source>
        <translation>
            <numerusform>%Ln zero width non-joiner</numerusform>
            <numerusform>%Ln zero width non-joiners</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width joiner(s)</source>
        <translation>
            <numerusform>%Ln zero width joiner</numerusform>
            <numerusform>%Ln zero width joiners</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right mark(s)</source>
        <translation>
            <numerusform>%Ln left-to-right mark</numerusform>
            <numerusform>%Ln left-to-right marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left mark(s)</source>
        <translation>
            <numerusform>%Ln right-to-left mark</numerusform>
            <numerusform>%Ln right-to-left marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right embedding(s)</source>
        <translation>
            <numerusform>%Ln left-to-right embedding</numerusform>
            <numerusform>%Ln left-to-right embeddings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left embedding(s)</source>
        <translation>
            <numerusform>%Ln right-to-left embedding</numerusform>
            <numerusform>%Ln right-to-left embeddings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pop directional formatting(s)</source>
        <translation>
            <numerusform>%Ln pop directional formatting</numerusform>
            <numerusform>%Ln pop directional formattings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right override(s)</source>
        <translation>
            <numerusform>%Ln left-to-right override</numerusform>
            <numerusform>%Ln left-to-right overrides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left override(s)</source>
        <translation>
            <numerusform>%Ln right-to-left override</numerusform>
            <numerusform>%Ln right-to-left overrides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln word joiner(s)</source>
        <translation>
            <numerusform>%Ln word joiner</numerusform>
            <numerusform>%Ln word joiners</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte order mark(s)</source>
        <translation>
            <numerusform>%Ln byte order mark</numerusform>
            <numerusform>%Ln byte order marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln line break</numerusform>
            <numerusform>%Ln line breaks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln carriage return(s)</source>
        <translation>
            <numerusform>%Ln carriage return</numerusform>
            <numerusform>%Ln carriage returns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tab</numerusform>
            <numerusform>%Ln tabs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln null character(s)</source>
        <translation>
            <numerusform>%Ln null character</numerusform>
            <numerusform>%Ln null characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line separator(s)</source>
        <translation>
            <numerusform>%Ln line separator</numerusform>
            <numerusform>%Ln line separators</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln paragraph separator(s)</source>
        <translation>
            <numerusform>%Ln paragraph separator</numerusform>
            <numerusform>%Ln paragraph separators</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible control character(s)</source>
        <translation>
            <numerusform>%Ln invisible control character</numerusform>
            <numerusform>%Ln invisible control characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible format character(s)</source>
        <translation>
            <numerusform>%Ln invisible format character</numerusform>
            <numerusform>%Ln invisible format characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln half/halves of characters</source>
        <translation>
            <numerusform>%Ln half of a character</numerusform>
            <numerusform>%Ln halves of characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out, each with its count (&quot;2 tabs and a line break&quot;).</extracomment>
        <translation>
            <numerusform>%Ln character the game cannot show was left out: %1.</numerusform>
            <numerusform>%Ln characters the game cannot show were left out: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message numerus="yes">
        <source>Only the first %n character(s) fit in the name; %1</source>
        <extracomment>%1 is the sentence&apos;s second half, which says how many more characters were left out.</extracomment>
        <translation>
            <numerusform>Only the first character fits in the name; %1</numerusform>
            <numerusform>Only the first %n characters fit in the name; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation type="vanished">
            <numerusform>%n more was left out.</numerusform>
            <numerusform>%n more were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation>
            <numerusform>%Ln more was left out.</numerusform>
            <numerusform>%Ln more were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message numerus="yes">
        <source>cut after %n character(s)</source>
        <translation>
            <numerusform>cut after %n character</numerusform>
            <numerusform>cut after %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show(s) as .</source>
        <extracomment>%1 lists the characters, and the count is how many it lists.</extracomment>
        <translation>
            <numerusform>%1 shows as .</numerusform>
            <numerusform>%1 show as .</numerusform>
        </translation>
    </message>
</context>
</TS>
