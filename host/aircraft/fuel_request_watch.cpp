#include "host/aircraft/fuel_request_watch.h"

#include <utility>

#include "common/countdown.h"
#include "common/ini.h"

namespace host {
namespace {

// The module takes the request two seconds after its first tick, if it has its SimConnect link; the file is not read
// for ever after a module that never does.
constexpr int kWatchedTicks = Seconds(10);

} // namespace

FuelRequestWatch::FuelRequestWatch(const std::string& root, std::string section)
    : path(root + "/Vyrn/737VE/Config.ini"), section(std::move(section)) {}

void FuelRequestWatch::Arm() { m_ticksLeft = Waiting() ? kWatchedTicks : 0; }

bool FuelRequestWatch::TakenNow() {
    if (m_ticksLeft == 0) return false;
    --m_ticksLeft;
    if (Waiting()) return false;
    m_ticksLeft = 0;
    return true;
}

bool FuelRequestWatch::Waiting() const { return IniFile::Load(path).GetInt(section, "LoadFuel", 0) == 1; }

} // namespace host
