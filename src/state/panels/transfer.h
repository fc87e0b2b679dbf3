#pragma once

#include "common/side.h"

// The switches that put both pilots on one side's source. The DISPLAYS SOURCE selector calls Normal AUTO.
enum class Transfer { BothOnLeft, Normal, BothOnRight };

inline Transfer g_VhfNavTransferSwitch = Transfer::Normal;
inline Transfer g_IrsTransferSelector = Transfer::Normal;
inline Transfer g_FmcTransferSwitch = Transfer::Normal;
inline Transfer g_DisplaysSourceSelector = Transfer::Normal;
inline Transfer g_DisplayControlPanelSource = Transfer::Normal;

// The source that the switch gives to a pilot's side.
constexpr Side SourceFor(Side side, Transfer transfer) {
    if (transfer == Transfer::Normal) return side;
    return transfer == Transfer::BothOnLeft ? Side::Left : Side::Right;
}
