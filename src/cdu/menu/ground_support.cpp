/*
 * Lists the ground services and lets the crew connect, disconnect or refill the chosen one. The
 * index page stores the item for its CDU, and the item page looks it up in kItems, where a set
 * refill function tells the refillable kind from the connectable kind. Both drawing and serving
 * ask ParkedOnStand. Pressing L1 or L2 on the item page publishes the ground support state,
 * whether or not anything changed.
 */
#include "state/systems/ground_support.h"

#include "cdu/menu/simu_page.h"
#include "outputs/companion.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/fire_protection.h"
#include "systems/ground_service.h"

using enum CduKey;

namespace {

// Either something to connect, or something to refill.
struct Item {
    const char* title;
    int titleColumn;
    // Must be set when refill is null, since BuildItem and Serve then use it without a check.
    bool* connected = nullptr;
    // Null means that nothing holds back a disconnect.
    const bool* disconnectInhibited = nullptr;
    // Must be set together with refill, because BuildItem calls it for the L1 text.
    const char* (*contents)() = nullptr;
    void (*refill)() = nullptr;
};

// Leaves the connection pointers null; refill alone decides how the item is treated.
constexpr Item Refillable(const char* title, int titleColumn, const char* (*contents)(), void (*refill)()) {
    return {.title = title, .titleColumn = titleColumn, .contents = contents, .refill = refill};
}

const char* OxygenContents() { return g_OxygenNeedsRefill ? "<OXYGEN NEED REFILL" : "<OXYGEN FULL"; }
const char* ContentsOf(const FireBottle& bottle) {
    return bottle.full ? "<EXTINGUISHER FULL" : "<EXTINGUISHER NEED REFILL";
}

// The side is a template parameter so that the lambdas capture nothing and can convert to the
// plain function pointers in Item.
template <Side bottle>
constexpr Item EngineBottle(const char* title) {
    return Refillable(
        title, 1, [] { return ContentsOf(g_EngineFireBottle[bottle]); }, [] { RefillEngineBottle(bottle); });
}

constexpr EnumArray<GroundSupportItem, Item> kItems{{
    {"GROUND POWER", 6, &g_GroundPowerAvailable},
    {"ENGINE 1 IDG", 6, &g_IdgConnected[Side::Left], &g_IdgDisconnectInhibit[Side::Left]},
    {"ENGINE 2 IDG", 6, &g_IdgConnected[Side::Right], &g_IdgDisconnectInhibit[Side::Right]},
    {"GRD AIR SOURCE", 5, &g_GroundAirAvailable},
    Refillable("OXYGEN", 8, OxygenContents, RefillOxygen),
    EngineBottle<Side::Left>("LEFT FIRE EXTINGUISHER"),
    EngineBottle<Side::Right>("RIGHT FIRE EXTINGUISHER"),
    Refillable(
        "APU FIRE EXTINGUISHER", 2, [] { return ContentsOf(g_ApuFireBottle); }, RefillApuBottle),
    Refillable(
        "CARGO FIRE EXTINGUISHER", 1, [] { return ContentsOf(g_CargoFireBottle[Side::Left]); }, RefillCargoBottles),
}};

void BuildIndex(const PageWriter& page) {
    page.Title("GRD SUPPORT", 4);
    page.PageNumber(g_GroundSupportIndexPage[page.cdu], ListPageCount(kItems.size()));
    DrawList(page, g_GroundSupportIndexPage[page.cdu], kItems, [](const Item& item) { return item.title; });
}

void OnIndexKey(const LineSelect& select) {
    if (const auto item = ListedAt(select.key, g_GroundSupportIndexPage[select.cdu], kItems.size())) {
        // The list position becomes the enumeration value, so kItems must keep the order of
        // GroundSupportItem.
        g_GroundSupportItem[select.cdu] = kValuesOf<GroundSupportItem>[*item];
        select.Show(MenuPage::GroundSupportItem);
    }
}

void BuildItem(const PageWriter& page) {
    const Item& item = kItems[g_GroundSupportItem[page.cdu]];
    page.Title(item.title, item.titleColumn);
    if (!ParkedOnStand()) return page.Data(L1, "UNAVAILABLE");
    if (item.refill) return page.Data(L1, item.contents());
    page.Data(L1, "<DISCONNECT");
    page.Data(L2, "<CONNECT");
    MarkSelected(page, *item.connected ? L2 : L1, 21);
}

// Expects L1 or L2 only, since for a connectable item any key but L2 counts as a disconnect.
// Connecting is never held back, and L2 does nothing for a refillable item.
void Serve(const Item& item, CduKey key) {
    if (item.refill) {
        if (key == L1) item.refill();
    } else if (key == L2) {
        *item.connected = true;
    } else if (!item.disconnectInhibited || !*item.disconnectInhibited) {
        *item.connected = false;
    }
}

void OnItemKey(const LineSelect& select) {
    if (!IsOneOf(select.key, L1, L2)) return;
    // Asked again here because the UNAVAILABLE text does not itself stop the key from arriving.
    if (ParkedOnStand()) Serve(kItems[g_GroundSupportItem[select.cdu]], select.key);
    PublishGroundSupport();
}

} // namespace

std::vector<SimuPage> GroundSupportPages() {
    return {
        {MenuPage::GroundSupportIndex, MenuPage::SimuMenu, BuildIndex, OnIndexKey},
        {MenuPage::GroundSupportItem, MenuPage::GroundSupportIndex, BuildItem, OnItemKey},
    };
}
