#include "host/installation.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "common/paths.h"
#include "variants/names.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// Files above this size are linked, not copied. A module replaces a file by renaming, so it never writes through a
// link.
constexpr uintmax_t kLargestCopyBytes = 4096;

void CopyTree(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path copy = to / entry.path().filename();
        if (entry.is_directory()) {
            fs::create_directory(copy);
            CopyTree(entry.path(), copy);
        } else if (entry.file_size() > kLargestCopyBytes) {
            fs::create_symlink(entry.path(), copy);
        } else {
            fs::copy_file(entry.path(), copy);
        }
    }
}

} // namespace

std::string SampleFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "sim"; }

std::string ModuleName(const VariantProfile& variant) { return "Vyrn" + ModelName(variant); }

std::string ModulePath(const std::string& root, const VariantProfile& variant) {
    return root + "/Gauges/" + ModuleName(variant) + ".so";
}

TemporaryInstallation::TemporaryInstallation() : m_root(fs::temp_directory_path() / "vyrn-sim-XXXXXX") {
    if (!fs::is_directory(SampleFolder()))
        throw std::runtime_error("there is no sample installation " + SampleFolder());
    if (!mkdtemp(m_root.data())) throw std::runtime_error("cannot create the folder " + m_root);
    CopyTree(SampleFolder(), m_root);
}

TemporaryInstallation::~TemporaryInstallation() {
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void TemporaryInstallation::Remove(const std::string& path) const {
    if (fs::remove_all(ResolvePath(m_root + "/" + path)) == 0) throw std::runtime_error("there is no " + path);
}

} // namespace host
