#pragma once
// The ButtonBar and the ten category side bars: one design, built from the catalogue.
#include "common/hosted_window.h"

namespace shell {

struct Category;
struct Form;

class SideBar : public ui::HostedWindow {
    Q_OBJECT
public:
    // The side bar of a category, or the ButtonBar (no category).
    explicit SideBar(const Category* category);
    void load() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // An entry opens its calculator, or in Knowledge mode shows its help text.
    void openEntry(const Form& form);
    QRect headingRect_;
};

QWidget* newButtonBar();

} // namespace shell
