<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Button</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> Find</source>
        <translation> Berechnen</translation>
    </message>
    <message>
        <source> Clear</source>
        <translation> Löschen</translation>
    </message>
    <message>
        <source> Close</source>
        <translation> Schließen</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Haushalt</translation>
    </message>
    <message>
        <source>Household &amp; Personal</source>
        <translation>Haushalt &amp; Persönliches</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>     Shopping</source>
        <translation>     Einkaufen</translation>
    </message>
    <message>
        <source>Sales, Tax &amp; Interest</source>
        <translation>Verkauf, Steuer &amp; Zinsen</translation>
    </message>
    <message>
        <source>Sales, Tax, &amp; Interest</source>
        <translation>Verkauf, Steuer &amp; Zinsen</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>     Energy</source>
        <translation>     Energie</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation>Energie sparen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>     Measurement</source>
        <translation>     Maßeinheiten</translation>
    </message>
    <message>
        <source>EnglishMetric</source>
        <translation>Englisch-Metrisch</translation>
    </message>
    <message>
        <source>     English/Metric</source>
        <translation>     Englisch/Metrisch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>     Computer</source>
        <translation>     Computer</translation>
    </message>
    <message>
        <source>     Geometry</source>
        <translation>     Geometrie</translation>
    </message>
    <message>
        <source>Finding Geometric Measurments</source>
        <translation>Geometrische Maße berechnen</translation>
    </message>
    <message>
        <source>Finding Geometric Measurements</source>
        <translation>Geometrische Maße berechnen</translation>
    </message>
    <message>
        <source>     Trigonometry</source>
        <translation>     Trigonometrie</translation>
    </message>
    <message>
        <source>Angles &amp; Triangles</source>
        <translation>Winkel &amp; Dreiecke</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>     Fractions</source>
        <translation>     Brüche</translation>
    </message>
    <message>
        <source>Functions &amp; Converting</source>
        <translation>Rechnen &amp; Umwandeln</translation>
    </message>
    <message>
        <source>Functions &amp; Conversions</source>
        <translation>Rechnen &amp; Umwandeln</translation>
    </message>
    <message>
        <source>     Mass</source>
        <translation>     Masse</translation>
    </message>
    <message>
        <source>Finding Mass &amp; Volume</source>
        <translation>Masse &amp; Volumen berechnen</translation>
    </message>
    <message>
        <source>Energy Savings - Heat</source>
        <translation>Energiesparen - Heizung</translation>
    </message>
    <message>
        <source>Heat Savings</source>
        <translation>Heizersparnis</translation>
    </message>
    <message>
        <source>Attic Insulation</source>
        <translation>Dachbodendämmung</translation>
    </message>
    <message>
        <source>Heat Cost</source>
        <translation>Heizkosten</translation>
    </message>
    <message>
        <source>Heat Costs</source>
        <translation>Heizkosten</translation>
    </message>
    <message>
        <source>Calculate Electric Bill</source>
        <translation>Stromrechnung berechnen</translation>
    </message>
    <message>
        <source>Electric Bill</source>
        <translation>Stromrechnung</translation>
    </message>
    <message>
        <source>Home Loan</source>
        <translation>Baudarlehen</translation>
    </message>
    <message>
        <source> Home Loan   </source>
        <translation> Baudarlehen   </translation>
    </message>
    <message>
        <source>Auto Loan</source>
        <translation>Autokredit</translation>
    </message>
    <message>
        <source> Auto Loan   </source>
        <translation> Autokredit   </translation>
    </message>
    <message>
        <source>Air Conditioner Size</source>
        <translation>Größe des Klimageräts</translation>
    </message>
    <message>
        <source>Air Conditioner</source>
        <translation>Klimagerät</translation>
    </message>
    <message>
        <source>Actual Hourly Pay</source>
        <translation>Tatsächlicher Stundenlohn</translation>
    </message>
    <message>
        <source>Actual Pay Rate</source>
        <translation>Echter Stundenlohn</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Umsatzsteuer</translation>
    </message>
    <message>
        <source> Sales Tax   </source>
        <translation> Umsatzsteuer   </translation>
    </message>
    <message>
        <source>Cost of Driving Your Car</source>
        <translation>Was Ihr Auto kostet</translation>
    </message>
    <message>
        <source>Auto Costs</source>
        <translation>Autokosten</translation>
    </message>
    <message>
        <source>Price Mark-Down</source>
        <translation>Preisnachlass</translation>
    </message>
    <message>
        <source> Price Mark-Down   </source>
        <translation> Preisnachlass   </translation>
    </message>
    <message>
        <source>Debt Indicator</source>
        <translation>Schuldenindikator</translation>
    </message>
    <message>
        <source> Debt Indicator   </source>
        <translation> Schuldenindikator   </translation>
    </message>
    <message>
        <source>Adding to the Value of your Home</source>
        <translation>Wertsteigerung Ihres Hauses</translation>
    </message>
    <message>
        <source>Remodeling Value</source>
        <translation>Renovierungswert</translation>
    </message>
    <message>
        <source>Home Value</source>
        <translation>Hauswert</translation>
    </message>
    <message>
        <source>What an Appliance Will Cost You</source>
        <translation>Was ein Gerät Sie kostet</translation>
    </message>
    <message>
        <source>Appliance Cost</source>
        <translation>Gerätekosten</translation>
    </message>
    <message>
        <source>Download Times</source>
        <translation>Downloadzeiten</translation>
    </message>
    <message>
        <source>Download Time</source>
        <translation>Downloadzeit</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference of a Circle</source>
        <translation>Kreisumfang</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Kreisumfang</translation>
    </message>
    <message>
        <source>The Right Triangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Acute Triangles</source>
        <translation>Spitzwinklige Dreiecke</translation>
    </message>
    <message>
        <source>Acute Triangle</source>
        <translation>Spitzwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Obtuse Triangles</source>
        <translation>Stumpfwinklige Dreiecke</translation>
    </message>
    <message>
        <source>Obtuse Triangle</source>
        <translation>Stumpfwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Find Volume of an Object by Weight</source>
        <translation>Volumen eines Körpers aus dem Gewicht</translation>
    </message>
    <message>
        <source>Volume by Weight</source>
        <translation>Volumen aus Gewicht</translation>
    </message>
    <message>
        <source>Find Weight of an Object by Volume</source>
        <translation>Gewicht eines Körpers aus dem Volumen</translation>
    </message>
    <message>
        <source>Weight by Volume</source>
        <translation>Gewicht aus Volumen</translation>
    </message>
    <message>
        <source>Fish Weight by Length</source>
        <translation>Fischgewicht nach Länge</translation>
    </message>
    <message>
        <source>Fish Weight</source>
        <translation>Fischgewicht</translation>
    </message>
    <message>
        <source>English to Metric Conversion</source>
        <translation>Englisch in Metrisch umrechnen</translation>
    </message>
    <message>
        <source>English to Metric</source>
        <translation>Englisch in Metrisch</translation>
    </message>
    <message>
        <source>Metric to English Conversion</source>
        <translation>Metrisch in Englisch umrechnen</translation>
    </message>
    <message>
        <source>Metric to English</source>
        <translation>Metrisch in Englisch</translation>
    </message>
    <message>
        <source>Squared Conversions</source>
        <translation>Flächenmaße umrechnen</translation>
    </message>
    <message>
        <source>Square Measurement</source>
        <translation>Flächenmaße</translation>
    </message>
    <message>
        <source>Squared Measurement  </source>
        <translation>Flächenmaße  </translation>
    </message>
    <message>
        <source>Squared Measurement</source>
        <translation>Flächenmaße</translation>
    </message>
    <message>
        <source>Cubic Conversions</source>
        <translation>Raummaße umrechnen</translation>
    </message>
    <message>
        <source>Cubic Measurement</source>
        <translation>Raummaße</translation>
    </message>
    <message>
        <source>Decimal to Fraction</source>
        <translation>Dezimalzahl in Bruch</translation>
    </message>
    <message>
        <source>Fractions to Decimal</source>
        <translation>Bruch in Dezimalzahl</translation>
    </message>
    <message>
        <source>Fraction to Decimal</source>
        <translation>Bruch in Dezimalzahl</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Flüssigkeiten</translation>
    </message>
    <message>
        <source>Number To Binary Conversion</source>
        <translation>Zahl in Binärzahl umwandeln</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Number to Binary</source>
        <translation>Zahl in Binärzahl</translation>
    </message>
    <message>
        <source>Computer Conversions</source>
        <translation>Computer-Umrechnungen</translation>
    </message>
    <message>
        <source>Wage Statistics</source>
        <translation>Lohnstatistik</translation>
    </message>
    <message>
        <source>Wage Stats</source>
        <translation>Lohnstatistik</translation>
    </message>
    <message>
        <source>Equations                   by Orvandel</source>
        <translation>Gleichungen                   von Orvandel</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Gleichungen</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Fraction Arithmetic</source>
        <translation>Bruchrechnen</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Ausdehnung</translation>
    </message>
    <message>
        <source>Percentages</source>
        <translation>Prozente</translation>
    </message>
    <message>
        <source>Hourly Pay Help</source>
        <translation>Hilfe zum Stundenlohn</translation>
    </message>
    <message>
        <source>Wattage for Common Appliances</source>
        <translation>Leistung üblicher Geräte</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>ButtonBar</source>
        <translation>ButtonBar</translation>
    </message>
    <message>
        <source>Knowledge Base</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Everyday calculators for home, work and school: loans, wages, energy, geometry,
