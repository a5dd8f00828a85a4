<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Characters</name>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation>
            <numerusform>%n character the game cannot show was left out: %1.</numerusform>
            <numerusform>%n characters the game cannot show were left out: %1.</numerusform>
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
        <translation>
            <numerusform>%n more was left out.</numerusform>
            <numerusform>%n more were left out.</numerusform>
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
