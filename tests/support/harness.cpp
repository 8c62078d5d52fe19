#include "support/harness.h"

#include "common/ui.h"
#include "finance/years_owned_help_dialog.h"
#include "shell/help_window.h"
#include "shell/settings.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTextEdit>

namespace testsupport {

void clearSettings()
{
    shell::ProgramSettings settings;
    settings.clear();
    settings.sync();
    // The files of earlier versions, which the program carries over once.
    for (const char* app : {"Numbrella", "numbrella"}) {
        QSettings s{QString::fromLatin1(app)};
        s.clear();
        s.sync();
    }
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

Program::Program()
{
    main_ = shell::MainWindow::start();
    settle();
}

Program::~Program()
{
    exit();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<shell::HelpWindow*>(w) || qobject_cast<finance::YearsOwnedHelpDialog*>(w))
            w->close();
    settle();
}

void Program::exit()
{
    if (main_)
        main_->close();
    settle();
}

QWidget* Program::choose(const char* actionName, std::source_location where)
{
    auto* a = main_ ? main_->findChild<QAction*>(QLatin1String(actionName)) : nullptr;
    if (!a)
        stopTest(QStringLiteral("no menu item %1").arg(QLatin1String(actionName)), where);
    a->trigger();
    settle();
    QMdiSubWindow* s = main_->workArea()->activeSubWindow();
    return s ? s->widget() : nullptr;
}

QWidget* Program::open(const QString& form)
{
    QWidget* w = main_ ? main_->open(form) : nullptr;
    settle();
    return w;
}

QWidget* Program::openActive(const QString& form, std::source_location where)
{
    QWidget* w = open(form);
    if (!w)
        stopTest(QStringLiteral("%1 did not open").arg(form), where);
    main_->activateWindow();
    QApplication::setActiveWindow(main_);
    if (!QTest::qWaitForWindowActive(main_))
        stopTest(QStringLiteral("the main window is not active"), where);
    settle();
    return w;
}

QWidget* Program::find(const QString& form) const
{
    return main_ ? main_->find(form) : nullptr;
}

QStringList Program::childCaptions() const
{
    QStringList out;
    if (!main_)
        return out;
    for (QMdiSubWindow* s : main_->workArea()->subWindowList(QMdiArea::CreationOrder))
        if (s->widget() && s->isVisible())
            out << s->widget()->windowTitle();
    return out;
}

void type(QWidget* input, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(input)) {
        e->setFocus();
        e->selectAll();
        e->del();
        QTest::keyClicks(e, text);
        if (e->text() != text) // characters the keyboard cannot send
            e->setText(text);
    }
}

void paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
    if (box->text() != text)
        stopTest(QStringLiteral("pasting \"%1\" into %2 gave \"%3\"")
                     .arg(text, box->objectName(), box->text()));
}

void enter(QLineEdit* box, const QString& text, bool pasted)
{
    if (pasted)
        paste(box, text);
    else
        type(box, text);
}

void fill(QWidget* window, const QStringList& fields, bool pasted)
{
    for (const QString& field : fields) {
        if (field.isEmpty())
            continue;
        const qsizetype at = field.indexOf(QRegularExpression(QStringLiteral("[=<]")));
        if (at < 0)
            stopTest(QStringLiteral("no box in the entry \"%1\"").arg(field));
        enter(get<QLineEdit>(window, field.left(at)), field.mid(at + 1), pasted || field[at] == u'<');
    }
}

void typeOrPaste(QLineEdit* box, const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            paste(box, text);
            return;
        }
    type(box, text);
}

QString fault(const QWidget* box)
{
    return box ? box->property(ui::FaultProperty).toString() : QString();
}

QString fault(const QWidget* window, const QString& box, std::source_location where)
{
    return fault(get<QLineEdit>(window, box, where));
}

void click(QWidget* w)
{
    if (!w)
        return;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
    } else {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    settle();
}

QString text(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

QLabel* sideBarLabel(QWidget* sideBar, const QString& caption, std::source_location where)
{
    if (!sideBar)
        stopTest(QStringLiteral("no side bar to find \"%1\" in").arg(caption), where);
    for (QLabel* l : sideBar->findChildren<QLabel*>())
        if (l->text() == caption)
            return l;
    stopTest(QStringLiteral("no side-bar label \"%1\"").arg(caption), where);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    settle();
}

} // namespace testsupport
