#include "host/module_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace host {

ModuleLibrary::ModuleLibrary(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) throw std::runtime_error(dlerror());
    linkage = static_cast<ModuleLinkage*>(dlsym(m_handle, "Linkage"));
    imports = static_cast<ModuleImports*>(dlsym(m_handle, "ImportTable"));
    if (!linkage || !imports) {
        dlclose(m_handle);
        throw std::runtime_error(path + " is no gauge module");
    }
}

ModuleLibrary::~ModuleLibrary() { dlclose(m_handle); }

bool ModuleLibrary::IsLoaded(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

} // namespace host
