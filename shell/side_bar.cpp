/*
 * Builds a borderless, fixed-size column of labels from the catalogue: the ButtonBar when given no
 * category, or one category's side bar. The constructor walks categories() in order and moves y
 * downward. The window's own category becomes a heading followed by its entries, and every other
 * category becomes a framed white label that opens its bar form. A Close All label ends the
 * column. The heading's geometry is kept in headingRect_ so paintEvent can draw the highlight
 * strip under it.
 */
#include "shell/side_bar.h"

#include "common/art.h"
#include "common/ui.h"
#include "shell/catalogue.h"
#include "shell/help_text.h"
#include "shell/knowledge_base_window.h"
#include "shell/main_window.h"

#include <QPainter>

namespace shell {

namespace {
// Positions and sizes in the units ui::rect takes. Step is the advance after a category label and
// EntryStep the advance after an entry.
constexpr int LabelLeft = 90;
constexpr int LabelWidth = 1980;
constexpr int LabelHeight = 375;
constexpr int Step = 360;
constexpr int EntryStep = 300;
} // namespace

QWidget* newButtonBar()
{
    return new SideBar(nullptr);
}

SideBar::SideBar(const Category* own)
    : HostedWindow(2175, 8715)
{
    // The ButtonBar is shorter, has no heading, and puts the ButtonBar tips on its category
    // labels.
    const bool buttonBar = !own;
    if (buttonBar)
        setFixedSize(ui::size(2175, 6795));
    else
        setFixedSize(ui::size(own->widthTwips, own->heightTwips));
    setBorder(Border::None);
    setBackground(Background::None);
    setLoadPlacement(0, 0);

    const QFont categoryFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont entryFont = ui::font(QStringLiteral("Arial"), 8.25);
    // y is the next label's top. For example, with the own category third and two entries, the
    // first labels sit at 120 and 480, the heading at 840, the entries at 1260 and 1560, and the
    // next category at 1920.
    int y = 120;
    for (const Category& c : categories()) {
        const QString label = catalogueText(c.label);
        const QByteArray name = QByteArray("lbl") + c.bar;
        if (own == &c) {
            // The heading: the category's caption in dark blue over the highlight strip.
            QLabel* h = ui::label(this, name.constData(), label,
                                  ui::rect(LabelLeft, y, LabelWidth, LabelHeight), categoryFont,
                                  ui::bgr(ui::colour::darkBlue));
            h->setWordWrap(false);
            h->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Its text starts where the framed names' texts do: after their frame and the
            // indent a framed label gives its text.
            h->setIndent(1 + QFontMetrics(categoryFont).horizontalAdvance(QLatin1Char('x')) / 2);
            headingRect_ = h->geometry();
            y += Step + 60;
            for (const Form* f : sideBarEntries(c.bar)) {
                const QByteArray entryName = QByteArray("lblEntry") + f->name;
                ui::ClickLabel* l = ui::clickLabel(
                    this, entryName.constData(), catalogueText(f->sideBar.caption),
                    ui::rect(LabelLeft, y, LabelWidth - 60, 255), entryFont,
                    Qt::white); // the window-text colour cannot be read on the dark gradient
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                l->setWordWrap(false);
                connect(l, &ui::ClickLabel::clicked, this, [this, f] { openEntry(*f); });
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
        l->setToolTip(catalogueText(buttonBar ? c.tipOnButtonBar : c.tipOnSideBars));
        const Form* bar = formNamed(QLatin1String(c.bar));
        // Without a main window the click does nothing.
        connect(l, &ui::ClickLabel::clicked, this, [bar] {
            if (MainWindow* m = MainWindow::instance())
                m->openForm(*bar);
        });
        y += Step;
    }
    y += 120;
    ui::ClickLabel* all = ui::clickLabel(this, "lblCloseAll", tr("Close All"),
                                         ui::rect(LabelLeft, y, LabelWidth, LabelHeight),
                                         ui::font(QStringLiteral("Arial Black"), 9, true),
                                         ui::bgr(ui::colour::navy));
    all->setAlignment(Qt::AlignCenter);
    all->setFrameStyle(QFrame::Box | QFrame::Plain);
    all->setToolTip(tr("Close All Windows"));
    ui::setBackground(all, ui::bgr(ui::colour::paleGrey));
    connect(all, &ui::ClickLabel::clicked, this, [] {
        if (MainWindow* m = MainWindow::instance())
            m->closeAll();
    });
}

void SideBar::load()
{
    // Sets the constructor's load placement again on each load.
    setLoadPlacement(0, 0);
}

void SideBar::paintEvent(QPaintEvent* e)
{
    // Layers, from the bottom: the paper fill, the side bar art, the heading strip, the right-edge
    // line, and then the base class's painting on top.
    QPainter p(this);
    p.fillRect(rect(), ui::paper(ui::bgr(ui::colour::lightGrey)));
    ui::paintSideBar(p, rect());
    // Null only on the ButtonBar, which has no heading.
    if (!headingRect_.isNull())
        ui::paintHeadingStrip(p, headingRect_);
    // A light line 2 pixels wide along the right edge.
    p.fillRect(QRect(ui::px(2160), 0, 2, height()),
               ui::darkAppearance() ? QColor(0x4A, 0x58, 0x78) : QColor(0xE8, 0xE8, 0xF0));
    HostedWindow::paintEvent(e);
}

void SideBar::openEntry(const Form& form)
{
    MainWindow* m = MainWindow::instance();
    if (!m)
        return;
    // In Knowledge mode the entry shows its help file under its title in the knowledge base
    // window, and returns whether or not that window could be shown. Otherwise it opens the form
    // as one window and passes this side bar along.
    if (m->knowledgeMode()) {
        if (auto* kb = ui::Workspace::show<KnowledgeBaseWindow>(newKnowledgeBaseWindow))
            kb->showTopic(readHelpText(QLatin1String(form.sideBar.helpFile)),
                          catalogueText(form.sideBar.title));
        return;
    }
    m->openForm(form, MainWindow::Opening::OneWindow, this);
}

} // namespace shell
