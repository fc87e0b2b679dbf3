/*
 * Turns the description of a row into the three functions of a StateItem. The chained calls fill
 * in the fields, and the conversion binds a copy of them to Write, Load and ApplyPreset. Load
 * scales and checks the number before storing it and running both follow-up actions; a preset
 * stores its own number unchecked and runs only the Driving action.
 */
#include "persistence/items/item.h"

#include "common/text.h"
#include "persistence/state_text.h"

namespace {

constexpr EnumArray<NumberForm, int> kScale{1, 10, 100, 1000};

} // namespace

// Loads and presets share one setter until LoadedBy replaces the one for loads.
NumberItem::NumberItem(Getter get, Setter set, NumberForm form)
    : m_get(std::move(get)), m_set(set), m_load(set), m_form(form) {}

NumberItem& NumberItem::Within(FileNumber low, FileNumber high, FileNumber otherwise) {
    return Accepting([=](double number) { return number >= low.value && number <= high.value; }, otherwise);
}

NumberItem& NumberItem::Accepting(std::function<bool(double)> accepts, FileNumber otherwise) {
    m_accepts = std::move(accepts);
    m_otherwise = otherwise.value;
    return *this;
}

NumberItem& NumberItem::Starts(FileNumber coldAndDark, FileNumber normal) {
    // Fills both states, so a Starts after ButPresets, ButNotPreset or ButAlwaysSavedLive would
    // undo them.
    m_saved = m_preset = {coldAndDark.value, normal.value};
    return *this;
}

NumberItem& NumberItem::ButPresets(FileNumber coldAndDark, FileNumber normal) {
    m_preset = {coldAndDark.value, normal.value};
    return *this;
}

NumberItem& NumberItem::ButNotPreset() {
    m_preset.reset();
    return *this;
}

NumberItem& NumberItem::ButAlwaysSavedLive() {
    m_saved.reset();
    return *this;
}

NumberItem& NumberItem::WrittenAs(Getter get) {
    m_get = std::move(get);
    return *this;
}

NumberItem& NumberItem::LoadedBy(Setter load) {
    m_load = std::move(load);
    return *this;
}

NumberItem& NumberItem::AfterLoad(Action action) {
    m_afterLoad = std::move(action);
    return *this;
}

NumberItem& NumberItem::Driving(Action action) {
    m_drive = std::move(action);
    return *this;
}

NumberItem::operator StateItem() const {
    return {.write = std::bind_front(&NumberItem::Write, *this),
            .load = std::bind_front(&NumberItem::Load, *this),
            .applyPreset = std::bind_front(&NumberItem::ApplyPreset, *this)};
}

std::string NumberItem::Write(std::optional<Preset> preset) const {
    // Without a saved state, even a save for a preset takes the live value.
    const double value = preset && m_saved ? (*m_saved)[*preset] : m_get();
    const std::string digits = std::to_string(CutToSteps(value, kScale[m_form]));
    // Mach 0.75 gives 750 steps and is written as 0.750.
    return m_form == NumberForm::Mach ? "0." + digits : digits;
}

void NumberItem::Load(std::string_view text) const {
    // Mach is read as a decimal, the other forms as whole steps: -15 in tenths is -1.5.
    const double number =
        m_form == NumberForm::Mach ? LeadingDouble(text) : static_cast<double>(LeadingInt(text)) / kScale[m_form];
    m_load(m_accepts(number) ? number : m_otherwise);
    m_drive();
    m_afterLoad();
}

void NumberItem::ApplyPreset(Preset preset) const {
    // Also skips the Driving action.
    if (!m_preset) return;
    m_set((*m_preset)[preset]);
    m_drive();
}

StateItem TextItem(std::string& text, std::size_t maxLength, void (*afterLoad)()) {
    return {.write = [&text](std::optional<Preset> preset) { return preset ? std::string() : text; },
            .load =
                [=, &text](std::string_view loaded) {
                    text = Slice(loaded, 0, maxLength);
                    if (afterLoad) afterLoad();
                },
            .applyPreset = [&text](Preset) { text.clear(); }};
}

StateItem Filler() {
    // Writes 0 and ignores what it loads.
    return NumberItem([] { return 0; }, [](double) {});
}
