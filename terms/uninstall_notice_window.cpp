/*
 * Builds the notice shown after Deny: a bordered frame around two translated instruction labels,
 * the drawn uninstall picture, and an OK button that closes the window.
 */
#include "terms/uninstall_notice_window.h"

#include "terms/pictures.h"

namespace terms {

UninstallNoticeWindow::UninstallNoticeWindow()
    : Window(QStringLiteral("Form2"), tr("Orvandel"), 4905, 6075)
{
    frame(this, "Label3", place(120, 120, 4665, 5235));
    label(this, "Label1",
          tr("Since you do not agree to the terms, you are hereby required to uninstall "
             "and delete all files associated with this program."),
          place(330, 300, 4245, 900), typeface(QStringLiteral("Arial"), 9.75));
    label(this, "Label2",
          //: "Uninstall" is the button drawn in the picture below: the same word there.
          tr("Go to your Control Panel, click the program name, and choose Uninstall."),
          place(330, 1290, 4245, 600), typeface(QStringLiteral("Arial"), 9.75));
    QLabel* picture = label(this, "Image1", QString(), place(262, 2100, 4380, 3000),
                            typeface(QStringLiteral("Arial"), 8.25));
    // The picture is drawn at the label's exact size, px(4380) × px(3000) = 292 × 200 logical
    // pixels, so the label never scales it.
    picture->setPixmap(uninstallPicture(px(4380), px(3000)));

    QPushButton* ok = button(this, "Command2", tr("OK"), place(3930, 5520, 855, 375));
    // Window::unload closes the window, which also deletes it.
    connect(ok, &QPushButton::clicked, this, &Window::unload);
}

} // namespace terms
