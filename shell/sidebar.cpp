/*
 * Builds the ButtonBar or a category side bar from the window's form name. A name that matches a
 * category's bar form gives that category's side bar, and any other name gives the ButtonBar.
 * Labels are laid out top to bottom from categories(), with the own category as a heading followed
 * by its entries from sideEntries(). The heading's geometry is kept for paintEvent's highlight
 * strip. Category labels and entries open forms by name through calc::Workspace, while Close All
 * and Knowledge mode go through the main window.
 */
#include "shell/sidebar.h"

#include "common/art.h"
#include "common/ui.h"
#include "shell/Khome.h"
#include "shell/catalogue.h"
#include "shell/frmMain.h"
#include "shell/helptext.h"

#include <QPainter>

namespace shell {

namespace {
// A linear search by bar form name. It returns nullptr for any name that is no category's bar,
// which makes the window the ButtonBar.
const Category* categoryOf(const QString& form)
{
    for (const Category& c : categories())
        if (form == QLatin1String(c.bar))
            return &c;
    return nullptr;
}

constexpr int LabelLeft = 90;
constexpr int LabelWidth = 1980;
constexpr int LabelHeight = 375;
constexpr int Step = 360;
constexpr int EntryStep = 300;
} // namespace

SideBar::SideBar(const QString& form)
    : CalcWindow(form, QString(), 2175, 8715)
{
    const Category* own = categoryOf(form);
    const bool buttonBar = !own;
    if (buttonBar) {
        setWindowTitle(QStringLiteral("ButtonBar"));
        setFixedSize(ui::size(2175, 6795));
    } else {
        setWindowTitle(QString::fromUtf8(own->windowCaption));
        setFixedSize(ui::size(own->widthTwips, own->heightTwips));
    }
    setBorder(Border::None);
    setBackground(Background::None);
    setLoadPlacement(0, 0);

    const QFont categoryFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont entryFont = ui::font(QStringLiteral("Arial"), 8.25);
    // y is the next label's top. A category label adds 360, the own heading 420, each entry 300
    // and the end of the entries 60, so with two entries the next category starts 1080 below the
    // heading.
    int y = 120;
    for (const Category& c : categories()) {
        const QString label = QString::fromUtf8(c.label);
        const QByteArray name = QByteArray("lbl") + c.bar;
        if (own == &c) {
            // The heading: the category's caption in navy over the highlight strip.
            QLabel* h = ui::label(this, name.constData(), label,
                                  ui::rect(LabelLeft, y, LabelWidth, LabelHeight), categoryFont,
                                  ui::bgr(0x00800000));
            h->setWordWrap(false);
            h->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            headingRect_ = h->geometry();
            y += Step + 60;
            // The entries are all of sideEntries() whose bar is this category's, in the order
            // listed.
            for (const SideEntry& e : sideEntries()) {
                if (QLatin1String(e.bar) != QLatin1String(c.bar))
                    continue;
                const QByteArray en = QByteArray("lblEntry") + e.form;
                ui::ClickLabel* l = ui::clickLabel(
                    this, en.constData(), QString::fromUtf8(e.caption),
                    ui::rect(LabelLeft, y, LabelWidth - 60, 255), entryFont,
                    palette().color(QPalette::WindowText));
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                l->setWordWrap(false);
                const QString f = QLatin1String(e.form);
                // An entry whose form has no factory is still shown, but disabled.
                l->setEnabled(hasFactory(f));
                const QString file = QLatin1String(e.helpFile);
                const QString title = QString::fromUtf8(e.title);
                // The lambda holds its own QString copies of the form name, help file and title,
                // converted once here.
                connect(l, &ui::ClickLabel::clicked, this,
                        [this, f, file, title] { entryClicked(f, file, title); });
                y += EntryStep;
            }
            y += 60;
            continue;
        }
        ui::ClickLabel* l = ui::clickLabel(this, name.constData(), label,
                                           ui::rect(LabelLeft, y, LabelWidth, LabelHeight),
                                           categoryFont, Qt::white);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setWordWrap(false);
        l->setToolTip(QString::fromUtf8(buttonBar ? c.tipOnButtonBar : c.tipOnSideBars));
        const QString bar = QLatin1String(c.bar);
        connect(l, &ui::ClickLabel::clicked, this, [bar] {
            if (auto* ws = calc::Workspace::instance())
                ws->open(bar);
        });
        y += Step;
    }
    y += 120;
    ui::ClickLabel* all = ui::clickLabel(this, "lblCloseAll", QStringLiteral("Close All"),
                                         ui::rect(LabelLeft, y, LabelWidth, LabelHeight),
                                         ui::font(QStringLiteral("Arial Black"), 9, true),
                                         ui::bgr(0x00400000));
    all->setAlignment(Qt::AlignCenter);
    all->setFrameStyle(QFrame::Box | QFrame::Plain);
    all->setToolTip(QStringLiteral("Close All Windows"));
    ui::setBackground(all, ui::bgr(0x00E0E0E0));
    connect(all, &ui::ClickLabel::clicked, this, [] {
        if (frmMain* m = mainWindow())
            m->closeAll();
    });
}

void SideBar::Form_Load()
{
    // Sets the constructor's load placement again on each load.
    setLoadPlacement(0, 0);
}

void SideBar::paintEvent(QPaintEvent* e)
{
    // Layers, from the bottom: the grey fill, the background art, the heading strip when there is
    // a heading, the right-edge line, and then CalcWindow's painting on top.
    QPainter p(this);
    p.fillRect(rect(), ui::bgr(0x00C0C0C0));
    p.drawPixmap(rect(), art::sideBarBackground());
    if (!headingRect_.isNull())
        p.drawPixmap(headingRect_, art::headingStrip());
    // A light line 2 pixels wide along the right edge.
    p.fillRect(QRect(ui::px(2160), 0, 2, height()), QColor(0xE8, 0xE8, 0xF0));
    CalcWindow::paintEvent(e);
}

void SideBar::entryClicked(const QString& form, const QString& helpFile, const QString& title)
{
    frmMain* m = mainWindow();
    // In Knowledge mode the entry opens Khome through the main window and shows its help topic
    // there. If what opens is not a Khome, nothing is shown, and the form is not opened either.
    if (m && m->knowledgeMode()) {
        if (auto* kb = qobject_cast<Khome*>(m->open(QStringLiteral("Khome"))))
            kb->showTopic(readHelpText(helpFile), title);
        return;
    }
    // Outside Knowledge mode, or with no main window, the form opens by name in the workspace.
    if (auto* ws = calc::Workspace::instance())
        ws->open(form);
}

} // namespace shell
