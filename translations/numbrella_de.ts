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
    <name>ConnectionSpeed</name>
    <message>
        <source>15 Mbps</source>
        <translation>15 Mbit/s</translation>
    </message>
    <message>
        <source>50 Mbps</source>
        <translation>50 Mbit/s</translation>
    </message>
    <message>
        <source>100 Mbps</source>
        <translation>100 Mbit/s</translation>
    </message>
    <message>
        <source>150 Mbps</source>
        <translation>150 Mbit/s</translation>
    </message>
    <message>
        <source>1 Gbps</source>
        <translation>1 Gbit/s</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Bit to Byte</source>
        <translation>Bit in Byte</translation>
    </message>
    <message>
        <source>Byte to Bit</source>
        <translation>Byte in Bit</translation>
    </message>
    <message>
        <source>Bit to Nibble</source>
        <translation>Bit in Nibble</translation>
    </message>
    <message>
        <source>Nibble to Bit</source>
        <translation>Nibble in Bit</translation>
    </message>
    <message>
        <source>Bit to Kilobyte</source>
        <translation>Bit in Kilobyte</translation>
    </message>
    <message>
        <source>Kilobyte to Bit</source>
        <translation>Kilobyte in Bit</translation>
    </message>
    <message>
        <source>Byte to Kilobyte</source>
        <translation>Byte in Kilobyte</translation>
    </message>
    <message>
        <source>Kilobyte to Byte</source>
        <translation>Kilobyte in Byte</translation>
    </message>
    <message>
        <source>Byte to Megabyte</source>
        <translation>Byte in Megabyte</translation>
    </message>
    <message>
        <source>Megabyte to Byte</source>
        <translation>Megabyte in Byte</translation>
    </message>
    <message>
        <source>Kilobyte to Megabyte</source>
        <translation>Kilobyte in Megabyte</translation>
    </message>
    <message>
        <source>Megabyte to Kilobyte</source>
        <translation>Megabyte in Kilobyte</translation>
    </message>
    <message>
        <source>Kilobyte to Gigabyte</source>
        <translation>Kilobyte in Gigabyte</translation>
    </message>
    <message>
        <source>Gigabyte to Kilobyte</source>
        <translation>Gigabyte in Kilobyte</translation>
    </message>
    <message>
        <source>Megabyte to Gigabyte</source>
        <translation>Megabyte in Gigabyte</translation>
    </message>
    <message>
        <source>Gigabyte to Megabyte</source>
        <translation>Gigabyte in Megabyte</translation>
    </message>
    <message>
        <source>Feet to Inches</source>
        <translation>Fuß in Zoll</translation>
    </message>
    <message>
        <source>Inches to Feet</source>
        <translation>Zoll in Fuß</translation>
    </message>
    <message>
        <source>Yards to Feet</source>
        <translation>Yard in Fuß</translation>
    </message>
    <message>
        <source>Feet to Yards</source>
        <translation>Fuß in Yard</translation>
    </message>
    <message>
        <source>Millimeter to Centimeter</source>
        <translation>Millimeter in Zentimeter</translation>
    </message>
    <message>
        <source>Centimeter to Millimeter</source>
        <translation>Zentimeter in Millimeter</translation>
    </message>
    <message>
        <source>Decimeter to Meter</source>
        <translation>Dezimeter in Meter</translation>
    </message>
    <message>
        <source>Meter to Decimeter</source>
        <translation>Meter in Dezimeter</translation>
    </message>
    <message>
        <source>Inches to Gallons</source>
        <translation>Zoll in Gallonen</translation>
    </message>
    <message>
        <source>Feet to Gallons</source>
        <translation>Fuß in Gallonen</translation>
    </message>
    <message>
        <source>inches to millimeters</source>
        <translation>Zoll in Millimeter</translation>
    </message>
    <message>
        <source>inches to centimeters</source>
        <translation>Zoll in Zentimeter</translation>
    </message>
    <message>
        <source>feet to meters</source>
        <translation>Fuß in Meter</translation>
    </message>
    <message>
        <source>yards to meters</source>
        <translation>Yard in Meter</translation>
    </message>
    <message>
        <source>miles to meters</source>
        <translation>Meilen in Meter</translation>
    </message>
    <message>
        <source>miles to kilometers</source>
        <translation>Meilen in Kilometer</translation>
    </message>
    <message>
        <source>fluid ounces to milliliters</source>
        <translation>Flüssigunzen in Milliliter</translation>
    </message>
    <message>
        <source>pints to liters</source>
        <translation>Pints in Liter</translation>
    </message>
    <message>
        <source>quarts to liters</source>
        <translation>Quarts in Liter</translation>
    </message>
    <message>
        <source>gallons to liters</source>
        <translation>Gallonen in Liter</translation>
    </message>
    <message>
        <source>grains to grams</source>
        <translation>Grain in Gramm</translation>
    </message>
    <message>
        <source>ounces to grams</source>
        <translation>Unzen in Gramm</translation>
    </message>
    <message>
        <source>pounds to grams</source>
        <translation>Pfund in Gramm</translation>
    </message>
    <message>
        <source>pounds to kilograms</source>
        <translation>Pfund in Kilogramm</translation>
    </message>
    <message>
        <source>fahrenheit to celsius</source>
        <translation>Fahrenheit in Celsius</translation>
    </message>
    <message>
        <source>Cup to Pint</source>
        <translation>Tasse in Pint</translation>
    </message>
    <message>
        <source>Pint to Cup</source>
        <translation>Pint in Tasse</translation>
    </message>
    <message>
        <source>Cup to Quart</source>
        <translation>Tasse in Quart</translation>
    </message>
    <message>
        <source>Quart to Cup</source>
        <translation>Quart in Tasse</translation>
    </message>
    <message>
        <source>Pint to Quart</source>
        <translation>Pint in Quart</translation>
    </message>
    <message>
        <source>Quart to Pint</source>
        <translation>Quart in Pint</translation>
    </message>
    <message>
        <source>Quart to Gallon</source>
        <translation>Quart in Gallone</translation>
    </message>
    <message>
        <source>Gallon to Quart</source>
        <translation>Gallone in Quart</translation>
    </message>
    <message>
        <source>Pint to Gallon</source>
        <translation>Pint in Gallone</translation>
    </message>
    <message>
        <source>Gallon to Pint</source>
        <translation>Gallone in Pint</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>Wood, Pine</source>
        <translation>Holz, Kiefer</translation>
    </message>
    <message>
        <source>Wood, Oak</source>
        <translation>Holz, Eiche</translation>
    </message>
    <message>
        <source>millimeters to inches</source>
        <translation>Millimeter in Zoll</translation>
    </message>
    <message>
        <source>centimeters to inches</source>
        <translation>Zentimeter in Zoll</translation>
    </message>
    <message>
        <source>meters to feet</source>
        <translation>Meter in Fuß</translation>
    </message>
    <message>
        <source>meters to yards</source>
        <translation>Meter in Yard</translation>
    </message>
    <message>
        <source>kilometers to feet</source>
        <translation>Kilometer in Fuß</translation>
    </message>
    <message>
        <source>kilometers to miles</source>
        <translation>Kilometer in Meilen</translation>
    </message>
    <message>
        <source>milliliters to fluid ounces</source>
        <translation>Milliliter in Flüssigunzen</translation>
    </message>
    <message>
        <source>liters to pints</source>
        <translation>Liter in Pints</translation>
    </message>
    <message>
        <source>liters to quarts</source>
        <translation>Liter in Quarts</translation>
    </message>
    <message>
        <source>liters to gallons</source>
        <translation>Liter in Gallonen</translation>
    </message>
    <message>
        <source>grams to grains</source>
        <translation>Gramm in Grain</translation>
    </message>
    <message>
        <source>grams to ounces</source>
        <translation>Gramm in Unzen</translation>
    </message>
    <message>
        <source>grams to pounds</source>
        <translation>Gramm in Pfund</translation>
    </message>
    <message>
        <source>kilograms to pounds</source>
        <translation>Kilogramm in Pfund</translation>
    </message>
    <message>
        <source>celsius to fahrenheit</source>
        <translation>Celsius in Fahrenheit</translation>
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
    <name>HourlyPay</name>
    <message>
        <source>Gross Weekly Income</source>
        <translation>Bruttowochenlohn</translation>
    </message>
    <message>
        <source>Enter your gross weekly income.</source>
        <translation>Geben Sie Ihren Bruttowochenlohn ein.</translation>
    </message>
    <message>
        <source>Bonus per Year</source>
        <translation>Bonus pro Jahr</translation>
    </message>
    <message>
        <source>Total bonuses per year.</source>
        <translation>Alle Boni eines Jahres.</translation>
    </message>
    <message>
        <source>401K Employer Contribution per Week</source>
        <translation>Arbeitgeberbeitrag 401K pro Woche</translation>
    </message>
    <message>
        <source>How much does your employer contribute to your 401K?</source>
        <translation>Was zahlt Ihr Arbeitgeber in Ihre 401K-Vorsorge ein?</translation>
    </message>
    <message>
        <source>Insurance Employer Pays</source>
        <translation>Versicherung vom Arbeitgeber</translation>
    </message>
    <message>
        <source>How much does your employer spend each week to insure you?</source>
        <translation>Was zahlt Ihr Arbeitgeber pro Woche für Ihre Versicherung?</translation>
    </message>
    <message>
        <source>Paid Breaks? How Long?</source>
        <translation>Bezahlte Pausen? Wie lang?</translation>
    </message>
    <message>
        <source>Do you get paid breaks? Enter how long each day.</source>
        <translation>Bezahlte Pausen? Geben Sie die Dauer pro Tag ein.</translation>
    </message>
    <message>
        <source>Hours per Week</source>
        <translation>Stunden pro Woche</translation>
    </message>
    <message>
        <source>How many hours per week are you suppose to work?</source>
        <translation>Wie viele Stunden pro Woche sollen Sie arbeiten?</translation>
    </message>
    <message>
        <source>Vacation Hours per Year</source>
        <translation>Urlaubsstunden pro Jahr</translation>
    </message>
    <message>
        <source>How many vacation hours do you earn each year?</source>
        <translation>Wie viele Urlaubsstunden haben Sie im Jahr?</translation>
    </message>
    <message>
        <source>Sluff-Off Hours per Week</source>
        <translation>Leerlaufstunden pro Woche</translation>
    </message>
    <message>
        <source>How many hours per week do you sluff-off at work?</source>
        <translation>Wie viele Stunden pro Woche trödeln Sie bei der Arbeit?</translation>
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
    <name>Remodeling</name>
    <message>
        <source>Major Kitchen</source>
        <translation>Küche (groß)</translation>
    </message>
    <message>
        <source>Minor Kitchen</source>
        <translation>Küche (klein)</translation>
    </message>
    <message>
        <source>Bathroom</source>
        <translation>Badezimmer</translation>
    </message>
    <message>
        <source>Replace Siding</source>
        <translation>Fassade erneuern</translation>
    </message>
    <message>
        <source>Deck Addition</source>
        <translation>Terrasse anbauen</translation>
    </message>
    <message>
        <source>Replace Windows</source>
        <translation>Fenster erneuern</translation>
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
    <name>Shapes</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Mantellinie</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchm.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Hollow Cylinder</source>
        <translation>Hohlzylinder</translation>
    </message>
