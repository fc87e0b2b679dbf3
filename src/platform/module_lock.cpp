/*
 * Keeps the module's lock and its depth, and holds message boxes in a queue until the outermost
 * lock is gone.
 */
#include "platform/module_lock.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/process.h"

namespace {

struct QueuedBox {
    BoxIcon icon;
    std::string title;
    std::string text;
};

std::recursive_mutex g_Mutex;
int g_Depth = 0;
std::vector<QueuedBox> g_QueuedBoxes;

} // namespace

ModuleLock::ModuleLock() {
    g_Mutex.lock();
    ++g_Depth;
}

ModuleLock::~ModuleLock() {
    std::vector<QueuedBox> boxes;
    // Only the outermost release takes the boxes: at depth 2 the count falls to 1 and they stay
    // queued. The swap needs the mutex, the showing must not have it.
    if (--g_Depth == 0) boxes.swap(g_QueuedBoxes);
    g_Mutex.unlock();
    for (const QueuedBox& box : boxes) Desktop().ShowMessageBox(box.icon, box.title, box.text);
}

void QueueMessageBox(BoxIcon icon, std::string_view title, std::string_view text) {
    // Without an outer lock the depth goes from 1 back to 0 here, so the box shows before this
    // function returns.
    const ModuleLock lock;
    g_QueuedBoxes.push_back({icon, std::string(title), std::string(text)});
}

void ReportCurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& exception) {
        Process().ReportFault(exception.what());
    } catch (...) {
        Process().ReportFault("unknown exception");
    }
}
