#include "external/shared_blocks.h"

#include "common/countdown.h"
#include "outputs/shared_words.h"
#include "persistence/aircraft_options.h"
#include "platform/module_lock.h"
#include "platform/process.h"
#include "state/external/sdk_blocks.h"
#include "state/external/shared_state_block.h"

namespace {

constexpr int kAttemptsBeforeComplaint = 30;
Countdown g_MainBlockAttemptsLeft{kAttemptsBeforeComplaint};

// True only on the call that opens the block.
template <typename Block>
bool Open(Block*& view) {
    if (view) return false;
    view = reinterpret_cast<Block*>(Process().OpenSharedMemory(Block::kName, kMappingSize<Block>));
    return view != nullptr;
}

template <typename Block>
void Close(Block*& view) {
    if (view) Process().CloseSharedMemory(reinterpret_cast<std::byte*>(view), kMappingSize<Block>);
    view = nullptr;
}

void AttachMainBlock() {
    if (g_SharedStateBlock) return;
    const bool timeToComplain = g_MainBlockAttemptsLeft.Tick();
    if (Open(g_SharedStateBlock)) {
        WriteSharedWord(g_SharedStateBlock->attachment, Attachment::Attached);
    } else if (timeToComplain) {
        QueueMessageBox(BoxIcon::Error, "Vyrn737NG ERROR", "Can't load Vyrn737NG.dll.");
    }
}

// The mailboxes are left as if the companion had just written, so that the next attach takes everything again.
void LeaveMainBlock(SharedStateBlock& block) {
    for (FailureRecord& failure : block.failures) {
        failure.active = 0;
        failure.countdown = Countdown::kIdle;
    }
    for (Mailbox* mailbox :
         {&block.failuresMailbox, &block.groundSupportMailbox, &block.virtualCockpitMailbox, &block.keyTableMailbox}) {
        WriteSharedWord(*mailbox, Mailbox::CompanionWrote);
    }
    WriteSharedWord(block.attachment, Attachment::Detached);
}

} // namespace

void AttachSharedBlocks() {
    AttachMainBlock();
    if (Open(g_SdkStateBlock)) WriteSharedWord(g_SdkStateBlock->attached, 1);
    // A command that has been waiting was meant for an earlier flight.
    if (Open(g_SdkCommandMailbox)) WriteSharedWord(g_SdkCommandMailbox->command, SdkCommandMailbox::kEmpty);
    if (Open(g_CduScreenBlock)) WriteSharedWord(g_CduScreenBlock->valid, 1);
}

void DetachSharedBlocks() {
    if (g_SharedStateBlock) LeaveMainBlock(*g_SharedStateBlock);
    if (g_SdkStateBlock) WriteSharedWord(g_SdkStateBlock->attached, 0);
    if (g_CduScreenBlock) WriteSharedWord(g_CduScreenBlock->valid, 0);
    Close(g_SharedStateBlock);
    Close(g_SdkStateBlock);
    Close(g_SdkCommandMailbox);
    Close(g_CduScreenBlock);
}

void TakeOptionsAfterAttach() {
    if (!g_SharedStateBlock || ReadSharedWord(g_SharedStateBlock->attachment) == Attachment::OptionsTaken) return;
    TakeCompanionOptions();
    WriteSharedWord(g_SharedStateBlock->attachment, Attachment::OptionsTaken);
}

void TakeCompanionOptions() {
    TakeBlockOptions();
    WriteSharedWord(g_SharedStateBlock->optionsMailbox, Mailbox::Taken);
}
