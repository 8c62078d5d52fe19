<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--help-all lists the window system&apos;s options too, which only a display can tell; --help lists the program&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday calculators for home, work and school: loans, wages, energy, geometry,
unit conversions, fractions and more, in one window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the terms of use of %1, with the buttons Agree and Deny.</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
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
    <name>finance::AutoLoanWindow</name>
    <message>
        <source>financed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>finance::HomeLoanWindow</name>
    <message>
        <source>borrowed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>finance::LoanWindow</name>
    <message>
        <source> Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every payment of the loan, with its interest and the balance left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a schedule lists up to %1 payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a schedule is for amounts up to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>finance::ScheduleWindow</name>
    <message>
        <source>Amortization Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Schedule in the Home Loan or Auto Loan window to see every payment of the loan here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan the schedule is of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the totals compare with the loan window&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 at %4 % a year for %5 years, %6 payments a year: %7 payments of %8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment rounded to the cent pays the loan off early: the last payment is No. %1 of %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last payment is %1, not %2, so that the balance ends at exactly %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The totals are %1 the %2 window&apos;s Total Due (%3) and Total Interest (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the payments are %1 the %2 window&apos;s Total Due (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the interest is %1 its Total Interest (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In total, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::HistoryModel</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Print…</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
