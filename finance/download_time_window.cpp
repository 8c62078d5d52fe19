/*
 * Builds the download-time calculator: a size box, a unit choice on a side panel, and five speed
 * options that each compute the time when chosen. Choosing a speed, typing a size while a speed is
 * chosen, or toggling the kilobytes box all lead to showTime. showTime writes the seconds first,
 * then splits that shown text into minutes and seconds. A hidden sixth option holds the selection
 * at load so none of the five speeds starts as chosen, and clear unchecks the five again.
 */
#include "finance/download_time_window.h"

#include "core/download_time.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/core_texts.h"

using namespace calc;

namespace finance {

DownloadTimeWindow::DownloadTimeWindow()
    : CalcWindow(3975, 3030)
{
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QColor darkBlue = ui::bgr(ui::colour::darkBlue);

    // Size and time at the left.
    ui::frame(this, "Label6", ui::rect(120, 120, 1875, 1935));
    sizeBox = ui::input(this, "Text1", QString(), ui::rect(300, 480, 1515, 315));
    minutesBox = ui::input(this, "Text3", QString(), ui::rect(240, 1260, 780, 315));
    secondsBox = ui::input(this, "Text2", QString(), ui::rect(1095, 1260, 780, 315));
    ui::caption(this, "Label1", tr("File Size"), ui::rect(180, 210, 1755, 255), sizeBox, bold, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::label(this, "Label2", tr("Time"), ui::rect(180, 990, 1755, 255), bold, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label4", tr("Minutes"), ui::rect(180, 1605, 900, 255), minutesBox, bold, darkBlue)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label5", tr("Seconds"), ui::rect(1035, 1605, 900, 255), secondsBox, bold, darkBlue)
        ->setAlignment(Qt::AlignCenter);

    connect(ui::clearButton(this, "Command1", ui::rect(510, 2190, 1095, 375)), &QPushButton::clicked, this,
            &DownloadTimeWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(510, 2610, 1095, 375));

    // Unit and speed on a grey panel at the right.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(ui::rect(2115, 0, 1860, 3030));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setWindowColour(panel, ui::bgr(ui::colour::lightGrey));
    ui::label(panel, "Label3", tr("Choose Unit"),
              ui::rect(120, 135, 1620, 255), ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true))
        ->setAlignment(Qt::AlignCenter);
    kilobytesCheck = ui::check(panel, "Check1", tr("Kilobytes"), ui::rect(300, 450, 1440, 285), bold);
    megabytesCheck = ui::check(panel, "Check2", tr("Megabytes"), ui::rect(300, 780, 1440, 285), bold);
    // Megabytes is the starting unit. showTime reads only the kilobytes box, so megabytes applies
    // whenever kilobytes is unticked.
    megabytesCheck->setChecked(true);
    // Only the kilobytes box is connected; the megabytes box's own state is never read when the
    // time is worked out.
    connect(kilobytesCheck, &QCheckBox::toggled, this, &DownloadTimeWindow::unitChanged);

    // The place i of each option is the speed index that showTime looks up in connectionSpeeds(),
    // so these five must stay in the same order as that table.
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "Option" + QByteArray::number(i + 1);
        speedOptions[i] = ui::option(panel, name.constData(), connectionSpeedCaption(i),
                                     ui::rect(300, 1200 + i * 345, 1440, 285), bold);
        // i is captured by value, so each option keeps its own index after the loop ends.
        ui::onChosen(speedOptions[i], this, [this, i] { showTime(i); });
    }
    // Holds the selection at load, so that no speed shows as chosen.
    QRadioButton* noSpeed = ui::option(panel, "Option6", QStringLiteral("Option6"), ui::rect(300, 2925, 1440, 60), bold);
    noSpeed->setChecked(true);
    noSpeed->hide();

    // The time follows the size as it is typed while a speed is chosen.
    calculation.addOptionGroup({sizeBox}, {secondsBox, minutesBox},
                               QList<QAbstractButton*>(speedOptions.begin(), speedOptions.end()),
                               [this](int speed) { showTime(speed); });
}

// The unit is an input too: the time shown follows it.
void DownloadTimeWindow::unitChanged()
{
    // While kilobytes is ticked, the megabytes box is disabled, so the two boxes never both appear
    // to choose the unit.
    megabytesCheck->setEnabled(!kilobytesCheck->isChecked());
    calculation.inputsChanged(0);
}

void DownloadTimeWindow::showTime(int speed)
{
    calculation.compute([&] {
        // Both outputs are emptied first, so a failure later in this step leaves no stale time
        // from an earlier speed.
        secondsBox->clear();
        minutesBox->clear();
        // speed comes from an option's place, 0 to 4, and indexes the speed table directly.
        const double rate = connectionSpeeds()[speed].megabytesPerSecond;
        const double size = calculation.value(sizeBox);
        // Kilobyte times are written in shortest form, and megabyte times are grouped with no
        // decimals; the split below parses whichever text was written.
        if (kilobytesCheck->isChecked())
            calculation.write(secondsBox, formatShortest(downloadSeconds(size, SizeUnit::Kilobytes, rate)));
        else
            calculation.write(secondsBox, formatGrouped(downloadSeconds(size, SizeUnit::Megabytes, rate), 0));

        // The time as shown, grouping and all.
        const MinutesAndSeconds split = splitMinutes(parseStrict(secondsBox->text()));
        // Each part is written only when present, and the seconds box is overwritten with the
        // remainder, so it shows the whole time only when splitMinutes gives no seconds part.
        if (split.minutes)
            calculation.write(minutesBox, formatShortest(*split.minutes));
        if (split.seconds)
            calculation.write(secondsBox, formatShortest(*split.seconds));
    });
}

// Empties the size and both time boxes and unchecks the speeds; the unit boxes keep their state.
void DownloadTimeWindow::clear()
{
    sizeBox->clear();
    secondsBox->clear();
    minutesBox->clear();
    ui::uncheckAll(speedOptions);
}

} // namespace finance
