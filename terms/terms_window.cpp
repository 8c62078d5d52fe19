/*
 * Builds the terms window: labels, a bordered frame and two buttons, placed in twips through the
 * window.h helpers, with texts translated under TermsWindow. Agree only closes the window. Deny
 * first opens the uninstall notice and then closes, so another window is already open when this
 * one goes.
 */
#include "terms/terms_window.h"

#include "terms/pictures.h"
#include "terms/uninstall_notice_window.h"

namespace terms {

QString TermsWindow::termsText()
{
    // Static, so the text can be had without a window; tr still looks it up in the TermsWindow
    // context.
    return tr(
        "Orvandel grants you the right to use this product on a single computer. You may not "
        "give, lend, rent or sell the program to another party. Orvandel warrants that the "
        "software will be free of defects under normal use for 30 days after purchase. Beyond "
        "that, Orvandel products are sold \"as is\", and you bear the whole risk as to the "
        "performance of the software. Neither Orvandel nor its owners shall be liable for any "
        "direct, indirect, incidental or consequential damages arising from a defect in the "
        "software. You are fully liable for the results the software gives you.");
}

// Through px, 7605 × 4440 twips becomes a fixed 507 × 296 logical pixels.
TermsWindow::TermsWindow()
    : Window(QStringLiteral("Form1"), tr("Orvandel Software Agreement"), 7605, 4440)
{
    QLabel* icon = label(this, "Image1", QString(), place(240, 165, 480, 480), typeface(QStringLiteral("Arial"), 8.25));
    // The icon is rendered at the label's own size, px(480) = 32 logical pixels, so the label
    // never scales it.
    icon->setPixmap(programPixmap(px(480)));

    // bgr(0x00400000) is red 0, green 0, blue 0x40. label passes it through shown, which lightens
    // it when the palette is dark.
    QLabel* welcome = label(this, "Label4", tr("Welcome"), place(900, 195, 3600, 450),
                            typeface(QStringLiteral("Verdana"), 18, false, true), bgr(0x00400000));
    // Word wrap, which label turns on, is turned off again so the large heading stays on one line.
    welcome->setWordWrap(false);
    welcome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    frame(this, "Label5", place(195, 780, 7215, 2655));
    label(this, "Label3", tr("Software License Agreement"), place(450, 915, 6495, 285),
          typeface(QStringLiteral("Arial Narrow"), 9.75));
    QLabel* body = label(this, "Label1", termsText(), place(450, 1260, 6495, 1815),
                         typeface(QStringLiteral("Times New Roman"), 9.75));
    body->setAlignment(Qt::AlignJustify | Qt::AlignTop);

    copyright_ = label(this, "Label6", QString(), place(195, 3510, 7215, 240),
                       typeface(QStringLiteral("Arial"), 8.25));
    QLabel* web = label(this, "Label2", QStringLiteral("www.orvandel.example"),
                        place(240, 3945, 3900, 330), typeface(QStringLiteral("Arial"), 11.25),
                        bgr(0x00800000));
    web->setWordWrap(false);
    web->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QPushButton* agreeButton = button(this, "Command2", tr("Agree"), place(5550, 3930, 855, 375));
    QPushButton* denyButton = button(this, "Command3", tr("Deny"), place(6555, 3930, 855, 375));
    // Connected with this as the context object, so the connections end when the window is
    // destroyed on close.
    connect(agreeButton, &QPushButton::clicked, this, &TermsWindow::agree);
    connect(denyButton, &QPushButton::clicked, this, &TermsWindow::deny);

    // Written at load, after the controls are built.
    copyright_->setText(tr("Copyright © 2004 Orvandel. All rights reserved."));
}

TermsWindow* start()
{
    // The window deletes itself when closed, so the returned pointer is valid only until then.
    auto* f = new TermsWindow;
    f->show();
    return f;
}

void TermsWindow::agree()
{
    unload();
}

void TermsWindow::deny()
{
    (new UninstallNoticeWindow)->show();
    // Runs after the notice is shown. Closing the only open window first could let the application
    // quit, because both windows quit on close.
    unload();
}

} // namespace terms
