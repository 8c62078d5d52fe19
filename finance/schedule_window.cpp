/*
 * Shows a loan's amortization schedule in a read-only table and also produces it as a report, as
 * tab-separated text and as CSV. ScheduleModel flattens a calc::Amortization into a list of rows:
 * each payment, a Year row right after the payment that ends that year, and one Total row at the
 * end. The table view, rows(), report() and csvData all read that same list. showSchedule stores
 * the loan and the schedule, sets shown_, rebuilds the model, fills the heading and note labels
 * and enables Copy, Export CSV and Print. Until then, heading, notes, copyText and csvData return
 * empty values, and report holds only the title.
 */
#include "finance/schedule_window.h"

#include "core/number_text.h"
#include "core/record.h"
#include "common/report.h"
#include "common/ui.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

#include <cmath>

using namespace calc;

namespace finance {

namespace {

// Amounts are kept as whole cents and become currency text only here, through fromCents and
// formatCurrency; every amount cell and every amount in the notes uses this function.
QString money(Cents c)
{
    return formatCurrency(fromCents(c));
}

} // namespace

// The schedule's rows: every payment, a subtotal after each year's last payment, the totals.
class ScheduleModel : public QAbstractTableModel {
public:
    // Payment rows carry the payment's number; Year rows carry the year; the single Total row
    // carries 0, which label ignores.
    enum class Kind { Payment, Year, Total };
    struct Row {
        Kind kind;
        int number; // the payment's number, or the year's
        Cents payment, interest, principal, balance;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Payments and yearly sums are merged in one pass, with the year index moving on only when a
    // payment's number equals the current year's lastPayment, so the years must be listed in
    // payment order. For example, if the first year's lastPayment is 12, the Year 1 row goes right
    // after payment 12. beginResetModel and endResetModel bracket the rebuild so the view reloads
    // every row.
    void setSchedule(const Amortization& a)
    {
        beginResetModel();
        rows_.clear();
        // The list needs one row per payment, one per year and one for the total.
        rows_.reserve(a.payments.size() + a.years.size() + 1);
        qsizetype year = 0;
        for (const ScheduledPayment& p : a.payments) {
            rows_.append({Kind::Payment, p.number, p.payment, p.interest, p.principal, p.balance});
            // The bound check keeps the index from running past the last year once every subtotal
            // has been placed.
            if (year < a.years.size() && a.years[year].lastPayment == p.number) {
                const ScheduleSum& y = a.years[year++];
                rows_.append({Kind::Year, y.year, y.payment, y.interest, y.principal, y.balance});
            }
        }
        const ScheduleSum& t = a.total;
        rows_.append({Kind::Total, 0, t.payment, t.interest, t.principal, t.balance});
        endResetModel();
    }

    const QList<Row>& rows() const { return rows_; }

    // A payment is labelled by its localized number, a subtotal by "Year N", and the Total row by
    // the fixed word, which is reached by breaking out of the switch.
    static QString label(const Row& r)
    {
        switch (r.kind) {
        case Kind::Payment:
            return QLocale().toString(r.number);
        case Kind::Year:
            return ScheduleWindow::tr("Year %1").arg(QLocale().toString(r.number));
        case Kind::Total:
            break;
        }
        return ScheduleWindow::tr("Total");
    }
    // Column 0 is the label and columns 1 to 3 are payment, interest and principal; any other
    // column gives the balance, and with five columns that is only column 4.
    static QString cell(const Row& r, int column)
    {
        switch (column) {
        case 0:
            return label(r);
        case 1:
            return money(r.payment);
        case 2:
            return money(r.interest);
        case 3:
            return money(r.principal);
        default:
            return money(r.balance);
        }
    }

