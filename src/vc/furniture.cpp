#include "vc/furniture.h"

#include "common/numeric.h"
#include "common/side.h"
#include "panels/yoke.h"
#include "state/hud/modes.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/vc/link.h"
#include "vc/panels/panels.h"

namespace {

constexpr int kSeatRemoved = 100;
constexpr int kCombinerDeployed = 100;

// A click sends it to the other end of its travel.
struct MovingPart {
    int travel;
    int stepPerTick = 1;
    int position = 0;
    bool out = false;

    int Target() const { return out ? travel : 0; }
    void Move() { position = MoveTowards(position, Target(), stepPerTick); }
};

struct Station {
    MovingPart seat{45};
    MovingPart armrest{40};
    MovingPart window{45};
    MovingPart handle{20};
    MovingPart yoke{100, 5};
    bool seatVisible = false;
};

PerSide<Station> g_Stations;

void Reverse(MovingPart* part) { part->out = !part->out; }

int CombinerShown() { return g_VcHudCombinerPosition = g_HudCombinerPosition; }

void MoveSeat(Station& station, bool fitted) {
    MovingPart& seat = station.seat;
    station.seatVisible = fitted;
    if (!fitted) {
        seat.position = kSeatRemoved;
    } else if (seat.position == kSeatRemoved) {
        seat.position = seat.Target();
    } else {
        seat.Move();
    }
}

} // namespace

void AddFurniture(VcPanel& panel) {
    for (Side side : kSides) {
        Station& station = g_Stations[side];
        const auto add = [&](const char* name, int captainsCode, MovingPart& part, Push push) {
            panel.Show(PilotsName(side, name), &part, push).Click(captainsCode + Index(side), {Reverse, &part});
        };
        add("SEAT_MOVE_VAL", 13, station.seat, Push::AtOnce);
        add("SEAT_ARMREST_MOVE_VAL", 15, station.armrest, Push::AtOnce);
        add("WINDOW_MOVE_VAL", 21, station.window, Push::AtOnce);
        add("HANDLE_MOVE_VAL", 23, station.handle, Push::AtOnce);
        add("YOKE_Move_VAL", 51, station.yoke, Push::Always);
        panel.Show(PilotsName(side, "SEAT_vis_VAL"), &station.seatVisible, Push::Always);
    }
    panel.Show("VC_HUD_MOVE_VAL", CombinerShown, Push::AtOnce).Click(27, HudCombinerStowToggle);
    panel.Show("HUD_vis_Display_VAL", &g_Options.enableHud);
}

void MoveFurniture() {
    for (Side side : kSides) {
        Station& station = g_Stations[side];
        MoveSeat(station, (side == Side::Left ? g_Options.captainSeat : g_Options.foSeat) == 1);
        if (!OnGround()) station.window.out = false;
        for (MovingPart* part : {&station.armrest, &station.window, &station.handle, &station.yoke}) part->Move();
    }
    g_HudCombinerPosition = MoveTowards(g_HudCombinerPosition, g_HudCombinerStowed ? 0 : kCombinerDeployed, 1);
}
