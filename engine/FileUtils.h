#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// File access for the game: the writable folder, the search paths that asset
// names are looked up in, whole-file reads and a few folder operations.
//
// Threads: the paths are set on the main thread; every operation may be called
// from any thread (the download thread reads the writable path). The mutex
// guards the two path settings; file operations themselves take no lock.
class FileUtils {
public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The folder for files the program writes, ending with "/". Taken from the
    // setting when one was given, else from $JUNQI_WRITABLE_PATH, else
    // $XDG_DATA_HOME/junqi/ or ~/.local/share/junqi/. Created when missing.
    std::string getWritablePath() const;
    // An empty path returns to the environment and the default.
    void setWritablePath(const std::string& path);

    // Relative names are looked up in the search paths in order; an absolute
    // name is used as it is.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;
    // The full path of the first existing file or folder of that name, or an
    // empty text when there is none.
    std::string fullPathForFilename(const std::string& name) const;

    // Reads a whole file found through the search paths. False when it is
    // missing or unreadable; *out is then empty.
    bool getContents(const std::string& name, std::string* out) const;
    std::string getStringFromFile(const std::string& name) const;

    // A regular file of that name exists (through the search paths).
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates the folder and any missing parents; true when it exists after.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;

    // Writes the data to a temporary file beside the path, flushes it to disk
    // and renames it over the path, so a crash leaves either the old or the new
    // file, never half of one; the folder is synced after the rename, so the
    // replace itself survives a crash too.
    bool writeFileAtomically(const std::string& path, const std::string& data) const;

    // Renames the file to path + suffix, or, when that name is taken, to the
    // first free path + suffix + ".1", ".2" ..., never over an earlier copy,
    // and syncs the folder. Answers the new name, empty when it failed.
    std::string keepAside(const std::string& path, const std::string& suffix) const;

private:
    FileUtils() = default;

    mutable std::mutex m_mutex;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

}  // namespace engine
