/*
 * Copies a string into a fixed slot and zeroes the rest, so no earlier, longer text shows through
 * behind it.
 */
#include "external/fields/field_writer.h"

#include <cassert>
#include <cstring>

void FieldWriter::Text(int offset, int slotSize, std::string_view text) {
    text = text.substr(0, slotSize - 1);
    if (!text.empty()) Store(offset, text.data(), text.size());
    // At least 1 if slotSize is 1 or more, which callers must ensure. Store has already moved
    // offset past the text.
    const std::size_t unused = slotSize - text.size();
    assert(offset + unused <= m_block.size());
    std::memset(m_block.data() + offset, 0, unused);
}
