#include "cdu/keys.h"
#include "external/commands/commands.h"

namespace {

// The keys follow in the order of CduKey.
constexpr PerSide<CommandId> kFirstCommand{CommandId::Cdu1Lsk1L, CommandId::Cdu2Lsk1L};

constexpr CommandId CommandOf(Side cdu, CduKey key) {
    return static_cast<CommandId>(Index(kFirstCommand[cdu]) + Index(key));
}

static_assert(CommandOf(Side::Left, CduKey::Clr) == CommandId::Cdu1Clr);
static_assert(CommandOf(Side::Right, CduKey::Clr) == CommandId::Cdu2Clr);

// An SDK client has no key to let go of, and sends this parameter instead.
constexpr double kReleaseParameter = 1;

void Clr(Side cdu, const CommandCall& call) {
    CduClrKeyEvent(cdu, call.parameter == kReleaseParameter ? kMouseRelease : call.flags);
}

} // namespace

void AddCduCommands(CommandTable& table) {
    for (Side cdu : kSides) {
        for (CduKey key : kValuesOf<CduKey>) {
            if (key != CduKey::Clr) table.Add(CommandOf(cdu, key), [=] { PressCduKey(cdu, key); });
        }
        table.Add(CommandOf(cdu, CduKey::Clr), [cdu](const CommandCall& call) { Clr(cdu, call); });
    }
}
