/*
 * Checks file lookup, reading, folder creation and atomic writing against real temporary folders.
 * The one FileUtils instance keeps its settings between tests, so TearDown empties the search
 * paths, and a test that sets the writable path or the environment variable undoes that itself.
 */
#include "FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestEnv.h"

using engine::FileUtils;
using testing_support::ScopedWritablePath;
using testing_support::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { files().setSearchPaths({}); }
    static FileUtils& files() { return FileUtils::getInstance(); }
};

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndExists) {
    TempDir dir;
    files().setWritablePath(dir.path() + "nested/deeper");
    std::string path = files().getWritablePath();
    EXPECT_EQ(path, dir.path() + "nested/deeper/");
    EXPECT_TRUE(files().isDirectoryExist(path));
    // An empty path removes the setting, so that the environment variable can take effect again.
    files().setWritablePath("");
}

TEST_F(FileUtilsTest, WritablePathFallsBackToEnvironment) {
    TempDir dir;
    setenv("JUNQI_WRITABLE_PATH", (dir.path() + "env").c_str(), 1);
    EXPECT_EQ(files().getWritablePath(), dir.path() + "env/");
    unsetenv("JUNQI_WRITABLE_PATH");
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    TempDir first, second;
    second.write("a.txt", "from second");
    second.write("b.txt", "b");
    first.write("a.txt", "from first");
    files().setSearchPaths({first.path(), second.path()});

    EXPECT_EQ(files().getStringFromFile("a.txt"), "from first");
    EXPECT_EQ(files().getStringFromFile("b.txt"), "b");
    EXPECT_EQ(files().fullPathForFilename("b.txt"), second.path() + "b.txt");
    EXPECT_EQ(files().fullPathForFilename("missing.txt"), "");

    // True puts the folder in front of the others. The name a.txt was already found in the first
    // folder, so that earlier answer must not be reused.
    files().addSearchPath(second.path(), true);
    EXPECT_EQ(files().getStringFromFile("a.txt"), "from second");
}

TEST_F(FileUtilsTest, ReadsWholeFilesWithBinaryContent) {
    TempDir dir;
    std::string data(200000, '\0');
    // As 7 is odd, the pattern runs through all 256 byte values, zero included. A read that stops
    // at a zero byte or comes up short would show.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    dir.write("blob.bin", data);
    std::string read;
    ASSERT_TRUE(files().getContents(dir.file("blob.bin"), &read));
    EXPECT_EQ(read, data);
}

TEST_F(FileUtilsTest, MissingFileOrFolderIsNotAFile) {
    TempDir dir;
    // The old text shows that a failed read empties the output instead of leaving it alone.
    std::string out = "stale";
    EXPECT_FALSE(files().getContents(dir.file("nope"), &out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(files().isFileExist(dir.path()));
    EXPECT_FALSE(files().getContents(dir.path(), &out));
    EXPECT_TRUE(files().isDirectoryExist(dir.path()));
}

TEST_F(FileUtilsTest, CreateDirectoryMakesParents) {
    TempDir dir;
    EXPECT_TRUE(files().createDirectory(dir.path() + "a/b/c"));
    EXPECT_TRUE(files().isDirectoryExist(dir.path() + "a/b/c"));
    EXPECT_TRUE(files().createDirectory(dir.path() + "a/b/c/"));  // already there
    // A plain file stands where a parent folder is needed, so creation has to fail.
    dir.write("plain", "x");
    EXPECT_FALSE(files().createDirectory(dir.path() + "plain/sub"));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    TempDir dir;
    std::string path = dir.file("store");
    ASSERT_TRUE(files().writeFileAtomically(path, "one"));
    ASSERT_TRUE(files().writeFileAtomically(path, "two"));
    EXPECT_EQ(files().getStringFromFile(path), "two");
    EXPECT_FALSE(files().isFileExist(path + ".tmp"));
    // Missing parent folders are not created by a write; it fails instead.
    EXPECT_FALSE(files().writeFileAtomically(dir.path() + "no/such/folder/file", "x"));
}

}  // namespace
