#include "cdu/lsk/state_files.h"

#include "cdu/tables/menu_pages.h"
#include "common/paths.h"
#include "outputs/fmc_messages.h"
#include "persistence/state_files.h"
#include "state/pages/menu_pages.h"

using enum CduKey;

namespace {

constexpr char kInvalidSave[] = "INVALID SAVE";
constexpr char kInvalidLoad[] = "INVALID LOAD";

void EnterFileName(const LineSelect& select, std::string& name) {
    if (select.IsEmpty()) return;
    if (!IsStateFileName(select.Entry())) return select.Reject();
    name = select.Entry();
    select.Accept();
}

// DONE only for a file that was written: a save that failed must not tell the crew that the state is kept.
void Save(const LineSelect& select, const std::string& name, StateFileKind kind) {
    PostFmcMessage(select.cdu, MessageClass::EntryError, SaveStateFile(name, kind) ? kStateFileDone : kInvalidSave);
}

void Load(const LineSelect& select, const std::string& name, StateFileKind kind) {
    LoadStateFile(select.cdu, name, kind);
}

void OnFilePageKey(const LineSelect& select, std::string& name, decltype(Save) operation, const char* withoutName) {
    if (select.key == L2) EnterFileName(select, name);
    if (select.key != R3 && select.key != R4) return;

    if (!name.empty()) {
        operation(select, name, select.key == R3 ? StateFileKind::FlightPlan : StateFileKind::PanelState);
    } else if (!select.IsEmpty()) {
        select.Reject(withoutName);
    }
}

} // namespace

// A typed name becomes part of a path, so besides its length it must name a file inside the state folder: no separator,
// drive, parent folder, control character or device.
bool IsStateFileName(std::string_view entry) {
    return entry.size() <= kMaxStateFileNameLength && IsPlainFileName(entry) && !Contains(entry, "..");
}

void OnSaveAsKey(const LineSelect& select) { OnFilePageKey(select, g_SaveFileName[select.cdu], Save, kInvalidSave); }

void OnLoadKey(const LineSelect& select) { OnFilePageKey(select, g_LoadFileName[select.cdu], Load, kInvalidLoad); }