</context>
<context>
    <name>UninstallPicture</name>
    <message>
        <source>Control Panel</source>
        <translation>Systemsteuerung</translation>
    </message>
    <message>
        <source>Installed programs:</source>
        <translation>Installierte Programme:</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>Photo Album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <extracomment>The button the notice&apos;s second sentence tells the user to choose: the same word there.</extracomment>
        <translation>Entfernen</translation>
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
    <name>conversions::ComputerUnitsWindow</name>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Entspricht</translation>
    </message>
</context>
<context>
    <name>conversions::CubicMeasureWindow</name>
    <message>
        <source>Enter Cubic Measurement</source>
        <translation>Kubikmaß eingeben</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>conversions::EnglishMetricWindow</name>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Metric Equivalent</source>
        <translation>Metrischer Wert</translation>
    </message>
    <message>
        <source>English Equivalent</source>
        <translation>Englischer Wert</translation>
    </message>
</context>
<context>
    <name>conversions::ExpansionWindow</name>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Messing</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Benzene</source>
        <translation>Benzol</translation>
    </message>
    <message>
        <source>Glycerin</source>
        <translation>Glycerin</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Sulfuric Acid</source>
        <translation>Schwefelsäure</translation>
    </message>
    <message>
        <source>Turpentine</source>
        <translation>Terpentin</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length of Object</source>
        <translation>Länge des Objekts</translation>
    </message>
    <message>
        <source>New Length</source>
        <translation>Neue Länge</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area of Object</source>
        <translation>Fläche des Objekts</translation>
    </message>
    <message>
        <source>New Area</source>
        <translation>Neue Fläche</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume of Object</source>
        <translation>Volumen des Objekts</translation>
    </message>
    <message>
        <source>New Volume</source>
        <translation>Neues Volumen</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Flüssigkeiten</translation>
    </message>
    <message>
        <source>Volume of Liquid</source>
        <translation>Flüssigkeitsvolumen</translation>
    </message>
    <message>
        <source>Expansion of an Object Due to Temperature Change</source>
        <translation>Ausdehnung eines Objekts durch Temperaturänderung</translation>
    </message>
    <message>
        <source>Temperature Change</source>
        <translation>Temperaturänderung</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
