#pragma once

#include <memory>
#include <string_view>

#include "state/external/sdk_blocks.h"
#include "state/external/shared_state_block.h"

namespace host {

// The companion module, which creates the four shared blocks. Here they are private to the process, so that runs side
// by side do not meet.
class Companion {
public:
    Companion();

    // Null for a block that does not exist.
    std::byte* FindBlock(std::string_view name, size_t size);

    SharedStateBlock& Main() { return m_blocks->main.contents; }
    SdkStateBlock& SdkState() { return m_blocks->sdkState.contents; }
    SdkCommandMailbox& CommandMailbox() { return m_blocks->mailbox.contents; }
    CduScreenBlock& CduScreens() { return m_blocks->cduScreens.contents; }

    bool present = true;

private:
    template <typename Block>
    struct Mapping {
        Block contents;
        std::byte spare;
    };

    struct Blocks {
        Mapping<SharedStateBlock> main;
        Mapping<SdkStateBlock> sdkState;
        Mapping<SdkCommandMailbox> mailbox;
        Mapping<CduScreenBlock> cduScreens;
    };

    std::unique_ptr<Blocks> m_blocks = std::make_unique<Blocks>();
};

} // namespace host
