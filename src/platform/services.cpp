/*
 * Holds the one table of services through which the module reaches its surroundings.
 * BindServices() fills it with the system's services and then lays a host's over them; the
 * accessors below read it afresh on each call, so a new binding takes effect at once.
 */
#include "platform/services.h"

#include <ctime>
#include <random>

#include "platform/back_end.h"
#include "platform/desktop.h"
#include "platform/fsuipc.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/real_threads.h"
#include "platform/sim_connect.h"
#include "platform/sound_device.h"

namespace {

class ClockSeededRandom final : public RandomService {
public:
    void Seed() override { m_engine.seed(static_cast<unsigned>(std::time(nullptr))); }
    // The range of 32768 divides the engine's 2^32 values evenly, so no result is favoured. An
    // output of 40000 gives 7232.
    int Next() override { return static_cast<int>(m_engine() % (kRandomMax + 1)); }

private:
    std::mt19937 m_engine;
};

Services SystemServices() {
    // Static, because the table holds bare pointers to these objects and every rebuilt table must
    // find the same ones.
    static RealThreads threads;
    static ClockSeededRandom random;
    Services services = BackEndServices();
    services.threads = &threads;
    services.random = &random;
    return services;
}

// Built on first use, so the accessors already work before BindServices() has run.
Services& Table() {
    static Services table = SystemServices();
    return table;
}

template <typename Service>
void Prefer(Service* offered, Service*& bound) {
    if (offered) bound = offered;
}

} // namespace

void BindServices() {
    Services& table = Table();
    // Starting again from the system's services drops whatever an earlier host had put in.
    table = SystemServices();

    const auto askHost = reinterpret_cast<HostServicesFunction>(FindProgramExport(kHostServicesFunction));
    const Services* host = askHost ? askHost() : nullptr;
    if (!host) return;
    // Only pointers are taken over, so the host's service objects must live for as long as the
    // module uses them.
    Prefer(host->simConnect, table.simConnect);
    Prefer(host->fsuipc, table.fsuipc);
    Prefer(host->sound, table.sound);
    Prefer(host->desktop, table.desktop);
    Prefer(host->process, table.process);
    Prefer(host->threads, table.threads);
    Prefer(host->random, table.random);
}

const Services& BoundServices() { return Table(); }

SimConnectService& SimConnect() { return *Table().simConnect; }
FsuipcService& Fsuipc() { return *Table().fsuipc; }
SoundService& SoundDevice() { return *Table().sound; }
DesktopService& Desktop() { return *Table().desktop; }
ProcessService& Process() { return *Table().process; }

void SeedRandom() { Table().random->Seed(); }
int Random() { return Table().random->Next(); }
