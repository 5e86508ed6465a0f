#pragma once

#include <string>
#include <vector>

// Plain files under the writable path: the replay folder of a game ("F" + the
// game id) and the files in it.
//
// Threads: main thread, except saveFile(), which the write queue's thread
// calls for replay files (it touches nothing but the writable path and the
// folder of the game).
class CFile {
public:
    static CFile* getInstance();

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // mkdir with mode 0700; answers its result (0 on success).
    int mkFile(const char* path);
    // Writes the text to the file, created or truncated; false when the file
    // cannot be opened or written.
    bool writerFile(std::string path, std::string text);
    // The writable path, "F", the game id and "/".
    std::string getResPath(int gameId);
    bool isFileExist(std::string path);
    // The path is a regular file.
    bool isFile(std::string path);
    // Writes the text to the replay folder of the game under the name,
    // creating the folder when missing. A name holding "/" or ".." is refused
    // (false), so nothing lands outside the folder. The text goes to a
    // temporary file first and is renamed over the name, so a crash leaves
    // the old file or the new one, never half of one; a failed write leaves
    // the name as it was.
    bool saveFile(std::string name, std::string text, int gameId);
    // The regular files of the folder as folder + "/" + name, in directory
    // order; empty when the folder does not exist.
    std::vector<std::string> getFiles(std::string folder);
    // Removes each listed file whose path contains the text; with an empty
    // text, every listed file.
    void deleteResFile(std::vector<std::string> paths, std::string text);

private:
    CFile() = default;
};
