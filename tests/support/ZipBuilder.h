#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Builds zip archives for tests with libzip, hostile ones included: names are
// stored exactly as given ("../x", "/abs"), and an entry may be marked as a
// Unix symbolic link whose data is the link target.
struct ZipEntry {
    std::string name;
    std::string data;
    bool symlink = false;
    bool stored = false;  // kept uncompressed, so a test can find and damage the data
};

// Writes the archive to the path; throws when libzip fails.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
// The archive's bytes.
std::string zipBytes(const std::vector<ZipEntry>& entries);

}  // namespace testing_support
