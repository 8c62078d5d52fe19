/*
 * Implements the harness declared in harness.h. A Program holds the started main window, and the
 * calls on it that act (start, exit, choose, open, openActive) end with settle(), so deferred
 * deletes and posted events have run before the test reads anything. The input helpers type,
 * paste, fill and typeOrPaste replace a box's whole text. When keys cannot produce the text, type
 * falls back to setText and paste stops the test. drawnFault checks a result control in two
 * stages: it first measures the text the fitting draws against the control's room, then compares
 * grabs taken with and without the text to find the ink's pixel bounds.
 */
#include "support/harness.h"

#include "common/result_fit.h"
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
#include <QTextLayout>

namespace testsupport {

StoredSettings::StoredSettings()
    : QSettings(shell::settingsPath(), QSettings::IniFormat)
{
    // Only this INI file is read, with no system-wide or organization-wide fallback locations, so
    // a key the test did not write cannot show through.
    setFallbacksEnabled(false);
}

void clearSettings()
{
    StoredSettings settings;
    // clear() followed by sync() writes the emptied file now, so a Program started next reads no
    // stale keys.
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
    // Several rounds are run because handling one round can post further events or deleteLater
    // calls. Deferred deletes are sent explicitly because processEvents alone need not run them at
    // the current loop level.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

Program::Program()
{
    // main_ is a QPointer, so it turns null once the main window is deleted; the methods below
    // check it before use.
    main_ = shell::MainWindow::start();
    settle();
}

Program::~Program()
{
    exit();
    // These top-level windows would otherwise remain after the main window closes and leak into
    // the next test.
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
    // The result is the active subwindow after the action, not necessarily one the action opened:
    // an action that opens nothing returns whichever window was already active.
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
    // QTest key events reach the focus widget of the active window, so the main window is
    // activated and waited for before any typing.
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
    // CreationOrder gives the order in which windows were opened; subwindows that are hidden, or
    // that have no widget, are left out.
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
        // Select-all followed by delete empties the box first, so the typed text replaces its old
        // content instead of joining it.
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
    // The test stops rather than falling back to setText, since a paste that arrives changed is
    // exactly what the caller wants to see.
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
        // Only the first '=' or '<' splits an entry, so the text itself may contain either sign.
        // For example, "Text1<1=2" fills box Text1 with "1=2" by pasting, while "Text1=12" types
        // "12" unless `pasted` is set.
        const qsizetype at = field.indexOf(QRegularExpression(QStringLiteral("[=<]")));
        if (at < 0)
            stopTest(QStringLiteral("no box in the entry \"%1\"").arg(field));
        enter(get<QLineEdit>(window, field.left(at)), field.mid(at + 1), pasted || field[at] == u'<');
    }
}

void typeOrPaste(QLineEdit* box, const QString& text)
{
    // Any character outside printable ASCII (0x20 to 0x7E), such as "€" or U+00A0, makes the whole
    // text go in by paste.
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
    // A button is clicked through its own click(), which needs no geometry; any other widget gets
    // a real left mouse click at its centre.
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

QString drawnFault(QWidget* result)
{
    const QString whole = text(result);
    const QString drawn = ui::drawnText(result);
    const QFont font = ui::drawnFont(result);
    const QRect room = ui::textRoom(result);
    const QString name = result->objectName();
    // The drawn text must equal the whole text, or be a prefix of it followed by "…". For example,
    // whole "1234.56" with drawn "123…" passes, but a lone "…" fails because of the size check.
    if (drawn != whole
        && !(drawn.endsWith(u'\u2026') && whole.startsWith(drawn.chopped(1)) && drawn.size() > 1))
        return QStringLiteral("%1 draws \"%2\" for \"%3\"").arg(name, drawn, whole);
    if (font.pointSizeF() < ui::MinimumPoints - 1e-9 && font.pointSizeF() < result->property("numbrellaFitFont").value<QFont>().pointSizeF())
        return QStringLiteral("%1 is drawn at %2 pt").arg(name).arg(font.pointSizeF());
    // A label that wraps a sentence is measured by its ink alone.
    auto* label = qobject_cast<QLabel*>(result);
    const bool wrapped = label && label->wordWrap();
    QTextLayout layout(drawn, font, result);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    if (!wrapped && std::ceil(line.naturalTextWidth()) + 2 > room.width())
        return QStringLiteral("%1: \"%2\" is %3 px wide in %4 px").arg(name, drawn)
            .arg(line.naturalTextWidth()).arg(room.width());
    // (A box at fault keeps its reason as its tooltip.)
    if (drawn != whole && !result->toolTip().contains(whole)
        && !result->property(ui::FaultProperty).isValid())
        return QStringLiteral("%1 is shortened without the whole text as its tooltip").arg(name);

    // The ink: the pixels that change when the text is taken away, with no focus frame drawn.
    const QPointer<QWidget> focused = result->hasFocus() ? result : nullptr;
    result->clearFocus();
    QImage with = result->grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        // Signals are blocked so that emptying and restoring the text does not set off the
        // program's reactions to a text change.
        const QSignalBlocker quiet(result);
        if (auto* l = qobject_cast<QLabel*>(result))
            l->setText(QString());
        else if (auto* e = qobject_cast<QLineEdit*>(result))
            e->setText(QString());
    }
    const QImage without = result->grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        const QSignalBlocker quiet(result);
        if (auto* l = qobject_cast<QLabel*>(result))
            l->setText(whole);
        else if (auto* e = qobject_cast<QLineEdit*>(result))
            e->setText(whole);
    }
    // Refitting after the restore leaves the control fitted to its whole text again, as it was
    // before the check.
    ui::refit(result);
    if (focused)
        focused->setFocus();
    if (qEnvironmentVariableIsSet("NUMBRELLA_INK_DIR")) {
        with.save(qEnvironmentVariable("NUMBRELLA_INK_DIR") + u'/' + name + QStringLiteral("-with.png"));
        without.save(qEnvironmentVariable("NUMBRELLA_INK_DIR") + u'/' + name + QStringLiteral("-without.png"));
    }
    if (with.size() != without.size())
        return QStringLiteral("%1 changed size").arg(name);
    // Grabs are in device pixels while the room is in logical pixels. With a ratio of 2, a room
    // with left 3 and right 52 maps to pixels 6 to 105.
    const qreal ratio = with.devicePixelRatio();
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty())
        return drawn.trimmed().isEmpty() ? QString() : QStringLiteral("%1 draws no ink").arg(name);
    // The room in pixels; ink in its last column means the text runs on beyond it.
    const QRect pixels(QPoint(int(std::floor(room.left() * ratio)), int(std::floor(room.top() * ratio))),
                       QPoint(int(std::ceil((room.right() + 1) * ratio)) - 1,
                              int(std::ceil((room.bottom() + 1) * ratio)) - 1));
    if (ink.left() < pixels.left() || ink.right() >= pixels.right())
        return QStringLiteral("%1: the ink of \"%2\" spans pixels %3 to %4, the room %5 to %6")
            .arg(name, drawn).arg(ink.left()).arg(ink.right()).arg(pixels.left()).arg(pixels.right());
    // One line: no taller than a line of the font.
    const int lineHeight = int(std::ceil(QFontMetricsF(font, result).height() * ratio));
    if (!wrapped && ink.height() > lineHeight * 3 / 2)
        return QStringLiteral("%1: \"%2\" is drawn %3 pixels high, a line is %4")
            .arg(name, drawn).arg(ink.height()).arg(lineHeight);
    return QString();
}

} // namespace testsupport
