#include "StageReport.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "BaseLayer.h"
#include "BaseView.h"
#include "BaseWidget.h"
#include "BoardText.h"
#include "Button.h"
#include "ChessSideColors.h"
#include "Director.h"
#include "EditBox.h"
#include "GameLayer.h"
#include "GameReport.h"
#include "GlobalValue.h"
#include "HostOutput.h"
#include "ImageView.h"
#include "Label.h"
#include "LoadingLayer.h"
#include "PopupLayer.h"
#include "PopupReport.h"
#include "Scene.h"
#include "SceneControl.h"
#include "Slider.h"
#include "Switch.h"
#include "Text.h"
#include "TransitionScene.h"

namespace {

// The screens by layer id, as the screen switcher registers them.
std::string layerName(int layerId) {
    switch (layerId) {
        case 0: return "lobby";
        case 100: return "game";
        default: return "layer " + std::to_string(layerId);
    }
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    return out + "\"";
}

std::string widgetName(const engine::Node& node) {
    if (auto* widget = nodeAs<engine::Widget>(node))
        if (!widget->getName().empty()) return widget->getName();
    return classNameOf(node);
}

struct Walk {
    std::vector<std::string> lines;
    std::vector<std::string> screens;
    const GameLayer* game = nullptr;  // its own report covers some of its nodes

    void visit(const engine::Node& node) {
        if (!node.isVisible()) return;
        if (game && GameReport::reportedHere(*game, node)) return;
        if (PopupReport::reportedHere(node)) return;
        if (auto* screen = nodeAs<BaseLayer>(node)) {
            screens.push_back(classNameOf(*screen));
        } else if (nodeAs<LoadingLayer>(node)) {
            lines.push_back("overlay: loading");
        } else if (nodeAs<BaseView>(node) || nodeAs<BaseWidget>(node) ||
                   nodeAs<PopupLayer>(node)) {
            lines.push_back("pop-up: " + classNameOf(node));
        } else if (auto* text = nodeAs<engine::Text>(node)) {
            if (!text->getStringValue().empty())
                lines.push_back("text: " + widgetName(node) + " " + quoted(text->getStringValue()));
        } else if (auto* label = nodeAs<engine::Label>(node)) {
            if (!label->getString().empty())
                lines.push_back("text: " + widgetName(node) + " " + quoted(label->getString()));
        } else if (nodeAs<engine::Button>(node) || isTappablePicture(node)) {
            lines.push_back("button: " + widgetName(node));
        } else if (auto* slider = nodeAs<engine::Slider>(node)) {
            lines.push_back("slider: " + widgetName(node) + " " +
                            std::to_string(std::lround(slider->getPercent())) + "%");
        } else if (auto* control = nodeAs<engine::Switch>(node)) {
            lines.push_back("switch: " + widgetName(node) + (control->isOn() ? " on" : " off"));
        } else if (auto* box = nodeAs<engine::EditBox>(node)) {
            const std::string& name = box->getName();
            lines.push_back("edit box: " + (name.empty() ? "" : name + " ") +
                            quoted(box->getText()));
        }
        for (const engine::Node* child : node.getChildren()) visit(*child);
    }
};

}  // namespace

bool isTappablePicture(const engine::Node& node) {
    auto* picture = nodeAs<engine::ImageView>(node);
    return picture && picture->isTouchEnabled() && picture->isEnabled() &&
           !picture->getName().empty();
}

const std::string& classNameOf(const engine::Node& node) {
    return classFact(node, [](const engine::Node& n) {
        const char* mangled = typeid(n).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(mangled);
    });
}

std::vector<std::string> StageReport::describe() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // During a transition the scene coming in is what the player is about to see.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        if (transition->getInScene()) scene = transition->getInScene();
    Walk walk;
    GameLayer* game = GameReport::gameOnStage();
    walk.game = game;
    if (scene) walk.visit(*scene);

    std::vector<std::string> lines;
    // The screen switcher names the layer before its screen is on stage: the
    // layer is read when the screen itself changes.
    if (walk.screens.size() == 1 && walk.screens.front() != m_screenClass) {
        m_screenClass = walk.screens.front();
        int layer = SceneControl::instance()->getCurrentLayer();
        // The loading screen is the one full screen that is never registered.
        m_screenLine = m_screenClass == "LoadingScene"
                           ? "screen: loading (LoadingScene)"
                           : "screen: " + layerName(layer) + " (layer " + std::to_string(layer) +
                                 ", " + m_screenClass + ")";
    }
    if (!m_screenLine.empty()) lines.push_back(m_screenLine);
    lines.push_back(g_lobby.getLoginState() ? "login: online" : "login: offline");
    // The rooms the lobby offers (the open rooms of the configuration).
    std::string rooms;
    for (const TableConfig& room : g_lobby.getTableConfig())
        rooms += (rooms.empty() ? "" : " ") + std::to_string(room.scenetype);
    if (!rooms.empty()) lines.push_back("rooms: " + rooms);
    if (game) {
        GameReport::describe(*game, &lines);
        // The player list is read a few times a second, not every frame.
        if (m_seatsAge++ % kSeatsEvery == 0) {
            m_seatLines.clear();
            GameReport::describeSeats(*game, &m_seatLines);
        }
        lines.insert(lines.end(), m_seatLines.begin(), m_seatLines.end());
    } else {
        m_seatLines.clear();
        m_seatsAge = 0;
    }
    lines.insert(lines.end(), walk.lines.begin(), walk.lines.end());
    return lines;
}

