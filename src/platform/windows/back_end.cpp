// The simulator's own process on Windows: its folders, the modules that it has loaded, and the memory that the
// companion module shares.

#include "platform/back_end.h"

#include <windows.h>

#include <shlobj.h>

#include <filesystem>

#include "platform/absent_services.h"
#include "platform/process.h"
#include "platform/windows/windows_services.h"

namespace {

std::wstring Widened(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string KnownFolder(REFKNOWNFOLDERID folder) {
    PWSTR path = nullptr;
    std::string result;
    if (SHGetKnownFolderPath(folder, 0, nullptr, &path) == S_OK) result = std::filesystem::path(path).string();
    CoTaskMemFree(path);
    return result;
}

class WindowsProcess final : public ProcessService {
public:
    // The simulator's program lies in its root folder.
    std::string SimulatorFolder() override {
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        return std::filesystem::path(std::wstring(path, length)).parent_path().string();
    }
    std::string DocumentsFolder() override { return KnownFolder(FOLDERID_Documents); }
    std::string ApplicationDataFolder() override { return KnownFolder(FOLDERID_RoamingAppData); }

    // Never loads: a module that the simulator has not loaded is not there.
    void* FindModule(const std::string& path) override {
        return reinterpret_cast<void*>(GetModuleHandleW(Widened(path).c_str()));
    }
    void* FindExport(void* module, const char* name) override {
        return module ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)) : nullptr;
    }

    std::byte* OpenSharedMemory(const char* name, size_t size) override {
        HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, Widened(name).c_str());
        if (!mapping) return nullptr;
        // The view keeps the mapping alive.
        void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0);
        CloseHandle(mapping);
        if (!view) return nullptr;
        MEMORY_BASIC_INFORMATION region{};
        if (VirtualQuery(view, &region, sizeof region) == 0 || region.RegionSize < size) {
            UnmapViewOfFile(view);
            return nullptr;
        }
        return static_cast<std::byte*>(view);
    }
    void CloseSharedMemory(std::byte* view, size_t) override { UnmapViewOfFile(view); }

    void ReportFault(const char* what) noexcept override {
        OutputDebugStringA("Vyrn737: ");
        OutputDebugStringA(what);
        OutputDebugStringA("\n");
    }
    // In the simulator, what the crew sees is all that is said.
    void ReportFileProblem(const char*) noexcept override {}
};

} // namespace

Services BackEndServices() {
    static AbsentFsuipc fsuipc;
    static WindowsProcess process;
    return {.simConnect = &SimConnectClient(),
            .fsuipc = &fsuipc,
            .sound = &DirectSoundDevice(),
            .desktop = &WindowsDesktop(),
            .process = &process};
}

void* FindProgramExport(const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), name));
}
