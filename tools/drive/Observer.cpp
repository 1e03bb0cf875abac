/*
 * Judges from the live scene tree whether the game can take a touch, and lists what a touch could
 * reach. readiness() asks the scene, the input lock, the level and the upper nodes in turn, and
 * the order matters because an early answer hides the later tests. Upper nodes are told apart
 * partly by cast and partly by demangled class name, so renaming a popup class can change the
 * verdict. The tree is read afresh on each call; only class names are cached.
 */
#include "tools/drive/Observer.h"

#include <cxxabi.h>

#include <typeindex>

#include "Classes/core/ZOrder.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/screen/popups/CheckButton.h"
#include "Classes/screen/popups/ResultRewardPopup.h"
#include "Classes/ui/BgBlack.h"
#include "Classes/ui/Popup.h"
#include "Classes/ui/TabLayer.h"

namespace drive {
namespace {

using engine::Node;

// These cover the screen as a popup does, without being named one.
constexpr std::string_view kOverlays[] = {"Episode", "EventLevelMap", "Season", "Tutorial", "UseItem"};
// These come and go without an answer.
constexpr std::string_view kPassingPopups[] = {"ClearSpinePopup", "MissionPopup", "SaveBankPopup"};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Demangles each dynamic type once. Map entries do not move, so the returned reference stays
// valid; a failed demangling is kept as an empty name, which counts as no popup.
const std::string& className(const Node& node) {
    static std::map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        entry->second = name ? name : "";
        // The demangler allocates with malloc, so the name must go back through free, which also
        // accepts null.
        std::free(name);
    }
    return entry->second;
}

// A suffix is enough for popups, but an overlay's name must match in full, so a class inside a
// namespace could pass only the first test.
bool isPopup(const Node& node) {
    return className(node).ends_with("Popup") || isOneOf(className(node), kOverlays);
}

// What the running scene shows over its own content, lowest first.
std::vector<const Node*> upperNodes() {
    std::vector<const Node*> nodes;
    if (const engine::Scene* scene = engine::runtime().runningScene()) {
        for (const auto& child : scene->children()) {
            if (child->zOrder() >= Z_POPUP && child->isVisible()) nodes.push_back(child.get());
        }
    }
    return nodes;
}

// Endless actions are passed over, since waiting for a looping one would never finish.
bool runsEndingAction(const Node& node) {
    return std::ranges::any_of(node.actions(), [](const auto& action) { return !action->isEndless(); });
}

bool animatesToAnEnd(const Node& node) {
    return runsEndingAction(node) ||
           std::ranges::any_of(node.children(), [](const auto& child) { return animatesToAnEnd(*child); });
}

bool isSliding(const Node& node) {
    if (const auto* popup = dynamic_cast<const PopupBase*>(&node)) return popup->IsBusy();
    if (const auto* tutorial = dynamic_cast<const Tutorial*>(&node)) return tutorial->m_bBusy;
    // A passing popup counts as sliding for as long as it is among the upper nodes, so the game is
    // busy until it has gone.
    return isOneOf(className(node), kPassingPopups) || (dynamic_cast<const BgBlack*>(&node) && runsEndingAction(node));
}

// The result popup stays busy beneath its chest until that has had its answer.
bool isAnySliding(const std::vector<const Node*>& lowestFirst) {
    bool sliding = false;
    for (const Node* node : lowestFirst) {
        const bool chest = dynamic_cast<const ResultRewardPopup*>(node) != nullptr;
        // A chest wipes out what was found beneath it, and only nodes above it can set the flag
        // again: a busy popup, a chest and an idle popup give true, false, false.
        sliding = !chest && (sliding || isSliding(*node));
    }
    return sliding;
}

bool asksForAnswer(const Node* node) {
    // Tutorial is listed in kOverlays and so passes as a popup. It is taken out here so that the
    // level beneath it must still be waiting for the player.
    return isPopup(*node) && !dynamic_cast<const Tutorial*>(node);
}

bool isScrolling(const Node& node) {
    const auto* scroller = dynamic_cast<const engine::ScrollView*>(&node);
    return (scroller && scroller->isScrolling()) ||
           std::ranges::any_of(node.children(), [](const auto& child) { return isScrolling(*child); });
}

// The first picture and the first text at or below a node.
void describe(const Node& node, ButtonInfo& info) {
    if (!node.isVisible()) return;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (sprite && info.picture.empty()) info.picture = sprite->imageName();
    if (label && info.title.empty()) info.title = label->text();
    for (const auto& child : node.children()) describe(*child, info);
}

// The listener through which a tap reaches the node, or null when the node is no button.
const Node* listenerOfButton(const Node& node) {
    // A tab is matched through its parent: that is the node which the hit test in collectButtons
    // must return.
    if (dynamic_cast<const TabButton*>(&node)) return node.parent();
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    const bool isButton = dynamic_cast<const engine::Button*>(&node) ||
                          dynamic_cast<const engine::RadioButton*>(&node) ||
                          dynamic_cast<const engine::MenuItem*>(&node) || dynamic_cast<const CheckButton*>(&node) ||
                          (widget && widget->hasClickListener());
    return isButton ? &node : nullptr;
}

void collectButtons(const Node& node, std::vector<ButtonInfo>& buttons) {
    if (!node.isVisible()) return;
    if (const Node* listener = listenerOfButton(node)) {
        const auto* button = dynamic_cast<const engine::Button*>(&node);
        ButtonInfo info{node.toWorld(node.contentSize().center()), {}, {}};
        // describe() fills only empty fields, so the normal picture set here wins over other
        // sprites below the button.
        if (button) info.picture = button->normalSprite()->imageName();
        const bool onScreen = engine::Rect{{}, engine::view().size()}.contains(info.position);
        // A button whose centre is covered by something else gets another node back here and is
        // left out.
        if (onScreen && engine::input().nodeAt(info.position) == listener) {
            describe(node, info);
            buttons.push_back(std::move(info));
        }
    }
    for (const auto& child : node.children()) collectButtons(*child, buttons);
}

}  // namespace

