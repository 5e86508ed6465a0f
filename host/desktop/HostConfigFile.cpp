/*
 * Fills a HostConfig from a file of "key=value" lines. Three tables, one each for texts, numbers
 * and flags, map a key to the member it sets, and the line loop tries them in that order. Reading
 * stops at the first error, but the lines before it have already been written into config, so
 * after false the caller must not take config as unchanged.
 */
#include "HostConfigFile.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

constexpr size_t kMaxSize = 64 * 1024;

bool number(const std::string& text, int* out) {
    // 9999999999 passes this length test, fits a 64-bit long and is then refused by the range test
    // below.
    if (text.empty() || text.size() > 10) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end || v < INT_MIN || v > INT_MAX) return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

bool readHostConfigFile(const std::string& path, HostConfig* config, std::string* error) {
    // A folder opens as a stream on Linux and reads as an empty file: only a
    // regular file is a configuration.
    struct stat st {};
    std::ifstream in;
    // The stream stays closed for a missing path or a folder, so the single is_open test below
    // covers these and a failed open alike.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        *error = "the host configuration " + path + " cannot be read";
        return false;
    }
    using Text = std::string HostConfig::*;
    // A new text setting needs only a row here; the loop below reaches the member through its
    // pointer.
    static const std::map<std::string, Text> kTexts = {
        {"userId", &HostConfig::userId},
        {"key", &HostConfig::key},
        {"accountName", &HostConfig::accountName},
        {"nickName", &HostConfig::nickName},
        {"gender", &HostConfig::gender},
        {"icon", &HostConfig::icon},
        {"iconUrl", &HostConfig::iconUrl},
        {"deviceToken", &HostConfig::deviceToken},
        {"platCoin", &HostConfig::platCoin},
        {"platId", &HostConfig::platId},
        {"loginFailText", &HostConfig::loginFailText},
        {"channel", &HostConfig::channel},
        {"appVersion", &HostConfig::appVersion},
        {"gameVersion", &HostConfig::gameVersion},
        {"deviceId", &HostConfig::deviceId},
        {"language", &HostConfig::language},
        {"network", &HostConfig::network},
        {"carrier", &HostConfig::carrier},
        {"searchPath", &HostConfig::searchPath},
        {"payTypes", &HostConfig::payTypes},
        {"moreGameUrl", &HostConfig::moreGameUrl},
        {"payResult", &HostConfig::payResult},
    };
    using Number = int HostConfig::*;
    static const std::map<std::string, Number> kNumbers = {
        {"platType", &HostConfig::platType},
        {"thirdIntExtra", &HostConfig::thirdIntExtra},
        {"gameType", &HostConfig::gameType},
    };
    using Flag = bool HostConfig::*;
    static const std::map<std::string, Flag> kFlags = {
        {"loginSucceeds", &HostConfig::loginSucceeds},
        {"musicOff", &HostConfig::musicOff},
        {"drawerLocked", &HostConfig::drawerLocked},
    };

    size_t total = 0;
    int lineNumber = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        // The added 1 stands for the newline that getline removes. The size is tested before the
        // line is used, so nothing is set from the line that crosses the limit.
        total += line.size() + 1;
        if (total > kMaxSize) {
            *error = "the host configuration " + path + " is larger than 64 KiB";
            return false;
        }
        // Lines ending in "\r\n" would otherwise carry the "\r" into the value, and "true\r" would
        // not count as true.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first "=" splits: "iconUrl=a?b=c" gives the value "a?b=c". Spaces are kept, so
        // "gender =x" has the unknown key "gender " and is skipped.
        size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        std::string value = line.substr(eq + 1);
        if (auto t = kTexts.find(key); t != kTexts.end()) {
            config->*(t->second) = value;
        } else if (auto n = kNumbers.find(key); n != kNumbers.end()) {
            if (!number(value, &(config->*(n->second)))) {
                *error = "the host configuration " + path + " line " + std::to_string(lineNumber) +
                         ": " + key + " is no number: " + value;
                return false;
            }
        } else if (auto f = kFlags.find(key); f != kFlags.end()) {
            // Only the exact word "true" switches a flag on; "1" or "TRUE" switches it off,
            // whatever its default was.
            config->*(f->second) = value == "true";
        }
    }
    // The loop ends the same way at the end of the file and on a read error; bad() tells them
    // apart.
    if (in.bad()) {
        *error = "the host configuration " + path + " cannot be read";
        return false;
    }
    return true;
}
