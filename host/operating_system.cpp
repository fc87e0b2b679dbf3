/*
 * Does the host's system work twice over, once with the Windows API and once with POSIX calls, and
 * the build picks one half. Both halves must keep the same behaviour towards callers: a library
 * that fails to load gives null and a text, while a folder that cannot be made throws.
 */
#include "host/operating_system.h"

#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <stdlib.h>
#endif

namespace fs = std::filesystem;

namespace host {

#ifdef _WIN32

std::string ProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(std::wstring(path, length)).parent_path().string();
}

std::string MakeTemporaryFolder(const std::string& prefix) {
    const fs::path base = fs::temp_directory_path();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        // The name joins process id, clock and attempt number. create_directory returns false for
        // a folder that exists, so the next attempt tries another name and an old folder is never
        // taken over.
        const fs::path folder = base / (prefix + std::to_string(GetCurrentProcessId()) + "-" +
                                        std::to_string(GetTickCount64() % 100000) + std::to_string(attempt));
        std::error_code error;
        if (fs::create_directory(folder, error)) return folder.string();
    }
    throw std::runtime_error("cannot create a folder in " + base.string());
}

// Windows needs a privilege for symbolic links, but not for hard ones.
void ShareFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    // A hard link cannot cross volumes, for one; the file is then copied.
    if (error) fs::copy_file(from, to);
}

const char* LibrarySuffix() { return ".dll"; }

void* OpenLibrary(const std::string& path, std::string& error) {
    HMODULE library = LoadLibraryW(fs::path(path).wstring().c_str());
    if (!library) error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(library);
}

void* FindSymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

// GetModuleHandleW adds no reference, so there is nothing to give back.
bool IsLibraryLoaded(const std::string& path) { return GetModuleHandleW(fs::path(path).wstring().c_str()) != nullptr; }

#else

// The link names the running executable, so the working directory does not matter.
std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string MakeTemporaryFolder(const std::string& prefix) {
    std::string folder = fs::temp_directory_path() / (prefix + "XXXXXX");
    // mkdtemp writes over the six X's in place, so it needs the string's own buffer, and `folder`
    // then holds the real name.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create the folder " + folder);
    return folder;
}

// The link stores `from` as given, so a relative path would be looked up from the link's folder.
void ShareFile(const std::string& from, const std::string& to) { fs::create_symlink(from, to); }

const char* LibrarySuffix() { return ".so"; }

void* OpenLibrary(const std::string& path, std::string& error) {
    // RTLD_NOW makes an unresolved function fail here rather than at its first call, and
    // RTLD_LOCAL keeps the module's symbols out of libraries loaded later.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) error = dlerror();
    return library;
}

void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }

void CloseLibrary(void* library) { dlclose(library); }

bool IsLibraryLoaded(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD loads nothing, but a hit still adds a reference. Unless it is given back, the
    // library would outlast its CloseLibrary.
    if (library) dlclose(library);
    return library != nullptr;
}

#endif

} // namespace host
