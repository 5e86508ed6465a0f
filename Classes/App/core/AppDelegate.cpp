/*
 * Wires the engine's application callbacks to the director and the audio engine. Launch has to
 * come first, since it sets the frame rate and puts the loading scene on stage; pause and resume
 * then act in matching pairs.
 */
#include "AppDelegate.h"

#include "Director.h"
#include "GameSoundEff.h"
#include "LoadingScene.h"
#include "Log.h"
#include "View.h"

AppDelegate::~AppDelegate() {
    GameSoundEff::Instance()->stopAllSoundEff();
    GameSoundEff::Instance()->stopBgMusic(true);
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    // Without a view the design size is skipped and the launch still goes on.
    if (engine::View* view = director.getOpenGLView())
        view->setDesignResolutionSize(engine::Director::kDesignWidth, engine::Director::kDesignHeight,
                                      engine::ResolutionPolicy::SHOW_ALL);
    engine::log("Enter Game");
    director.runWithScene(LoadingScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    GameSoundEff::Instance()->parseBgMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    GameSoundEff::Instance()->resumeBgMusic();
}
