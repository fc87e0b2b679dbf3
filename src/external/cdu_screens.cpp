#include "external/cdu_screens.h"

#include "state/cdu/lamps.h"
#include "state/cdu/screen.h"
#include "state/external/sdk_blocks.h"
#include "state/systems/electrical.h"

namespace {

void ExportCells(CduScreenBlock& block, Side cdu) {
    const int screen = Index(cdu);
    for (int row = 0; row < kCduRows; ++row) {
        for (int column = 0; column < kCduColumns; ++column) {
            const CduCell& cell = g_CduScreen[cdu][row][column];
            block.text[screen][row][column] = cell.character ? static_cast<unsigned char>(cell.character) : u' ';
            block.size[screen][row][column] = Index(cell.size);
            block.colour[screen][row][column] = Index(cell.colour);
        }
    }
}

void ExportStatus(CduScreenBlock& block, Side cdu) {
    const int screen = Index(cdu);
    block.screenLit[screen] = AircraftPowered() && !g_CduBlankCountdown[cdu].Running();
    block.msgLamp[screen] = g_CduLampMsg[cdu];
    block.execLamp[screen] = g_CduLampExec[cdu];
    block.callLamp[screen] = g_CduLampDspy[cdu];
    block.ofstLamp[screen] = g_CduLampOfst[cdu];
    block.testPattern[screen] = g_CduTestPattern[cdu] == CduTestPattern::None ? 0 : Index(g_CduTestPatternShown[cdu]);
}

} // namespace

void ExportCduScreens() {
    if (!g_CduScreenBlock) return;
    CduScreenBlock& block = *g_CduScreenBlock;
    for (Side cdu : kSides) {
        ExportCells(block, cdu);
        ExportStatus(block, cdu);
    }
    for (std::int32_t& word : block.reserved) word = 0;
    block.valid = 1;
}
