#include "terms/window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace terms {

QColor bgr(std::uint32_t v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QFont typeface(const QString& family, double points, bool bold, bool italic)
{
    QString fallback = QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Arial Narrow"))
        fallback = QStringLiteral("Liberation Sans Narrow");
    else if (family == QLatin1String("Times New Roman"))
        fallback = QStringLiteral("Liberation Serif");
    else if (family == QLatin1String("Verdana"))
        fallback = QStringLiteral("DejaVu Sans");
    QFont f;
    f.setFamilies({family, fallback, QStringLiteral("Liberation Sans")});
    f.setStyleHint(family == QLatin1String("Times New Roman") ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect r, const QFont& f,
              QColor fore)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (fore.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, fore);
        l->setPalette(p);
    }
    return l;
}

QLabel* frame(QWidget* parent, const char* name, QRect r)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    l->setPalette(p);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setFont(typeface(QStringLiteral("Arial"), 8.25));
    b->setAutoDefault(true); // Enter presses the button that has the focus
    return b;
}

Window::Window(const QString& name, const QString& caption, int widthTwips, int heightTwips)
{
    setObjectName(name);
    setWindowTitle(caption);
    // A tool window has a narrow title bar and stays out of the task bar; only the close
    // button is asked for, so there is no minimize or maximize button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(px(widthTwips), px(heightTwips));
    setAttribute(Qt::WA_DeleteOnClose);
    // Tool windows do not count as the program's windows by default; these two are all the
    // program has, so closing the last of them ends it.
    setAttribute(Qt::WA_QuitOnClose, true);
}

void Window::unload()
{
    close();
}

void Window::showEvent(QShowEvent* e)
{
    if (!centred_ && !e->spontaneous()) {
        centred_ = true;
        centre();
    }
    QWidget::showEvent(e);
}

void Window::centre()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect outer = frameGeometry();
    outer.moveCenter(s->availableGeometry().center());
    move(outer.topLeft());
}

} // namespace terms
