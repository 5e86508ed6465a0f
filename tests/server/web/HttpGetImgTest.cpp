/*
 * Runs the shared picture downloader against the fixture's local web server and checks the
 * reported line, the stored file and the requests the server saw. The clock is set by hand,
 * because pictures are stored in a folder named after the day. A test chooses the server's answer
 * first, then starts a download and waits for its completion before looking at results. File
 * naming and sprite scaling are checked directly, without a request.
 */
#include "HttpGetImg.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Clock.h"
#include "FileUtils.h"
#include "Sprite.h"
#include "Texture2D.h"
#include "Utils.h"
#include "WebFixture.h"

namespace {

// Binary mode keeps line ends and zero bytes as stored. A file that cannot be opened reads as an
// empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

// Local time in seconds since 1970 for a date and time of day.
long localSeconds(int year, int month, int day, int hour, int minute, int second) {
    // Starts with all fields zero. Years count from 1900 and months from 0, so December 2026 is
    // stored as 126 and 11.
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    t.tm_isdst = -1;
    return static_cast<long>(mktime(&t));
}

// The downloader is a single instance shared by the tests, so callback, limits and clock set here
// outlive a test unless TearDown puts them back.
class HttpGetImgTest : public WebFixture {
protected:
    void SetUp() override {
        WebFixture::SetUp();
        setClock(localSeconds(2026, 12, 28, 12, 0, 0));
        downloader()->setWebCallBack(&m_web);
    }
    void TearDown() override {
        // Held answers must be released before the wait below, or a download could still be
        // waiting for one. Only after that is the callback taken away.
        letHeldAnswersGo();
        EXPECT_TRUE(completeAll(downloader()));
        downloader()->setWebCallBack(nullptr);
        downloader()->setTransferLimits(usualLimits());
        // The installed clock captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        engine::setMillisClock(nullptr);
        WebFixture::TearDown();
    }

    static HttpGetImg* downloader() { return HttpGetImg::instance(); }
    static engine::TransferLimits usualLimits() {
        engine::TransferLimits limits;
        limits.maxBodyBytes = kMaxHeadPictureBytes;
        return limits;
    }

    void setClock(long seconds) {
        m_now = seconds;
        // Reads m_now at the time of the call. The cast comes before the multiplication because
        // current seconds times 1000 do not fit in 32 bits.
        engine::setMillisClock([this] { return static_cast<int64_t>(m_now) * 1000; });
    }

    // Downloads and waits for the completion to have run.
    void download(const std::string& url, int userId) {
        downloader()->GetHttpImg(url, userId);
        // A failed ASSERT here leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(completeAll(downloader()));
    }

    std::string folderOf(long seconds) const {
        // The first ten characters of the formatted time serve as the day. The writable path is
        // joined directly, so it must end with a separator.
        return m_writable.path() + "Head/" + time2str(seconds).substr(0, 10);
    }

