#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Tool/app/file_edit.h"
#include "Tool/fleet/fleet_entry.h"

// What the three pages of the aircraft wizard do. They work on a copy of the entry, which only Done writes.
namespace rigwright {

inline FleetEntry g_EditEntry;
inline std::optional<std::size_t> g_EditIndex; // in the fleet table; none for a new entry
inline bool g_EntryChanged = false;            // once it has differed from that record, even if it was changed back

// False when the fleet is full.
[[nodiscard]] bool BeginNewEntry();
void BeginEditing(std::size_t index);

std::vector<std::string> TextureFolders(Variant variant);
[[nodiscard]] Problem TakeIdentity(const EntryIdentity& identity);

// The entry's rating, or the variant's default where it does not offer that one: an entry moved to such a variant
// would otherwise be written without a flight model.
EngineRatingCode RatingToShow();
void TakeEngineAndModel(EngineRatingCode rating, ModelFlags model);

// The option pages write into the entry as the user clicks.
void NoteChanges();

// An entry that is unchanged and has its option file is left as it is.
bool EntryNeedsWriting();

} // namespace rigwright