</context>
<context>
    <name>conversions::FishWeightWindow</name>
    <message>
        <source>Sunfish</source>
        <translation>Sonnenbarsch</translation>
    </message>
    <message>
        <source>Pike</source>
        <translation>Hecht</translation>
    </message>
    <message>
        <source>Walleye</source>
        <translation>Zander</translation>
    </message>
    <message>
        <source>Trout</source>
        <translation>Forelle</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Barsch</translation>
    </message>
    <message>
        <source>Length(inches)</source>
        <translation>Länge (Zoll)</translation>
    </message>
    <message>
        <source>Girth(inches)</source>
        <translation>Umfang (Zoll)</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>conversions::LiquidsWindow</name>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>conversions::SquareMeasureWindow</name>
    <message>
        <source>Enter Squared Measurement</source>
        <translation>Quadratmaß eingeben</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>conversions::VolumeByWeightWindow</name>
    <message>
        <source>Enter Weight in Pounds</source>
        <translation>Gewicht in Pfund eingeben</translation>
    </message>
    <message>
        <source>Cubic Feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>Cubic Inches</source>
        <translation>Kubikzoll</translation>
    </message>
</context>
<context>
    <name>conversions::WeightByVolumeWindow</name>
    <message>
        <source>Enter Volume (in cubic feet)</source>
        <translation>Volumen eingeben (in Kubikfuß)</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
