/*
 * Runs CFile against a temporary writable path: saving into a per-game folder, telling files from
 * folders, listing and deleting. Each test makes its own ScopedWritablePath before it touches
 * CFile, because the singleton builds its folder names from that path. Results are checked on disk
 * and, where an outcome is logged, through a LogCapture that must exist before the call.
 */
#include "CFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "TestEnv.h"

using testing_support::LogCapture;
using testing_support::ScopedWritablePath;

namespace {

CFile& files() {
    return *CFile::getInstance();
}

std::string read(const std::string& path) {
    std::string text;
    engine::FileUtils::getInstance().getContents(path, &text);
    return text;
}

// Directory entries come in no fixed order, so listings of several files are sorted before they
// are compared. The argument is a copy, and the caller's list stays as it was.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(CFileTest, ReplayFolderIsUnderTheWritablePath) {
    ScopedWritablePath writable;
    EXPECT_EQ(files().getResPath(1001), writable.path() + "F1001/");
}

TEST(CFileTest, SaveFileCreatesThePrivateFolderAndWrites) {
    ScopedWritablePath writable;
    LogCapture log;
    ASSERT_TRUE(files().saveFile("a.json", "{\"x\":1}\n", 1001));
    const std::string folder = writable.path() + "F1001/";
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The mask strips the file type bits and leaves the permissions: full access for the owner,
    // none for others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(read(folder + "a.json"), "{\"x\":1}\n");
    EXPECT_TRUE(log.contains(folder + "a.json"));
    // Seven characters of JSON and the newline make 8 bytes.
    EXPECT_TRUE(log.contains("file size 8"));

    // The new text is 5 bytes against 8 before, so a write without truncation would leave old
    // bytes at the end.
    ASSERT_TRUE(files().saveFile("a.json", "short", 1001));  // truncated on rewrite
    EXPECT_EQ(read(folder + "a.json"), "short");
}

TEST(CFileTest, SaveFileRefusesNamesThatLeaveTheFolder) {
    ScopedWritablePath writable;
    // A step upwards, a subfolder, the parent itself and an empty name are all refused.
    for (const char* name : {"../escape.json", "sub/x.json", "..", ""}) {
        EXPECT_FALSE(files().saveFile(name, "x", 1001)) << name;
    }
    // From F1001/ the first name would have landed here, directly under the writable path.
    EXPECT_FALSE(files().isFileExist(writable.path() + "escape.json"));
}

TEST(CFileTest, WriterFileIntoAMissingFolderFails) {
    ScopedWritablePath writable;
    // Unlike saveFile, this call does not create the folder it writes into.
    EXPECT_FALSE(files().writerFile(writable.path() + "nope/x", "x"));
}

TEST(CFileTest, ExistenceAndRegularFiles) {
    ScopedWritablePath writable;
    writable.dir().write("f.txt", "x");
    // Despite its name mkFile makes a directory, as the isFile check on it below shows. It returns
    // 0 on success.
    EXPECT_EQ(files().mkFile((writable.path() + "d").c_str()), 0);
    EXPECT_NE(files().mkFile((writable.path() + "d").c_str()), 0);  // exists already
    EXPECT_TRUE(files().isFileExist(writable.path() + "f.txt"));
    EXPECT_TRUE(files().isFile(writable.path() + "f.txt"));
    EXPECT_TRUE(files().isFileExist(writable.path() + "d"));
    EXPECT_FALSE(files().isFile(writable.path() + "d"));
    EXPECT_FALSE(files().isFileExist(writable.path() + "none"));
    EXPECT_FALSE(files().isFile(writable.path() + "none"));
}

TEST(CFileTest, GetFilesListsRegularFilesOnly) {
    ScopedWritablePath writable;
    const std::string folder = writable.path() + "F7";
    writable.dir().write("F7/a.json", "1");
    writable.dir().write("F7/b.json", "2");
    // Neither the subfolder nor the file inside it may be listed, so the search does not descend.
    writable.dir().write("F7/sub/c.json", "3");
    LogCapture log;
    EXPECT_EQ(sorted(files().getFiles(folder)),
              (std::vector<std::string>{folder + "/a.json", folder + "/b.json"}));
    EXPECT_TRUE(log.contains("enter getFiles,path = " + folder));
}

TEST(CFileTest, GetFilesOfAMissingFolderIsEmpty) {
    ScopedWritablePath writable;
    LogCapture log;
    EXPECT_TRUE(files().getFiles(writable.path() + "missing").empty());
    EXPECT_TRUE(log.contains("file path is null"));
}

TEST(CFileTest, DeleteResFile) {
    ScopedWritablePath writable;
    const std::string folder = writable.path() + "F7";
    writable.dir().write("F7/2014_a.json", "1");
    writable.dir().write("F7/2014_b.json", "2");
    writable.dir().write("F7/2015_c.json", "3");
    // The text selects among the listed paths by a partial match: 2014_b hits one file and spares
    // 2014_a.
    files().deleteResFile(files().getFiles(folder), "2014_b");
    EXPECT_EQ(sorted(files().getFiles(folder)),
              (std::vector<std::string>{folder + "/2014_a.json", folder + "/2015_c.json"}));
    // Only listed paths are touched, even with an empty text.
    files().deleteResFile({folder + "/2014_a.json"}, "");
    EXPECT_EQ(files().getFiles(folder), (std::vector<std::string>{folder + "/2015_c.json"}));
    // An empty text matches every path, so passing the whole listing clears the folder of its
    // files.
    files().deleteResFile(files().getFiles(folder), "");
    EXPECT_TRUE(files().getFiles(folder).empty());
}

}  // namespace
