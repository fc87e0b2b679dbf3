/*
 * Copies the options and the MCP style into the shared state block, when there is one.
 */
#include "common/option_table.h"
#include "outputs/companion.h"
#include "outputs/shared_words.h"
#include "state/core/aircraft_entry.h"
#include "state/external/shared_state_block.h"
#include "state/persistence/options.h"

void PublishStyleOptions() {
    if (!g_SharedStateBlock) return;
    for (const OptionRow& row : OptionTable()) {
        if (IsOneOf(row.key, "JoystickSensitivity", "GPWS_Sensitivity", "ND_AirportFilter",
                    "ND_AirportFilterDistance")) {
            // The words of these four keys are left as they are.
            continue;
        }
        g_SharedStateBlock->optionWords[row.blockWord] = row.get(g_Options);
    }
    g_SharedStateBlock->optionWords[kMcpStyleWord] = Index(g_McpStyle);
    // Marked last, so that the mailbox announces words that are already in place.
    WriteSharedWord(g_SharedStateBlock->optionsMailbox, Mailbox::ModuleWrote);
}
