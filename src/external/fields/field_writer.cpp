#include "external/fields/field_writer.h"

#include <cassert>
#include <cstring>

void FieldWriter::Text(int offset, int slotSize, std::string_view text) {
    text = text.substr(0, slotSize - 1);
    Bytes(offset, text);
    for (int unused = static_cast<int>(text.size()); unused < slotSize; ++unused) Bytes(offset + unused, 0);
}

void FieldWriter::Store(int& offset, const void* bytes, std::size_t size) {
    assert(offset + size <= m_block.size());
    std::memcpy(m_block.data() + offset, bytes, size);
    offset += static_cast<int>(size);
}