unit conversions, fractions and more, in one window.</source>
        <translation>Alltagsrechner für Haushalt, Beruf und Schule: Kredite, Löhne, Energie, Geometrie,
Umrechnungen, Brüche und mehr, in einem Fenster.</translation>
    </message>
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
</context>
<context>
    <name>FaultReason</name>
    <message>
        <source>read as %1</source>
        <translation>gelesen als %1</translation>
    </message>
    <message>
        <source>%1 must be more than 0%2</source>
        <translation>%1 muss größer als 0%2 sein</translation>
    </message>
    <message>
        <source>%1 must not be 0</source>
        <translation>%1 darf nicht 0 sein</translation>
    </message>
    <message>
        <source>too long (%1 characters at most)</source>
        <translation>zu lang (höchstens %1 Zeichen)</translation>
    </message>
    <message>
        <source>grouped wrongly; write %1 or %2</source>
        <translation>falsch gruppiert; schreiben Sie %1 oder %2</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>too big for this calculator</source>
        <translation>zu groß für diesen Rechner</translation>
    </message>
    <message>
        <source>cannot divide by zero</source>
        <translation>Teilen durch null nicht möglich</translation>
    </message>
    <message>
        <source>no answer for this value</source>
        <translation>kein Ergebnis für diesen Wert</translation>
    </message>
