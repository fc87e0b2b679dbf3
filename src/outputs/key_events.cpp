/*
 * Passes key events on to the simulator; a negative value wraps, so -1 goes out as 4294967295.
 */
#include "outputs/key_events.h"

#include "platform/panel_services.h"

void SendKeyEvent(KeyEvent event, int value) {
    Panels().triggerKeyEvent(static_cast<uint32_t>(event), static_cast<uint32_t>(value));
}
