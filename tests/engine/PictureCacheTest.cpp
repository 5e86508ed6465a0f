/*
 * Checks how pictures and sprite sheets get from asset files into the caches and on to sprites.
 * The tests write small assets first, then load them directly, through the asynchronous path or by
 * way of a plist sheet. Missing and broken files are covered throughout, because the classes
 * differ in their answer: some return null, others still make an object without a picture.
 * Asynchronous results arrive only while frames are stepped, so those tests have to step before
 * they look.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "ImageHeader.h"
#include "MainThread.h"
#include "Scale9Sprite.h"
#include "Sprite.h"
#include "SpriteFrame.h"
#include "SpriteFrameCache.h"
#include "Texture2D.h"
#include "TextureCache.h"

namespace {

using namespace engine;

// Receives asynchronous picture loads, as the scene switcher's loader does.
class LoadTarget : public Ref {
public:
    // The result is autoreleased, so a test that steps frames has to retain it first.
    static LoadTarget* create() {
        auto* t = new LoadTarget();
        t->autorelease();
        return t;
    }
    // Besides the texture, it notes the frame number and whether it runs on the main thread, which
    // the test compares with the moment of asking.
    void onLoaded(Ref* texture) {
        ++calls;
        last = static_cast<Texture2D*>(texture);
        frame = Director::getInstance().getTotalFrames();
        onMain = isMainThread();
    }
    int calls = 0;
    // Not retained: the pointer is good only while something else, such as the cache, holds the
    // texture.
    Texture2D* last = nullptr;
    unsigned long frame = 0;
    bool onMain = false;
};

// The two frames are described in two styles: the first with brace strings, an offset and a
// rotation, the second with separate numbers and no source size. The picture's name stands in the
// metadata, without a folder.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>tiger00.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{60,40}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{44,64}</string>
    </dict>
    <key>tiger01.png</key>
    <dict>
      <key>x</key><integer>70</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>30</integer><key>height</key><integer>20</integer>
    </dict>
  </dict>
  <key>metadata</key>
  <dict><key>textureFileName</key><string>loading_ui.png</string></dict>
</dict>
</plist>)";

class PictureCacheTest : public engine_test::EngineFixture {};

TEST_F(PictureCacheTest, PictureSizesComeFromPngAndJpegHeadersOnly) {
    Size size;
    EXPECT_TRUE(readImageSize(png(64, 32), &size));
    EXPECT_EQ(size, Size(64, 32));
    // The length has to be passed: the bytes contain zeros, and a string built from the bare
    // literal would stop at the first one.
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x30\x00\x50", 17);
    EXPECT_TRUE(readImageSize(jpeg, &size));
    EXPECT_EQ(size, Size(80, 48));
    // Nothing at all, another format, a PNG cut short, a PNG of zero width, and two JPEGs that end
    // too early: each must be refused, without reading past its end.
    for (const std::string& bad :
         {std::string(), std::string("GIF89a"), png(64, 32).substr(0, 20), png(0, 5),
          std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6), jpeg.substr(0, 12)})
        EXPECT_FALSE(readImageSize(bad, &size));
}

TEST_F(PictureCacheTest, SynchronousLoadsAreCachedAndMissingArtIsNull) {
    writeAsset("Hall/common/activemoren.png", png(100, 50));
    // This file exists but holds no picture, while nothing.png does not exist at all. Both
    // failures give null.
    writeAsset("broken.png", "not a picture");
    Texture2D* t = TextureCache::getInstance().addImage("Hall/common/activemoren.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(100, 50));
    // The same pointer comes back, so the second request is answered from the cache.
    EXPECT_EQ(TextureCache::getInstance().addImage("Hall/common/activemoren.png"), t);
    EXPECT_EQ(TextureCache::getInstance().addImage("nothing.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance().addImage("broken.png"), nullptr);

    Sprite* sprite = Sprite::create("Hall/common/activemoren.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    EXPECT_EQ(Sprite::create("nothing.png"), nullptr);
    Scale9Sprite* nine = Scale9Sprite::create("nothing.png", Rect(0, 384, 576, 333));
    ASSERT_NE(nine, nullptr);  // made even without its picture
    // Without a picture the size can only come from the rectangle passed in, 576 by 333.
    EXPECT_EQ(nine->getContentSize(), Size(576, 333));
}

TEST_F(PictureCacheTest, AsynchronousLoadsCompleteOnALaterFrameOnTheMainThread) {
    runScene();
    writeAsset("a.png", png(8, 8));
    LoadTarget* target = LoadTarget::create();
    // step() lets go of autoreleased objects, and the target is still read after the frames.
    target->retain();
    unsigned long asked = director().getTotalFrames();
    TextureCache::getInstance().addImageAsync(
        "a.png", target, senderSelector(&LoadTarget::onLoaded), "com.velkora.v1");
    TextureCache::getInstance().addImageAsync(
        "missing.png", target, senderSelector(&LoadTarget::onLoaded), "com.velkora.v1");
    EXPECT_EQ(target->calls, 0);
    // One reference from creation that the pool will drop, one from the retain above, and one for
    // each of the two loads under way.
    EXPECT_EQ(target->getReferenceCount(), 4u);  // held until the callbacks ran
    // How many frames the loads need is not fixed, so frames are stepped until both callbacks have
    // come. The missing picture calls back as well; otherwise the count would stay at 1.
    ASSERT_TRUE(testing_support::waitFor([&] {
        step();
        return target->calls == 2;
    }));
    EXPECT_GT(target->frame, asked);
    EXPECT_TRUE(target->onMain);
    EXPECT_EQ(TextureCache::getInstance().textureForKey("a.png")->getContentSize(), Size(8, 8));
    // The pool and both loads have let go, and only the test's own reference is left.
    EXPECT_EQ(target->getReferenceCount(), 1u);

    // A cached picture still completes on a later frame.
    TextureCache::getInstance().addImageAsync("a.png", target,
                                              senderSelector(&LoadTarget::onLoaded));
    EXPECT_EQ(target->calls, 2);
    // A single step is enough here, as the picture is already in the cache.
    step();
    EXPECT_EQ(target->calls, 3);
    EXPECT_EQ(target->last, TextureCache::getInstance().textureForKey("a.png"));
    target->release();
}

TEST_F(PictureCacheTest, SheetsAddTheirFramesEvenWithoutTheirPicture) {
    writeAsset("Hall/loading/loading_ui.plist", kSheet);
    EXPECT_TRUE(
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("Hall/loading/loading_ui.plist"));
    SpriteFrame* f0 = SpriteFrameCache::getInstance().spriteFrameByName("tiger00.png");
    ASSERT_NE(f0, nullptr);
    EXPECT_EQ(f0->getRect(), Rect(2, 4, 60, 40));
    EXPECT_TRUE(f0->isRotated());
    EXPECT_EQ(f0->getOriginalSize(), Size(44, 64));
    // The name from the metadata is taken relative to the sheet's own folder.
    EXPECT_EQ(f0->getTextureFile(), "Hall/loading/loading_ui.png");
    // The picture was never written, so the frame knows its file name but has no texture.
    EXPECT_EQ(f0->getTexture(), nullptr);
    SpriteFrame* f1 = SpriteFrameCache::getInstance().spriteFrameByName("tiger01.png");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->getRect(), Rect(70, 0, 30, 20));
    // This entry gives no source size, so the frame's own width and height stand in for it.
    EXPECT_EQ(f1->getOriginalSize(), Size(30, 20));

    testing_support::LogCapture logs;
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Chess/chess.plist"));
    // Readable as a plist, but its frames entry is a string where a dictionary is needed.
    writeAsset("bad.plist", "<plist><dict><key>frames</key><string>x</string></dict></plist>");
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("bad.plist"));
    EXPECT_EQ(SpriteFrameCache::getInstance().spriteFrameByName("head_3.png"), nullptr);
}

TEST_F(PictureCacheTest, ASpriteOfAMissingFrameIsStillMadeAndKeepsTheName) {
    writeAsset("s.plist", kSheet);
    writeAsset("loading_ui.png", png(128, 64));
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("s.plist");
    // The sheet has no frame of this name. The sprite keeps the name all the same, with no frame
    // and no size.
    Sprite* sprite = Sprite::createWithSpriteFrameName("head_3.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "head_3.png");
    EXPECT_EQ(sprite->getDisplayFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    sprite->setSpriteFrame("tiger01.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "tiger01.png");
    // The size is that of the frame, 30 by 20, while the texture is the whole 128 by 64 picture.
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(128, 64));
}

}  // namespace
