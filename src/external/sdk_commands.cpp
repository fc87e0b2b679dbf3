#include "external/sdk_commands.h"

#include <atomic>

#include "common/numeric.h"
#include "external/command_table.h"
#include "platform/module_lock.h"
#include "platform/threads.h"
#include "state/external/sdk_blocks.h"

namespace {

constexpr int kPollPauseMs = 10;

constexpr uint32_t kUnregistered = 0;
uint32_t g_SdkMessageNumber = kUnregistered;

// A client that did not wait may have written its next command meanwhile; that one stays for the next poll.
void EmptyMailbox(SdkCommandMailbox& mailbox, int32_t command, double parameter) {
    const std::atomic_ref commandWord(mailbox.command);
    if (commandWord == command && std::atomic_ref(mailbox.parameter).compare_exchange_strong(parameter, 0.0)) {
        commandWord.compare_exchange_strong(command, SdkCommandMailbox::kEmpty);
    }
}

} // namespace

void StartSdkPollThread() { StartPeriodicThread(kPollPauseMs, Guarded<ExecuteSdkMailboxCommand>); }

void ExecuteSdkMailboxCommand() {
    if (!g_SdkCommandMailbox) return;
    const int32_t command = std::atomic_ref(g_SdkCommandMailbox->command);
    if (command == SdkCommandMailbox::kEmpty) return;
    const double parameter = std::atomic_ref(g_SdkCommandMailbox->parameter);

    // Guarded by itself, so that a command that throws is not left to be performed on every poll.
    const CommandCall call{.road = CommandRoad::Mailbox, .parameter = parameter, .integer = ToInt(parameter)};
    RunGuarded([&] { Commands().Perform(static_cast<CommandId>(command), call); });
    EmptyMailbox(*g_SdkCommandMailbox, command, parameter);
}

void RegisterSdkMessage() {
    if (g_SdkMessageNumber == kUnregistered) g_SdkMessageNumber = Desktop().RegisterMessage(kSdkMessageName);
}

void SdkMessageHookProc(const WindowMessage& message) {
    if (g_SdkMessageNumber == kUnregistered || message.number != g_SdkMessageNumber) return;
    // A message that is only peeked at will come by again. Acting at every look would perform a command that was posted
    // once twice or more, and a toggle sent once could end where it began.
    if (!message.removed || message.wParam >= kCommandCount) return;
    const CommandCall call{.road = CommandRoad::Message,
                           .parameter = static_cast<double>(message.lParam),
                           .integer = static_cast<int32_t>(message.lParam)};
    Commands().Perform(static_cast<CommandId>(message.wParam), call);
}