    // The model is a flat table: only the invalid root index has rows and columns, and every other
    // parent has none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // An invalid index or a row beyond the list yields an empty QVariant, so the view draws
        // nothing for it.
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const Row& r = rows_[index.row()];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole: // the whole amount, where a long one is shortened
            return cell(r, index.column());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // Subtotals and totals stand out on a shade of their own, in dark text whatever the
        // palette's.
        case Qt::BackgroundRole:
            if (r.kind != Kind::Payment)
                return ui::paper(ui::bgr(ui::colour::paleGrey));
            return {};
        case Qt::ForegroundRole:
            if (r.kind != Kind::Payment)
                return ui::ink(ui::bgr(ui::colour::navy));
            return {};
        case Qt::FontRole:
            if (r.kind != Kind::Payment) {
                QFont f = ui::font();
                f.setBold(true);
                return f;
            }
            return {};
        default:
            return {};
        }
    }

    // Only the five horizontal sections have headers, and their text comes from
    // ScheduleWindow::columns, so the table shows the same captions as the copied and printed
    // output.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= 5)
            return {};
        if (role == Qt::DisplayRole)
            return ScheduleWindow::columns().at(section);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

private:
    QList<Row> rows_;
};

// The heading starts as a hint text, the note starts empty, and the three export buttons stay
// disabled until showSchedule fills the window.
ScheduleWindow::ScheduleWindow()
    : HostedWindow(9900, 7260)
{
    setBorder(Border::ToolWithClose);
    setBackground(Background::None);
    ui::setWindowColour(this, ui::bgr(ui::colour::lightGrey));
    setLoadPlacement(2400, 120);
    setAccessibleName(tr("Amortization Schedule"));

    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    headingLabel_ = ui::label(this, "lblScheduleLoan",
                              tr("Press Schedule in the Home Loan or Auto Loan window to see every payment of "
                                 "the loan here."),
                              ui::rect(120, 90, 9660, 480), bold, ui::bgr(ui::colour::navy));
    headingLabel_->setWordWrap(true);
    // A label's text is its accessible name; the description says what it is.
    headingLabel_->setAccessibleDescription(tr("The loan the schedule is of"));

    model_ = new ScheduleModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("lstSchedule"));
    table_->setGeometry(ui::rect(120, 630, 9660, 5100));
    table_->setFont(ui::font());
    table_->setModel(model_);
    table_->setAccessibleName(tr("Payments"));
    table_->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height: the font's line height plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(ui::font()).height() + 6);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The number, three amounts side by side, and the balance to the right edge.
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(true);
    // Column 0 and the three amount columns get fixed widths, and the balance column takes
    // whatever width is left.
    columns->resizeSection(0, ui::px(1050));
    for (int c = 1; c < 4; ++c)
        columns->resizeSection(c, ui::px(2040));
    ui::useSystemColours(table_);

    noteLabel_ = ui::label(this, "lblScheduleNote", QString(), ui::rect(120, 5790, 9660, 660), ui::font(),
                           ui::bgr(ui::colour::navy));
    noteLabel_->setWordWrap(true);
    noteLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteLabel_->setAccessibleDescription(tr("How the totals compare with the loan window's"));

    // Four buttons centred along the bottom.
    const int top = 6600, width = 1500, pitch = 1740, left = (9900 - 3 * pitch - width) / 2;
    // With a width of 1500 and a pitch of 1740, left is (9900 - 5220 - 1500) / 2 = 1590. The
    // buttons therefore start at 1590, 3330, 5070 and 6810, and the last ends at 8310, which
    // leaves 1590 on each side.
    auto place = [&](int i) { return ui::rect(left + i * pitch, top, width, 375); };
    QPushButton* copyButton = ui::button(this, "cmdCopy", tr(" Copy"), place(0));
    QPushButton* csvButton = ui::button(this, "cmdExportCsv", tr(" Export CSV…"), place(1));
    QPushButton* printButton = ui::button(this, "cmdPrint", tr(" Print…"), place(2));
    ui::closeButton(this, "cmdExit", place(3));
    connect(copyButton, &QPushButton::clicked, this, &ScheduleWindow::copyToClipboard);
    connect(csvButton, &QPushButton::clicked, this, &ScheduleWindow::exportCsvFile);
    connect(printButton, &QPushButton::clicked, this, &ScheduleWindow::printReport);
    // Only the buttons that need a schedule are listed; Close stays out, so it is never disabled.
    commands_ = {copyButton, csvButton, printButton};
    for (QPushButton* b : std::as_const(commands_))
        b->setEnabled(false);
}

