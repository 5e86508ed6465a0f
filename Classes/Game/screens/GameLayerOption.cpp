#include "GameLayer.h"

void GameLayer::onClickSetting() {}
