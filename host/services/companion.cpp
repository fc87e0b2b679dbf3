/*
 * Gives the four shared blocks their starting contents and then looks them up by name. A lookup
 * returns the same storage that the typed accessors reach, so what one side writes the other sees
 * at once.
 */
#include "host/services/companion.h"

#include "common/countdown.h"
#include "common/option_table.h"
#include "state/persistence/options.h"

namespace host {
namespace {

template <typename Block>
bool Fits(const Block&, std::string_view name, size_t size) {
    // A request may be smaller than the mapping but not larger; a known name with too great a size
    // is refused like an unknown one.
    return name == Block::kName && size <= kMappingSize<Block>;
}

template <typename Block>
std::byte* BytesOf(Block& block) {
    return reinterpret_cast<std::byte*>(&block);
}

} // namespace

Companion::Companion() {
    // at() throws for a row whose word lies outside the block, where plain indexing would write
    // over its neighbours.
    for (const OptionRow& option : OptionTable()) Main().optionWords.at(option.blockWord) = option.get(kBuiltInOptions);
    for (FailureRecord& failure : Main().failures) failure.countdown = Countdown::kIdle;
    Main().groundSupport = {.idgConnected = {1, 1},
                            .oxygenServiced = 1,
                            .cargoBottleCharged = {1, 1},
                            .apuBottleCharged = 1,
                            .engineBottleCharged = {1, 1}};
    CommandMailbox().command = SdkCommandMailbox::kEmpty;
}

std::byte* Companion::FindBlock(std::string_view name, size_t size) {
    if (!present) return nullptr;
    if (Fits(Main(), name, size)) return BytesOf(Main());
    if (Fits(SdkState(), name, size)) return BytesOf(SdkState());
    if (Fits(CommandMailbox(), name, size)) return BytesOf(CommandMailbox());
    if (Fits(CduScreens(), name, size)) return BytesOf(CduScreens());
    return nullptr;
}

} // namespace host
