#pragma once
// The ButtonBar and the ten category side bars: one design, built from the catalogue.
#include "common/calcwindow.h"

namespace shell {

class SideBar : public calc::CalcWindow {
    Q_OBJECT
public:
    // form: "frmBar" for the ButtonBar, or a category's side-bar form name.
    explicit SideBar(const QString& form);
    void Form_Load() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void entryClicked(const QString& form, const QString& helpFile, const QString& title);
    QRect headingRect_;
};

} // namespace shell
