#pragma once

#include <string>

#include "variants/variant_profile.h"

namespace host {

// The sample installation that the build made, beside the folder of the running program.
std::string SampleFolder();

// "Vyrn737-800", as panel.cfg names the module.
std::string ModuleName(const VariantProfile& variant);
std::string ModulePath(const std::string& root, const VariantProfile& variant);

// Of the aircraft of that model name, such as "737-700C", with its aircraft.cfg.
std::string AircraftFolder(const std::string& root, const std::string& model);

// A copy of the sample installation that a run may change at will. It is deleted with this object.
class TemporaryInstallation {
public:
    TemporaryInstallation();
    ~TemporaryInstallation();
    TemporaryInstallation(const TemporaryInstallation&) = delete;
    TemporaryInstallation& operator=(const TemporaryInstallation&) = delete;

    const std::string& Root() const { return m_root; }

    // Deletes a file or a whole folder, given as the simulator would write it.
    void Remove(const std::string& path) const;

private:
    std::string m_root;
};

} // namespace host
