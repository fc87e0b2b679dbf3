// What the lines of a script do. A new kind of line is a function and a row of the table at the end.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "canvas/rasterizer.h"
#include "common/countdown.h"
#include "common/ini.h"
#include "common/option_table.h"
#include "common/text.h"
#include "host/aircraft/engines.h"
#include "host/flight_deck.h"
#include "host/module_timing.h"
#include "host/option_file.h"
#include "host/script/condition.h"
#include "host/script/line.h"
#include "host/script/names.h"
#include "host/script/readings.h"
#include "host/sdk_client.h"

namespace host {
namespace {

constexpr int kWidestShotPx = 8192;
// 86,400 s, or 1,555,200 ticks at 18 a second, which an int counts with ease.
constexpr int kLongestWaitSeconds = 24 * 3600;
constexpr int kUsualPatienceSeconds = 30 * 60;

// By its number or by its name.
template <typename Id>
Id TakeId(ScriptLine& line, std::optional<Id> (*named)(std::string_view), const std::string& kind) {
    const std::string text = line.Text();
    // A number is cast as it is, without a look at the known names, so a script can send ids that
    // have no name.
    if (const auto number = ParseInt(text)) return static_cast<Id>(*number);
    if (const auto id = named(text)) return *id;
    throw std::invalid_argument("there is no " + kind + " " + text);
}

Token TakeToken(ScriptLine& line) { return static_cast<Token>(line.IntegerWithin(0, kTokenNumberLimit - 1)); }
Side TakeCdu(ScriptLine& line) { return line.Choice("1", "2") ? Side::Left : Side::Right; }

struct GaugeName {
    std::string name;
    std::string parameter;
};

// "PFD_CAPT", or "PFD_CAPT:VC" for the instance with a parameter.
GaugeName TakeGaugeName(ScriptLine& line) {
    const std::string text = line.Text();
    const std::vector<std::string_view> parts = Split(text, ':');
    // Parts after the second are dropped: "A:B:C" gives A and B. The parts are views into text, so
    // they are copied before it goes.
    return {std::string(parts.front()), std::string(parts.size() > 1 ? parts[1] : "")};
}

std::string Written(const GaugeName& gauge) {
    return gauge.parameter.empty() ? gauge.name : gauge.name + ":" + gauge.parameter;
}

GaugeInstance& TakeGauge(ScriptLine& line) {
    const GaugeName gauge = TakeGaugeName(line);
    return line.session.Running().panel.Instance(gauge.name, gauge.parameter);
}

MouseFlags TakeMouseEvent(ScriptLine& line) {
    constexpr std::pair<std::string_view, MouseFlags> kEvents[] = {
        {"right", kMouseRightPress}, {"repeat", kMouseRepeat}, {"release", kMouseRelease},
        {"drag", kMouseDrag},        {"up", kMouseWheelUp},    {"down", kMouseWheelDown}};
    // Without one of these words, the click is a plain press.
    for (const auto& [word, event] : kEvents) {
        if (line.Accept(word)) return event;
    }
    return kMousePress;
}

// Fifteen digits bring back a decimal as it was written: 0.1 prints as 0.1, where seventeen would
// give 0.10000000000000001.
void PrintNumber(ScriptLine& line, double value) { line.output << Format("%.15g\n", value); }

// A place off the earth would be flown as if it were on it, and a heading past north turns the aircraft for nothing.
// The value is told in full: rounded, 360.0001 would read as a heading of 360 that lies outside 0 to 360.
double Angle(ScriptLine& line, const char* what, double lowest, double highest) {
    const double degrees = line.Number();
    // Both ends count as inside. Asked this way round, the test also turns away a NaN, for which
    // each comparison is false.
    if (degrees >= lowest && degrees <= highest) return degrees;
    throw std::invalid_argument(Format("%.15g is no %s: it lies outside %g to %g", degrees, what, lowest, highest));
}

// The aircraft flies slower than sound, and the host's air data hold only there.
double Airspeed(ScriptLine& line, double altitudeFt) {
    const double knots = line.Number();
    if (knots < 0) throw std::invalid_argument(Format("%g kt is less than none", knots));
    // The limit depends on the height, so Place reads the altitude first. The speed of sound
    // itself is refused.
    const double soundKt = AirspeedOfMachKt(1, altitudeFt);
    if (knots < soundKt) return knots;
    throw std::invalid_argument(
        Format("%g kt at %g ft is faster than sound, which is %.0f kt there", knots, altitudeFt, soundKt));
}

// Below the ground the aircraft is put on it, at rest, as it would be without an altitude, and the run is told so.
void Place(ScriptLine& line) {
    // Scene() gives the simulator without loading the module, while Running() loads it if need be.
    // Lines that set up the flight use Scene(), so they can come before the load.
    Simulator& simulator = line.session.Scene();
    Aircraft& aircraft = simulator.aircraft;
    // Each value is taken in its own statement, as the words must be read in the line's order. All
    // are read before the aircraft moves, so a bad airspeed leaves it where it was.
    const double latitude = Angle(line, "latitude", -90, 90);
    const double longitude = Angle(line, "longitude", -180, 180);
    const double heading = Angle(line, "heading", 0, 360);
    if (!line.HasMore()) return aircraft.PlaceOnGround(latitude, longitude, heading);

    const double altitudeFt = line.Number();
    const double airspeedKt = Airspeed(line, altitudeFt);
    aircraft.PlaceInFlight(latitude, longitude, heading, altitudeFt, airspeedKt);
    // The elevation is a field of the flight state, so it is read only once the aircraft is at the
    // new place.
    const double groundFt = aircraft.flight.groundElevationFt;
    // At exactly the height of the ground the aircraft stays in flight with its airspeed; only
    // below it is it put down.
    if (altitudeFt >= groundFt) return;
    aircraft.PlaceOnGround(latitude, longitude, heading);
    simulator.Tell(
        Format("the ground there lies at %.0f ft, above the %.15g ft given: the aircraft stands on it, at rest, "
               "and not in flight at %g kt",
               groundFt, altitudeFt, airspeedKt));
}

void Engines(ScriptLine& line) {
    SetEnginesRunning(line.session.Scene().aircraft.variables, line.Choice("running", "off"));
}

// A tank takes what it holds, and the run is told what was loaded in place of what it asked for.
void Fuel(ScriptLine& line) {
    Simulator& simulator = line.session.Scene();
    constexpr std::pair<Tank, const char*> kTanks[] = {
        {Tank::Left, "left"}, {Tank::Centre, "centre"}, {Tank::Right, "right"}};
    std::array<double, std::size(kTanks)> askedKg;
    // All three are read and checked before a tank is filled: a bad third number changes nothing.
    for (double& kg : askedKg) {
        kg = line.Number();
        if (kg < 0) throw std::invalid_argument(Format("%g kg is less than none", kg));
    }
    std::string cut;
    for (std::size_t at = 0; at < askedKg.size(); ++at) {
        const auto [tank, name] = kTanks[at];
        simulator.aircraft.SetFuelKg(tank, askedKg[at]);
        // The tank is given the full amount and limits it itself; the comparison here only builds
        // the note. A left tank of 3900 kg asked for 5000 adds "the left tank holds 3900 kg, not
        // 5000".
        const double capacityKg = simulator.setup.variant->tankCapacityKg[tank];
        if (askedKg[at] <= capacityKg) continue;
        cut += Format("%sthe %s tank holds %.0f kg, not %g", cut.empty() ? "" : "; ", name, capacityKg, askedKg[at]);
    }
    if (!cut.empty()) simulator.Tell(cut + ": loaded " + simulator.FuelOnBoard());
}

void Wind(ScriptLine& line) {
    FlightState& flight = line.session.Scene().aircraft.flight;
    flight.windFromDeg = line.Number();
    flight.windSpeedKt = line.Number();
}

// "0, 1 or 2", or "200 to 1500".
std::string Written(const OptionValues& values) {
    constexpr int kMostNamed = 4;
    // Up to four values are named: 0 to 3 differ by 3 and give "0, 1, 2 or 3", while 0 to 4 gives
    // "0 to 4". With lowest equal to highest the loop does not run and the one number is left.
    if (values.highest - values.lowest >= kMostNamed) return Format("%d to %d", values.lowest, values.highest);
    std::string named = std::to_string(values.lowest);
    for (int value = values.lowest + 1; value <= values.highest; ++value) {
        named += (value == values.highest ? " or " : ", ") + std::to_string(value);
    }
    return named;
}

// The module takes any value, and what it does with one that has no meaning is nobody's intent.
void Option(ScriptLine& line) {
    Simulator& simulator = line.session.Scene();
    const std::string written = line.Text();
    const int value = line.Integer();
    // The module matches the keys of its option files without regard to case, as the profile functions do.
    const auto rows = OptionTable();
    const auto row =
        std::ranges::find_if(rows, [&](const OptionRow& row) { return EqualsIgnoringCase(row.key, written); });
    if (row == rows.end()) throw std::invalid_argument("there is no option " + written);
    const OptionRow* const option = &*row;
    // The file gets the table's spelling of the key. The copy also serves c_str below, as a
    // string_view need not end in a zero.
    const std::string key(option->key);
    if (!option->values.Holds(value)) {
        throw std::invalid_argument(Format("%d is no value of %s: it takes ", value, key.c_str()) +
                                    Written(option->values));
    }
    // Comes after the checks of key and value, so a typo is reported as one even when it is too
    // late. An option written past the load would miss the module's reading of the file, so the
    // line fails rather than seem to work.
    if (simulator.IsLoaded()) throw std::runtime_error("the module has already read its options");

    const std::string path = OptionFileOf(simulator.setup.root, *simulator.setup.variant, simulator.aircraft.title);
    // Only one key is set between loading and saving, so options written by earlier lines are
    // kept.
    IniFile options = IniFile::Load(path);
    options.SetInt(kOptionSection, key, value);
    if (!options.Save(path)) throw std::runtime_error("cannot write " + path);
}

void Freeze(ScriptLine& line) { line.session.Scene().aircraft.flight.frozen = true; }
void Unfreeze(ScriptLine& line) { line.session.Scene().aircraft.flight.frozen = false; }

void HoldToken(ScriptLine& line) {
    // The token is taken first in its own statement, because C++ does not fix the order in which a
    // call's arguments are evaluated. The word free passes an empty optional to Hold, which ends
    // the hold.
    const Token token = TakeToken(line);
    line.session.Scene().aircraft.variables.Hold(token,
                                                 line.Accept("free") ? std::nullopt : std::optional(line.Number()));
}

void SetVariable(ScriptLine& line) {
    const std::string name = line.Text();
    // May run before the load. If the module then registers the same name, NamedVariableId finds
    // the entry and the value written here is kept.
    line.session.Scene().panelServer.SetNamedVariable(name, line.Number());
}

void Tick(ScriptLine& line) {
    // Read before Running(), so a bad count fails without the module being loaded for it.
    const int count = line.IntegerWithin(0, INT_MAX);
    line.session.Running().Tick(count);
}

void Wait(ScriptLine& line) {
    const int seconds = line.IntegerWithin(0, kLongestWaitSeconds);
    // Seconds turns the time into ticks: 10 s are 180 of them at 18 a second.
    line.session.Running().Tick(Seconds(seconds));
}

// What an aircraft without fuel waits for may never come: an engine or the APU that does not start, say. Rigwright's
// Update can leave such a fuel request in the load file.
std::string TanksIfEmpty(const Simulator& simulator) {
    double totalKg = 0;
    for (Tank tank : kValuesOf<Tank>) totalKg += simulator.aircraft.FuelKg(tank);
    return totalKg > 0 ? "" : "; the tanks hold 0 kg";
}

void Until(ScriptLine& line) {
    const Condition condition(line);
    const int seconds = line.Accept("within") ? line.IntegerWithin(0, kLongestWaitSeconds) : kUsualPatienceSeconds;
    // The condition is tested before the first tick and after each one, the last included. With
    // "within 1" there are up to 18 ticks and 19 tests; with "within 0" one test and no tick.
    for (int waited = 0; !condition.Holds(); ++waited) {
        if (waited == Seconds(seconds)) {
            throw std::runtime_error(Format("after %d s ", seconds) + condition.Finding() +
                                     TanksIfEmpty(line.session.Running()));
        }
        line.session.Running().Tick();
    }
}

void Expect(ScriptLine& line) {
    const Condition condition(line);
    if (!condition.Holds()) throw std::runtime_error(condition.Finding());
}

void Displays(ScriptLine& line) { line.session.Scene().panel.drawsEveryTick = line.Choice("on", "off"); }

void Command(ScriptLine& line) {
    const CommandId command = TakeId(line, CommandNamed, "command");
    // A reading serves as the parameter here, such as vref+5, whereas Message takes only a whole
    // number.
    const double parameter = line.HasMore() ? TakeValue(line) : 0;
    SendByMailbox(line.session.Running(), command, parameter);
}

void Message(ScriptLine& line) {
    const CommandId command = TakeId(line, CommandNamed, "command");
    const int parameter = line.HasMore() ? line.Integer() : 0;
    SendByMessage(line.session.Running(), command, parameter);
}

void Event(ScriptLine& line) {
    const KeyEvent event = TakeId(line, KeyEventNamed, "key event");
    const int value = line.HasMore() ? line.Integer() : 0;
    // Goes straight to SendKeyEvent and not through TriggerKeyEvent, so "print events" does not
    // list it: that shows only what the module sends itself.
    line.session.Running().panelServer.SendKeyEvent(event, value);
}

void Window(ScriptLine& line) {
    // Not below 0, since the server's idents are unsigned and a negative number would turn into a
    // huge one.
    const int ident = line.IntegerWithin(0, INT_MAX);
    line.session.Running().panelServer.SetWindowOpen(ident, line.Choice("open", "closed"));
}

void Click(ScriptLine& line) {
    GaugeInstance& gauge = TakeGauge(line);
    // The braces fix the order: X is read before Y. The arguments of a function call would not
    // promise that.
    const PixelPoint at{line.Integer(), line.Integer()};
    if (!gauge.Click(at, TakeMouseEvent(line))) throw std::runtime_error("nothing there answers the mouse");
}

void Save(const Image& picture, const std::string& file) {
    if (!WritePng(picture, file)) throw std::runtime_error("cannot write " + file);
}

// The module draws a screen only for an instance that a window holds, or the 3D cockpit, so one that the panel does not
// place would stay black. The line names those that it does place.
void RefuseScreenOutsideThePanel(const Panel& panel, const GaugeName& gauge) {
    const std::vector<const GaugeInstance*> placed = panel.InstancesOf(gauge.name);
    const auto isIt = [&](const GaugeInstance* instance) { return instance->placement.parameter == gauge.parameter; };
    // Passes if the panel places this very instance, or places none with a screen. An unplaced
    // gauge gives an empty list, for which any_of is false, so it passes too. With PFD_CAPT:VC as
    // the only one placed, and with a screen, plain PFD_CAPT is refused and the message offers
    // PFD_CAPT:VC.
    if (std::ranges::any_of(placed, isIt) || !std::ranges::any_of(placed, &GaugeInstance::HasScreen)) return;
    std::string names;
    for (const GaugeInstance* instance : placed) {
        names += (names.empty() ? "" : ", ") + Written({instance->placement.name, instance->placement.parameter});
    }
    throw std::invalid_argument(Written(gauge) +
                                " is placed nowhere, and the module draws its screen only where it is: take " + names);
}

// Gauges that an option fits. Without it the module leaves them blank, and tells the 3D model so by a shared variable.
constexpr struct {
    std::string_view gauge;
    const char* sharedVariable;
    std::string_view option;
} kGaugesFittedByOption[] = {{"HUD", "Sharing_Variables_EnableHUD", "EnableHUD"},
                             {"HUD_Control", "Sharing_Variables_EnableHUD", "EnableHUD"},
                             {"HUD_Annunciator", "Sharing_Variables_EnableHUD", "EnableHUD"}};

void RefuseGaugeNotFitted(const Simulator& simulator, const GaugeName& gauge) {
    for (const auto& [name, sharedVariable, option] : kGaugesFittedByOption) {
        // Only a registered 0 refuses: a variable that the module has not registered counts as 1.
        // The parameter plays no part, so all instances of the gauge are treated alike.
        if (name != gauge.name || simulator.panelServer.SharedVariable(sharedVariable).value_or(1) != 0) continue;
        // A 0 has two meanings, told apart here: options not read yet, where more ticks may help,
        // or read and switched off.
        if (!simulator.AircraftKnown()) {
            throw std::runtime_error(Written(gauge) +
                                     " stays blank until the module has read the aircraft's options, " +
                                     "in its first ticks");
        }
        throw std::runtime_error(Written(gauge) +
                                 " is not fitted to this aircraft and stays blank: the module fits it " +
                                 "where the option " + std::string(option) + " is 1");
    }
}

// A screen of the 2D panel is drawn only while its window is open, as in the simulator, so a shot opens a closed one
// for itself and closes it again.
void Shot(ScriptLine& line) {
    Simulator& simulator = line.session.Running();
    const GaugeName name = TakeGaugeName(line);
    // Both refusals come before the window is touched and before anything is drawn.
    RefuseScreenOutsideThePanel(simulator.panel, name);
    RefuseGaugeNotFitted(simulator, name);
    GaugeInstance& gauge = simulator.panel.Instance(name.name, name.parameter);
    const std::string file = line.Text();
    // The new size is set on the instance itself, and nothing here puts the former one back.
    if (line.HasMore()) gauge.Resize(line.IntegerWithin(1, kWidestShotPx));

    // An instance without a window has none to open. The state is remembered, so a window that was
    // open before the shot stays open after it.
    const bool opens = gauge.window && !simulator.panelServer.IsWindowOpen(*gauge.window);
    if (opens) simulator.panelServer.SetWindowOpen(*gauge.window, true);
    const Image picture = simulator.Shot(gauge);
    if (opens) simulator.panelServer.SetWindowOpen(*gauge.window, false);
    // Saved last, so that a file that cannot be written still leaves the window closed again.
    Save(picture, file);
}

void Deck(ScriptLine& line) {
    const std::string file = line.Text();
    Save(FlightDeckPicture(line.session.Running()), file);
}

void Cdu(ScriptLine& line) {
    const Side cdu = TakeCdu(line);
    PressCduKeys(line.session.Running(), cdu, line.Rest());
}

void Say(ScriptLine& line) { line.output << line.Text() << '\n'; }

void Report(ScriptLine& line) { line.output << ReportLine(line.session.Running(), line.Text()) << '\n'; }

void PrintCdu(ScriptLine& line) {
    const Side cdu = TakeCdu(line);
    for (const std::string& row : ReadCduScreen(line.session.Running(), cdu)) line.output << row << '\n';
}

void PrintSdk(ScriptLine& line) {
    const int offset = line.Integer();
    Simulator& simulator = line.session.Running();
    // The int is widened to double without loss, and fifteen digits print it in full.
    PrintNumber(line, line.Accept("double") ? ReadSdkDouble(simulator, offset) : ReadSdkInt(simulator, offset));
}

// A name that nothing registered would read as 0, which a typo should not.
void PrintVariable(ScriptLine& line) {
    // Through Running(), because the module's names exist only once it has been loaded.
    const PanelServer& panelServer = line.session.Running().panelServer;
    const std::string name = line.Text();
    // NamedVariable would add the unknown name and give 0, and the next question would find it
    // known.
    if (const std::optional<double> value = panelServer.KnownNamedVariable(name)) return PrintNumber(line, *value);
    std::string closest;
    for (const std::string& known : ClosestNames(name, panelServer.NamedVariableNames())) {
        closest += (closest.empty() ? "" : ", ") + known;
    }
    throw std::invalid_argument("no gauge has registered " + name + ", nor has the script written it" +
                                (closest.empty() ? std::string() : "; the closest names are " + closest));
}
void PrintToken(ScriptLine& line) { PrintNumber(line, line.session.Scene().aircraft.variables.Get(TakeToken(line))); }

void PrintEvents(ScriptLine& line) {
    // Taking the events empties the server's list, so each is printed once.
    for (const auto& [event, value] : line.session.Running().panelServer.TakeSentEvents()) {
        line.output << Index(event) << ' ' << value << '\n';
    }
}

void PrintSounds(ScriptLine& line) {
    for (const auto& [fileName, starts, playing] : line.session.Running().sound.TakeHeard()) {
        line.output << fileName << ' ' << starts << (playing ? " playing" : "") << '\n';
    }
}

void PrintTiming(ScriptLine& line) {
    // Called only for its effect: without the module loaded there would be no load to time.
    line.session.Running();
    const ModuleTiming::Figures figures = g_ModuleTiming.Take();
    line.output << Format("load_ms %.1f\ntick_mean_us %.1f\ntick_p999_us %.1f\ntick_max_us %.1f\n", figures.loadMs,
                          figures.tickMeanUs, figures.tickP999Us, figures.tickMaxUs);
}

// A row holds the word or words that begin the line, its arguments, the help text and the
// function. Some texts repeat what the code above decides: half an hour is kUsualPatienceSeconds,
// and the mouse words of click are those in TakeMouseEvent, so change them together.
constexpr ScriptForm kForms[] = {
    {"place", "LAT LON HEADING [ALTITUDE_FT IAS_KT]", "on the ground, or in level flight; true heading", Place},
    {"engines", "running|off", "both engines, at idle or cold", Engines},
    {"fuel", "LEFT CENTRE RIGHT", "fills the tanks, in kg", Fuel},
    {"wind", "FROM_DEG KT", "a steady wind at every height; true direction", Wind},
    {"option", "KEY VALUE", "writes an option where the module will read it", Option},
    {"freeze", "", "the aircraft stays as it is put", Freeze},
    {"unfreeze", "", "and follows its controls again", Unfreeze},
    {"token", "ID VALUE|free", "holds a token variable, or lets it go", HoldToken},
    {"var", "NAME VALUE", "writes a named variable", SetVariable},
    {"tick", "N", "N ticks, 18 to the second", Tick},
    {"wait", "SECONDS", "lets that time pass", Wait},
    {"until", "CONDITION [within SECONDS]", "ticks until it holds, for half an hour at most", Until},
    {"expect", "CONDITION", "ends the run unless it holds", Expect},
    {"displays", "on|off", "whether the gauges are drawn at every tick", Displays},
    {"command", "ID [PARAM]", "by the SDK mailbox, ticking until it is empty", Command},
    {"message", "ID [PARAM]", "by the SDK window message", Message},
    {"event", "ID [VALUE]", "a simulator key event", Event},
    {"window", "IDENT open|closed", "a window of the panel", Window},
    {"click", "GAUGE X Y [right|repeat|release|drag|up|down]", "the mouse or its wheel, in gauge pixels", Click},
    {"shot", "GAUGE[:PARAMETER] FILE.png [WIDTH]", "the gauge as the simulator would show it", Shot},
    {"deck", "FILE.png", "the captain's displays, CDU and glareshield together", Deck},
    {"cdu", "1|2 KEY...", "presses keys and types what is in quotes", Cdu},
    {"say", "\"TEXT\"", "prints the text", Say},
    {"report", "\"PHASE\"", "a line with time, altitude, speed, fuel and modes", Report},
    {"print cdu", "1|2", "the screen, 14 lines of 24 cells", PrintCdu},
    {"print sdk", "OFFSET [double]", "a field of the SDK state block", PrintSdk},
    {"print var", "NAME", "a named variable", PrintVariable},
    {"print token", "ID", "a token variable, as the simulator has it", PrintToken},
    {"print events", "", "the key events that the module has sent since the last time", PrintEvents},
    {"print sounds", "", "the sounds playing, and how often each was started since the last time", PrintSounds},
    {"print timing", "", "what the load took, and the ticks since the last time", PrintTiming},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ScriptForm> ScriptForms() { return kForms; }

} // namespace host
