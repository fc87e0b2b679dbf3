#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The three blocks of shared memory through which outside programs watch and work the aircraft. The companion module
// creates them, and their layouts are fixed.

// The companion makes every block, the main one too, one byte longer than its contents.
template <typename Block>
inline constexpr std::size_t kMappingSize = sizeof(Block) + 1;

// About a thousand fields, which are published by their offsets.
struct SdkStateBlock {
    static constexpr char kName[] = "Vyrn737NG_SDK_FileMappingObject";

    std::array<std::byte, 3820> fieldsBefore;
    std::int32_t attached;
    std::array<std::byte, 536> fieldsAfter;
};
static_assert(offsetof(SdkStateBlock, attached) == 3820 && kMappingSize<SdkStateBlock> == 4361);

// A client writes the parameter, then the command, and waits until the command reads kEmpty again.
struct SdkCommandMailbox {
    static constexpr char kName[] = "Vyrn737NG_SDK1_FileMappingObject";
    static constexpr std::int32_t kEmpty = -1;

    std::int32_t command;
    std::int32_t unused;
    double parameter;
};
static_assert(offsetof(SdkCommandMailbox, parameter) == 8 && kMappingSize<SdkCommandMailbox> == 17);

struct CduScreenBlock {
    static constexpr char kName[] = "Vyrn737NG_SDK2_FileMappingObject";

    template <typename Cell>
    using Grids = Cell[2][14][24]; // CDU, row, column
    using PerCdu = std::int32_t[2];

    Grids<char16_t> text;
    Grids<std::int32_t> size; // 0 large, 1 small
    Grids<std::int32_t> colour;
    PerCdu screenLit;
    PerCdu msgLamp;
    PerCdu execLamp;
    PerCdu callLamp;
    PerCdu ofstLamp;
    PerCdu testPattern;
    std::int32_t valid;
    std::int32_t reserved[2];
};
static_assert(offsetof(CduScreenBlock, size) == 1344 && offsetof(CduScreenBlock, colour) == 4032);
static_assert(offsetof(CduScreenBlock, screenLit) == 6720 && offsetof(CduScreenBlock, valid) == 6768);
static_assert(kMappingSize<CduScreenBlock> == 6781);

// The blocks themselves, not copies; each is null while it is not attached.
inline SdkStateBlock* g_SdkStateBlock = nullptr;
inline SdkCommandMailbox* g_SdkCommandMailbox = nullptr;
inline CduScreenBlock* g_CduScreenBlock = nullptr;

// The window message that carries a command in its first parameter and the command's parameter in its second.
inline constexpr char kSdkMessageName[] = "Vyrn737NG_MSG_SDK";