std::vector<std::string> StageReport::boardLines(bool colour, std::string* title) {
    GameLayer* game = GameReport::gameOnStage();
    if (!game || !GameReport::boardInView(*game)) return {};
    *title = GameReport::boardTitle(*game);
    return BoardText::render(GameReport::picture(*game), colour);
}

void StageReport::showBoard(bool always) {
    if (m_gameOver && !m_lastBoard.empty()) {
        if (always) m_output->block(m_lastBoard, m_lastBoardShown);
        return;
    }
    std::string title;
    std::vector<std::string> plain = boardLines(false, &title);
    if (plain.empty()) {
        m_boardShown.clear();
        return;
    }
    plain.insert(plain.begin(), title);
    std::vector<std::string> shown = plain;
    if (m_output->colour()) {
        shown = boardLines(true, &title);
        shown.insert(shown.begin(), title);
    }
    if (m_gameOver) {
        m_lastBoard = plain;
        m_lastBoardShown = shown;
    }
    if (!always && plain == m_boardShown) return;
    m_boardShown = plain;
    // The letters are explained under the first board of the run.
    if (!m_legendShown) {
        m_legendShown = true;
        BoardText::appendLegend(&plain, &shown);
    }
    m_output->block(plain, shown);
}

void StageReport::followGame() {
    GameLayer* game = GameReport::gameOnStage();
    const int state = game ? game->getGameState() : -1;
    if (state != m_gameState) {
        // A result (or a game broken off) takes the screen from play back to waiting.
        if (state == 0 && m_gameState > 0) m_gameOver = true;
        if (state > 0 && m_gameState <= 0) {
            m_gameOver = false;
            const bool red = chessSideColors().mine == CHESS_COLOR_RED;
            m_output->line(red ? "colour: you play red, the opponent blue"
                               : "colour: you play blue, the opponent red");
        }
        if (state < 0) m_gameOver = false;
        if (!m_gameOver) m_lastBoard.clear();
        m_gameState = state;
    }
    for (const std::string& line : m_encounters.update(game)) m_output->line(line);
}

namespace {

// What stays of a line while its value changes: the slider's, the switch's
// and the edit box's name (the value is the slider's and switch's last word,
// the edit box's quoted text); empty for other lines.
std::string controlOf(const std::string& line) {
    if (line.rfind("slider: ", 0) == 0 || line.rfind("switch: ", 0) == 0)
        return line.substr(0, line.rfind(' ') + 1);
    if (line.rfind("edit box: ", 0) == 0) return line.substr(0, line.find('"'));
    return std::string();
}

// The screen, the login state, the game's state and its clock are always
// there, and a control keeps its place while its value changes: a new one
// replaces the old without a "gone" line.
bool replacedInPlace(const std::string& line, const std::vector<std::string>& now) {
    for (const char* prefix : {"screen: ", "login: ", "rooms: ", "game: ", "clock: "}) {
        if (line.rfind(prefix, 0) != 0) continue;
        for (const std::string& other : now)
            if (other.rfind(prefix, 0) == 0) return true;
    }
    std::string control = controlOf(line);
    if (control.empty()) return false;
    for (const std::string& other : now)
        if (controlOf(other) == control) return true;
    return false;
}

// The lines of `from` that `other` does not hold, in order, each text counted
// as often as it is there: the same line twice on stage (the lobby's coins
// and the profile's) is two lines, and the second one shows.
std::vector<std::string> linesBeyond(const std::vector<std::string>& from,
                                     const std::vector<std::string>& other) {
    std::map<std::string, int> left;
    for (const std::string& line : other) ++left[line];
    std::vector<std::string> beyond;
    for (const std::string& line : from) {
        int& n = left[line];
        if (n > 0)
            --n;
        else
            beyond.push_back(line);
    }
    return beyond;
}

}  // namespace

void StageReport::update() {
    std::vector<std::string> now = describe();
    if (now == m_shown) {
        followGame();
        showBoard(false);
        m_popups.update();
        m_replay.update();
        return;
    }
    for (const std::string& line : linesBeyond(m_shown, now))
        if (!replacedInPlace(line, now)) m_output->line("gone: " + line);
    for (const std::string& line : linesBeyond(now, m_shown)) m_output->line(line);
    m_shown = std::move(now);
    followGame();
    showBoard(false);
    m_popups.update();
    m_replay.update();
}

void StageReport::showAll() {
    m_seatsAge = 0;
    m_shown = describe();
    for (const std::string& line : m_shown) m_output->line(line);
    showBoard(true);
    m_popups.showAll();
    m_replay.showAll();
}
