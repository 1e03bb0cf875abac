// The short-lived effects of hits and powers. Each places itself and removes itself; none changes the board.
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/effects/BreakSpr.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/LineEffect.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/views/PieceSprManager.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

// Depths inside the effect layer.
constexpr int kFlashDepth = 2;
constexpr int kBoltDepth = 3;
constexpr int kFragmentDepth = 3;
constexpr int kPieceDepth = 4;
constexpr int kParticleDepth = 5;

// Half a cell along both axes, so adding one of these to a cell's centre gives a corner of the
// cell, and subtracting it gives the opposite corner.
constexpr engine::Vec2 kToUpperRight{kCellSize / 2, kCellSize / 2};
constexpr engine::Vec2 kToUpperLeft{-kCellSize / 2, kCellSize / 2};

// Measured in the effect layer's units. A bolt of exactly this length still uses the short
// picture.
constexpr float kLongestShortBolt = 100.f;
constexpr float kBoltReachSeconds = 0.1f;
constexpr float kBombSeconds = 0.6f;
constexpr float kTwoRainbowsSeconds = 1.f;
constexpr int kDeepestShade = 3;

void Scatter(engine::Node* layer, engine::Vec2 position, int kind) {
    // The fragments all start from the same point and differ in nothing but the index handed to
    // BreakSpr.
    for (int i = 0; i < BreakSpr::kFragments; ++i) layer->add<BreakSpr>(kFragmentDepth, kind, i)->setPosition(position);
}

// A piece that belongs to no cell and is there for one motion.
PieceSpr* ShowPiece(GameStage* stage, const PT* cell, int kind, int color, float seconds) {
    // The reference keeps the view alive until the layer has taken it as a child. What is returned
    // is a plain pointer, so callers start the motion at once and do not store it.
    const engine::RefPtr<PieceSpr> view = PieceSprManager::sGetPieceSpr(stage, kind, color);
    view->setPosition(stage->PositionForBoard(cell));
    stage->m_pEffectLayer->addChild(view.get(), kPieceDepth);
    effects::RemoveAfter(view.get(), seconds);
    return view.get();
}

// The spark belongs to the effect layer and goes away after the given seconds. Until then the
// caller may turn, stretch or anchor the returned sprite.
engine::Sprite* ShowSpark(GameStage* stage, const PT* cell, const char* frame, const char* animation, float seconds) {
    engine::Sprite* spark = effects::AddAnimated(stage->m_pEffectLayer, kBoltDepth, frame, animation);
    spark->setPosition(stage->PositionForBoard(cell));
    effects::RemoveAfter(spark, seconds);
    return spark;
}

}  // namespace

void GameStage::ShowEffectDestroy(const char* particleFile, const PT* cell, float scale, float seconds, bool corner) {
    // With corner set, the burst moves half a cell up and right, to the point where four cells
    // meet. That is the middle of an object two cells wide and high whose lower left quarter is
    // the given cell.
    const engine::Vec2 position = PositionForBoard(cell) + (corner ? kToUpperRight : engine::Vec2{});
    effects::ShowBurst(m_pEffectLayer, position,
                       {.file = particleFile, .seconds = seconds, .scale = scale, .z = kParticleDepth});
}

void GameStage::ShowSmoke(const PT* cell, float scale) {
    ShowEffectDestroy(particles::kSmoke, cell, scale, s_fEffectDestroyTime, /*corner=*/false);
}

void GameStage::ShowEffectColorDestroy(const PT* cell, int /*color*/) {
    const engine::Vec2 centre = PositionForBoard(cell);
    // The picture starts at scale 0 and swells for 0.3 + 0.2 = 0.5 seconds. The fade waits 0.2 and
    // then takes 0.3, so both end together and the removal cuts nothing short.
    const auto swell = act::sequence(act::scaleTo(0.3f, 1.4f), act::scaleTo(0.2f, 1.6f));
    const auto fade = act::sequence(act::delay(0.2f), act::fadeOut(0.3f));
    ui::AddPicture(m_pEffectLayer, "play/eff_match.png", centre, /*scale=*/0, kFlashDepth)
        ->runAction(act::sequence(act::parallel(swell, fade), act::removeSelf()));
    // This burst shares the flash's depth instead of using kParticleDepth, so it stays under
    // bolts, fragments and flying pieces.
    effects::ShowBurst(m_pEffectLayer, centre,
                       {.file = particles::kMatch, .seconds = s_fEffectDestroyTime, .scale = 1.1f, .z = kFlashDepth});
}

void GameStage::ShowEffectLine(const engine::Vec2& point, int color, int degrees) {
    // The number becomes part of the picture's file name, so a colour outside the range from red
    // to orange is shown as red.
    if (color < COLOR_RED || color > COLOR_ORANGE) color = COLOR_RED;
    auto* beam = m_pGameScene->add<LineEffect>(kSceneFlightDepth, "play/line_eff_" + std::to_string(color) + ".png");
    // The beam hangs on the game scene and not on the effect layer, so the point has to be turned
    // into world coordinates first.
    beam->setPosition(m_pEffectLayer->toWorld(point));
    beam->setRotation(static_cast<float>(degrees));
}

void GameStage::ShowEffectHorizontal(const PT* cell, int color) {
    // The beam picture stands upright: 0 degrees serves a column, and a quarter turn lays it along
    // a row.
    ShowEffectLine(PositionForBoard(cell), color, 90);
}

