#include "external/cdu_screens.h"

#include "outputs/shared_words.h"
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
            const char16_t character = cell.character ? static_cast<unsigned char>(cell.character) : u' ';
            WriteSharedField(block.text[screen][row][column], character);
            WriteSharedField(block.size[screen][row][column], Index(cell.size));
            WriteSharedField(block.colour[screen][row][column], Index(cell.colour));
        }
    }
}

void ExportStatus(CduScreenBlock& block, Side cdu) {
    const int screen = Index(cdu);
    WriteSharedField(block.screenLit[screen], AircraftPowered() && !g_CduBlankCountdown[cdu].Running());
    WriteSharedField(block.msgLamp[screen], g_CduLampMsg[cdu]);
    WriteSharedField(block.execLamp[screen], g_CduLampExec[cdu]);
    WriteSharedField(block.callLamp[screen], g_CduLampDspy[cdu]);
    WriteSharedField(block.ofstLamp[screen], g_CduLampOfst[cdu]);
    const bool testing = g_CduTestPattern[cdu] != CduTestPattern::None;
    WriteSharedField(block.testPattern[screen], testing ? Index(g_CduTestPatternShown[cdu]) : 0);
}

} // namespace

void ExportCduScreens() {
    if (!g_CduScreenBlock) return;
    CduScreenBlock& block = *g_CduScreenBlock;
    for (Side cdu : kSides) {
        ExportCells(block, cdu);
        ExportStatus(block, cdu);
    }
    for (std::int32_t& word : block.reserved) WriteSharedField(word, 0);
    WriteSharedWord(block.valid, 1);
}
