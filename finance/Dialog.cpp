/*
 * A small non-modal help window with one line of text and an OK button; showFor keeps at most one
 * alive, building it on first use and bringing the same one forward on later calls.
 */
#include "finance/Dialog.h"

#include "common/ui.h"
#include "finance/controls.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// QPointer turns null once the dialog is deleted, so after a close the next showFor builds a new
// one.
QPointer<Dialog> theDialog;
}

Dialog::Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Years Owned Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(ui::size(4845, 960));
    ui::setWindowColour(this, ui::bgr(0x00C0C0C0));

    ui::label(this, "Label1", QStringLiteral("Enter the number of years you expect to own this vehicle."),
              ui::rect(120, 90, 3660, 780), ui::font(QStringLiteral("Arial"), 9.75, true))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OKButton = ui::button(this, "OKButton", QStringLiteral("OK"), ui::rect(3900, 285, 855, 375), ui::Icon::None,
                          false, ui::font());
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);
}

Dialog* Dialog::showFor(QWidget* owner)
{
    // The parent is the owner's top-level window; a null owner leaves the dialog without a parent.
    if (!theDialog)
        theDialog = new Dialog(owner ? owner->window() : nullptr);
    theDialog->show();
    theDialog->raise();
    theDialog->activateWindow();
    return theDialog;
}

void Dialog::OKButton_Click()
{
    close();
}
