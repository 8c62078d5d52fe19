#pragma once
// "Amortization Schedule": every payment of a loan of the home or auto loan window, with its
// interest, principal and the balance left, yearly subtotals and totals, and how the totals
// differ from what the loan window shows. Copied as text, exported as CSV, printed. There is one
// such window: a loan window's Schedule button shows its loan in it, in place of the one before.
#include "core/amortization.h"
#include "common/hosted_window.h"

class QLabel;
class QPushButton;
class QTableView;

namespace finance {

class ScheduleModel;

// The loan a schedule is of, as the loan window has it.
struct ScheduledLoan {
    QString window;      // the loan window's caption ("Home Loan")
    QString amountWord;  // what the amount is: "borrowed", "financed"
    double amount = 0;
    double rate = 0;     // percent a year
    double perYear = 0;
    double years = 0;
};

class ScheduleWindow : public ui::HostedWindow {
    Q_OBJECT
public:
    ScheduleWindow();

    // Shows the schedule of a loan, in place of any shown before.
    void showSchedule(const ScheduledLoan& loan, const calc::Amortization& schedule);

    // The loan in words: "Home Loan: $250,000.00 borrowed at 6.5 % a year for 30 years, 12
    // payments a year: 360 payments of $1,580.17"; empty before a schedule is shown.
    QString heading() const;
    // The lines under the totals: the last payment adjusted, the totals against the window's.
    QStringList notes() const;
    // The rows as shown: number (or "Year 1", "Total"), payment, interest, principal, balance.
    QList<QStringList> rows() const;
    static QStringList columns();

    bool hasReport() const override { return shown_; }
    bool hasCsv() const override { return shown_; }
    ui::Report report() const override;
    // The heading, a header line of the columns, the rows as shown and the notes; cells
    // separated by tabs.
    QString copyText() const override;
    // RFC 4180: a header row (Kind, No., Year, Payment, Interest, Principal, Balance), then a
    // row per payment ("payment"), year ("year") and the totals ("total"), every number in the
    // neutral form.
    QByteArray csvData() const override;
    QString csvName() const override;

private:
    ScheduleModel* model_;
    QTableView* table_;
    QLabel* headingLabel_;
    QLabel* noteLabel_;
    QList<QPushButton*> commands_;
    ScheduledLoan loan_;
    calc::Amortization schedule_;
    bool shown_ = false;
};

} // namespace finance
