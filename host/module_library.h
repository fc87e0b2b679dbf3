#pragma once

#include <string>

#include "platform/module_exports.h"

namespace host {

// A gauge module's shared library, loaded for as long as this object lives.
class ModuleLibrary {
public:
    // Throws when the file cannot be loaded or is no gauge module.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    static bool IsLoaded(const std::string& path);

    ModuleLinkage* linkage = nullptr;
    ModuleImports* imports = nullptr;

private:
    void* m_handle;
};

} // namespace host
