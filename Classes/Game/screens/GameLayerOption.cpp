/*
 * Opens the settings pop-up over the game screen, one at a time, and puts its tag on the pop-up
 * stack.
 */
#include "GameLayer.h"

#include "OptionLayer.h"

namespace {

const int kOptionBackdropTag = 517;
const float kBackdropScale = 3.0f;

}  // namespace

void GameLayer::onClickSetting() {
    if (getChildByTag(kTagOption)) return;
    OptionLayer* option = OptionLayer::create();
    if (!option) return;
    addChild(option, kTagOption, kTagOption);
    runPopupBounce(option, kOptionBackdropTag, kBackdropScale);
    pushStack(kTagOption);
}
