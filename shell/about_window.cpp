#include "shell/about_window.h"

#include "common/art.h"
#include "common/ui.h"
#include "version.h"

#include <algorithm>

namespace shell {

namespace {
// A one-line text wider than its label at the font's size is set in the largest size, half a
// point at a time, at which it shows whole.
void fitToWidth(QLabel* label)
{
    QFont f = label->font();
    // The available width is the label's contents rectangle, which excludes its margins.
    const int room = label->contentsRect().width();
    // The ink, not only the advance: a last letter's overhang is drawn too.
    const auto width = [&](const QFont& font) {
        const QFontMetrics fm(font);
        // The larger of the advance width and the bounding-box width is used, so neither measure
        // alone can let text pass as fitting when it would be clipped.
        return std::max(fm.horizontalAdvance(label->text()), fm.boundingRect(label->text()).width());
    };
    // Shrinks by half a point while the text is too wide, but never below 6 points. Starting from
    // 12 points this can take at most twelve steps, and a text still too wide at 6 points is kept
    // at 6.
    while (f.pointSizeF() > 6 && width(f) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}
} // namespace

QWidget* newAboutWindow()
{
    return new AboutWindow;
}

AboutWindow::AboutWindow()
    : HostedWindow(4560, 3030)
{
    setBorder(Border::Dialog);
    setBackground(Background::None);

    QLabel* icon = ui::label(this, "Image1", QString(), ui::rect(240, 180, 480, 480));
    // The icon pixmap is built for the window's device pixel ratio so it stays sharp on
    // high-density screens.
    icon->setPixmap(ui::programPixmap(ui::px(480), devicePixelRatioF()));
    QLabel* product = ui::label(this, "lblProductName", QString::fromLatin1(calc::programName),
                                ui::rect(900, 120, 2400, 540),
                                ui::font(QStringLiteral("Arial"), 21.75, true), ui::bgr(ui::colour::darkBlue));
    product->setWordWrap(false);
    QLabel* version = ui::label(this, "lblVersion", QString::fromLatin1(calc::programVersion),
                                ui::rect(3420, 270, 900, 390),
                                ui::font(QStringLiteral("Arial Narrow"), 14.25));
    version->setWordWrap(false);
    QLabel* description = ui::label(this, "lblDescription",
                                    tr("Household calculating software by Orvandel"),
                                    ui::rect(90, 840, 4380, 330), ui::font(QStringLiteral("Arial"), 12));
    description->setWordWrap(false);
    description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Called after the font and the no-wrap setting are applied, since the measurement uses both.
    fitToWidth(description);
    QLabel* web = ui::label(this, "lblWeb", QStringLiteral("www.orvandel.example"),
                            ui::rect(240, 1260, 4080, 255), ui::font(QStringLiteral("Arial"), 8.25),
                            ui::bgr(ui::colour::darkBlue));
    web->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::line(this, "Line1", 120, 1680, 4320, 1680, ui::bgr(ui::colour::grey), 1);
    ui::label(this, "lblDisclaimer",
              tr("Numbrella is the property of Orvandel.\n"
                 "Copyright \u00A9 Orvandel. All rights reserved."),
              ui::rect(240, 1860, 4080, 600), ui::font(QStringLiteral("Arial"), 8.25));
}

// Sets the placement each time the box is loaded.
void AboutWindow::load()
{
    setLoadPlacement(2000, 400);
}

} // namespace shell
