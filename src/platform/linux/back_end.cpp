// Linux has neither the simulator nor its add-ons. Without a host the module finds its folders and named memory here,
// and every other service absent.

#include "platform/back_end.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/absent_services.h"
#include "platform/process.h"

namespace {

std::string HomeFolder() {
    // Without HOME the folders become relative to the working directory, as in "./Documents".
    const char* home = std::getenv("HOME");
    return home ? home : ".";
}

class LinuxProcess final : public ProcessService {
public:
    std::string SimulatorFolder() override {
        std::error_code error;
        // The link leads to the running executable. With the error argument a failure does not
        // throw but gives an empty path, and so an empty folder.
        return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    }
    std::string DocumentsFolder() override { return HomeFolder() + "/Documents"; }
    std::string ApplicationDataFolder() override { return HomeFolder() + "/.config"; }

    void* FindModule(const std::string& path) override {
        // RTLD_NOLOAD finds a library only if it is already loaded, but still adds a reference,
        // which the dlclose() below gives back.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (module) dlclose(module); // whoever loaded it keeps it loaded
        return module;
    }
    void* FindExport(void* module, const char* name) override { return dlsym(module, name); }

    std::byte* OpenSharedMemory(const char* name, size_t size) override {
        // Without O_CREAT this opens only memory that another party has already created. POSIX
        // names for it start with a slash.
        const int file = shm_open(("/" + std::string(name)).c_str(), O_RDWR, 0);
        if (file < 0) return nullptr;
        struct stat status {};
        // Touching pages beyond the end of the object would raise SIGBUS, so one that is too small
        // is refused.
        const bool fits = fstat(file, &status) == 0 && static_cast<size_t>(status.st_size) >= size;
        void* view = fits ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0) : MAP_FAILED;
        // The mapping outlives its descriptor, so this is right on success and failure alike.
        close(file);
        return view == MAP_FAILED ? nullptr : static_cast<std::byte*>(view);
    }
    // The size must be the one given to OpenSharedMemory(), or part of the view stays mapped.
    void CloseSharedMemory(std::byte* view, size_t size) override { munmap(view, size); }

    void ReportFault(const char* what) noexcept override { std::fprintf(stderr, "Vyrn737: %s\n", what); }
    // In the simulator, what the crew sees is all that is said.
    void ReportFileProblem(const char*) noexcept override {}
};

} // namespace

// The objects are static because their addresses are handed out: the pointers stay valid after the
// return, and every call gives the same ones.
Services BackEndServices() {
    static AbsentSimConnect simConnect;
    static AbsentFsuipc fsuipc;
    static AbsentSound sound;
    static AbsentDesktop desktop;
    static LinuxProcess process;
    return {.simConnect = &simConnect, .fsuipc = &fsuipc, .sound = &sound, .desktop = &desktop, .process = &process};
}

// Symbols of the executable itself are found only if it was linked to export them dynamically.
void* FindProgramExport(const char* name) { return dlsym(RTLD_DEFAULT, name); }
