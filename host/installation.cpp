/*
 * Works out where the parts of an installation lie and makes a throwaway copy of the sample. The
 * constructor fills a new temporary folder, Remove takes things out of it, and the destructor
 * deletes it.
 */
#include "host/installation.h"

#include <filesystem>
#include <stdexcept>

#include "common/paths.h"
#include "host/operating_system.h"
#include "variants/names.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// Files above this size are linked, not copied. A module replaces a file by renaming, so it never writes through a
// link.
constexpr uintmax_t kLargestCopyBytes = 4096;

// `to` must exist already, which is why each subfolder is made before the call for its contents. A
// file of exactly 4096 bytes is still copied; one of 4097 is shared.
void CopyTree(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path copy = to / entry.path().filename();
        if (entry.is_directory()) {
            fs::create_directory(copy);
            CopyTree(entry.path(), copy);
        } else if (entry.file_size() > kLargestCopyBytes) {
            ShareFile(entry.path().string(), copy.string());
        } else {
            fs::copy_file(entry.path(), copy);
        }
    }
}

} // namespace

// A program in /out/bin has its sample in /out/sim.
std::string SampleFolder() { return (fs::path(ProgramFolder()).parent_path() / "sim").string(); }

std::string ModuleName(const VariantProfile& variant) { return "Vyrn" + ModelName(variant); }

std::string ModulePath(const std::string& root, const VariantProfile& variant) {
    return root + "/Gauges/" + ModuleName(variant) + LibrarySuffix();
}

std::string AircraftFolder(const std::string& root, const std::string& model) {
    return root + "/SimObjects/Airplanes/Vyrn " + model;
}

TemporaryInstallation::TemporaryInstallation() {
    // Checked before the folder is made, so a missing sample leaves nothing behind.
    if (!fs::is_directory(SampleFolder()))
        throw std::runtime_error("there is no sample installation " + SampleFolder());
    m_root = MakeTemporaryFolder("vyrn-sim-");
    CopyTree(SampleFolder(), m_root);
}

TemporaryInstallation::~TemporaryInstallation() {
    std::error_code ignored;
    // The error code keeps the destructor from throwing. Symbolic links are deleted themselves,
    // not the sample files they point to.
    fs::remove_all(m_root, ignored);
}

void TemporaryInstallation::Remove(const std::string& path) const {
    if (fs::remove_all(ResolvePath(m_root + "/" + path)) == 0) throw std::runtime_error("there is no " + path);
}

} // namespace host