</context>
<context>
    <name>Fraction</name>
    <message>
        <source>#Error %1</source>
        <translation>#Fehler %1</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>not a history</source>
        <translation>kein Verlauf</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>keine Einträge</translation>
    </message>
    <message>
        <source>entry %1 damaged</source>
        <translation>Eintrag %1 beschädigt</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>calc::HistoryStore</name>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>The history file could not be used (%1). It was set aside as %2, and the history starts empty.</source>
        <translation>Die Verlaufsdatei war nicht verwendbar (%1). Sie wurde als %2 beiseitegelegt, und der Verlauf beginnt leer.</translation>
    </message>
    <message>
        <source>The history file %1 could not be used (%2) nor set aside. It is left as it is, and this session keeps its history in memory only.</source>
        <translation>Die Verlaufsdatei %1 war nicht verwendbar (%2) und ließ sich nicht beiseitelegen. Sie bleibt, wie sie ist, und diese Sitzung hält den Verlauf nur im Speicher.</translation>
    </message>
    <message>
        <source>The history file %1 is not a regular file. It is left as it is, and this session keeps its history in memory only.</source>
        <translation>Die Verlaufsdatei %1 ist keine normale Datei. Sie bleibt, wie sie ist, und diese Sitzung hält den Verlauf nur im Speicher.</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Numbrella. It is left as it is, and this session keeps its history in memory only.</source>
        <translation>Die Verlaufsdatei %1 stammt von einer neueren Numbrella-Version. Sie bleibt, wie sie ist, und diese Sitzung hält den Verlauf nur im Speicher.</translation>
    </message>
    <message>
        <source>The history could not be written to %1 (%2). It is written again at the next change.</source>
        <translation>Der Verlauf konnte nicht in %1 gespeichert werden (%2). Bei der nächsten Änderung wird er erneut gespeichert.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>sein Ordner ließ sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>shell::AboutWindow</name>
    <message>
        <source>Household calculating software by Orvandel</source>
        <translation>Rechenprogramme für den Haushalt von Orvandel</translation>
    </message>
    <message>
        <source>Numbrella is the property of Orvandel.
Copyright © Orvandel. All rights reserved.</source>
        <translation>Numbrella ist Eigentum von Orvandel.
Copyright © Orvandel. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>shell::CalculatorSearch</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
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
        <source>Find a Calculator (Ctrl+K)</source>
        <translation>Rechner suchen (Strg+K)</translation>
    </message>
</context>
<context>
    <name>shell::HelpWindow</name>
    <message>
        <source>Numbrella version %1 includes an interactive ButtonBar, new colors, better stability, new formulas, and new designs.</source>
        <translation>Numbrella Version %1 bietet eine interaktive ButtonBar, neue Farben, mehr Stabilität, neue Formeln und neue Designs.</translation>
    </message>
    <message>
        <source>The new Knowledge Base gives you valuable information and tips for home, work, and education.</source>
        <translation>Die neue Wissensdatenbank gibt Ihnen wertvolle Informationen und Tipps für Haushalt, Beruf und Ausbildung.</translation>
    </message>
    <message>
        <source>Numbrella Help</source>
        <translation>Numbrella-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Using Numbrella</source>
        <translation>Numbrella nutzen</translation>
    </message>
    <message>
        <source>Tabbed Dialogs</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>Side Bar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Option Buttons</source>
        <translation>Optionsfelder</translation>
    </message>
    <message>
        <source>KnowledgeBase</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Orvandel&apos;s Numbrella Help.</source>
        <translation>Numbrella-Hilfe von Orvandel.</translation>
    </message>
