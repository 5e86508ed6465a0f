#include "PopupReport.h"

#include "BaseView.h"
#include "BaseWidget.h"
#include "Director.h"
#include "HostOutput.h"
#include "Label.h"
#include "PopupLayer.h"
#include "Scene.h"
#include "StageReport.h"
#include "Text.h"
#include "TransitionScene.h"

namespace {

// The classes of the pop-ups' list rows.
const char* const kRowClasses[] = {
    "LobbyMailItem", "LobbyRankItem", "RankItemJRZX", "LobbyShopItem",  "ContinueLoginItem",
    "PlayBackItem",  "PlacementItem", "ChangeHeadItem",
};

void textsOf(const engine::Node& node, std::string* row) {
    if (!node.isVisible()) return;
    std::string text;
    if (auto* t = dynamic_cast<const engine::Text*>(&node)) text = t->getStringValue();
    else if (auto* l = dynamic_cast<const engine::Label*>(&node)) text = l->getString();
    if (!text.empty()) {
        for (char& ch : text)
            if (ch == '\n') ch = ' ';
        *row += (row->empty() ? "\"" : " \"") + text + "\"";
    }
    for (const engine::Node* child : node.getChildren()) textsOf(*child, row);
}

void rowsOf(const engine::Node& node, std::vector<std::string>* rows) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (PopupReport::isRow(*child)) {
            std::string row;
            textsOf(*child, &row);
            rows->push_back(row.empty() ? "(no text)" : row);
        } else if (!PopupReport::isPopup(*child)) {
            rowsOf(*child, rows);
        }
    }
}

void collect(const engine::Node& node, std::map<std::string, std::vector<std::string>>* blocks) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (PopupReport::isPopup(*child)) {
            std::vector<std::string> rows;
            rowsOf(*child, &rows);
            std::string name = classNameOf(*child);
            std::vector<std::string> block;
            block.push_back("pop-up " + name + ", " + std::to_string(rows.size()) +
                            (rows.size() == 1 ? " row:" : " rows:"));
            for (size_t i = 0; i < rows.size(); ++i)
                block.push_back("  " + std::to_string(i + 1) + ". " + rows[i]);
            (*blocks)[name] = std::move(block);
        }
        collect(*child, blocks);
    }
}

}  // namespace

bool PopupReport::isRow(const engine::Node& node) {
    const std::string name = classNameOf(node);
    for (const char* row : kRowClasses)
        if (name == row) return true;
    return false;
}

bool PopupReport::reportedHere(const engine::Node& node) {
    return isRow(node) || classNameOf(node) == "Chess";
}

bool PopupReport::isPopup(const engine::Node& node) {
    return !isRow(node) && (dynamic_cast<const PopupLayer*>(&node) || dynamic_cast<const BaseView*>(&node));
}

std::map<std::string, std::vector<std::string>> PopupReport::describe() {
    std::map<std::string, std::vector<std::string>> blocks;
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        if (transition->getInScene()) scene = transition->getInScene();
    if (scene) collect(*scene, &blocks);
    return blocks;
}

void PopupReport::update() {
    std::map<std::string, std::vector<std::string>> now = describe();
    if (now == m_shown) return;
    for (const auto& [name, block] : now) {
        auto was = m_shown.find(name);
        if (was == m_shown.end() || was->second != block) m_output->block(block, block);
    }
    m_shown = std::move(now);
}

void PopupReport::showAll() {
    m_shown = describe();
    for (const auto& entry : m_shown) m_output->block(entry.second, entry.second);
}
