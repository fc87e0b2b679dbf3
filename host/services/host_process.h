#pragma once

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/services/companion.h"
#include "host/services/weather_engine.h"
#include "platform/process.h"

namespace host {

// The simulator's process as a module sees it. The user's folders lie inside the installation.
class HostProcess final : public ProcessService {
public:
    HostProcess(std::string root, Companion& companion, WeatherEngine& weather)
        : m_root(std::move(root)), m_companion(companion), m_weather(weather) {}

    // The exceptions that the module has caught at its edge since the last call.
    std::vector<std::string> TakeFaults() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_faults, {});
    }

    // What the module has told of the files that it could not use, and where, since the last call.
    std::vector<std::string> TakeFileProblems() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_fileProblems, {});
    }

    std::string SimulatorFolder() override { return m_root; }
    std::string DocumentsFolder() override { return m_root + "/Documents"; }
    std::string ApplicationDataFolder() override { return m_root + "/AppData"; }

    void* FindModule(const std::string& path) override {
        return m_weather.present && path == "as_connect_64.dll" ? &m_weather : nullptr;
    }
    void* FindExport(void*, const char* name) override { return m_weather.FindExport(name); }

    std::byte* OpenSharedMemory(const char* name, size_t size) override { return m_companion.FindBlock(name, size); }
    void CloseSharedMemory(std::byte*, size_t) override {}

    void ReportFault(const char* what) noexcept override {
        const std::lock_guard lock(m_mutex);
        m_faults.emplace_back(what);
    }

    // The module reads a procedure file at every DEP ARR key, so each problem is told once.
    void ReportFileProblem(const char* what) noexcept override {
        const std::lock_guard lock(m_mutex);
        if (m_toldProblems.emplace(what).second) m_fileProblems.emplace_back(what);
    }

private:
    std::string m_root;
    Companion& m_companion;
    WeatherEngine& m_weather;
    std::mutex m_mutex;
    std::vector<std::string> m_faults;
    std::vector<std::string> m_fileProblems;
    std::set<std::string> m_toldProblems;
};

} // namespace host
