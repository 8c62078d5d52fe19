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
    <name>QObject</name>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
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
    <name>calc::HistoryStore</name>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file could not be used (%1). It was set aside as %2, and the history starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 could not be used (%2) nor set aside. It is left as it is, and this session keeps its history in memory only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 is not a regular file. It is left as it is, and this session keeps its history in memory only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of Numbrella. It is left as it is, and this session keeps its history in memory only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be written to %1 (%2). It is written again at the next change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation type="unfinished"></translation>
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
    <name>shell::HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::HistoryWindow</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the entries holding every word typed here: a calculator, a caption or a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy</source>
        <translation> Kopieren</translation>
    </message>
    <message>
        <source> Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Clear All</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the selected entries, or all shown, as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the selected entries (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the entries shown as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the entries shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history is not kept: choose Keep History in the File menu to keep your calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calculation of %1 cannot be reopened in this version of Numbrella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbrella History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries holding &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the one entry of the history? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all %1 entries of the history? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terms of use could not be shown: the License program is not installed beside Numbrella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::CalcWindow</name>
    <message>
        <source>Copy Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
