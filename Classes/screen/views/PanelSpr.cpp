/*
 * Builds the panel views that need extra parts or a turn. The parts are child sprites, so they
 * move and rotate with their panel. Cake, factory and lock are complete once constructed, the
 * conveyor takes its shape and overlay from UpdatePanel, and the creator waits for StartSpin.
 */
#include "Classes/screen/views/PanelSpr.h"

#include "Classes/board/TrackTile.h"

namespace act = engine::act;

namespace {

constexpr int kSlicesPerQuarter = 2;
constexpr engine::Vec2 kHandlePosition{17.5f, 5};
constexpr float kHandleTurnSeconds = 0.5f;
constexpr float kWheelTurnSeconds = 2.f;
// By eGRAVITY; the picture is drawn for a fall from above.
constexpr float kLockDegrees[GRAVITY_COUNT] = {0, 180, 270, 90};

std::string SlicePicture(int number) {
    return "panel/cake_" + std::to_string(number) + ".png";
}

}  // namespace

engine::Sprite* PanelSpr::AddCentered(const std::string& image) {
    auto* part = add<engine::Sprite>(0, image);
    part->setPosition(contentSize().center());
    return part;
}

CakeSpr::CakeSpr(const std::string& image, int kind, int strength) : PanelSpr(image) {
    const int slices = strength - 1;
    // A strength of 1 adds no slices, and neither does one above 3.
    if (slices > kSlicesPerQuarter) return;
    // Each quarter owns two picture numbers in a row. The top left one has 2 and 1 at strength 3
    // and only 2 at strength 2; the next kind has 4 and 3.
    const int lastToGo = kSlicesPerQuarter * (kind - PANEL_CAKE_TOP_LEFT + 1);
    for (int i = 0; i < slices; ++i) AddCentered(SlicePicture(lastToGo - i));
}

void ConveyorSpr::UpdatePanel(const PANEL_INFO* info) {
    if (!info) return;
    const auto [straight, mirrored, degrees] = TileOf(*info);
    if (!straight) setImage("panel/conveyor_2.png");
    setFlippedX(false);
    setFlippedY(mirrored);
    setRotation(degrees);

    m_pOnSprite = add<engine::Sprite>(0, straight ? "panel/conveyor_on_1.png" : "panel/conveyor_on_2.png");
    // No position is set, so the overlay sits at the panel's origin, and this anchor makes it
    // cover the panel from that corner.
    m_pOnSprite->setAnchor(engine::anchor::kBottomLeft);
    m_pOnSprite->setFlippedY(mirrored);  // a flip does not reach children
    m_pOnSprite->setVisible(false);
}

void ConveyorSpr::SetOn(bool on) {
    if (m_pOnSprite) m_pOnSprite->setVisible(on);
}

CreatorSpr::CreatorSpr(const std::string& image)
    : PanelSpr(image), m_pHandle(add<engine::Sprite>(0, "panel/creator_handle.png")) {
    m_pHandle->setPosition(kHandlePosition);
}

void CreatorSpr::StartSpin() {
    // A piece produced during a turn does not start a second one. EndSpin clears the flag after
    // the full circle, when the handle is back where it began.
    if (m_bSpin) return;
    m_bSpin = true;
    m_pHandle->runAction(act::sequence(act::rotateBy(kHandleTurnSeconds, 360), act::call([this] { EndSpin(); })));
}

FactorySpr::FactorySpr(const std::string& image) : PanelSpr(image) {
    AddCentered("panel/creator_2.png")->runAction(act::forever(act::rotateBy(kWheelTurnSeconds, 360)));
}

LockedSpr::LockedSpr(const std::string& image, int dropDir) : PanelSpr(image) {
    // A direction outside the table leaves the lock unturned.
    if (dropDir >= 0 && dropDir < GRAVITY_COUNT) setRotation(kLockDegrees[dropDir]);
}
