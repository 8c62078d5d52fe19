/*
 * Shows a non-modal help dialog with one line of text and an OK button that closes it. A QPointer
 * at file scope tracks the single open instance. Because the dialog deletes itself when closed,
 * the pointer then becomes null, and the next showFor builds a new dialog centred over the asking
 * widget's window. While a dialog is open, showFor does not move it; it only shows, raises and
 * activates it.
 */
#include "finance/years_owned_help_dialog.h"

#include "common/art.h"
#include "common/ui.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace finance {

namespace {
QPointer<YearsOwnedHelpDialog> theDialog;
}

YearsOwnedHelpDialog::YearsOwnedHelpDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr("Years Owned Help"));
    setWindowIcon(ui::programIcon());
    // Deleting itself on close is what clears theDialog, so a closed dialog is never reused.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(ui::size(4845, 960));
    ui::setWindowColour(this, ui::bgr(ui::colour::lightGrey));

    ui::label(this, "Label1", tr("Enter the number of years you expect to own this vehicle."),
              ui::rect(120, 90, 3660, 780), ui::font(QStringLiteral("Arial"), 9.75, true))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPushButton* ok = ui::button(this, "OKButton", tr("OK"), ui::rect(3900, 285, 855, 375),
                                 ui::Icon::None, false, ui::font());
    ok->setDefault(true);
    // OK only closes the dialog, and the dialog deletes itself once closed.
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

YearsOwnedHelpDialog* YearsOwnedHelpDialog::showFor(QWidget* owner)
{
    if (!theDialog) {
        theDialog = new YearsOwnedHelpDialog;
        // Centred over the window it was asked from, as a dialog of that window would open.
        if (QWidget* over = owner ? owner->window() : nullptr) {
            // adjustSize runs first so frameGeometry already has the dialog's final size before
            // the centring.
            theDialog->adjustSize();
            QRect r = theDialog->frameGeometry();
            r.moveCenter(over->frameGeometry().center());
            theDialog->move(r.topLeft());
        }
    }
    theDialog->show();
    theDialog->raise();
    theDialog->activateWindow();
    return theDialog;
}

} // namespace finance
