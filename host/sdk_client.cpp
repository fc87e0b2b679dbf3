#include "host/sdk_client.h"

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "common/countdown.h"
#include "common/text.h"

namespace host {
namespace {

constexpr int kMailboxPatienceTicks = Seconds(5);
// Long enough for a tick and then a render pass, which builds the page.
constexpr int kScreenDelayTicks = 3;
constexpr double kKeyReleased = 1;

constexpr std::pair<std::string_view, CommandId> kNamedKeys[] = {
    {"1L", CommandId::Cdu1Lsk1L},        {"2L", CommandId::Cdu1Lsk2L},        {"3L", CommandId::Cdu1Lsk3L},
    {"4L", CommandId::Cdu1Lsk4L},        {"5L", CommandId::Cdu1Lsk5L},        {"6L", CommandId::Cdu1Lsk6L},
    {"1R", CommandId::Cdu1Lsk1R},        {"2R", CommandId::Cdu1Lsk2R},        {"3R", CommandId::Cdu1Lsk3R},
    {"4R", CommandId::Cdu1Lsk4R},        {"5R", CommandId::Cdu1Lsk5R},        {"6R", CommandId::Cdu1Lsk6R},
    {"INITREF", CommandId::Cdu1InitRef}, {"RTE", CommandId::Cdu1Rte},         {"CLB", CommandId::Cdu1Clb},
    {"CRZ", CommandId::Cdu1Crz},         {"DES", CommandId::Cdu1Des},         {"MENU", CommandId::Cdu1Menu},
    {"LEGS", CommandId::Cdu1Legs},       {"DEPARR", CommandId::Cdu1DepArr},   {"HOLD", CommandId::Cdu1Hold},
    {"PROG", CommandId::Cdu1Prog},       {"N1LIMIT", CommandId::Cdu1N1Limit}, {"FIX", CommandId::Cdu1Fix},
    {"PREV", CommandId::Cdu1PrevPage},   {"NEXT", CommandId::Cdu1NextPage},   {"EXEC", CommandId::Cdu1Exec},
    {"DEL", CommandId::Cdu1Del},         {"CLR", CommandId::Cdu1Clr},
};

CommandId Offset(CommandId command, int by) { return static_cast<CommandId>(Index(command) + by); }

CommandId NamedKey(std::string_view name) {
    for (const auto& [keyName, key] : kNamedKeys) {
        if (EqualsIgnoringCase(keyName, name)) return key;
    }
    throw std::runtime_error("the CDU has no key " + std::string(name) + "; text to be typed goes in quotes");
}

CommandId CharacterKey(char character) {
    // The commands from the key 1 to the slash, in their order.
    constexpr std::string_view kKeypad = "1234567890.-ABCDEFGHIJKLMNOPQRSTUVWXYZ/";
    if (character == ' ') return CommandId::Cdu1Space;
    const size_t place = kKeypad.find(character);
    if (place == std::string_view::npos) throw std::runtime_error(Format("the CDU has no key '%c'", character));
    return Offset(CommandId::Cdu1Key1, static_cast<int>(place));
}

// As keys of CDU 1.
std::vector<CommandId> KeysOf(std::span<const Word> words) {
    std::vector<CommandId> keys;
    for (const Word& word : words) {
        if (!word.quoted) {
            keys.push_back(NamedKey(word.text));
            continue;
        }
        for (char character : ToUpper(word.text)) {
            // The +/- key gives a minus, and when pressed again a plus.
            if (character == '+') keys.push_back(CharacterKey('-'));
            keys.push_back(CharacterKey(character == '+' ? '-' : character));
        }
    }
    return keys;
}

std::string CellText(char16_t character, int code) {
    switch (code) {
        case 5: return "\u25A1"; // an entry box
        case 6:
        case 7:
        case 8: return "\u00B0";  // the degree sign, in its three colours
        case 12: return "\u2193"; // an arrow down
        default: return std::string(1, character < 32 ? ' ' : character < 127 ? static_cast<char>(character) : '?');
    }
}

template <typename T>
T ReadSdkField(Simulator& simulator, int offset) {
    if (offset < 0 || offset + sizeof(T) > sizeof(SdkStateBlock)) {
        throw std::runtime_error(Format("offset %d lies outside the SDK state block", offset));
    }
    T value;
    std::memcpy(&value, reinterpret_cast<const std::byte*>(&simulator.companion.SdkState()) + offset, sizeof value);
    return value;
}

} // namespace

void SendByMailbox(Simulator& simulator, CommandId command, double parameter) {
    SdkCommandMailbox& mailbox = simulator.companion.CommandMailbox();
    const std::atomic_ref slot(mailbox.command);
    const auto tickUntil = [&simulator](auto condition) {
        for (int waited = 0; !condition(); ++waited) {
            if (waited == kMailboxPatienceTicks) throw std::runtime_error("the module does not serve its mailbox");
            simulator.Tick();
        }
    };

    // The module drops a command that it finds when it attaches.
    tickUntil([&] { return simulator.companion.SdkState().attached != 0; });
    std::atomic_ref(mailbox.parameter).store(parameter);
    slot.store(Index(command));
    tickUntil([&] { return slot.load() == SdkCommandMailbox::kEmpty; });
}

void SendByMessage(Simulator& simulator, CommandId command, int64_t parameter) {
    simulator.desktop.Deliver({.number = simulator.desktop.RegisterMessage(kSdkMessageName),
                               .wParam = static_cast<uint64_t>(command),
                               .lParam = parameter});
}

void PressCduKeys(Simulator& simulator, Side cdu, std::span<const Word> keys) {
    const int toThisCdu = Index(cdu) * (Index(CommandId::Cdu2Lsk1L) - Index(CommandId::Cdu1Lsk1L));
    for (CommandId key : KeysOf(keys)) {
        SendByMailbox(simulator, Offset(key, toThisCdu));
        if (key == CommandId::Cdu1Clr) SendByMailbox(simulator, Offset(key, toThisCdu), kKeyReleased);
    }
    simulator.Tick(kScreenDelayTicks);
}

// The module's render thread may be writing the screens meanwhile, as it would for any outside program.
std::vector<std::string> ReadCduScreen(Simulator& simulator, Side cdu) {
    auto& text = simulator.companion.CduScreens().text[Index(cdu)];
    auto& codes = simulator.companion.CduScreens().colour[Index(cdu)];
    const auto read = [](auto& word) { return std::atomic_ref(word).load(std::memory_order_relaxed); };
    std::vector<std::string> lines(std::size(text));
    for (size_t row = 0; row < std::size(text); ++row) {
        for (size_t column = 0; column < std::size(text[row]); ++column) {
            lines[row] += CellText(read(text[row][column]), read(codes[row][column]));
        }
    }
    return lines;
}

int32_t ReadSdkInt(Simulator& simulator, int offset) { return ReadSdkField<int32_t>(simulator, offset); }
double ReadSdkDouble(Simulator& simulator, int offset) { return ReadSdkField<double>(simulator, offset); }

} // namespace host
