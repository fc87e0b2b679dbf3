/*
 * Names the panel's windows by number and pairs the captain's with the first officer's, so that
 * logic written once for both sides can pick a window by side.
 */
#pragma once

#include "common/side.h"

// The windows of the panel configuration, by their idents.
enum class PanelWindow {
    // The values are the idents themselves, so a number changed here alone no longer matches the
    // panel configuration.
    ThrottleQuadrant = 10,
    StandbyInstrument = 1000,
    CaptainVfr = 10155,
    FirstOfficerVfr = 10160,
    ForwardOverhead = 10170,
    AftOverhead = 10175,
    AftElectronics = 10180,
    Cdu1Popup = 10185,
    VcPanelSelector = 10190,
    CaptainIfr = 10195,
    FirstOfficerIfr = 10200,
    Cdu2Popup = 10205,
    CaptainPfdPopup = 10210,
    FirstOfficerPfdPopup = 10215,
    CaptainNdPopup = 10220,
    FirstOfficerNdPopup = 10225,
    CaptainUpperDuPopup = 10230,
    CaptainLowerDuPopup = 10235,
    FirstOfficerUpperDuPopup = 10240,
    FirstOfficerLowerDuPopup = 10245,
};

// The captain's window comes first in each pair, which puts Cdu1Popup (10185) on his side and
// Cdu2Popup (10205) on the first officer's. Both entries have the same type, so a swapped pair
// would still compile.
inline constexpr PerSide<PanelWindow> kCduPopupWindow{PanelWindow::Cdu1Popup, PanelWindow::Cdu2Popup};
inline constexpr PerSide<PanelWindow> kVfrWindow{PanelWindow::CaptainVfr, PanelWindow::FirstOfficerVfr};
inline constexpr PerSide<PanelWindow> kIfrWindow{PanelWindow::CaptainIfr, PanelWindow::FirstOfficerIfr};
inline constexpr PerSide<PanelWindow> kPfdPopupWindow{PanelWindow::CaptainPfdPopup, PanelWindow::FirstOfficerPfdPopup};
inline constexpr PerSide<PanelWindow> kNdPopupWindow{PanelWindow::CaptainNdPopup, PanelWindow::FirstOfficerNdPopup};
inline constexpr PerSide<PanelWindow> kUpperDuPopupWindow{PanelWindow::CaptainUpperDuPopup,
                                                          PanelWindow::FirstOfficerUpperDuPopup};
inline constexpr PerSide<PanelWindow> kLowerDuPopupWindow{PanelWindow::CaptainLowerDuPopup,
                                                          PanelWindow::FirstOfficerLowerDuPopup};
