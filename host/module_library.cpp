/*
 * Loads a gauge module and finds its two exported tables, which callers reach through pointers
 * that hold only until the destructor unloads the library.
 */
#include "host/module_library.h"

#include <stdexcept>

#include "host/operating_system.h"

namespace host {

ModuleLibrary::ModuleLibrary(const std::string& path) {
    std::string error;
    m_handle = OpenLibrary(path, error);
    if (!m_handle) throw std::runtime_error(error);
    linkage = static_cast<ModuleLinkage*>(FindSymbol(m_handle, "Linkage"));
    imports = static_cast<ModuleImports*>(FindSymbol(m_handle, "ImportTable"));
    if (!linkage || !imports) {
        // The destructor does not run after a constructor throws, so the handle is closed here.
        CloseLibrary(m_handle);
        throw std::runtime_error(path + " is no gauge module");
    }
}

ModuleLibrary::~ModuleLibrary() { CloseLibrary(m_handle); }

bool ModuleLibrary::IsLoaded(const std::string& path) { return IsLibraryLoaded(path); }

} // namespace host
