<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the terms of use of %1, with the buttons Agree and Deny.</source>
        <translation>Zeigt die Nutzungsbedingungen von %1 mit den Schaltflächen „Zustimmen“ und „Ablehnen“.</translation>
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
</TS>
