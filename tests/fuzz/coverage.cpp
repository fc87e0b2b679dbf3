// GCC reports each block that runs by a call, whereas libFuzzer reads counters. This counts the steps from block to
// block.
#include <cstdint>

namespace {

constexpr uintptr_t kCounterCount = 1 << 16;
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] uint8_t g_Counters[kCounterCount];
uintptr_t g_LastBlock = 0;

} // namespace

extern "C" [[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    ++g_Counters[(block ^ g_LastBlock) % kCounterCount];
    g_LastBlock = block >> 1;
}
