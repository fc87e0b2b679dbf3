#pragma once

// The only two symbols that a gauge module exports. The simulator reads and fills them at fixed offsets.

#include <cstddef>
#include <cstdint>

struct GaugeHeader;
struct PanelServices;

constexpr int kMaxGauges = 142;

#pragma pack(push, 4)
struct ModuleLinkage {
    uint32_t moduleId = 0x13;
    void (*init)() = nullptr;
    void (*deinit)() = nullptr;
    uint32_t flags = 0;
    uint32_t priority = 0;
    uint32_t version = 0x900;
    GaugeHeader* gauges[kMaxGauges + 1]{}; // ends at the first null
};

struct ModuleImports {
    uint32_t panelsId = 0x0F;
    const PanelServices* panels = nullptr;
    uint32_t endId = 0;
    const void* end = nullptr;
};
#pragma pack(pop)

static_assert(offsetof(ModuleLinkage, init) == 4 && offsetof(ModuleLinkage, deinit) == 12);
static_assert(offsetof(ModuleLinkage, version) == 28 && offsetof(ModuleLinkage, gauges) == 32);
static_assert(offsetof(ModuleImports, panels) == 4);

extern "C" {
[[gnu::visibility("default")]] extern ModuleLinkage Linkage;
[[gnu::visibility("default")]] extern ModuleImports ImportTable;
}
