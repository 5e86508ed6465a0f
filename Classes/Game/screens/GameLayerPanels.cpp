#include "GameLayer.h"

void GameLayer::setPeaceTime(int, int) {}
void GameLayer::confirmPeace() {}
void GameLayer::canNotPeaceOrLoss(int, int) {}
void GameLayer::showGameTips(eGameTips, int, int) {}
void GameLayer::placementFinish(eGameTips) {}
void GameLayer::gameMessage(std::string) {}
void GameLayer::StartShowChat(int, std::string) {}
void GameLayer::ShowExp(int, int) {}
void GameLayer::onClickPeace(engine::Ref*, engine::TouchEventType) {}
void GameLayer::onClickLoss(engine::Ref*, engine::TouchEventType) {}
void GameLayer::reqPeaceOrLoss(int) {}
void GameLayer::sendConfirmPeace(int) {}
void GameLayer::agreePeace(int) {}
void GameLayer::moveTimeOut(std::vector<std::string>) {}
void GameLayer::moveChessRepeat(std::vector<std::string>) {}
void GameLayer::showControl(bool) {}
void GameLayer::onGameSetting(engine::Ref*, engine::TouchEventType) {}
void GameLayer::onClickChat() {}
void GameLayer::onClickFightingDetails() {}
void GameLayer::onClickHead0(engine::Ref*, engine::TouchEventType) {}
void GameLayer::onClickHead1(engine::Ref*, engine::TouchEventType) {}
std::map<int, int> GameLayer::lostPieces() const { return {}; }
void GameLayer::initPanels() {}
void GameLayer::setResultPanelReady(int, bool) {}
void GameLayer::showResult(const tagChessItem[kBoardWidth][kBoardHeight], int, int, int,
                           std::string[2]) {}
void GameLayer::scheShowResult(float) {}
void GameLayer::resultJump(engine::Node*) {}
void GameLayer::onResultClickClose(int) {}
void GameLayer::onResultClickReady(int) {}
void GameLayer::onResultClickChangeTable(int) {}
