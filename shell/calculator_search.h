#pragma once
// Finding a calculator by name: Ctrl+K or F3 anywhere in the program opens a search field at the
// top right of the main window (a small button in the menu bar's corner opens it too); the list
// under it shows, as the user types, the calculators whose menu caption, side-bar caption, window
// caption or help text has the words typed, in the program's language. Enter or a click opens the
// chosen calculator where its menu item would.
#include <QFrame>
#include <QString>

#include <vector>

class QLineEdit;
class QListWidget;
class QMainWindow;

namespace shell {

struct Form;
class MainWindow;

// The calculators matching a query, best first: those whose captions hold every word typed (as
// the beginning of a word, ignoring case and accents: "zins" finds "Zinssatz"), then those whose
// help text holds them; within each, in menu order. An empty query lists every calculator.
class CalculatorIndex {
public:
    // The index of the program's language, made on first use (it reads the help texts).
    static const CalculatorIndex& current();
    // Forgets the index, for a change of language or of the texts.
    static void reset();

    std::vector<const Form*> find(const QString& query) const;
    // What the list shows for a calculator: its menu caption, and its window caption where that
    // says something else.
    static QString shownName(const Form& form);

private:
    CalculatorIndex();
    struct Row {
        const Form* form;
        QStringList captionWords;
        QStringList helpWords;
    };
    std::vector<Row> rows_;
};

// The search field with its list of calculators, shown as a popup.
class CalculatorSearch : public QFrame {
    Q_OBJECT
public:
    explicit CalculatorSearch(MainWindow* main);
    // Shows it under the top right corner of the main window, the field empty and focused.
    void popUp();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void refresh();
    void openChosen();

    MainWindow* main_;
    QLineEdit* field_;
    QListWidget* list_;
};

// Adds the search to the main window: the shortcuts, and the button in the menu bar's corner.
void addCalculatorSearch(MainWindow* main);

} // namespace shell
