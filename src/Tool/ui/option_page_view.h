/*
 * Declares a widget that builds itself from an OptionPage and writes the user's choices to the
 * entry being edited. Building a control also registers callbacks in m_refreshers, which bring
 * marks and enabled states up to date after a change anywhere on the page.
 */
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "Tool/options/option_pages.h"

class QBoxLayout;

namespace rigwright {

// One option page, bound to the entry that the wizard is editing. Each control stores its option at once.
class OptionPageView : public QWidget {
public:
    explicit OptionPageView(const OptionPage& page);

    const char* Caption() const { return m_page.caption; }

private:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QWidget* MakeGroup(const OptionGroup& group);
    QWidget* MakeControl(const OptionControl& control);
    void AddCheckBox(QBoxLayout& row, const OptionControl& control);
    void AddRadioButtons(QBoxLayout& row, const OptionControl& control);
    void AddDropDown(QBoxLayout& row, const OptionControl& control);
    void AddSlider(QBoxLayout& row, const OptionControl& control);
    void AddNumberEdit(QBoxLayout& row, const OptionControl& control);
    void StoreOption(const OptionControl& control, int value);
    void Refresh();

    // Held by reference, and the callbacks point at its controls too, so the page must outlive the
    // view and its vectors must not change.
    const OptionPage& m_page;
    std::vector<std::function<void()>> m_refreshers; // run when the page is shown, and after each change
};

// Fixes the page at compile time, which gives each tab a distinct type that can be constructed
// without arguments.
template <OptionTab kTab>
struct OptionPageFor : OptionPageView {
    OptionPageFor() : OptionPageView(OptionPageOf(kTab)) {}
};

using CAircraftStyle_General = OptionPageFor<OptionTab::General>;
using CAircraftStyle_Autopilot = OptionPageFor<OptionTab::Autopilot>;
using CAircraftStyle_PFD = OptionPageFor<OptionTab::Pfd>;
using CAircraftStyle_ND = OptionPageFor<OptionTab::Nd>;
using CAircraftStyle_DU = OptionPageFor<OptionTab::Du>;
using CAircraftStyle_IRS = OptionPageFor<OptionTab::Irs>;
using CAircraftStyle_GPWS = OptionPageFor<OptionTab::Gpws>;
using CAircraftStyle_CDU = OptionPageFor<OptionTab::Cdu>;
using CAircraftStyle_Fuel = OptionPageFor<OptionTab::Fuel>;

} // namespace rigwright