void GameStage::ShowEffectVertical(const PT* cell, int color) {
    ShowEffectLine(PositionForBoard(cell), color, 0);
}

void GameStage::ShowEffectCross(const PT* cell, int color) {
    ShowEffectLine(PositionForBoard(cell), color, 45);
    ShowEffectLine(PositionForBoard(cell), color, -45);
}

// Each diagonal with one more beam on either side.
void GameStage::ShowEffectBombCross(const PT* cell, int color) {
    const engine::Vec2 centre = PositionForBoard(cell);
    ShowEffectCross(cell, color);
    // Positive degrees turn clockwise, so a beam at 45 runs from lower left to upper right. Its
    // parallel neighbours therefore lie towards the upper left and lower right, and those of the
    // -45 beam towards the other two corners.
    ShowEffectLine(centre + kToUpperLeft, color, 45);
    ShowEffectLine(centre - kToUpperLeft, color, 45);
    ShowEffectLine(centre - kToUpperRight, color, -45);
    ShowEffectLine(centre + kToUpperRight, color, -45);
}

void GameStage::ShowEffectRainbowLine(const PT* cell, int degrees) {
    engine::Sprite* beam = ui::AddPicture(m_pEffectLayer, "play/eft_line_orange.png", PositionForBoard(cell));
    beam->setRotation(static_cast<float>(degrees));
    // The fade ends at 0.4 + 0.4 = 0.8 seconds, just when the beam has reached six times its
    // height.
    const auto fade = act::sequence(act::delay(0.4f), act::fadeOut(0.4f));
    beam->runAction(act::sequence(act::parallel(act::scaleTo(0.8f, 1.f, 6.f), fade), act::removeSelf()));
}

void GameStage::ShowEffectRainbowCross(const PT* cell) {
    ShowEffectRainbowLine(cell, 45);
    ShowEffectRainbowLine(cell, -45);
}

void GameStage::ShowLightening(const PT* from, const PT* to, float seconds) {
    const engine::Vec2 way = PositionForBoard(to) - PositionForBoard(from);
    engine::Sprite* bolt = way.length() <= kLongestShortBolt
                               ? ShowSpark(this, from, "eff_rainbow_s_1.png", "light_short", seconds)
                               : ShowSpark(this, from, "eff_rainbow_1.png", "light_1", seconds);
    // With its anchor at the left end, the bolt turns and grows around the source cell instead of
    // around its own middle.
    bolt->setAnchor(engine::anchor::kLeft);
    // The angle is counted counterclockwise but the rotation clockwise, hence the minus. A target
    // straight above has an angle of 90 degrees and needs a rotation of -90.
    bolt->setRotation(-engine::toDegrees(way.angle()));
    bolt->setScaleX(0);
    // The picture's width is the divisor here, so a bolt without an image is left at zero width
    // until its time is up. A way of 240 with a picture 120 wide stretches to a scale of 2.
    if (bolt->hasImage()) {
        bolt->runAction(act::scaleTo(kBoltReachSeconds, way.length() / bolt->contentSize().width, 1.f));
    }
    // The spark at the target appears together with the bolt, not after the 0.1 seconds the bolt
    // takes to reach it.
    ShowLightening3(to, seconds);
}

void GameStage::ShowLightening2(const PT* cell, float seconds) {
    ShowSpark(this, cell, "eff_rainbow_4.png", "light_2", seconds);
}

void GameStage::ShowLightening3(const PT* cell, float seconds) {
    ShowSpark(this, cell, "eff_rainbow_5.png", "light_3", seconds)->setScale(0.4f);
}

void GameStage::ShowBreakEffect(const PT* cell, int kind) {
    Scatter(m_pEffectLayer, PositionForBoard(cell), kind);
}

// The cell is the gate's lower left quarter.
void GameStage::ShowBreakEffectGate(const PT* cell, int kind) {
    Scatter(m_pEffectLayer, PositionForBoard(cell) + kToUpperRight, kind);
}

void GameStage::ShowShadeEffect(const PT* cell, int layers) {
    if (layers < 1 || layers > kDeepestShade) layers = 1;
    // The break kinds of one shade family must follow each other by depth: three layers give the
    // family's first kind plus 2. Any number outside 1 to 3 has been turned into 1 before.
    ShowBreakEffect(cell, (m_bHiddenShade ? BREAK_HIDDEN_SHADE : BREAK_SHADE) + layers - 1);
}

void GameStage::ShowGhostEffect(const PT* cell, float seconds) {
    // The view is removed after the caller's seconds whether or not the motion has ended, so the
    // two lengths have to agree.
    ShowPiece(this, cell, PIECE_GHOST, COLOR_NONE, seconds)->GAttackMotion();
}

void GameStage::ShowBombEffect(const PT* cell, int color) {
    ShowPiece(this, cell, PIECE_BOMB, color, kBombSeconds)->BombMotion();
}

void GameStage::ShowBombBombEffect(const PT* cell, int color) {
    ShowPiece(this, cell, PIECE_BOMB, color, kBombSeconds)->BombBombMotion();
}

void GameStage::ShowRainbowRainbowEffect(const PT* cell) {
    ShowPiece(this, cell, PIECE_RAINBOW, COLOR_NONE, kTwoRainbowsSeconds)->RainbowRainbowMotion();
}

float GameStage::GetRand_0_1() const {
    return effects::RandomShare();
}
