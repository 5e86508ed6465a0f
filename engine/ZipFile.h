#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How much one extraction may write.
struct ZipLimits {
    // The stated sizes of all entries together.
    uint64_t maxTotalBytes = 512ull * 1024 * 1024;
};

// Extraction of a zip archive into a folder.
//
// Archives come from the network, so every entry is checked before anything is
// written: an absolute name, a ".." component, a symbolic link or any other
// special entry makes the whole archive refused. While writing, folders are
// entered without following symbolic links, so a link already lying in the
// folder cannot lead outside it either. Each file is written to a temporary
// name beside its target and renamed over it only when complete, so a failed
// entry leaves no partial file (entries written before it stay, whole).
//
// Sizes are bounded too: an archive whose entries state more than the limit in
// all is refused before anything is written, and each entry is cut off, and
// refused, as soon as it inflates past its stated size, so no more than the
// stated sizes ever reach the disk. A temporary file that an extraction of a
// process that has ended left behind (it was killed mid-entry) is removed
// when an extraction next writes into its folder.
//
// Threads: any thread; calls for different folders may run at once.
class ZipFile {
public:
    // Extracts every entry of the archive into the folder, creating the folder
    // (and its parents) when missing. Answers whether all entries were written.
    static bool extractAll(const std::string& zipPath, const std::string& folder,
                           const ZipLimits& limits = ZipLimits());
};

}  // namespace engine
