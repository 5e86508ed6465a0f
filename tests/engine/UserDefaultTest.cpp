/*
 * Checks the key-value store that keeps its values in a JSON file in the writable folder. The
 * store is one shared instance, so tests keep apart by pointing FileUtils at a temporary folder of
 * their own. Using the store after the folder has changed makes it load the file found there,
 * which is how a restart is imitated: set values, flush, use it elsewhere, come back and read.
 * Values that were not flushed are not part of that promise.
 */
#include "UserDefault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileUtils.h"
#include "TestEnv.h"

using engine::FileUtils;
using engine::UserDefault;
using testing_support::LogCapture;
using testing_support::ScopedWritablePath;
using testing_support::TempDir;

namespace {

UserDefault& store() {
    return UserDefault::getInstance();
}

// Makes the store read its file again once it is next used in this folder.
void reopen() {
    // The lookup below matters only for its side effect of using the store in another folder; its
    // key and result are ignored. Callers set their own folder again afterwards.
    ScopedWritablePath elsewhere;
    store().getIntegerForKey("", 0);
}

TEST(UserDefaultTest, FreshStoreAnswersDefaults) {
    ScopedWritablePath writable;
    // Asked with both defaults, so a fixed answer of either true or false would fail one of the
    // two checks.
    EXPECT_TRUE(store().getBoolForKey("b", true));
    EXPECT_FALSE(store().getBoolForKey("b", false));
    EXPECT_EQ(store().getIntegerForKey("i", -7), -7);
    EXPECT_FLOAT_EQ(store().getFloatForKey("f", -1.0f), -1.0f);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store().getStringForKey("s", "dflt"), "dflt");
}

TEST(UserDefaultTest, ValuesSurviveReopening) {
    TempDir dir;
    FileUtils::getInstance().setWritablePath(dir.path());
    store().setBoolForKey("b", false);
    store().setIntegerForKey("i", -123456);
    store().setFloatForKey("f", 0.3f);
    store().setDoubleForKey("d", 1.0 / 3.0);
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The nine bytes also include a quote, one whole three-byte character, and two bytes (FF and a
    // lone E4) that are not valid UTF-8.
    store().setStringForKey("s", std::string("a\0b\"\xe4\xb8\xad\xff\xe4", 9));
    ASSERT_TRUE(store().flush());

    // Another folder and back makes the store read its file again.
    {
        ScopedWritablePath elsewhere;
        // The other folder has no such key, so nothing loaded or set for the first folder may show
        // through.
        EXPECT_EQ(store().getIntegerForKey("i", 0), 0);
    }
    FileUtils::getInstance().setWritablePath(dir.path());
    EXPECT_FALSE(store().getBoolForKey("b", true));
    EXPECT_EQ(store().getIntegerForKey("i", 0), -123456);
    // Compared exactly, not nearly: neither 0.3f nor 1.0 / 3.0 is a short decimal once stored in
    // binary, so a file written with too few digits would fail here.
    EXPECT_EQ(store().getFloatForKey("f", 0), 0.3f);
    EXPECT_EQ(store().getDoubleForKey("d", 0), 1.0 / 3.0);
    EXPECT_EQ(store().getStringForKey("s", ""), std::string("a\0b\"\xe4\xb8\xad\xff\xe4", 9));
    FileUtils::getInstance().setWritablePath("");
}

TEST(UserDefaultTest, ValueOfAnotherKindAnswersDefault) {
    ScopedWritablePath writable;
    store().setStringForKey("k", "12");
    // Text is not parsed into a number: "12" answers 5, not 12. In the same way true is not read
    // as 1 below.
    EXPECT_EQ(store().getIntegerForKey("k", 5), 5);
    store().setBoolForKey("flag", true);
    EXPECT_EQ(store().getIntegerForKey("flag", 5), 5);
    EXPECT_EQ(store().getStringForKey("flag", "x"), "x");
    store().setIntegerForKey("n", 4);
    // A whole number does answer as a double, so 4 comes back as 4.0 and not as the default.
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("n", 0), 4.0);
}

TEST(UserDefaultTest, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
    // Besides broken text the list has valid JSON of the wrong shape ("[1, 2]"), a good object
    // with text after it, and 100000 open brackets, which must be refused without exhausting the
    // stack.
    for (const std::string& damaged :
         {std::string("{\"a\": 1"), std::string("not json at all"), std::string("[1, 2]"),
          std::string("\x01\x02\xff"), std::string("{\"a\": 1} extra"), std::string(100000, '['),
          "{\"a\": " + std::string(100000, '{')}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        TempDir dir;
        dir.write("UserDefault.json", damaged);
        LogCapture log;
        FileUtils::getInstance().setWritablePath(dir.path());
        // The first lookup in the folder loads the file, so the log and the copy can be checked
        // only after it.
        EXPECT_EQ(store().getIntegerForKey("a", -1), -1);
        EXPECT_TRUE(log.contains("is damaged"));
        EXPECT_EQ(FileUtils::getInstance().getStringFromFile(dir.file("UserDefault.json.damaged")),
                  damaged);
        store().setIntegerForKey("a", 2);
        EXPECT_TRUE(store().flush());
        FileUtils::getInstance().setWritablePath("");
    }
}

// Each damaged file is kept under a name of its own; none replaces another.
TEST(UserDefaultTest, EveryDamagedCopyIsKept) {
    TempDir dir;
    const std::vector<std::string> damages = {"first {", "second {", "third {"};
    for (const std::string& damaged : damages) {
        dir.write("UserDefault.json", damaged);
        // Without this the store would go on with the values it already holds for this folder and
        // never see the damage just written.
        reopen();
        FileUtils::getInstance().setWritablePath(dir.path());
        EXPECT_EQ(store().getIntegerForKey("a", -1), -1);
        store().setIntegerForKey("a", 1);
        ASSERT_TRUE(store().flush());
    }
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(dir.file("UserDefault.json.damaged")),
              "first {");
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(dir.file("UserDefault.json.damaged.1")),
              "second {");
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(dir.file("UserDefault.json.damaged.2")),
              "third {");
    // The last round's flush wrote this. In the earlier rounds the next damaged text replaced the
    // flushed file.
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(dir.file("UserDefault.json")),
              "{\"a\":1}");
    FileUtils::getInstance().setWritablePath("");
}

TEST(UserDefaultTest, CrashBeforeRenameLeavesPreviousStore) {
    TempDir dir;
    FileUtils::getInstance().setWritablePath(dir.path());
    store().setStringForKey("name", "kept");
    ASSERT_TRUE(store().flush());
    // A crash after the temporary file was written but before the rename.
    dir.write("UserDefault.json.tmp", "{\"name\": \"half");
    reopen();
    FileUtils::getInstance().setWritablePath(dir.path());
    // Loading takes the finished file; the half-written temporary one beside it neither replaces
    // nor spoils it.
    EXPECT_EQ(store().getStringForKey("name", ""), "kept");
    FileUtils::getInstance().setWritablePath("");
}

}  // namespace
