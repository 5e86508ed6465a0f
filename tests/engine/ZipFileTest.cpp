/*
 * Checks archive extraction against real files in a temporary folder: what gets written, what is
 * refused, and what is left on disk after a failure. The fixture builds an archive at one fixed
 * path and names an output folder two levels down that does not exist at first. Tests extract from
 * one into the other, then compare the return value, the folder tree and the captured log. Some
 * tests patch the archive's bytes before extracting, to make its checksum or its stated sizes
 * disagree with its contents.
 */
#include "ZipFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEnv.h"
#include "ZipBuilder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::ZipEntry;

// A file that cannot be opened reads as an empty string, the same as an empty file, so tests that
// care about the difference also ask the file system.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// With the error code passed in, a missing folder yields the end iterator, so it lists as empty
// just like a folder without contents. Names are relative to the folder and sorted, because
// directory order is unspecified.
std::vector<std::string> listTree(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::end(it); ++it)
        names.push_back(fs::relative(it->path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

class ZipFileTest : public ::testing::Test {
protected:
    // The path is the same on every call, so an archive has to be extracted before the next one is
    // built in the same test.
    std::string archive(const std::vector<ZipEntry>& entries) {
        std::string path = m_dir.file("pack.zip");
        testing_support::writeZip(path, entries);
        return path;
    }
    // Two levels below the temporary folder, so that an entry such as "../x" would land at deep/x,
    // where a test can look for it. The trailing slash lets tests append names directly.
    std::string out() const { return m_dir.file("deep/out/"); }

    TempDir m_dir;
    testing_support::LogCapture m_log;
};

TEST_F(ZipFileTest, ExtractsFilesAndFoldersIntoANewFolder) {
    // No entry exists for c or c/d, so extraction has to create the parents of e.txt itself; the
    // leading "./" must vanish from the result.
    std::string zip = archive({{"a.txt", "alpha"},
                               {"sub/", ""},
                               {"sub/b.txt", "beta"},
                               {"./c/d/e.txt", "echo"},
                               {"empty.txt", ""}});
    ASSERT_TRUE(engine::ZipFile::extractAll(zip, out()));
    EXPECT_EQ(readFile(out() + "a.txt"), "alpha");
    EXPECT_EQ(readFile(out() + "sub/b.txt"), "beta");
    EXPECT_EQ(readFile(out() + "c/d/e.txt"), "echo");
    EXPECT_TRUE(fs::is_regular_file(out() + "empty.txt"));
    EXPECT_EQ(listTree(out()), (std::vector<std::string>{"a.txt", "c", "c/d", "c/d/e.txt",
                                                         "empty.txt", "sub", "sub/b.txt"}));
}

TEST_F(ZipFileTest, ExtractingAgainReplacesTheFiles) {
    ASSERT_TRUE(engine::ZipFile::extractAll(archive({{"a.txt", "old"}}), out()));
    ASSERT_TRUE(engine::ZipFile::extractAll(archive({{"a.txt", "new"}}), out()));
    EXPECT_EQ(readFile(out() + "a.txt"), "new");
}

// A process killed in the middle of an entry leaves its temporary file; the
// next extraction into that folder removes it, but never a part that a live
// process (this one) may still be writing, nor files of other names.
TEST_F(ZipFileTest, PartsLeftByEndedProcessesAreRemovedByTheNextExtraction) {
    // The child exits at once and is reaped below, which yields a process id that was real but no
    // longer belongs to a running process. Without the waitpid it would linger as a zombie and its
    // id would still be in use. _exit keeps the child from running the test program's exit
    // handlers.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);
    fs::create_directories(out() + "sub");
    const std::string dead = ".unzip-" + std::to_string(ended) + "-3.part";
    const std::string live = ".unzip-" + std::to_string(::getpid()) + "-999.part";
    // The last two names each miss one part of the pattern: "x" is not a process id, and
    // "keep.part" lacks the prefix. Both must survive.
    for (const std::string& name : {dead, live, std::string(".unzip-x.part"), std::string("keep.part")}) {
        std::ofstream(out() + name) << "half";
        std::ofstream(out() + "sub/" + name) << "half";
    }
    // The archive has an entry in the top folder and one in sub, so both folders are written to
    // and both are checked for leftovers.
    ASSERT_TRUE(engine::ZipFile::extractAll(archive({{"a.txt", "alpha"}, {"sub/b.txt", "beta"}}), out()));
    for (const std::string& folder : {out(), out() + "sub/"}) {
        EXPECT_FALSE(fs::exists(folder + dead)) << folder;
        EXPECT_TRUE(fs::exists(folder + live)) << folder;
        EXPECT_TRUE(fs::exists(folder + ".unzip-x.part")) << folder;
        EXPECT_TRUE(fs::exists(folder + "keep.part")) << folder;
    }
}

// Every one of these is refused as a whole, before anything is written: even
// the harmless entry in front of the hostile one stays unwritten.
TEST_F(ZipFileTest, RefusesArchivesWithEntriesThatLeaveTheFolder) {
    // The paths climb out directly, start at the root, climb after first descending
    // (out/sub/../../x is deep/x), name the parent itself, pass through a link the archive brings
    // along, or consist of a bare slash.
    const std::vector<std::vector<ZipEntry>> hostile = {
        {{"good.txt", "g"}, {"../x", "escaped"}},
        {{"good.txt", "g"}, {"/abs", "escaped"}},
        {{"good.txt", "g"}, {"sub/../../x", "escaped"}},
        {{"good.txt", "g"}, {"..", "escaped"}},
        {{"good.txt", "g"}, {"link", "../", true}, {"link/x", "escaped"}},
        {{"good.txt", "g"}, {"/", ""}},
    };
    for (size_t i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE("archive " + std::to_string(i));
        // The output folder is shared by all rounds, so a good.txt written in one round would also
        // fail the later ones.
        EXPECT_FALSE(engine::ZipFile::extractAll(archive(hostile[i]), out()));
        EXPECT_FALSE(fs::exists(out() + "good.txt"));
        EXPECT_FALSE(fs::exists(m_dir.file("deep/x")));
        EXPECT_FALSE(fs::exists(m_dir.file("deep/link")));
    }
    EXPECT_TRUE(m_log.contains("refused entry \"../x\""));
}

TEST_F(ZipFileTest, DoesNotWriteThroughLinksAlreadyInTheFolder) {
    fs::create_directories(out());
    fs::create_directories(m_dir.file("outside"));
    m_dir.write("victim.txt", "precious");
    // Both links are planted before extraction and point outside the output folder, so a write
    // that followed either would show up in outside or in victim.txt.
    fs::create_directory_symlink(m_dir.file("outside"), out() + "dirlink");
    fs::create_symlink(m_dir.file("victim.txt"), out() + "filelink");

    // A folder that is a link is not entered.
    EXPECT_FALSE(engine::ZipFile::extractAll(archive({{"dirlink/x.txt", "escaped"}}), out()));
    EXPECT_TRUE(listTree(m_dir.file("outside")).empty());

    // A file that is a link is replaced, not written through.
    ASSERT_TRUE(engine::ZipFile::extractAll(archive({{"filelink", "fresh"}}), out()));
    EXPECT_EQ(readFile(m_dir.file("victim.txt")), "precious");
    // is_symlink looks at the link itself, while readFile below follows links; only the two
    // together show that a regular file took the link's place.
    EXPECT_FALSE(fs::is_symlink(out() + "filelink"));
    EXPECT_EQ(readFile(out() + "filelink"), "fresh");
}

TEST_F(ZipFileTest, ADamagedEntryLeavesNoPartialFile) {
    std::string zip = archive(
        {{"ok.txt", "fine"},
         {"bad.bin", std::string(4000, 'P') + "MARK" + std::string(4000, 'Q'), false, true}});
    std::string bytes = readFile(zip);
    // The marker has to appear verbatim in the archive's bytes, or there would be nothing to
    // alter; the assertion stops the test in that case.
    size_t mark = bytes.find("MARK");
    ASSERT_NE(mark, std::string::npos);
    // Swapping one byte for another keeps the lengths and offsets valid.
    bytes[mark] = 'm';  // the checksum no longer matches
    m_dir.write("pack.zip", bytes);

    fs::create_directories(out());
    std::ofstream(out() + "bad.bin") << "previous";
    EXPECT_FALSE(engine::ZipFile::extractAll(zip, out()));
    EXPECT_EQ(readFile(out() + "bad.bin"), "previous");
    // The whole tree is compared, so a leftover temporary file would fail here too. ok.txt comes
    // before the damaged entry and stays extracted.
    EXPECT_EQ(listTree(out()), (std::vector<std::string>{"bad.bin", "ok.txt"}));
}

TEST_F(ZipFileTest, FailsForMissingAndNonZipFiles) {
    EXPECT_FALSE(engine::ZipFile::extractAll(m_dir.file("absent.zip"), out()));
    m_dir.write("text.zip", "<html>not found</html>");
    EXPECT_FALSE(engine::ZipFile::extractAll(m_dir.file("text.zip"), out()));
    m_dir.write("empty.zip", "");
    EXPECT_FALSE(engine::ZipFile::extractAll(m_dir.file("empty.zip"), out()));
    // A zip's central directory sits at its end, so the first half of the file has lost it.
    std::string cut = testing_support::zipBytes({{"a.txt", std::string(5000, 'a')}});
    m_dir.write("cut.zip", cut.substr(0, cut.size() / 2));
    EXPECT_FALSE(engine::ZipFile::extractAll(m_dir.file("cut.zip"), out()));
    // None of the four failures may even create the output folder.
    EXPECT_FALSE(fs::exists(out()));
}

// Writes a little-endian 32-bit value into the bytes.
void put32(std::string* bytes, size_t at, uint32_t value) {
    // Lowest byte first: 1024 is 0x400, so the bytes become 00 04 00 00.
    for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Makes every header of the archive state that uncompressed size: the local
// header (offset 22) and the central directory (offset 24) agree, so the
// archive stays consistent and only the size lies.
std::string withStatedSize(std::string bytes, uint32_t size) {
    const std::string local("PK\x03\x04", 4), central("PK\x01\x02", 4);
    size_t patched = 0;
    for (size_t at = bytes.find(local); at != std::string::npos; at = bytes.find(local, at + 4)) {
        put32(&bytes, at + 22, size);
        ++patched;
    }
    for (size_t at = bytes.find(central); at != std::string::npos;
         at = bytes.find(central, at + 4)) {
        put32(&bytes, at + 24, size);
        ++patched;
    }
    // One entry gives one local and one central header. Another count would mean a second entry,
    // or a signature that turned up by chance in the compressed data and got overwritten.
    EXPECT_EQ(patched, 2u);
    return bytes;
}

TEST_F(ZipFileTest, AnEntryThatInflatesPastItsStatedSizeIsCutOffAndRefused) {
    // 8 MiB of zeros deflate to a few kilobytes; the headers say 1 KiB.
    std::string bytes = testing_support::zipBytes({{"bomb.bin", std::string(8 << 20, '\0')}});
    // The stated 1024 bytes are far below the default total limit, so the refusal has to come from
    // counting bytes while inflating.
    m_dir.write("pack.zip", withStatedSize(bytes, 1024));
    EXPECT_FALSE(engine::ZipFile::extractAll(m_dir.file("pack.zip"), out()));
    EXPECT_TRUE(m_log.contains("\"bomb.bin\" of " + m_dir.file("pack.zip") +
                               " inflates past its stated 1024 bytes; refused"));
    EXPECT_TRUE(listTree(out()).empty());

    // The same archive with its true size extracts.
    m_dir.write("pack.zip", bytes);
    ASSERT_TRUE(engine::ZipFile::extractAll(m_dir.file("pack.zip"), out()));
    EXPECT_EQ(fs::file_size(out() + "bomb.bin"), 8u << 20);
}

TEST_F(ZipFileTest, AnArchiveStatingMoreThanTheLimitIsRefusedBeforeAnythingIsWritten) {
    engine::ZipLimits limits;
    EXPECT_EQ(limits.maxTotalBytes, 512u << 20);
    limits.maxTotalBytes = 1000;
    // 600 + 400 is exactly 1000, and the limit itself is still allowed.
    std::string atLimit =
        archive({{"a.txt", std::string(600, 'a')}, {"b.txt", std::string(400, 'b')}});
    ASSERT_TRUE(engine::ZipFile::extractAll(atLimit, out(), limits));
    EXPECT_EQ(fs::file_size(out() + "b.txt"), 400u);

    // 600 + 401 is 1001, one past the limit, though each entry alone would fit.
    std::string past =
        archive({{"c.txt", std::string(600, 'c')}, {"d.txt", std::string(401, 'd')}});
    EXPECT_FALSE(engine::ZipFile::extractAll(past, out(), limits));
    EXPECT_TRUE(m_log.contains("states more than 1000 bytes in all; refused"));
    // c.txt comes first and fits by itself, so its absence shows that the sum is checked before
    // the first write.
    EXPECT_FALSE(fs::exists(out() + "c.txt"));
}

}  // namespace
