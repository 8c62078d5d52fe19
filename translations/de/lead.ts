<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--help-all lists the window system&apos;s options too, which only a display can tell; --help lists the program&apos;s own.</source>
        <translation>--help-all listet auch die Optionen des Fenstersystems auf, die nur ein Bildschirm kennt; --help listet die des Programms.</translation>
    </message>
    <message>
        <source>Everyday calculators for home, work and school: loans, wages, energy, geometry,
unit conversions, fractions and more, in one window.</source>
        <translation>Alltagsrechner für Haushalt, Beruf und Schule: Kredite, Löhne, Energie, Geometrie,
Umrechnungen, Brüche und mehr, in einem Fenster.</translation>
    </message>
    <message>
        <source>Shows the terms of use of %1, with the buttons Agree and Deny.</source>
        <translation>Zeigt die Nutzungsbedingungen von %1 mit den Schaltflächen „Zustimmen“ und „Ablehnen“.</translation>
    </message>
</context>
<context>
    <name>shell::CalculatorSearch</name>
    <message>
        <source>Find a Calculator</source>
        <translation>Rechner suchen</translation>
    </message>
    <message>
        <source>Find a calculator</source>
        <translation>Rechner suchen</translation>
    </message>
    <message>
        <source>Calculators found</source>
        <translation>Gefundene Rechner</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Find a Calculator (Ctrl+K)</source>
        <translation>Rechner suchen (Strg+K)</translation>
    </message>
</context>
</TS>
