#include "common/message.h"

#include "common/art.h"
#include "common/ui.h"

#include <QLabel>
#include <QPainter>
#include <QWindow>

namespace ui {

namespace {

constexpr int PictureSize = 40;

// The program's picture with a small round badge at its lower right: "!" for a warning or an
// error, "?" for a question, "i" for information; none for a plain message.
QPixmap picture(QMessageBox::Icon kind, qreal ratio)
{
    QPixmap p = programPixmap(PictureSize, ratio);
    QString mark;
    QColor badge;
    switch (kind) {
    case QMessageBox::Warning:
    case QMessageBox::Critical:
        mark = QStringLiteral("!");
        badge = bgr(colour::darkRed);
        break;
    case QMessageBox::Question:
        mark = QStringLiteral("?");
        badge = bgr(colour::darkBlue);
        break;
    case QMessageBox::Information:
        mark = QStringLiteral("i");
        badge = bgr(colour::darkBlue);
        break;
    case QMessageBox::NoIcon:
        return p;
    }
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(PictureSize - 18, PictureSize - 18, 17, 17);
    g.setPen(QPen(Qt::white, 1.5));
    g.setBrush(badge);
    g.drawEllipse(r);
    QFont f = font(QStringLiteral("Arial"), 8.25, true);
    f.setPixelSize(12);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(r, Qt::AlignCenter, mark);
    return p;
}

} // namespace

void dress(QMessageBox& box, QMessageBox::Icon kind)
{
    box.setFont(font());
    const qreal ratio = box.parentWidget() ? box.parentWidget()->devicePixelRatioF() : box.devicePixelRatioF();
    // The kind stays the box's (a screen reader says it); only its picture is the program's.
    if (kind == QMessageBox::NoIcon)
        box.setIconPixmap(picture(kind, ratio));
    else
        box.setIcon(kind);
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        icon->setPixmap(picture(kind, ratio));
        icon->setContentsMargins(0, 0, MessageGap, 0);
    }
}

QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon kind, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton, const char* name)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    if (name)
        box.setObjectName(QLatin1String(name));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    dress(box, kind);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace ui
