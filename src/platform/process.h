#pragma once

// The simulator's process: its folders, the other modules in it, and the memory that it shares with other programs.

#include <cstddef>
#include <string>

class ProcessService {
public:
    virtual ~ProcessService() = default;

    // Without a separator at the end.
    virtual std::string SimulatorFolder() = 0;
    virtual std::string DocumentsFolder() = 0;
    virtual std::string ApplicationDataFolder() = 0;

    // Only finds what is loaded already. Null when there is no such module or export.
    virtual void* FindModule(const std::string& path) = 0;
    virtual void* FindExport(void* module, const char* name) = 0;

    // Maps a block that another program has created. Null while it does not exist, or is smaller than the size.
    virtual std::byte* OpenSharedMemory(const char* name, size_t size) = 0;
    virtual void CloseSharedMemory(std::byte* view, size_t size) = 0;

    // Tells a developer of an exception that reached the edge of the module.
    virtual void ReportFault(const char* what) noexcept = 0;
    // Tells a host of a file that the module could not use, whole or in part, and where in it. What the crew sees
    // stays the module's own.
    virtual void ReportFileProblem(const char* what) noexcept = 0;
};

ProcessService& Process();