</context>
<context>
    <name>energy::AirConditionerWindow</name>
    <message>
        <source>Floor Width (ft)</source>
        <translation>Raumbreite (ft)</translation>
    </message>
    <message>
        <source>Floor Length (ft)</source>
        <translation>Raumlänge (ft)</translation>
    </message>
    <message>
        <source>Proper size air conditioner:</source>
        <translation>Passende Größe des Klimageräts:</translation>
    </message>
    <message>
        <source>Proper size air conditioner</source>
        <translation>Passende Größe des Klimageräts</translation>
    </message>
    <message>
        <source>the floor width</source>
        <translation>die Raumbreite</translation>
    </message>
    <message>
        <source> ft</source>
        <translation> ft</translation>
    </message>
    <message>
        <source>the floor length</source>
        <translation>die Raumlänge</translation>
    </message>
    <message>
        <source>%1 b.t.u.</source>
        <translation>%1 BTU</translation>
    </message>
</context>
<context>
    <name>energy::ApplianceCostWindow</name>
    <message>
        <source>Appliance Cost</source>
        <translation>Gerätepreis</translation>
    </message>
    <message>
        <source>Wattage</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>kwh Energy Charge</source>
        <translation>Strompreis pro kWh</translation>
    </message>
    <message>
        <source>Hours Used per Month</source>
        <translation>Betriebsstunden pro Monat</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Wattage for Common Appliances</source>
        <translation>Leistung gängiger Haushaltsgeräte</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>(15 year life-span)</source>
        <translation>(15 Jahre Lebensdauer)</translation>
    </message>
    <message>
        <source>the energy charge per kWh</source>
        <translation>der Strompreis pro kWh</translation>
    </message>
    <message>
        <source>the hours used per month</source>
        <translation>die Betriebsstunden pro Monat</translation>
    </message>
</context>
<context>
    <name>energy::AtticInsulationWindow</name>
    <message>
        <source>Existing</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Zusätzlich</translation>
    </message>
    <message>
        <source>You will save</source>
        <translation>Sie sparen</translation>
    </message>
    <message>
        <source>Times as much heat saved</source>
        <translation>Faktor der Wärmeersparnis</translation>
    </message>
    <message>
        <source>times as much heat.</source>
        <translation>mal so viel Wärme.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>energy::ElectricBillWindow</name>
    <message>
        <source>Current Reading</source>
        <translation>Aktueller Stand</translation>
    </message>
    <message>
        <source>Previous Reading</source>
        <translation>Vorheriger Stand</translation>
    </message>
    <message>
        <source>ten-thousands</source>
        <translation>Zehntausenderstelle</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausenderstelle</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>Hunderterstelle</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehnerstelle</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Einerstelle</translation>
    </message>
    <message>
        <source>Current Reading, %1 dial</source>
        <translation>Aktueller Stand, %1</translation>
    </message>
    <message>
        <source>Previous Reading, %1 dial</source>
        <translation>Vorheriger Stand, %1</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>the rate per kWh</source>
        <translation>der Tarif pro kWh</translation>
    </message>
</context>
<context>
    <name>energy::HeatCostWindow</name>
    <message>
        <source>Electric kw</source>
        <translation>Strom kWh</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Oil per gallon</source>
        <translation>Heizöl pro Gallone</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Heizöl</translation>
    </message>
    <message>
        <source>Propane per gallon</source>
        <translation>Propan pro Gallone</translation>
    </message>
    <message>
        <source>Propane</source>
        <translation>Propan</translation>
    </message>
    <message>
        <source>Natural gas per cu. ft.</source>
        <translation>Erdgas pro Kubikfuß</translation>
    </message>
    <message>
        <source>Natural Gas</source>
        <translation>Erdgas</translation>
    </message>
    <message>
        <source>Enter Costs</source>
        <translation>Preise eingeben</translation>
    </message>
    <message>
        <source>Cost per 100,000 btu of efficient heat</source>
        <translation>Kosten je 100.000 BTU Nutzwärme</translation>
    </message>
</context>
<context>
    <name>energy::HeatSavingsWindow</name>
    <message>
        <source>Normal thermostat setting</source>
        <translation>Normale Raumtemperatur</translation>
    </message>
    <message>
        <source>Lower thermostat setting</source>
        <translation>Gesenkte Raumtemperatur</translation>
    </message>
    <message>
        <source>Average outside temp.</source>
        <translation>Mittlere Außentemp.</translation>
    </message>
    <message>
        <source>deg. F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>You will use</source>
        <translation>Sie verbrauchen</translation>
    </message>
    <message>
        <source>Less energy used</source>
        <translation>Energieeinsparung</translation>
    </message>
    <message>
        <source>less energy.</source>
        <translation>weniger Energie.</translation>
    </message>
    <message>
        <source> deg. F</source>
        <translation> °F</translation>
    </message>
    <message>
        <source>the normal setting</source>
        <translation>die normale Raumtemperatur</translation>
    </message>
    <message>
        <source>the lower setting</source>
        <translation>die gesenkte Raumtemperatur</translation>
    </message>
    <message>
        <source>the outside temperature</source>
        <translation>die Außentemperatur</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>energy::WattageTableWindow</name>
    <message>
        <source>Air Conditioner</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>Broiler</source>
        <translation>Grill</translation>
    </message>
    <message>
        <source>Blender</source>
        <translation>Standmixer</translation>
    </message>
    <message>
        <source>Electric Dryer</source>
        <translation>Wäschetrockner</translation>
    </message>
    <message>
        <source>Coffee Pot</source>
        <translation>Kaffeemaschine</translation>
    </message>
    <message>
        <source>Dish Washer</source>
        <translation>Geschirrspüler</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Bohrmaschine</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Garbage disposal</source>
        <translation>Müllzerkleinerer</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Elektroherd</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Bügeleisen</translation>
    </message>
    <message>
        <source>Refrigerator</source>
        <translation>Kühlschrank</translation>
    </message>
    <message>
        <source>Refrigerator-frostless</source>
        <translation>Kühlschrank (No Frost)</translation>
    </message>
    <message>
        <source>Skill Saw</source>
        <translation>Handkreissäge</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Fernseher</translation>
    </message>
    <message>
        <source>Toaster</source>
        <translation>Toaster</translation>
    </message>
    <message>
        <source>Vacuum Cleaner</source>
        <translation>Staubsauger</translation>
    </message>
    <message>
        <source>Washing Machine</source>
        <translation>Waschmaschine</translation>
    </message>
    <message>
        <source>Water Heater</source>
        <translation>Warmwasserbereiter</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Wasserpumpe</translation>
    </message>
    <message>
        <source>%1 watts</source>
        <translation>%1 Watt</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Eigenes</translation>
    </message>
