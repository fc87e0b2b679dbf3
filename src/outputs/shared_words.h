#pragma once

#include <atomic>
#include <type_traits>

// Other programs work on the shared blocks at the same time, and no lock is shared with them. Whoever reads an area
// looks at its mailbox word first; whoever writes one sets that word last. These two keep that order.

template <typename Word>
Word ReadSharedWord(Word& word) {
    return std::atomic_ref(word).load(std::memory_order_acquire);
}

template <typename Word>
void WriteSharedWord(Word& word, Word value) {
    std::atomic_ref(word).store(value, std::memory_order_release);
}

// The other words of such an area. An outside program may read them while they are written, and then sees each word
// whole, if not every word of the same export.
template <typename Word>
void WriteSharedField(Word& word, std::type_identity_t<Word> value) {
    std::atomic_ref(word).store(value, std::memory_order_relaxed);
}
