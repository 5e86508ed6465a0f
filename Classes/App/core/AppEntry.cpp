/*
 * Turns the host program's plain C calls into calls on the director, the one application shell and
 * the file-write queue. The shell exists from the first surface until destroy, and the calls that
 * need it do nothing outside that time.
 */
#include "AppEntry.h"

#include <memory>

#include "AppDelegate.h"
#include "Director.h"
#include "Game.h"
#include "JniHelper.h"
#include "View.h"
#include "WriteQueue.h"

namespace {

std::unique_ptr<AppDelegate>& shell() {
    static std::unique_ptr<AppDelegate> app;
    return app;
}

}  // namespace

extern "C" {

jint junqi_onLoad(JavaVM* vm) {
    JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

bool junqi_onSurfaceCreated(int width, int height) {
    engine::Director& director = engine::Director::getInstance();
    if (director.getOpenGLView()) return false;
    auto view = std::make_unique<engine::View>();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // The director must have the view before run(), because the launch step reads it from there to
    // set the design size.
    director.setOpenGLView(std::move(view));
    shell() = std::make_unique<AppDelegate>();
    return shell()->run() == 0;
}

void junqi_stepFrame(float dt) {
    engine::Director::getInstance().stepFrame(dt);
}

void junqi_onPause() {
    if (shell()) shell()->applicationDidEnterBackground();
    // A phone may end a program in the background without another call.
    WriteQueue::instance()->waitIdle();
}

void junqi_onResume() {
    if (shell()) shell()->applicationWillEnterForeground();
}

void junqi_onDestroy() {
    // The shell goes first, so writes queued by its destruction are waited for too.
    shell().reset();
    WriteQueue::instance()->waitIdle();
}

}  // extern "C"

void junqi_setPlatformHost(PlatformHost* host) {
    g_game.setPlatformHost(host);
}
