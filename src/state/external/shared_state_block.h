#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The main block of shared memory, which the companion module creates. Its layout is fixed: the companion is built
// apart from us. Each area has a mailbox word that says who wrote it last; a writer sets that word last.

enum class Attachment : std::int32_t { Detached = 0, Attached = 1, OptionsTaken = 2 };
enum class Mailbox : std::int32_t { Taken = 0, CompanionWrote = 1, ModuleWrote = 2 };
enum class StateFileCommand : std::int32_t {
    None = 0,
    LoadPanelState = 1,
    SavePanelState = 2,
    LoadFlightPlan = 3,
    SaveFlightPlan = 4,
};

inline constexpr int kShiftModifier = 1;
inline constexpr int kCtrlModifier = 2;
inline constexpr int kAltModifier = 4;

struct KeyAssignment {
    std::array<std::byte, 32> companionData;
    std::array<char, 264> keyText;
    std::int16_t enabled;
    std::int32_t virtualKey;
    std::int32_t modifiers;
};

struct FailureRecord {
    std::array<std::byte, 64> companionData;
    std::int32_t active;
    std::int32_t countdown; // ticks; -1 when not armed
};

struct GroundSupportStates {
    std::int32_t groundPower;
    std::int32_t groundAir;
    std::array<std::int32_t, 2> idgConnected;
    std::int32_t oxygenServiced; // 0 while the crew oxygen needs a refill
    std::array<std::int32_t, 2> cargoBottleCharged;
    std::int32_t apuBottleCharged;
    std::array<std::int32_t, 2> engineBottleCharged;
};

inline constexpr std::size_t kKeyAssignmentCount = 1304;

struct SharedStateBlock {
    static constexpr char kName[] = "Vyrn737NG_FileMappingObject";

    Attachment attachment;
    Mailbox keyTableMailbox;
    std::array<KeyAssignment, kKeyAssignmentCount> keyTable;
    Mailbox optionsMailbox;
    std::array<std::int32_t, 94> optionWords;
    Mailbox failuresMailbox;
    std::array<FailureRecord, 100> failures;
    Mailbox groundSupportMailbox;
    GroundSupportStates groundSupport;
    std::int32_t parkingBrakeSet;
    StateFileCommand stateFileCommand;
    std::array<char, 1024> stateFileName; // not to be trusted to end in a NUL
    Mailbox virtualCockpitMailbox;
    std::int32_t unused;
    std::int32_t vcPushMode;
    std::int32_t predictionStepSetting;
};

static_assert(sizeof(KeyAssignment) == 308 && offsetof(KeyAssignment, virtualKey) == 300);
static_assert(sizeof(FailureRecord) == 72);
static_assert(offsetof(SharedStateBlock, keyTable) == 8);
static_assert(offsetof(SharedStateBlock, optionsMailbox) == 401640);
static_assert(offsetof(SharedStateBlock, failuresMailbox) == 402020);
static_assert(offsetof(SharedStateBlock, groundSupportMailbox) == 409224);
static_assert(offsetof(SharedStateBlock, parkingBrakeSet) == 409268);
static_assert(offsetof(SharedStateBlock, stateFileName) == 409276);
static_assert(offsetof(SharedStateBlock, virtualCockpitMailbox) == 410300);
static_assert(sizeof(SharedStateBlock) == 410316);

// The block itself, not a copy; null while it is not attached.
inline SharedStateBlock* g_SharedStateBlock = nullptr;
