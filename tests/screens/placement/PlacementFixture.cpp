/*
 * Brings a test client to the game screen and lets tests read and write the saved placements
 * behind it. SetUp registers the preload lists and serves a configuration with the slot limit;
 * openGameScreen then launches to the lobby and changes scene, and enterPlacement switches on the
 * placement phase, so the calls must come in that order. The store helpers go straight to
 * GameInfoSave, which lets a test prepare slots by hand or check what a save wrote.
 */
#include "PlacementFixture.h"

#include "Director.h"
#include "LangUtil.h"
#include "LoadingScene.h"
#include "Scene.h"
#include "StartLobbyLayer.h"

namespace placement_testing {

void PlacementFixture::SetUp() {
    AppFixture::SetUp();
    LoadingScene::setScreens(GameLayer::getPreLoad(), StartLobbyLayer::getPreLoad());
    serveSlotLimit(m_slotLimit);
}

void PlacementFixture::TearDown() {
    AppFixture::TearDown();
    LoadingScene::setScreens({}, {});
}

void PlacementFixture::serveSlotLimit(int limit) {
    std::string document = configDocument(
        "<table scenetype=\"1\" goldlower=\"0\" goldup=\"-1\" flag=\"1\"/>",
        "<good goodid=\"1\" coin=\"5000\" goodtype=\"0\" goodmoney=\"2\"/>");
    // Inserted before the last closing root tag, so the entry becomes part of the document;
    // without that tag rfind gives npos and insert throws.
    document.insert(document.rfind("</root>"),
                    "<gameconfig><gameconfig id=\"2\" des=\"slots\" timetotal=\"" +
                        std::to_string(limit) + "\" timetips=\"0\"/></gameconfig>");
    serveConfig(document);
}

void PlacementFixture::openGameScreen() {
    launchToLobby();
    SceneControl::instance()->changeScene({SCENE_REPLACE, 100, SCENE_ACTION_NONE}, false);
    ASSERT_TRUE(stepUntil([&] {
        return screen() && !engine::Director::getInstance().hasPendingSceneChange();
    }));
}

void PlacementFixture::enterPlacement() {
    screen()->setGameState(1, false);
    step();
}

GameLayer* PlacementFixture::screen() const {
    return dynamic_cast<GameLayer*>(runningScreen());
}

std::string PlacementFixture::stored(const std::string& key) {
    return GameInfoSave::instance()->getStringForKey(key.c_str(), "");
}

void PlacementFixture::store(const std::string& key, const std::string& value) {
    GameInfoSave::instance()->setStringForKey(key.c_str(), value);
}

std::vector<std::string> PlacementFixture::notices() {
    return actions(4);
}

bool PlacementFixture::noticed(const char* key) {
    std::string text = g_pLangUtil->getStr(key);
    for (const std::string& shown : notices())
        if (shown == text) return true;
    return false;
}

std::vector<int> PlacementFixture::variantCodes() {
    int codes[PlacementStore::kEntries];
    PlacementStore::systemCodes(codes);
    std::vector<int> variant(codes, codes + PlacementStore::kEntries);
    // An index is column * 6 + row, so this swaps entries 5 and 11.
    std::swap(variant[0 * 6 + 5], variant[1 * 6 + 5]);  // (0, 5) and (1, 5)
    return variant;
}

std::string PlacementFixture::piecesOf(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) text += std::to_string(code) + " | ";
    return text;
}

std::vector<int> PlacementFixture::ownHalf() const {
    std::vector<int> codes;
    const tagChessItem(*board)[kBoardHeight] = screen()->getBoard();
    for (int i = 0; i < PlacementStore::kEntries; ++i) codes.push_back(board[i / 6][i % 6].code);
    return codes;
}

// Borrows slot 1 to get the codes onto the board through the screen's own code, then puts the
// three keys back, so that a test finds them as they were. A key that was absent comes back as an
// empty string, which stored() reads the same.
void PlacementFixture::showOnBoard(const std::vector<int>& codes) {
    std::string flags = stored(PlacementStore::kStructKey);
    std::string names = stored(PlacementStore::kNameKey);
    std::string slot = stored(PlacementStore::chessKey(1));
    store(PlacementStore::kStructKey, "1 | ");
    store(PlacementStore::chessKey(1), piecesOf(codes));
    screen()->onClickUsePlace(0, 1);
    store(PlacementStore::kStructKey, flags);
    store(PlacementStore::kNameKey, names);
    store(PlacementStore::chessKey(1), slot);
}

}  // namespace placement_testing
