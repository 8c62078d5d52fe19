#include "geometry/shape_tabs.h"

#include "common/result_fit.h"
#include "common/row_tab_widget.h"
#include "common/ui.h"

#include <QCoreApplication>

namespace geometry {

namespace {
// The page is named after its English caption, the same in every language.
QWidget* addPage(QTabWidget* tabs, const char* caption)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page") + QString::fromLatin1(caption).simplified().remove(u' '));
    tabs->addTab(page, shapeText(caption));
    return page;
}

// An input of a page, text centred.
QLineEdit* measureBox(QWidget* page, const char* name, QRect r, bool white)
{
    QLineEdit* box = ui::input(page, name, QString(), r, ui::font());
    if (white)
        ui::setBackground(box, ui::bgr(ui::colour::white));
    return box;
}

// The bold Arial caption to the right of an input. A measure's name longer in another language
// than its room is drawn smaller rather than cut ("Mantellinie").
QLabel* measureCaption(QWidget* page, const char* name, const QString& text, QRect r, QWidget* box)
{
    QLabel* l = ui::caption(page, name, text, r, box, ui::font(QStringLiteral("Arial"), 9.75, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::fitText(l);
    return l;
}

QPushButton* computeButton(QWidget* page, const char* name, QRect r)
{
    return ui::button(page, name, QCoreApplication::translate("Shapes", "Compute"), r, ui::Icon::None, true,
                      ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
}

// The result box: read-only, so the user cannot type into it, but reads, selects and copies it.
QLineEdit* resultBox(QWidget* page, const char* name, QRect r)
{
    return ui::result(page, name, r, ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
}
} // namespace

ui::RowTabWidget* shapeTabs(QWidget* form, const char* name, QRect r)
{
    auto* tabs = new ui::RowTabWidget(3, form);
    tabs->setObjectName(QLatin1String(name));
    tabs->setGeometry(r);
    tabs->setFont(ui::font());
    ui::useSystemColours(tabs);
    return tabs;
}

ShapePageControls buildShapePage(QTabWidget* tabs, const ShapePageLayout& layout,
                                 const ShapePage& page, const QString& resultName)
{
    QWidget* w = addPage(tabs, page.caption);
    ShapePageControls made;
    for (size_t row = 0; row < page.inputs.size(); ++row) {
        const MeasureInput& in = page.inputs[row];
        const int top = layout.rowTops[row];
        QLineEdit* box = measureBox(w, in.box, ui::rect(layout.inputLeft, top, layout.boxWidth, layout.boxHeight),
                                    page.whiteInputs);
        measureCaption(w, in.caption, shapeText(in.text),
                       ui::rect(layout.captionLeft, top, layout.captionWidth, layout.boxHeight), box);
        made.inputs.append(box);
    }
    made.compute = computeButton(w, page.button, page.buttonRect);
    made.result = resultBox(w, page.result, page.resultRect);
    made.result->setAccessibleName(resultName.arg(shapeText(page.caption)));
    new Drawing(w, page.picture, page.kind, page.drawingRect);
    return made;
}

} // namespace geometry