</context>
<context>
    <name>evaluator::EquationsWindow</name>
    <message>
        <source>Enter Expression:     ex:   2 * (10 ^ 2) + 7</source>
        <translation>Ausdruck eingeben:   z. B.   2 * (10 ^ 2) + 7</translation>
    </message>
    <message>
        <source>Valid Entries</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Show the valid entries</source>
        <translation>Gültige Eingaben zeigen</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Function                  Use          Example</source>
        <translation>Funktion                  Zeichen    Beispiel</translation>
    </message>
    <message>
        <source>Addition                     +                4 + 7</source>
        <translation>Addition                    +                 4 + 7</translation>
    </message>
    <message>
        <source>Subtraction               -                 4 - 7</source>
        <translation>Subtraktion               -                  4 - 7</translation>
    </message>
    <message>
        <source>Multiply                      *                 4 * 7</source>
        <translation>Multiplikation             *                 4 * 7</translation>
    </message>
    <message>
        <source>Divide                        /                  4 \ 7</source>
        <translation>Division                     /                 4 \ 7</translation>
    </message>
    <message>
        <source>Exponent                  ^                 10 ^ 2</source>
        <translation>Potenz                      ^                 10 ^ 2</translation>
    </message>
    <message>
        <source>Square Root            ^ .5             100 ^ .5</source>
        <translation>Quadratwurzel          ^ .5             100 ^ .5</translation>
    </message>
</context>
<context>
    <name>finance::AutoCostsWindow</name>
    <message>
        <source>Cost of Auto w/Interest</source>
        <translation>Autokosten inkl. Zinsen</translation>
    </message>
    <message>
        <source>Expected Trade/In Value</source>
        <translation>Erwarteter Restwert</translation>
    </message>
    <message>
        <source>Miles Driven Each Year</source>
        <translation>Meilen pro Jahr</translation>
    </message>
    <message>
        <source>Maintenance Cost per Year</source>
        <translation>Wartungskosten pro Jahr</translation>
    </message>
    <message>
        <source>Cost of Fuel per Gallon</source>
        <translation>Spritpreis pro Gallone</translation>
    </message>
    <message>
        <source>Years Owned</source>
        <translation>Besitzdauer (Jahre)</translation>
    </message>
    <message>
        <source>MPG</source>
        <translation>Meilen pro Gallone</translation>
    </message>
    <message>
        <source>(Help)</source>
        <translation>(Hilfe)</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Tatsächliche Kosten</translation>
    </message>
    <message>
        <source>Total Fuel Cost</source>
        <translation>Spritkosten gesamt</translation>
    </message>
    <message>
        <source>Cost to Drive Each Mile</source>
        <translation>Kosten pro Meile</translation>
    </message>
    <message>
        <source>the miles per year</source>
        <translation>die Jahresfahrleistung</translation>
    </message>
    <message>
        <source>the number of years owned</source>
        <translation>die Besitzdauer</translation>
    </message>
    <message>
        <source>the price of a gallon</source>
        <translation>der Gallonenpreis</translation>
    </message>
    <message>
        <source>the miles per gallon</source>
        <translation>die Reichweite pro Gallone</translation>
    </message>
</context>
<context>
    <name>finance::AutoLoanWindow</name>
    <message>
        <source>financed</source>
        <translation>finanziert</translation>
    </message>
    <message>
        <source>Payments per Year</source>
        <translation>Zahlungen pro Jahr</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Laufzeit (Jahre)</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Cost of New Auto</source>
        <translation>Neuwagenpreis</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Mehrwertsteuer</translation>
    </message>
    <message>
        <source>Down Payment</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Trade-In</source>
        <translation>Inzahlungnahme</translation>
    </message>
    <message>
        <source>Rebates</source>
        <translation>Rabatte</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl Zahlungen</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Gesamtzins</translation>
    </message>
    <message>
        <source>Total Due</source>
        <translation>Gesamtbetrag</translation>
    </message>
