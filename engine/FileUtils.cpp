#include "FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "Log.h"

namespace engine {
namespace {

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool exists(const std::string& path, bool wantDirectory, bool wantFile) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    if (wantDirectory) return S_ISDIR(st.st_mode);
    if (wantFile) return S_ISREG(st.st_mode);
    return true;
}

std::string defaultWritablePath() {
    if (const char* env = std::getenv("JUNQI_WRITABLE_PATH"); env && *env) return withSlash(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return withSlash(xdg) + "junqi/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/junqi/";
    return "/tmp/junqi-" + std::to_string(::getuid()) + "/";
}

// Makes a rename or a new name in the folder of the path survive a crash.
bool syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "."
                         : slash == 0               ? "/"
                                                    : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        path = m_writablePath.empty() ? defaultWritablePath() : m_writablePath;
    }
    if (!isDirectoryExist(path) && !createDirectory(path))
        log("cannot create the writable folder %s", path.c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_writablePath = withSlash(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_searchPaths.clear();
    for (const auto& p : paths) m_searchPaths.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), withSlash(path));
    } else {
        m_searchPaths.push_back(withSlash(path));
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_searchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    if (name[0] == '/') return exists(name, false, false) ? name : std::string();
    for (const auto& dir : getSearchPaths()) {
        std::string candidate = dir + name;
        if (exists(candidate, false, false)) return candidate;
    }
    return exists(name, false, false) ? name : std::string();
}

bool FileUtils::getContents(const std::string& name, std::string* out) const {
    out->clear();
    std::string path = fullPathForFilename(name);
    if (path.empty() || !exists(path, false, true)) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out->append(buffer, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out->clear();
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    getContents(name, &text);
    return text;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return !path.empty() && exists(path, false, true);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    return !path.empty() && exists(path, true, false);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty() || exists(partial, true, false)) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const {
    return ::remove(path.c_str()) == 0;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) const {
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("cannot write %s", temp.c_str());
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == data.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        if (!syncFolderOf(path)) log("cannot sync the folder of %s", path.c_str());
        return true;
    }
    log("cannot replace %s", path.c_str());
    ::remove(temp.c_str());
    return false;
}

std::string FileUtils::keepAside(const std::string& path, const std::string& suffix) const {
    // Main-thread callers only, so checking a name before the rename is enough.
    for (int n = 0; n < 10000; ++n) {
        std::string aside = path + suffix + (n == 0 ? "" : "." + std::to_string(n));
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) break;
        syncFolderOf(aside);
        return aside;
    }
    log("cannot keep %s aside", path.c_str());
    return std::string();
}

}  // namespace engine
