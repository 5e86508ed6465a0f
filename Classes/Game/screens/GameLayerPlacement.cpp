#include "GameLayer.h"

void GameLayer::savePlacement(std::string, int, int) {}
void GameLayer::onClickUsePlace(int, int) {}
void GameLayer::isNormalPlacement() {}
void GameLayer::onSavePlacement(engine::Ref*, engine::TouchEventType) {}
void GameLayer::onLoadPlacement(engine::Ref*, engine::TouchEventType) {}
void GameLayer::showPlacementMask(bool) {}
void GameLayer::setBottomBtnType(int) {}
void GameLayer::trim(std::string&, size_t) {}
void GameLayer::getWebSubString(std::string&) {}
