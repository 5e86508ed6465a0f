#include "CFile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>

#include "FileUtils.h"
#include "Log.h"

CFile* CFile::getInstance() {
    static CFile instance;
    return &instance;
}

int CFile::mkFile(const char* path) {
    return ::mkdir(path, 0700);
}

bool CFile::writerFile(std::string path, std::string text) {
    engine::log("%s", path.c_str());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        engine::log("cannot open %s for writing", path.c_str());
        return false;
    }
    size_t written = std::fwrite(text.data(), 1, text.size(), file);
    engine::log("file size %d", static_cast<int>(written));
    bool ok = std::fclose(file) == 0 && written == text.size();
    if (!ok) engine::log("cannot write %s", path.c_str());
    return ok;
}

std::string CFile::getResPath(int gameId) {
    return engine::FileUtils::getInstance().getWritablePath() + "F" + std::to_string(gameId) + "/";
}

bool CFile::isFileExist(std::string path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool CFile::isFile(std::string path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CFile::saveFile(std::string name, std::string text, int gameId) {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos) {
        engine::log("refused file name %s", name.c_str());
        return false;
    }
    std::string folder = getResPath(gameId);
    if (!isFileExist(folder)) mkFile(folder.c_str());
    // The same lines as writerFile, around a write that cannot leave half a file.
    const std::string path = folder + name;
    engine::log("%s", path.c_str());
    if (!engine::FileUtils::getInstance().writeFileAtomically(path, text)) return false;
    engine::log("file size %d", static_cast<int>(text.size()));
    return true;
}

std::vector<std::string> CFile::getFiles(std::string folder) {
    engine::log("enter %s,path = %s", "getFiles", folder.c_str());
    std::vector<std::string> files;
    DIR* dir = isFileExist(folder) ? ::opendir(folder.c_str()) : nullptr;
    if (!dir) {
        engine::log("file path is null");
        return files;
    }
    while (struct dirent* entry = ::readdir(dir)) {
        std::string path = folder + "/" + entry->d_name;
        if (isFile(path)) files.push_back(path);
    }
    ::closedir(dir);
    return files;
}

void CFile::deleteResFile(std::vector<std::string> paths, std::string text) {
    for (const auto& path : paths)
        if (text.empty() || path.find(text) != std::string::npos) std::remove(path.c_str());
}