</context>
<context>
    <name>finance::DebtIndicatorWindow</name>
    <message>
        <source>Monthly Payments (except housing)</source>
        <translation>Monatl. Zahlungen (ohne Wohnen)</translation>
    </message>
    <message>
        <source>Monthly Income (take-home pay)</source>
        <translation>Monatliches Einkommen (netto)</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Hilfe</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Safe Level</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>the monthly income</source>
        <translation>das Monatseinkommen</translation>
    </message>
    <message>
        <source>Total credit card and loans.</source>
        <translation>Summe aller Kreditkarten- und Kreditraten.</translation>
    </message>
</context>
<context>
    <name>finance::DownloadTimeWindow</name>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Choose Unit</source>
        <translation>Einheit wählen</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilobytes</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Megabytes</translation>
    </message>
</context>
<context>
    <name>finance::HomeLoanWindow</name>
    <message>
        <source>borrowed</source>
        <translation>geliehen</translation>
    </message>
    <message>
        <source>Payments per Year</source>
        <translation>Zahlungen/Jahr</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Laufzeit (Jahre)</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Principle</source>
        <translation>Darlehenssumme</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl Zahlungen</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Gesamtzins</translation>
    </message>
    <message>
        <source>Total Due</source>
        <translation>Gesamtbetrag</translation>
    </message>
</context>
<context>
    <name>finance::HourlyPayWindow</name>
    <message>
        <source>Actual Pay per Hour</source>
        <translation>Tatsächlicher Stundenlohn</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Hilfe</translation>
    </message>
    <message>
        <source>the paid breaks per day</source>
        <translation>die bezahlte Pausenzeit pro Tag</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>the hours per week</source>
        <translation>die Wochenarbeitszeit</translation>
    </message>
    <message>
        <source>the hours per week must be more than the hours of breaks, vacation and sluff-off</source>
        <translation>die Wochenarbeitszeit muss größer sein als Pausen, Urlaub und Leerlauf zusammen</translation>
    </message>
    <message>
        <source>the vacation hours per year</source>
        <translation>die Urlaubszeit pro Jahr</translation>
    </message>
    <message>
        <source>the sluff-off hours per week</source>
        <translation>die Leerlaufzeit pro Woche</translation>
    </message>
</context>
<context>
    <name>finance::LoanWindow</name>
    <message>
        <source> Schedule</source>
        <translation> Tilgungsplan</translation>
    </message>
    <message>
        <source>Every payment of the loan, with its interest and the balance left</source>
        <translation>Jede Rate des Darlehens mit Zinsanteil und Restschuld</translation>
    </message>
    <message>
        <source>a schedule lists up to %1 payments</source>
        <translation>ein Tilgungsplan umfasst höchstens %1 Zahlungen</translation>
    </message>
    <message>
        <source>a schedule is for amounts up to %1</source>
        <translation>ein Tilgungsplan gilt für Beträge bis %1</translation>
    </message>
    <message>
        <source>the number of payments per year</source>
        <translation>die Anzahl der Zahlungen pro Jahr</translation>
    </message>
    <message>
        <source>the number of years</source>
        <translation>die Laufzeit</translation>
    </message>
    <message>
        <source>the rate</source>
        <translation>der Zinssatz</translation>
    </message>
</context>
<context>
    <name>finance::MarkDownWindow</name>
    <message>
        <source>Item Price</source>
        <translation>Artikelpreis</translation>
    </message>
    <message>
        <source>% Mark Down</source>
        <translation>% Nachlass</translation>
    </message>
    <message>
        <source>Final Cost</source>
        <translation>Endpreis</translation>
    </message>
    <message>
        <source>the mark-down</source>
        <translation>der Nachlass</translation>
    </message>
</context>
<context>
    <name>finance::RemodelingValueWindow</name>
    <message>
        <source>Present Value of Home</source>
        <translation>Aktueller Wert des Hauses</translation>
    </message>
    <message>
        <source>Cost of Remodel Project</source>
        <translation>Kosten der Renovierung</translation>
    </message>
    <message>
        <source>Value After Remodeling</source>
        <translation>Wert nach Renovierung</translation>
    </message>
</context>
<context>
    <name>finance::SalesTaxWindow</name>
    <message>
        <source>Price of Item</source>
        <translation>Artikelpreis</translation>
    </message>
    <message>
        <source>% Sales Tax</source>
        <translation>% Steuer</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translation>Steuerbetrag</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message>
        <source>the sales tax</source>
        <translation>der Steuersatz</translation>
    </message>
