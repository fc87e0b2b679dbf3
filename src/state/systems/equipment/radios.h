#pragma once

#include "common/side.h"
#include "state/panels/radios.h"
#include "state/systems/equipment/unit_status.h"

inline PerSide<UnitStatus> g_NavReceiverStatus{}; // the VOR and its DME
inline PerSide<UnitStatus> g_NavControlStatus{};  // the multi-mode receiver: ILS and GPS
inline PerSide<bool> g_NavInvalid{};              // VOR, DME and control head; the marker receiver is part of NAV 1
inline PerSide<bool> g_LocalizerInvalid{};
inline PerSide<bool> g_GlideslopeInvalid{};

inline PerSide<bool> g_AdfInvalid{};
inline PerSide<bool> g_AdfPanelPowered{};

inline PerSide<bool> g_VhfUnpowered{};
inline PerSide<bool> g_VhfFailed{};
inline EnumArray<Rtp, bool> g_RtpFailed{}; // the business jets' radio tuning panels

inline PerSide<bool> g_XpdrPowered{};
inline PerSide<bool> g_XpdrFailed{}; // also when unpowered, or without its IRS

inline bool g_AcarsPowered = false;
inline bool g_AcarsFailed = false; // also when unpowered