    long m_now = 0;
};

TEST_F(HttpGetImgTest, StoresThePictureUnderTodaysFolderAndReportsItsPath) {
    // The length is given because the data contains a zero byte, at which a plain string literal
    // would be cut.
    const std::string picture("\x89PNG\r\n\x1a\n\0data", 13);
    setAnswer(Shape::Whole, picture);
    download(m_server.url("/head/u/12345.png"), -7);
    const std::string path = folderOf(m_now) + "/12345.png";
    EXPECT_EQ(m_web.events(), (std::vector<std::string>{"pic 1 -7 " + path}));
    EXPECT_EQ(readFile(path), picture);
    // No temporary file may be left beside the finished picture.
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_EQ(targets(), (std::vector<std::string>{"/head/u/12345.png"}));
}

TEST_F(HttpGetImgTest, AnswersThatEndInNoReport) {
    struct Case {
        const char* name;
        std::string url;
        Shape shape;
        std::string body;
        // Whether the server should see a request at all. Addresses without a usable file name are
        // still fetched, whereas those with another protocol or none are turned down beforehand.
        bool requested;
    };
    const std::vector<Case> cases = {
        {"404", m_server.url("/head/a.png"), Shape::Missing, "img", true},
        {"cut off", m_server.url("/head/a.png"), Shape::CutOff, "img", true},
        {"slow", m_server.url("/head/a.png"), Shape::Held, "img", true},
        {"above the size limit", m_server.url("/head/a.png"), Shape::Whole,
         std::string(kMaxHeadPictureBytes + 1, 'x'), true},
        {"address ending in a slash", m_server.url("/head/"), Shape::Whole, "img", true},
        {"address naming only dots", m_server.url("/head/.."), Shape::Whole, "img", true},
        {"file address", "file:///etc/hostname", Shape::Whole, "img", false},
        {"other protocol", "ftp://127.0.0.1/a.png", Shape::Whole, "img", false},
        {"no protocol", "127.0.0.1/a.png", Shape::Whole, "img", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_web.clear();
        setAnswer(c.shape, c.body);
        engine::TransferLimits limits = usualLimits();
        // The answer is held until after download returns, so this limit is what ends the transfer
        // and lets the wait finish.
        if (c.shape == Shape::Held) limits.timeLimitMillis = 300;
        downloader()->setTransferLimits(limits);
        // The list of requests grows over the cases, so the check compares against the count
        // before this one.
        size_t before = targets().size();
        download(c.url, 5);
        letHeldAnswersGo();
        EXPECT_TRUE(m_web.events().empty());
        if (c.shape != Shape::Held) {  // a slow request may be cut off before it arrives
            EXPECT_EQ(targets().size(), before + (c.requested ? 1 : 0));
        }
        EXPECT_FALSE(exists(folderOf(m_now) + "/a.png"));
    }
}

TEST_F(HttpGetImgTest, ARedirectedPictureKeepsTheNameItWasAskedFor) {
    setAnswer(Shape::Redirect, "img");
    download(m_server.url("/head/777.jpg"), 3);
    const std::string path = folderOf(m_now) + "/777.jpg";
    EXPECT_EQ(m_web.events(), (std::vector<std::string>{"pic 1 3 " + path}));
    EXPECT_EQ(readFile(path), "img");
}

TEST_F(HttpGetImgTest, NamesFromTheAddressCannotLeaveTheFolder) {
    setAnswer(Shape::Whole, "img");
    // After the last real slash, runs of dots shrink to one and each percent sign becomes an
    // underscore. Decoded and unaltered, the name would climb two folders to evil.png in the
    // writable root, which is checked below.
    download(m_server.url("/head/..%2F..%2Fevil.png"), 4);
    const std::string path = folderOf(m_now) + "/._2F._2Fevil.png";
    EXPECT_EQ(m_web.events(), (std::vector<std::string>{"pic 1 4 " + path}));
    EXPECT_TRUE(exists(path));
    EXPECT_FALSE(exists(m_writable.path() + "evil.png"));
}

// The name is what follows the last slash, query included, or the whole text if there is none.
// Characters outside the allowed set turn into underscores byte by byte, so one three-byte UTF-8
// character gives three. A name of dots alone becomes empty.
TEST_F(HttpGetImgTest, FileNames) {
    struct Case {
        std::string url;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"http://h/a/12345.png", "12345.png"},
        {"noslash.png", "noslash.png"},
        {"http://h/a/", ""},
        {"http://h/..", ""},
        {"http://h/...", ""},
        {"http://h/a..b...png", "a.b.png"},
        {"http://h/..%2F..%2Fx", "._2F._2Fx"},
        {"http://h/a b?v=2&x=\\y", "a_b_v_2_x__y"},
        {"http://h/\xE5\xBC\xA0.png", "___.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpGetImg::fileNameOf(c.url), c.name) << c.url;
}

TEST_F(HttpGetImgTest, APictureArrivingAfterMidnightGoesUnderTheNewDay) {
    setClock(localSeconds(2026, 12, 28, 23, 59, 59));
    setAnswer(Shape::Held, "img");
    // Called directly, since download would wait for an answer that is still held.
    downloader()->GetHttpImg(m_server.url("/head/9.png"), 9);
    // The request must have reached the server before the clock moves, so that it clearly began on
    // the old day.
    ASSERT_TRUE(waitForHeldRequest());
    setClock(localSeconds(2026, 12, 29, 0, 0, 1));
    letHeldAnswersGo();
    ASSERT_TRUE(completeAll(downloader()));
    const std::string path = folderOf(m_now) + "/9.png";
    // Two seconds before 00:00:01 is 23:59:59 of the previous day; this makes sure the two folder
    // names really differ.
    EXPECT_NE(folderOf(m_now), folderOf(m_now - 2));
    EXPECT_EQ(m_web.events(), (std::vector<std::string>{"pic 1 9 " + path}));
    EXPECT_TRUE(exists(path));
}

TEST_F(HttpGetImgTest, WithoutACallbackThePictureIsStillStored) {
    downloader()->setWebCallBack(nullptr);
    setAnswer(Shape::Whole, "img");
    download(m_server.url("/head/1.png"), 1);
    EXPECT_TRUE(m_web.events().empty());
    EXPECT_TRUE(exists(folderOf(m_now) + "/1.png"));
}

TEST_F(HttpGetImgTest, ScalesASpriteToTheAskedSize) {
    auto* texture = engine::Texture2D::create("head.png", engine::Size(40, 20));
    texture->retain();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->retain();
    // Scale is asked size over own size: 80 / 40 = 2 across and 10 / 20 = 0.5 down.
    HttpGetImg::setImgSize(80, 10, sprite);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);

    engine::Sprite* empty = engine::Sprite::create();
    empty->retain();
    HttpGetImg::setImgSize(80, 10, empty);  // no size: left as it is
    EXPECT_FLOAT_EQ(empty->getScaleX(), 1.0f);
    downloader()->CreateImg(nullptr, empty, texture, 0);
    EXPECT_EQ(empty->getTexture(), texture);
    // Each release balances one retain above, which kept the objects alive through the checks.
    empty->release();
    sprite->release();
    texture->release();
}

}  // namespace
