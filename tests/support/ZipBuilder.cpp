/*
 * Writes a list of entries into a zip file, or returns such a file's bytes by way of a temporary
 * folder. An entry becomes a folder, a plain file or a symbolic link, depending on its name and
 * flags. Either the whole archive is written or an exception is thrown.
 */
#include "ZipBuilder.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "TestEnv.h"

namespace testing_support {

void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open failed for " + path);
    for (const ZipEntry& entry : entries) {
        // A trailing slash makes a folder, whose data is ignored, unless the entry is marked as a
        // link.
        bool directory = !entry.name.empty() && entry.name.back() == '/' && !entry.symlink;
        zip_int64_t index;
        if (directory) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // The final 0 means libzip neither copies nor frees the data, so the entries must stay
            // alive until zip_close, which reads them.
            zip_source_t* source =
                zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
            index = source ? zip_file_add(archive, entry.name.c_str(), source,
                                          ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE)
                           : -1;
            // A successful add hands the source to the archive; only after a failed one must it be
            // freed here.
            if (index < 0 && source) zip_source_free(source);
        }
        if (index < 0) {
            zip_discard(archive);
            throw std::runtime_error("cannot add zip entry " + entry.name);
        }
        if (entry.stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The upper 16 bits hold the Unix mode: 0120777 octal is 0xA1FF, stored as 0xA1FF0000.
        if (entry.symlink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        throw std::runtime_error("zip_close failed for " + path);
    }
}

std::string zipBytes(const std::vector<ZipEntry>& entries) {
    TempDir dir;
    writeZip(dir.file("archive.zip"), entries);
    std::ifstream in(dir.file("archive.zip"), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace testing_support