</context>
<context>
    <name>shell::HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>shell::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Shows the entries holding every word typed here: a calculator, a caption or a value</source>
        <translation>Zeigt die Einträge, die jedes hier eingegebene Wort enthalten: einen Rechner, eine Beschriftung oder einen Wert</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>History entries</source>
        <translation>Verlaufseinträge</translation>
    </message>
    <message>
        <source> Reopen</source>
        <translation> Öffnen</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Kopieren</translation>
    </message>
    <message>
        <source> Delete</source>
        <translation> Löschen</translation>
    </message>
    <message>
        <source> Clear All</source>
        <translation> Alle löschen</translation>
    </message>
    <message>
        <source> Export CSV…</source>
        <translation> CSV-Export…</translation>
    </message>
    <message>
        <source> Print…</source>
        <translation> Drucken…</translation>
    </message>
    <message>
        <source>Opens the calculator with the entry&apos;s inputs and computes it (Enter, or a double click on the entry)</source>
        <translation>Öffnet den Rechner mit den Eingaben des Eintrags und rechnet (Eingabetaste oder Doppelklick auf den Eintrag)</translation>
    </message>
    <message>
        <source>Copies the selected entries, or all shown, as text</source>
        <translation>Kopiert die gewählten Einträge oder alle angezeigten als Text</translation>
    </message>
    <message>
        <source>Removes the selected entries (Delete)</source>
        <translation>Entfernt die gewählten Einträge (Entf)</translation>
    </message>
    <message>
        <source>Saves the entries shown as a CSV file</source>
        <translation>Speichert die angezeigten Einträge als CSV-Datei</translation>
    </message>
    <message>
        <source>Prints the entries shown</source>
        <translation>Druckt die angezeigten Einträge</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The history is not kept: choose Keep History in the File menu to keep your calculations.</source>
        <translation>Der Verlauf wird nicht gespeichert: Wählen Sie „Verlauf speichern“ im Menü „Datei“, um Ihre Berechnungen zu behalten.</translation>
    </message>
    <message>
        <source>This calculation of %1 cannot be reopened in this version of Numbrella.</source>
        <translation>Diese Berechnung mit „%1“ lässt sich in dieser Numbrella-Version nicht wieder öffnen.</translation>
    </message>
    <message>
        <source>Numbrella History</source>
        <translation>Numbrella-Verlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>The entries holding &quot;%1&quot;.</source>
        <translation>Die Einträge mit „%1“.</translation>
    </message>
    <message>
        <source>Remove the one entry of the history? This cannot be undone.</source>
        <translation>Den einen Eintrag des Verlaufs entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln entries of the history? This cannot be undone.</source>
        <translation>
            <numerusform>Den %Ln Eintrag des Verlaufs entfernen? Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Alle %Ln Einträge des Verlaufs entfernen? Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>shell::KnowledgeBaseWindow</name>
    <message>
        <source>Knowledge Base for Numbrella</source>
        <translation>Wissensdatenbank für Numbrella</translation>
    </message>
    <message>
        <source>Click on a calculating topic on Numbrella&apos;s side bar to display information.</source>
        <translation>Klicken Sie auf ein Rechenthema in der Seitenleiste, um Informationen dazu anzuzeigen.</translation>
    </message>
    <message>
        <source>Exit Knowledge Base</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>%1   version %2                                                   by Orvandel    </source>
        <translation>%1   Version %2                                                   von Orvandel    </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Verlauf speichern</translation>
    </message>
    <message>
        <source>Show Tips at Startup</source>
        <translation>Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Über </translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>The terms of use could not be shown: the License program is not installed beside Numbrella.</source>
        <translation>Die Nutzungsbedingungen lassen sich nicht anzeigen: Das Programm License ist nicht neben Numbrella installiert.</translation>
    </message>
    <message>
        <source>Copy Calculation</source>
        <translation>Berechnung kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
</context>
<context>
    <name>shell::SideBar</name>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
</context>
<context>
    <name>shell::TipOfTheDayWindow</name>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>Tipps beim &amp;Start anzeigen</translation>
    </message>
    <message>
        <source>That the %1 file was not found? </source>
        <translation>…dass die Datei %1 nicht gefunden wurde? </translation>
    </message>
    <message>
        <source>Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <translation>Legen Sie mit einem Editor eine Textdatei %1 mit einem Tipp pro Zeile an. Speichern Sie sie dann im Ordner des Programms. </translation>
    </message>
</context>
<context>
    <name>ui::CalcWindow</name>
    <message>
        <source>Copy Calculation</source>
        <translation>Berechnung kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
</context>
</TS>