void ScheduleWindow::showSchedule(const ScheduledLoan& loan, const Amortization& schedule)
{
    // The loan and schedule are stored in members, so heading, notes and the exports keep working
    // from what was shown, whatever the loan window does next.
    loan_ = loan;
    schedule_ = schedule;
    // shown_ must be set before the labels are filled, because heading and notes return empty
    // while it is false.
    shown_ = true;
    model_->setSchedule(schedule_);
    // A new schedule replaces the old one, so the view goes back to its first row.
    table_->scrollToTop();
    headingLabel_->setText(heading());
    // The notes become one paragraph in the label, whereas copyText puts each note on its own
    // line.
    noteLabel_->setText(notes().join(u' '));
    for (QPushButton* b : std::as_const(commands_))
        b->setEnabled(true);
}

QStringList ScheduleWindow::columns()
{
    return {tr("No."), tr("Payment"), tr("Interest"), tr("Principal"), tr("Balance")};
}

// The loan's terms are shown as the loan window had them, while the number of payments and the
// payment amount come from the schedule's own summary.
QString ScheduleWindow::heading() const
{
    if (!shown_)
        return {};
    const LoanSummary& s = schedule_.loan;
    return tr("%1: %2 %3 at %4 % a year for %5 years, %6 payments a year: %7 payments of %8")
        .arg(loan_.window, formatCurrency(loan_.amount), loan_.amountWord, formatShortest(loan_.rate),
             formatShortest(loan_.years), formatShortest(loan_.perYear), formatShortest(s.payments),
             formatCurrency(s.payment));
}

// The first note is about the end of the loan and the second compares the totals. The early-payoff
// case is checked first, so a schedule that ends early never also gets the adjusted-last-payment
// note.
QStringList ScheduleWindow::notes() const
{
    QStringList out;
    if (!shown_)
        return out;
    const Amortization& a = schedule_;
    // This relies on the schedule holding at least one payment whenever shown_ is true.
    const ScheduledPayment& last = a.payments.last();
    // The planned count is the summary's payment count rounded up. For example, 359.4 gives 360,
    // and a last payment numbered 358 then reads "No. 358 of 360".
    const int planned = int(std::ceil(a.loan.payments));
    if (last.number < planned)
        out << tr("The payment rounded to the cent pays the loan off early: the last payment is No. %1 of %2, %3.")
                   .arg(QLocale().toString(last.number), QLocale().toString(planned), money(last.payment));
    else if (a.lastAdjusted())
        out << tr("The last payment is %1, not %2, so that the balance ends at exactly %3.")
                   .arg(money(last.payment), money(a.payment), money(0));

    // A positive difference reads "more than". A negative one has its sign flipped and reads "less
    // than", so -150 cents is shown as money(150) followed by "less than". The callers test for
    // zero before calling, so zero never reaches this function.
    const auto compared = [](Cents difference) {
        return difference > 0 ? tr("%1 more than").arg(money(difference)) : tr("%1 less than").arg(money(-difference));
    };
    const QString due = formatCurrency(a.loan.totalDue), interest = formatCurrency(a.loan.totalInterest);
    // When both differences are equal and not zero, one sentence covers both totals. Otherwise
    // each difference that is not zero gets its own clause, joined by ", and", and if both are
    // zero there is no sentence at all.
    if (a.dueDifference != 0 && a.dueDifference == a.interestDifference)
        out << tr("The totals are %1 the %2 window's Total Due (%3) and Total Interest (%4).")
                   .arg(compared(a.dueDifference), loan_.window, due, interest);
    else if (a.dueDifference != 0 || a.interestDifference != 0) {
        QStringList parts;
        if (a.dueDifference != 0)
            parts << tr("the payments are %1 the %2 window's Total Due (%3)")
                         .arg(compared(a.dueDifference), loan_.window, due);
        if (a.interestDifference != 0)
            parts << tr("the interest is %1 its Total Interest (%2)").arg(compared(a.interestDifference), interest);
        QString sentence = tr("In total, %1.").arg(parts.join(tr(", and ")));
        out << sentence;
    }
    return out;
}

