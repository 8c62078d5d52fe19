<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <message>
        <source>financed</source>
        <translation>finanziert</translation>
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
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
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
</TS>
