#pragma once

#include <string>
#include <vector>

#include "AppFixture.h"
#include "GameInfoSave.h"
#include "GameLayer.h"
#include "PlacementStore.h"

namespace placement_testing {

// The client logged in and showing the game screen, with a configuration
// document that sets the saved-placement slot limit (entry 2).
class PlacementFixture : public app_testing::AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Sets the limit of the next document; call before openGameScreen.
    void serveSlotLimit(int limit);
    void openGameScreen();
    // The placement phase, where the placement buttons and dialogs live.
    void enterPlacement();
    GameLayer* screen() const;

    static std::string stored(const std::string& key);
    static void store(const std::string& key, const std::string& value);
    // The notices (host action 4) shown since the test began, by key text.
    std::vector<std::string> notices();
    bool noticed(const char* key);

    // A whole piece set: the system placement with columns a and b of row
    // 5 exchanged (both hold pieces there).
    static std::vector<int> variantCodes();
    static std::string piecesOf(const std::vector<int>& codes);
    // The codes of the own half of the screen's board.
    std::vector<int> ownHalf() const;
    // The board shows the codes (through a stored slot in use at index 0).
    void showOnBoard(const std::vector<int>& codes);

    int m_slotLimit = 1;
};

}  // namespace placement_testing
