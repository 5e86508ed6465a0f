#include "GameLayer.h"

void GameLayer::onHitChessBorad(engine::Node*, void*) {}
void GameLayer::updateChessBorad() {}
void GameLayer::onGameChessSettingCallBack(int, int, int, int) {}
void GameLayer::onFinishPlacement(engine::Ref*, engine::TouchEventType) {}
void GameLayer::onClearPlacement(engine::Ref*, engine::TouchEventType) {}
std::map<int, int> GameLayer::initChessDistribute() { return {}; }
bool GameLayer::isPlacementComplete() const { return false; }
void GameLayer::setPlacement(std::vector<tagChessItem>, std::vector<ChessPoint>) {}
void GameLayer::setUserAction(ChessPoint, ChessPoint, ChessAction, tagChessItem,
                              std::vector<ChessPoint>) {}
void GameLayer::showChess(int, int, int) {}