</context>
<context>
    <name>finance::ScheduleWindow</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Press Schedule in the Home Loan or Auto Loan window to see every payment of the loan here.</source>
        <translation>Klicken Sie in „Baudarlehen“ oder „Autokredit“ auf „Tilgungsplan“, um hier jede Rate des Darlehens zu sehen.</translation>
    </message>
    <message>
        <source>The loan the schedule is of</source>
        <translation>Das Darlehen dieses Tilgungsplans</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>How the totals compare with the loan window&apos;s</source>
        <translation>Die Summen im Vergleich zum Kreditfenster</translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Kopieren</translation>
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
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>%1: %2 %3 at %4 % a year for %5 years, %6 payments a year: %7 payments of %8</source>
        <translation>%1: %2 %3 zu %4 % im Jahr über %5 Jahre, %6 Raten im Jahr: %7 Raten zu je %8</translation>
    </message>
    <message>
        <source>The payment rounded to the cent pays the loan off early: the last payment is No. %1 of %2, %3.</source>
        <translation>Die auf den Cent gerundete Rate tilgt das Darlehen früher: Die letzte Rate ist Nr. %1 von %2, %3.</translation>
    </message>
    <message>
        <source>The last payment is %1, not %2, so that the balance ends at exactly %3.</source>
        <translation>Die letzte Rate beträgt %1 statt %2, damit die Restschuld genau auf %3 endet.</translation>
    </message>
    <message>
        <source>%1 more than</source>
        <translation>%1 über</translation>
    </message>
    <message>
        <source>%1 less than</source>
        <translation>%1 unter</translation>
    </message>
    <message>
        <source>The totals are %1 the %2 window&apos;s Total Due (%3) and Total Interest (%4).</source>
        <translation>Die Summen liegen %1 dem Gesamtbetrag (%3) und dem Gesamtzins (%4) im Fenster „%2“.</translation>
    </message>
    <message>
        <source>the payments are %1 the %2 window&apos;s Total Due (%3)</source>
        <translation>die Raten liegen %1 dem Gesamtbetrag (%3) im Fenster „%2“</translation>
    </message>
    <message>
        <source>the interest is %1 its Total Interest (%2)</source>
        <translation>die Zinsen liegen %1 dem dortigen Gesamtzins (%2)</translation>
    </message>
    <message>
        <source>In total, %1.</source>
        <translation>Insgesamt gilt: %1.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 amortization schedule</source>
        <translation>Tilgungsplan %1</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>finance::WageStatsWindow</name>
    <message>
        <source>Gross Earnings</source>
        <translation>Bruttoverdienst</translation>
    </message>
    <message>
        <source>Withholdings</source>
        <translation>Abzüge</translation>
    </message>
    <message>
        <source>Percent Withheld</source>
        <translation>Anteil in %</translation>
    </message>
    <message>
        <source>Federal</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Staat</translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Sozialversicherung</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>%1, Percent Withheld</source>
        <translation>%1, Anteil in Prozent</translation>
    </message>
    <message>
        <source>Total Withheld</source>
        <translation>Abzüge gesamt</translation>
    </message>
    <message>
        <source>the gross pay</source>
        <translation>der Bruttoverdienst</translation>
    </message>
</context>
<context>
    <name>finance::YearsOwnedHelpDialog</name>
    <message>
        <source>Years Owned Help</source>
        <translation>Hilfe: Besitzdauer</translation>
    </message>
    <message>
        <source>Enter the number of years you expect to own this vehicle.</source>
        <translation>Wie viele Jahre werden Sie das Fahrzeug voraussichtlich besitzen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>geometry::AcuteTriangleWindow</name>
    <message>
        <source>Enter 3 variables.</source>
        <translation>Geben Sie 3 Werte ein.</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Winkel A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Winkel C</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Seite c</translation>
    </message>
</context>
<context>
    <name>geometry::AreaWindow</name>
    <message>
        <source>%1 area</source>
        <extracomment>A result&apos;s name for a screen reader; %1 is the shape on the tab (&quot;Circle area&quot;).</extracomment>
        <translation>%1: Fläche</translation>
    </message>
</context>
<context>
    <name>geometry::CircumferenceWindow</name>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Kreisumfang</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>geometry::ObtuseTriangleWindow</name>
    <message>
        <source>Enter 3 variables.</source>
        <translation>Geben Sie 3 Werte ein.</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Winkel A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Winkel C</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Seite c</translation>
    </message>
    <message>
        <source>Obtuse?</source>
        <translation>Stumpf?</translation>
    </message>
</context>
<context>
    <name>geometry::PerimeterWindow</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>geometry::RightTriangleWindow</name>
    <message>
        <source>Enter 2 known variables:</source>
        <translation>Geben Sie 2 bekannte Werte ein:</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypotenuse</translation>
    </message>
    <message>
        <source>Vertical leg</source>
        <translation>Senkrechte Kathete</translation>
    </message>
    <message>
        <source>Horizontal leg</source>
        <translation>Waagerechte Kathete</translation>
    </message>
    <message>
        <source>Top angle</source>
        <translation>Oberer Winkel</translation>
    </message>
    <message>
        <source>Lower right angle</source>
        <translation>Winkel unten rechts</translation>
    </message>
</context>
<context>
    <name>geometry::TriangleWindow</name>
    <message>
        <source>You must enter at least one side as a variable.</source>
        <translation>Sie müssen mindestens eine Seite eingeben.</translation>
    </message>
    <message>
        <source>no triangle has these values</source>
        <translation>kein Dreieck mit diesen Werten</translation>
    </message>
    <message>
        <source>enter %1 known values</source>
        <translation>%1 bekannte Werte eingeben</translation>
    </message>
</context>
<context>
    <name>geometry::VolumeWindow</name>
    <message>
        <source>%1 volume</source>
        <extracomment>A result&apos;s name for a screen reader; %1 is the shape on the tab (&quot;Cone volume&quot;).</extracomment>
        <translation>%1: Volumen</translation>
    </message>
