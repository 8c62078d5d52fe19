// gallery OUTDIR: renders the main window at start, every window of the program (and the further
// pages of its tabbed ones) and the two windows of the License program to PNG files, offscreen,
// for visual review. Run it with QT_SCALE_FACTOR=1 and =2 for the 100 % and 200 % sets. Each page
// of a calculator is shown once more filled with typical values (NAME-typical) and with the
// longest texts its results can take (NAME-longest), and with a text that is no number in its first
// box (NAME-fault). Every message box or dialog that comes up is rendered before it is closed
// (modal-FORM-N), and so are the calculator search and the Years Owned help. The language is the
// user's (LANGUAGE=de LANG=de_DE.UTF-8 renders the German set); NUMBRELLA_APPEARANCE=dark renders
// the dark appearance.
#include "common/look.h"
#include "common/ui.h"
#include "core/translations.h"
#include "shell/calculator_search.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "terms/terms_window.h"
#include "terms/uninstall_notice_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextStream>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

static void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

static bool save(QWidget* w, const QDir& dir, const QString& name)
{
    if (!w)
        return false;
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The window around a form: its sub window in the work area, or the form itself.
static QWidget* frameOf(QWidget* form)
{
    if (form && qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return form->parentWidget();
    return form;
}

// The controls of a window that show on its current page.
template <class T>
static QList<T*> shownIn(QWidget* window)
{
    QList<T*> out;
    for (T* c : window->findChildren<T*>())
        if (c->isVisibleTo(window))
            out << c;
    return out;
}

// Typical values, as a user enters them: 12 in every box that is empty or 0, the first option of each set
// where none is chosen, then every computing button pressed.
static void fillTypical(QWidget* window)
{
    for (QLineEdit* box : shownIn<QLineEdit>(window))
        if (!box->isReadOnly() && box->isEnabled()
            && box->text().remove(QRegularExpression(QStringLiteral("[0.,\\s]"))).isEmpty())
            box->setText(QStringLiteral("12"));
    QList<QWidget*> chosenSets;
    for (QRadioButton* o : shownIn<QRadioButton>(window)) {
        if (chosenSets.contains(o->parentWidget()))
            continue;
        chosenSets << o->parentWidget();
        bool chosen = false;
        for (QRadioButton* other : o->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            chosen = chosen || (other->isChecked() && other->isVisibleTo(window));
        if (!chosen)
            o->click();
    }
    for (QPushButton* b : shownIn<QPushButton>(window))
        if (b->property(ui::ComputesProperty).toBool() && b->isEnabled())
            b->click();
}

// The longest texts the formulas write (money at 15 digits, an exponent form, a mixed fraction,
// a 15-digit decimal), one after another over the boxes and results shown.
static void fillLongest(QWidget* window)
{
    static const QStringList longest = {
        QStringLiteral("-$733,764,573,879,378,000.00"), QStringLiteral("-1.23456789012345E-300"),
        QStringLiteral("-1234567 1234566/7654321"), QStringLiteral("-0.260416666666667")};
    int i = 0;
    // Results, and the boxes the user types into; a locked box that is a caption keeps its text.
    for (QWidget* r : shownIn<QWidget>(window)) {
        auto* box = qobject_cast<QLineEdit*>(r);
        if (r->property(ui::ResultProperty).toBool() || (box && !box->isReadOnly()))
            ui::setShown(r, longest[i++ % longest.size()]);
    }
}

// Typical values but a text that is no number in the first box, and the computing buttons pressed:
// the fault mark with its note.
static void fillFault(QWidget* window)
{
    for (QLineEdit* box : shownIn<QLineEdit>(window))
        if (!box->isReadOnly() && box->isEnabled())
            box->setText(QStringLiteral("12"));
    for (QLineEdit* box : shownIn<QLineEdit>(window))
        if (!box->isReadOnly() && box->isEnabled()) {
            box->setText(QStringLiteral("abc"));
            break;
        }
    for (QPushButton* b : shownIn<QPushButton>(window))
        if (b->property(ui::ComputesProperty).toBool() && b->isEnabled())
            b->click();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fresh settings and history of its own, so that the pictures do not depend on the user's
    // and the typical values computed here never reach the user's history.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numbrella"));
    ui::useLook();
    const bool german = calc::loadUserTranslations() == QLatin1String("de");
    QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany)
                               : QLocale(QLocale::English, QLocale::UnitedStates));
    if (argc < 2) {
        std::fprintf(stderr, "usage: gallery OUTDIR (QT_SCALE_FACTOR=2 for the 200 %% set)\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    // A warning a value brings up is rendered, then closed as a user would.
    int failures = 0;
    QString shownForm = QStringLiteral("frmMain");
    int modals = 0;
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            failures += !save(modal, dir, QStringLiteral("modal-%1-%2").arg(shownForm).arg(++modals));
            modal->close();
        }
    });
    dismiss.start(20);

    shell::MainWindow* main = shell::MainWindow::start();
    // NUMBRELLA_APPEARANCE=dark (or light) draws the set in that appearance.
    const QByteArray look = qgetenv("NUMBRELLA_APPEARANCE").toLower();
    if (look == "dark")
        ui::setAppearance(ui::Appearance::Dark);
    else if (look == "light")
        ui::setAppearance(ui::Appearance::Light);
    settle();
    failures += !save(main, dir, QStringLiteral("frmMain"));
    failures += !save(main->showHelp(), dir, QStringLiteral("frmHelp"));

    // Every form of the catalogue, each alone beside the ButtonBar, under its own name; the
    // further pages of a tabbed window under its name and the page's number.
    for (const shell::Form& f : shell::forms()) {
        const QString form = QLatin1String(f.name);
        shownForm = form;
        modals = 0;
        QWidget* w = main->openForm(f);
        settle();
        const bool calculator = shell::isCalculator(f);
        auto shoot = [&](const QString& name) {
            failures += !save(frameOf(w), dir, name);
            if (!calculator || !w)
                return;
            fillTypical(w);
            settle();
            failures += !save(frameOf(w), dir, name + QStringLiteral("-typical"));
            fillLongest(w);
            settle();
            failures += !save(frameOf(w), dir, name + QStringLiteral("-longest"));
            fillFault(w);
            settle();
            failures += !save(frameOf(w), dir, name + QStringLiteral("-fault"));
        };
        // The filled pictures come after the plain one of every page.
        shoot(form);
        int page = 1;
        for (QTabWidget* tabs : w ? w->findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current)
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                shoot(form + QStringLiteral("-tab%1").arg(++page));
            }
            tabs->setCurrentIndex(current);
        }
        main->closeAll();
        settle();
    }
    // The history of the typical values computed above, and a loan's schedule: typical, and with
    // the largest amount a schedule takes over the most years.
    failures += !save(frameOf(main->open(QStringLiteral("frmHistory"))), dir, QStringLiteral("frmHistory-typical"));
    main->closeAll();
    const auto schedule = [&](const QStringList& texts, const QString& name) {
        QWidget* loan = main->open(QStringLiteral("Amour"));
        const char* boxes[] = {"txtMonth", "txtYear", "txtInterest", "txtPrinciple"};
        for (int i = 0; i < 4; ++i)
            if (auto* box = loan->findChild<QLineEdit*>(QLatin1String(boxes[i])))
                box->setText(texts[i]);
        if (auto* b = loan->findChild<QPushButton*>(QStringLiteral("cmdSchedule")))
            b->click();
        settle();
        failures += !save(frameOf(main->find(QStringLiteral("frmSchedule"))), dir, name);
        main->closeAll();
        settle();
    };
    schedule({"12", "30", "6.5", "250000"}, QStringLiteral("frmSchedule-typical"));
    schedule({"12", "50", "99.99", "9999999999999"}, QStringLiteral("frmSchedule-longest"));

    // The help the Auto Costs window gives on the years owned.
    if (QWidget* costs = main->open(QStringLiteral("Form5"))) {
        if (auto* help = costs->findChild<ui::ClickLabel*>(QStringLiteral("Label11")))
            emit help->clicked();
        settle();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Dialog") && top->isVisible()) {
                failures += !save(top, dir, QStringLiteral("Dialog"));
                top->close();
            }
        main->closeAll();
        settle();
    }

    // The message boxes: a number too big for a byte, the debt indicator's help, and the
    // question before the history is cleared (answered No).
    const auto messages = [&](const char* form, auto&& bringUp) {
        shownForm = QLatin1String(form);
        modals = 0;
        if (QWidget* w = main->open(shownForm)) {
            settle();
            bringUp(w);
            settle();
        }
        main->closeAll();
        settle();
    };
    messages("frmBinary", [](QWidget* w) {
        for (QLineEdit* box : shownIn<QLineEdit>(w))
            if (!box->isReadOnly()) {
                box->setText(QStringLiteral("300"));
                break;
            }
        for (QPushButton* b : shownIn<QPushButton>(w))
            if (b->property(ui::ComputesProperty).toBool())
                b->click();
    });
    messages("danger", [](QWidget* w) {
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("Command4")))
            b->click();
    });
    messages("frmHistory", [](QWidget* w) {
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdClearAll")))
            b->click();
    });

    // The calculator search, as Ctrl+K shows it, with a word typed.
    if (QAction* find = main->findChild<QAction*>(QStringLiteral("actFindCalculator"))) {
        find->trigger();
        settle();
        if (auto* search = main->findChild<shell::CalculatorSearch*>(QStringLiteral("frmFindCalculator"))) {
            if (auto* field = search->findChild<QLineEdit*>(QStringLiteral("txtFindCalculator")))
                field->setText(german ? QStringLiteral("Kredit") : QStringLiteral("loan"));
            settle();
            failures += !save(search, dir, QStringLiteral("frmFindCalculator"));
            search->hide();
        }
    }

    // The main window with a calculator open beside the side bar.
    main->open(QStringLiteral("Shop"));
    main->open(QStringLiteral("Amour"));
    settle();
    failures += !save(main, dir, QStringLiteral("frmMain-working"));

    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    settle();

    // The License program's two windows.
    auto shootTerms = [&](QWidget* w, const QString& name) {
        w->show();
        settle();
        failures += !save(w, dir, name);
        w->close();
        settle();
    };
    shootTerms(new terms::TermsWindow, QStringLiteral("License-Form1"));
    shootTerms(new terms::UninstallNoticeWindow, QStringLiteral("License-Form2"));
    return failures == 0 ? 0 : 1;
}
