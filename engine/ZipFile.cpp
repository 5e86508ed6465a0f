#include "ZipFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "FileUtils.h"
#include "Log.h"

namespace engine {
namespace {

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    std::vector<std::string> parts;  // never empty texts, "." or ".."
    bool isDirectory = false;
    zip_uint64_t size = 0;
};

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(-1); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Cuts a name into its components; false when it is absolute or climbs up.
bool splitName(const std::string& name, std::vector<std::string>* parts) {
    if (name.empty() || name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts->push_back(part);
        start = end + 1;
    }
    return true;
}

// Reads and checks one entry. A Unix link, device or pipe is refused: written
// as a link it could point anywhere.
bool readEntry(zip_t* archive, zip_uint64_t index, Entry* entry) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) return false;
    entry->index = index;
    entry->name = st.name;
    entry->size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry->isDirectory = !entry->name.empty() && entry->name.back() == '/';

    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        mode_t type = (attributes >> 16) & S_IFMT;
        if (type == S_IFDIR) entry->isDirectory = true;
        if (type != 0 && type != S_IFREG && type != S_IFDIR) return false;
    }
    if (!splitName(entry->name, &entry->parts)) return false;
    return entry->isDirectory || !entry->parts.empty();
}

// Opens the folder made of the first `count` parts below root, creating what
// is missing; never follows a symbolic link.
int openFolder(int root, const std::vector<std::string>& parts, size_t count) {
    Fd current(::dup(root));
    for (size_t i = 0; i < count && current.get() >= 0; ++i) {
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::openat(current.get(), parts[i].c_str(), flags);
        if (fd < 0 && errno == ENOENT) {
            if (::mkdirat(current.get(), parts[i].c_str(), 0755) != 0 && errno != EEXIST) return -1;
            fd = ::openat(current.get(), parts[i].c_str(), flags);
        }
        current.reset(fd);
    }
    return current.release();
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A fresh temporary file in the folder; its name goes to *name.
int createTemporary(int folder, std::string* name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = ".unzip-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
        int fd = ::openat(folder, name->c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The process whose extraction made the part, when the name is one of ours.
bool partOwner(const char* name, long* pid) {
    const char* const prefix = ".unzip-";
    const size_t n = std::strlen(prefix);
    if (std::strncmp(name, prefix, n) != 0) return false;
    char* end = nullptr;
    *pid = std::strtol(name + n, &end, 10);
    return end != name + n && *end == '-' && *pid > 0;
}

// Removes the parts that extractions of ended processes left in the folder (a
// process killed during a write never reaches its clean-up), so repeated
// crashes cannot fill the folder. Parts of a live process may still be written.
void removeStaleParts(int folder) {
    DIR* dir = ::fdopendir(::dup(folder));
    if (!dir) return;
    std::vector<std::string> stale;
    while (struct dirent* entry = ::readdir(dir)) {
        long pid = 0;
        if (!partOwner(entry->d_name, &pid) || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) stale.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) {
        if (::unlinkat(folder, name.c_str(), 0) == 0) log("unzip: removed %s, left by an ended write", name.c_str());
    }
}

enum class Written { Whole, Failed, PastStatedSize };

Written writeEntry(zip_t* archive, const Entry& entry, int folder) {
    std::string temporary;
    Fd out(createTemporary(folder, &temporary));
    if (out.get() < 0) return Written::Failed;

    std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(archive, entry.index, 0));
    bool ok = in != nullptr;
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t total = 0;
    bool pastStatedSize = false;
    while (ok) {
        // libzip answers -1 for a damaged stream and for a checksum mismatch at the end.
        zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // The stated size is all an entry may write: a lying one stops here.
        if (static_cast<zip_uint64_t>(n) > entry.size - total) {
            pastStatedSize = true;
            ok = false;
            break;
        }
        ok = writeAll(out.get(), buffer.data(), static_cast<size_t>(n));
        total += static_cast<zip_uint64_t>(n);
    }
    ok = ok && total == entry.size;
    if (::close(out.release()) != 0) ok = false;
    // The rename replaces a link at the target itself; it never writes through one.
    if (ok && ::renameat(folder, temporary.c_str(), folder, entry.parts.back().c_str()) != 0)
        ok = false;
    if (!ok) ::unlinkat(folder, temporary.c_str(), 0);
    return ok ? Written::Whole : pastStatedSize ? Written::PastStatedSize : Written::Failed;
}

}  // namespace

bool ZipFile::extractAll(const std::string& zipPath, const std::string& folder,
                         const ZipLimits& limits) {
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        log("unzip: %s is not a readable zip (libzip error %d)", zipPath.c_str(), error);
        return false;
    }

    // Every name is checked before the first byte is written.
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<Entry> entries(count > 0 ? static_cast<size_t>(count) : 0);
    zip_uint64_t stated = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!readEntry(archive.get(), i, &entries[i])) {
            log("unzip: refused entry \"%s\" of %s", entries[i].name.c_str(), zipPath.c_str());
            return false;
        }
        if (entries[i].size > limits.maxTotalBytes - stated) {
            log("unzip: %s states more than %llu bytes in all; refused", zipPath.c_str(),
                static_cast<unsigned long long>(limits.maxTotalBytes));
            return false;
        }
        stated += entries[i].size;
    }

    if (!FileUtils::getInstance().createDirectory(folder)) {
        log("unzip: cannot create %s", folder.c_str());
        return false;
    }
    Fd root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0) {
        log("unzip: cannot open %s", folder.c_str());
        return false;
    }
    std::set<std::vector<std::string>> cleaned;
    for (const Entry& entry : entries) {
        size_t folders = entry.isDirectory ? entry.parts.size() : entry.parts.size() - 1;
        Fd dir(openFolder(root.get(), entry.parts, folders));
        if (dir.get() < 0) {
            log("unzip: cannot make the folder of \"%s\" in %s", entry.name.c_str(),
                folder.c_str());
            return false;
        }
        if (entry.isDirectory) continue;
        if (cleaned.insert({entry.parts.begin(), entry.parts.begin() + folders}).second)
            removeStaleParts(dir.get());
        Written written = writeEntry(archive.get(), entry, dir.get());
        if (written == Written::PastStatedSize) {
            log("unzip: \"%s\" of %s inflates past its stated %llu bytes; refused",
                entry.name.c_str(), zipPath.c_str(), static_cast<unsigned long long>(entry.size));
            return false;
        }
        if (written != Written::Whole) {
            log("unzip: cannot write \"%s\" into %s", entry.name.c_str(), folder.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace engine