</context>
<context>
    <name>numbers::BinaryWindow</name>
    <message>
        <source>Enter A Number 1 - 255</source>
        <translation>Zahl von 1 bis 255 eingeben</translation>
    </message>
    <message>
        <source>Binary Equivalent</source>
        <translation>Binärdarstellung</translation>
    </message>
    <message>
        <source>whole numbers 0 to 255 only</source>
        <translation>nur ganze Zahlen von 0 bis 255</translation>
    </message>
    <message>
        <source>Number too big!</source>
        <translation>Zahl zu groß!</translation>
    </message>
</context>
<context>
    <name>numbers::DecimalToFractionWindow</name>
    <message>
        <source>Enter Decimal</source>
        <translation>Dezimalzahl eingeben</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Bruch</translation>
    </message>
</context>
<context>
    <name>numbers::FractionArithmeticWindow</name>
    <message>
        <source>First numerator</source>
        <translation>Erster Zähler</translation>
    </message>
    <message>
        <source>First denominator</source>
        <translation>Erster Nenner</translation>
    </message>
    <message>
        <source>Second numerator</source>
        <translation>Zweiter Zähler</translation>
    </message>
    <message>
        <source>Second denominator</source>
        <translation>Zweiter Nenner</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Abziehen</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Malnehmen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Bruch</translation>
    </message>
    <message>
        <source>the denominator</source>
        <translation>der Nenner</translation>
    </message>
    <message>
        <source>the second fraction must not be 0 to divide by it</source>
        <translation>der zweite Bruch darf beim Teilen nicht 0 sein</translation>
    </message>
</context>
<context>
    <name>numbers::FractionToDecimalWindow</name>
    <message>
        <source>Numerator</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Nenner</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>the denominator</source>
        <translation>der Nenner</translation>
    </message>
</context>
<context>
    <name>numbers::PercentagesWindow</name>
    <message>
        <source>Enter any two variables:</source>
        <translation>Zwei beliebige Werte eingeben:</translation>
    </message>
    <message>
        <source>is </source>
        <translation>ist</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Prozentwert</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>the percent</source>
        <translation>der Prozentsatz</translation>
    </message>
    <message>
        <source>the whole</source>
        <translation>der Grundwert</translation>
    </message>
</context>
<context>
    <name>numbers::PrimeWindow</name>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Prime or not</source>
        <translation>Primzahl oder nicht</translation>
    </message>
    <message>
        <source>prime</source>
        <translation>Primzahl</translation>
    </message>
    <message>
        <source>not prime</source>
        <translation>keine Primzahl</translation>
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
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln entries of the history? This cannot be undone.</source>
        <translation>
            <numerusform>Den %Ln Eintrag des Verlaufs entfernen? Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Alle %Ln Einträge des Verlaufs entfernen? Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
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
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Verlauf speichern</translation>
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
    <message>
        <source>%1   version %2                                                   by Orvandel    </source>
        <translation>%1   Version %2                                                   von Orvandel    </translation>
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
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation>Wie der Desktop</translation>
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
    <name>terms::TermsWindow</name>
    <message>
        <source>Orvandel grants you the right to use this product on a single computer. You may not give, lend, rent or sell the program to another party. Orvandel warrants that the software will be free of defects under normal use for 30 days after purchase. Beyond that, Orvandel products are sold &quot;as is&quot;, and you bear the whole risk as to the performance of the software. Neither Orvandel nor its owners shall be liable for any direct, indirect, incidental or consequential damages arising from a defect in the software. You are fully liable for the results the software gives you.</source>
        <translation>Orvandel gestattet Ihnen, dieses Produkt auf einem einzigen Computer zu nutzen. Sie dürfen das Programm nicht an Dritte weitergeben, verleihen, vermieten oder verkaufen. Orvandel garantiert, dass die Software bei normalem Gebrauch 30 Tage ab Kauf fehlerfrei ist. Im Übrigen verkauft Orvandel seine Produkte „wie besehen“; Sie tragen das volle Risiko für die Leistung der Software. Orvandel und seine Eigentümer haften nicht für direkte, indirekte, zufällige oder Folgeschäden durch Softwaremängel. Für die Ergebnisse der Software haften allein Sie.</translation>
    </message>
    <message>
        <source>Orvandel Software Agreement</source>
        <translation>Orvandel-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Software-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Copyright © 2004 Orvandel. All rights reserved.</source>
        <translation>Copyright © 2004 Orvandel. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>terms::UninstallNoticeWindow</name>
    <message>
        <source>Orvandel</source>
        <translation>Orvandel</translation>
    </message>
    <message>
        <source>Since you do not agree to the terms, you are hereby required to uninstall and delete all files associated with this program.</source>
        <translation>Da Sie den Bedingungen nicht zustimmen, müssen Sie dieses Programm deinstallieren und alle zugehörigen Dateien löschen.</translation>
    </message>
    <message>
        <source>Go to your Control Panel, click the program name, and choose Uninstall.</source>
        <extracomment>&quot;Uninstall&quot; is the button drawn in the picture below: the same word there.</extracomment>
        <translation>Klicken Sie in der Systemsteuerung auf das Programm und dann auf „Entfernen“.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