Readiness readiness() {
    const KxScene* scene = KxScene::s_pNowScene;
    if (!scene || !scene->isRunning() || scene->m_iSceneType == SCENE_INTRO) return Readiness::Busy;
    if (KxScene::s_bChangeScene || !engine::input().isEnabled()) return Readiness::Busy;

    const std::vector<const Node*> upper = upperNodes();
    const bool asks = std::ranges::any_of(upper, asksForAnswer);
    const GameManager* level = GameManager::s_pGM;
    // While a popup asks for an answer the level need not be waiting, because the next touch is
    // meant for the popup.
    if (level && !asks && !(level->m_pCurStage && level->IsWaitingForPlayer())) return Readiness::Busy;
    // With time stopped no animation would ever end.
    if (engine::scheduler().timeScale() == 0) return Readiness::Waiting;
    if (isAnySliding(upper)) return Readiness::Busy;

    // In a level with no popup asking, the checks above suffice; animations that are still ending
    // are not waited for.
    if (level && !asks) return Readiness::Waiting;
    const bool finishing = scene->m_pBezierCoin || runsEndingAction(*scene) || isScrolling(*scene) ||
                           std::ranges::any_of(upper, [](const Node* node) { return animatesToAnEnd(*node); });
    return finishing ? Readiness::Finishing : Readiness::Waiting;
}

std::vector<std::string> showingPopups() {
    std::vector<std::string> names;
    for (const Node* node : upperNodes()) {
        if (isPopup(*node)) names.push_back(className(*node));
    }
    return names;
}

std::vector<ButtonInfo> reachableButtons() {
    std::vector<ButtonInfo> buttons;
    const engine::Scene* scene = engine::runtime().runningScene();
    if (scene && engine::input().isEnabled()) collectButtons(*scene, buttons);
    return buttons;
}

GameStage* stageInView() {
    const GameManager* level = GameManager::s_pGM;
    if (!level) return nullptr;
    // Without a current stage the index picks one, clamped to the array: -1 reads slot 0.
    return level->m_pCurStage ? level->m_pCurStage
                              : level->m_pStage[std::clamp(level->m_iCurStageIndex, 0, kMaxStages - 1)];
}

bool isLevelWon() {
    const GameManager* level = GameManager::s_pGM;
    // With a count of 0 the last stage's index below would be -1.
    if (!level || level->m_iStageCount == 0) return false;
    return level->m_bClearShown || level->GetPlayPhase() == PLAY_CLEAR_ANIMATION ||
           (stageInView() == level->m_pStage[level->m_iStageCount - 1] && stageInView()->IsClearedStage());
}

}  // namespace drive