// The cells come from the same ScheduleModel::cell as the table, so copied and printed text
// matches what is on screen.
QList<QStringList> ScheduleWindow::rows() const
{
    QList<QStringList> out;
    out.reserve(model_->rows().size());
    for (const ScheduleModel::Row& r : model_->rows()) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << ScheduleModel::cell(r, c);
        out << cells;
    }
    return out;
}

ui::Report ScheduleWindow::report() const
{
    ui::Report r;
    r.title = windowTitle();
    if (!shown_)
        return r;
    ui::Report::Table t;
    t.heading = heading();
    t.columns = columns();
    t.rows = rows();
    // Every column, the label column included, is marked as numeric.
    t.numeric = {0, 1, 2, 3, 4};
    const QList<ScheduleModel::Row>& all = model_->rows();
    // The indexes of the Year and Total rows are marked strong, matching the bold shown for them
    // in the table.
    for (int i = 0; i < all.size(); ++i)
        if (all[i].kind != ScheduleModel::Kind::Payment)
            t.strong << i;
    r.tables << t;
    r.notes = notes();
    return r;
}

QString ScheduleWindow::copyText() const
{
    if (!shown_)
        return {};
    // The first line is the heading and the second holds the column captions separated by tabs;
    // the rows and then the notes follow, one per line.
    QStringList lines{heading(), columns().join(u'\t')};
    for (const QStringList& r : rows())
        lines << r.join(u'\t');
    lines << notes();
    // A final newline ends the last line.
    return lines.join(u'\n') + u'\n';
}

QByteArray ScheduleWindow::csvData() const
{
    if (!shown_)
        return {};
    // The CSV header and the kind words are fixed strings, not passed through tr, so the file's
    // layout does not depend on the language.
    QString out = csvRow({QStringLiteral("Kind"), QStringLiteral("No."), QStringLiteral("Year"),
                          QStringLiteral("Payment"), QStringLiteral("Interest"), QStringLiteral("Principal"),
                          QStringLiteral("Balance")});
    // Amounts are written with neutralNumber rather than currency text, so the file holds plain
    // numbers without the locale's formatting.
    const auto amounts = [](const ScheduleModel::Row& r) {
        return QStringList{neutralNumber(fromCents(r.payment)), neutralNumber(fromCents(r.interest)),
                           neutralNumber(fromCents(r.principal)), neutralNumber(fromCents(r.balance))};
    };
    int year = 0;
    for (const ScheduleModel::Row& r : model_->rows()) {
        switch (r.kind) {
        case ScheduleModel::Kind::Payment:
            // A payment's year is looked up in schedule_ at index number - 1, so payment numbers
            // must start at 1 and match their position in the list.
            year = schedule_.payments[r.number - 1].year;
            out += csvRow(QStringList{QStringLiteral("payment"), QString::number(r.number), QString::number(year)}
                          + amounts(r));
            break;
        case ScheduleModel::Kind::Year:
            // A Year row leaves the No. column empty and puts its year in the Year column.
            out += csvRow(QStringList{QStringLiteral("year"), QString(), QString::number(r.number)} + amounts(r));
            break;
        case ScheduleModel::Kind::Total:
            out += csvRow(QStringList{QStringLiteral("total"), QString(), QString()} + amounts(r));
            break;
        }
    }
    // The text is encoded as UTF-8 before it is returned.
    return out.toUtf8();
}

// The suggested file name uses the loan window's caption; before any schedule is shown it falls
// back to the window title.
QString ScheduleWindow::csvName() const
{
    if (!shown_)
        return windowTitle();
    return tr("%1 amortization schedule").arg(loan_.window);
}


} // namespace finance
