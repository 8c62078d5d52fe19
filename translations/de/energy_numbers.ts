<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>
