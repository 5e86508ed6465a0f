/*
 * Gives the fuzz targets silence, a way to report findings, and scratch folders that are removed
 * at normal exit. Setup failures abort rather than return, so a target never runs on with a
 * missing folder or a half-written file. Findings go to standard error, which quiet leaves open.
 */
#include "FuzzSupport.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Log.h"

namespace fuzzing {
namespace {

int removeOne(const char* path, const struct stat*, int, struct FTW*) {
    std::remove(path);
    return 0;
}

void removeTree(const std::string& path) {
    // FTW_DEPTH visits contents before their folder, which must be empty to be removed; FTW_PHYS
    // removes links without following them.
    nftw(path.c_str(), &removeOne, 16, FTW_DEPTH | FTW_PHYS);
}

std::vector<std::string>& madeFolders() {
    // Never freed, so the list still exists when the exit handler reads it.
    static auto* folders = new std::vector<std::string>();
    return *folders;
}

}  // namespace

void quiet() {
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    engine::setLogSink([](std::string_view) {});
    engine::setLogEnabled(false);
}

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

std::string scratchFolder(const char* name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/junqi-" + name + "-XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    if (!mkdtemp(path.data())) std::abort();
    std::string folder = path.data();
    // Registered once; the handler reads the list at exit, so later folders are covered too.
    if (madeFolders().empty())
        std::atexit([] {
            for (const std::string& f : madeFolders()) removeTree(f);
        });
    madeFolders().push_back(folder);
    return folder + "/";
}

void writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (!f || std::fclose(f) != 0 || !ok) std::abort();
}

void emptyFolder(const std::string& folder) {
    removeTree(folder);
    if (mkdir(folder.c_str(), 0700) != 0) std::abort();
}

}  // namespace fuzzing
