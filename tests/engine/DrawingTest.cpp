/*
 * Draws small scenes offscreen and checks the pixels: clipping, shaders, batching, stretched and
 * repeated pictures, drawing order, opacity, effects and text. A test fills the bench's scene,
 * calls draw(), then asks for the colour at a point or for the box around the ink. Both answer
 * from the last draw(), so a change to the scene shows only after another one. Pictures have two
 * pixels to a unit, and tests scale them up so that their parts are wide enough to sample.
 */
#include "tests/engine/Bench.h"

using namespace engine;

namespace {

struct Drawing : testing::Test, EngineBench {
    // The enumeration is named through the bench because plain Drawing means this fixture here.
    Drawing() : EngineBench(EngineBench::Drawing::On) {}

    static ColorLayer* box(Color color, Rect area) {
        auto* layer = create<ColorLayer>(color, area.size());
        layer->setPosition(area.origin());
        return layer;
    }

    Rect inkOf(const std::string& text, Size labelBox = {}) {
        // Clears the scene first, so that the box holds this text alone when two texts are
        // compared.
        scene->removeAllChildren();
        scene->add<Label>(0, text, "Arial", 24, labelBox)->setPosition(160, 240);
        draw();
        return inkBox();
    }

    // How many stretches of ink there are from left to right.
    int inkRuns() const {
        int runs = 0;
        bool inked = false;
        for (int x = 0; x < screen.width; ++x) {
            bool any = false;
            for (int y = 0; y < screen.height && !any; ++y) any = screen.at(x, y) != kBlack;
            // Counts a column that has ink when the one before it had none. Blank, ink, ink,
            // blank, ink makes two.
            runs += any && !std::exchange(inked, any);
            inked = any;
        }
        return runs;
    }
};

TEST_F(Drawing, ClipsNestAndInvert) {
    // The window lets through 0 to 200 across and up to 100 high, the next clip starts at 50, and
    // the inverted one cuts out 100 to 150. Red is left from 50 to 100 and from 150 to 200.
    auto* window = scene->add<RectClipNode>(0, Rect{0, 0, 200, 100});
    auto* inside = window->add<ClipNode>(0, box(kWhite, {50, 0, 250, 300}));
    auto* outside = inside->add<ClipNode>(0, box(kWhite, {100, 0, 50, 300}), true);
    outside->add<ColorLayer>(0, kRed);
    // A clip drawn after the nested ones and outside their window: it must show in full, untouched
    // by their state.
    scene->add<ClipNode>(1, box(kWhite, {0, 200, 20, 20}))->add<ColorLayer>(0, kBlue);
    draw();

    const std::pair<Vec2, Color> expected[] = {{{25, 50}, kBlack}, {{75, 50}, kRed},    {{125, 50}, kBlack},
                                               {{175, 50}, kRed},  {{225, 50}, kBlack}, {{75, 150}, kBlack},
                                               {{10, 210}, kBlue}};
    for (const auto& [point, color] : expected) EXPECT_EQ(colorAt(point), color) << point.x << ", " << point.y;
}

TEST_F(Drawing, AStencilLeavesOutWhatIsBelowItsThreshold) {
    addPicture("half.png", 2, 1, {kWhite, kTransparent});
    auto* stencil = create<Sprite>("half.png");
    stencil->setAnchor({});
    // The picture is one unit by half a unit, so it grows to 200 by 100, opaque on the left and
    // transparent on the right. Only the left half reaches the threshold.
    stencil->setScale(200);
    scene->add<ClipNode>(0, stencil, false, 0.5f)->add<ColorLayer>(0, kGreen);
    draw();
    EXPECT_EQ(colorAt({20, 50}), kGreen);
    EXPECT_EQ(colorAt({180, 50}), kBlack);
}

TEST_F(Drawing, AUniformSetAfterTheDrawCallStillApplies) {
    struct Tinted : ColorLayer {
        // The member is loaded before this body runs, so the program can be set here. It also
        // means that the shader files must exist before a node of this type is made.
        Tinted() : ColorLayer(kWhite) { setProgram(program); }
        void draw(Renderer& renderer, const Transform& toWorld, Color color) override {
            ColorLayer::draw(renderer, toWorld, color);
            // Set once the layer's draw() has returned, yet it has to colour that same layer:
            // green, not the layer's white.
            program->setUniform("tint", 0, 1, 0, 1);
        }
        RefPtr<ShaderProgram> program = ShaderProgram::load("tint.vert", "tint.frag");
    };
    package.write("tint.vert",
                  "attribute vec2 a_position; uniform mat4 u_projection;"
                  "void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0); }");
    package.write("tint.frag", "precision mediump float; uniform vec4 tint; void main() { gl_FragColor = tint; }");
    package.write("broken.frag", "void main() { nonsense }");
    scene->add<Tinted>(0);
    draw();
    EXPECT_EQ(colorAt({160, 240}), kGreen);
    // A shader that does not compile gives a null pointer.
    EXPECT_FALSE(ShaderProgram::load("tint.vert", "broken.frag"));
}

TEST_F(Drawing, SmallPicturesShareOneDrawCallAndSurviveAPurge) {
    addPicture("red.png", 20, 20, {kRed});
    addPicture("blue.png", 20, 20, {kBlue});
    // Each picture is 10 units wide, so the twenty stand edge to edge, blue first.
    for (int i = 0; i < 20; ++i) scene->add<Sprite>(0, i % 2 ? "red.png" : "blue.png")->setPosition(10.f * i + 5, 5);
    draw();
    // The second draw has to rebuild what the purge threw away, and still put both pictures into
    // one call.
    runtime->purgeCachedData();
    draw();
    EXPECT_EQ(window->renderer().drawCalls(), 1);
    // These two points lie on either side of the first seam, where a neighbour's colour could
    // bleed in.
    EXPECT_EQ(colorAt({9.5f, 5}), kBlue);
    EXPECT_EQ(colorAt({10, 5}), kRed);
}

TEST_F(Drawing, NineSliceKeepsItsBorderAndBarsFillFromTheLeft) {
    std::vector<Color> framed(12 * 12, kRed);
    // A blue square of 4 by 4 pixels in the middle leaves a red border of 4 pixels, which is 2
    // units.
    for (int y = 4; y < 8; ++y) std::fill_n(framed.begin() + y * 12 + 4, 4, kBlue);
    addPicture("frame.png", 12, 12, framed);
    auto* bar = scene->add<LoadingBar>(0, "frame.png", Size{200, 100});
    bar->setAnchor({});
    bar->setPercent(50);
    draw();
    EXPECT_EQ(inkBox(), Rect(0, 0, 100, 100));
    EXPECT_EQ(colorAt({0.5f, 50}), kRed);
    EXPECT_EQ(colorAt({20, 50}), kBlue);
    // Red at the right end of the half-filled bar shows that the picture is stretched to the
    // filled width with its border whole. Cutting a full-width picture at half would show blue
    // here.
    EXPECT_EQ(colorAt({99, 50}), kRed);
}

TEST_F(Drawing, DigitsAreCutFromTheirRowOfCells) {
    // Four cells of 4 by 4 pixels, 2 by 2 units: '0' red, '1' green, '2' blue, '3' white.
    const Color kCells[] = {kRed, kGreen, kBlue, kWhite};
    std::vector<Color> row(16 * 4);
    for (int i = 0; i < 16 * 4; ++i) row[i] = kCells[(i % 16) / 4];
    addPicture("digits.png", 16, 4, row);
    auto* label = scene->add<DigitLabel>(0, "20", "digits.png", Size{2, 2});
    label->setAnchor({});
    // Each cell grows to 40 units across, so the samples at 20, 60 and 100 are the middles of the
    // first three.
    label->setScale(20);
    EXPECT_EQ(label->contentSize(), Size(4, 2));
    draw();
    EXPECT_EQ(colorAt({20, 20}), kBlue);
    EXPECT_EQ(colorAt({60, 20}), kRed);
    EXPECT_EQ(colorAt({100, 20}), kBlack);

    // The colon follows "9" in the character table, which makes it the eleventh cell of a picture
    // that has four. The "1" after it keeps its place.
    label->setText("3:1");
    draw();
    EXPECT_EQ(colorAt({20, 20}), kWhite);
    EXPECT_EQ(colorAt({60, 20}), kBlack) << "a character beyond the picture leaves its cell empty";
    EXPECT_EQ(colorAt({100, 20}), kGreen);
}

TEST_F(Drawing, ARepeatingPictureTilesItsTextureRect) {
    addPicture("stripes.png", 2, 1, {kRed, kBlue});
    auto* rope = scene->add<Sprite>(0, "stripes.png");
    rope->setAnchor({});
    rope->setScale(20);
    draw();  // first from the shared page, as any picture
    EXPECT_EQ(inkBox(), Rect(0, 0, 20, 10));

    rope->texture()->setRepeat(true);
    // The rectangle is four units wide and the picture one, so it repeats four times and covers 80
    // units after scaling.
    rope->setTextureRect({0, 0, 4, 0.5f});
    draw();
    EXPECT_EQ(inkBox(), Rect(0, 0, 80, 10));
    // The pixels lie half a pixel off the texels' centres, so the neighbour's colour shows a little.
    for (const float x : {5.f, 25.f, 45.f, 65.f}) EXPECT_GT(colorAt({x, 5}).r, 240) << x;
    // Stripes are 10 units wide, so red is centred on 5, 25, 45 and 65, and blue on the points
    // between.
    for (const float x : {15.f, 35.f, 55.f, 75.f}) EXPECT_GT(colorAt({x, 5}).b, 240) << x;
}

TEST_F(Drawing, DepthThenOrderOfAddingAndFlipsKeepToTheirNode) {
    ColorLayer* parent = box(kRed, {0, 0, 100, 100});
    scene->addChild(parent);
    parent->addChild(box(kBlue, {0, 0, 50, 50}), -1);
    parent->addChild(box(kGreen, {50, 0, 50, 50}), 0);
    parent->addChild(box(kYellow, {0, 50, 50, 50}), 1);
    parent->addChild(box(kWhite, {0, 50, 50, 50}), 1);
    parent->addChild(box(kBlue, {50, 50, 50, 50}), 2);
    parent->addChild(box(kGreen, {50, 50, 50, 50}), 1);
    const std::pair<Vec2, Color> expected[] = {
        {{25, 25}, kRed},    // behind its parent
        {{75, 25}, kGreen},  // over it
        {{25, 75}, kWhite},  // of two at one depth, the later
        {{75, 75}, kBlue},   // the deeper, though added first
    };

    addPicture("red-blue.png", 2, 1, {kRed, kBlue});
    addPicture("green-white.png", 2, 1, {kGreen, kWhite});
    auto* sprite = scene->add<Sprite>(0, "red-blue.png");
    sprite->setAnchor({});
    sprite->setScale(20);
    sprite->setPosition(200, 0);
    sprite->setFlippedX(true);
    // Two units wide after scaling, at the sprite's left edge. Flipped along with its parent it
    // would lie at the right edge instead.
    sprite->addChild(box(kYellow, {0, 0, 0.1f, 0.5f}));
    // Pictures are filtered, so their texels' colours are met only near their centres.
    auto near = [this](Vec2 point, Color color) {
        const Color seen = colorAt(point);
        return std::abs(seen.r - color.r) < 40 && std::abs(seen.g - color.g) < 40 && std::abs(seen.b - color.b) < 40;
    };
    draw();
    for (const auto& [point, color] : expected) EXPECT_EQ(colorAt(point), color) << point.x << ", " << point.y;
    EXPECT_EQ(colorAt({201, 5}), kYellow) << "a child is not flipped with its parent";
    // The picture is red then blue, so the flip puts blue on the left.
    EXPECT_TRUE(near({205, 5}, kBlue));
    EXPECT_TRUE(near({215, 5}, kRed));

    sprite->setImage("green-white.png");
    draw();
    EXPECT_TRUE(near({205, 5}, kWhite)) << "a new picture keeps the flip";
    EXPECT_TRUE(near({215, 5}, kGreen));
}

TEST_F(Drawing, OpacityCascadesOnlyWhenSwitchedOn) {
    Node* parent = scene->add<Node>(0);
    parent->addChild(box(kWhite, {0, 0, 50, 50}));
    parent->setOpacity(0);
    draw();
    // Without the cascade the parent's opacity of 0 leaves the child fully white.
    EXPECT_EQ(colorAt({10, 10}), kWhite);
    parent->setCascadeOpacity(true);
    draw();
    EXPECT_EQ(colorAt({10, 10}), kBlack);
}

TEST_F(Drawing, ParticlesAndStreaksShowAndGo) {
    addPicture("dot.png", 4, 4, {kWhite});
    const Value burst = Value::parseJson(R"({"texture": "dot.png", "count": 1, "life": 1, "angle": 90, "speed": 100})");
    ParticleSystem* particles = ParticleSystem::create(burst, "");
    particles->setRemoveWhenFinished(true);
    particles->setPosition(50, 50);
    scene->addChild(particles);
    scene->add<MotionStreak>(0, 0.8f, 2, 15, kRed, "dot.png")->runAction(act::moveBy(0.5f, {300, 0}));
    // In half a second the particle rises 50 units, from 50 to 100. The streak passed 200 a third
    // of a second after its start, so its trail there has partly faded and only some red is asked
    // for.
    frames(30);
    draw();
    EXPECT_EQ(colorAt({50, 100}), kWhite);
    EXPECT_GT(colorAt({200, 2}).r, 100);
    // A second and a half after the start, the particle's life of one second and the streak's fade
    // of 0.8 are over.
    frames(60);
    draw();
    EXPECT_EQ(inkBox(), Rect{});
    // The particle system has removed itself, and the streak stays as a node without a trail.
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(Drawing, AHeightOfNoWholeNumberOfUnitsIsNotSqueezed) {
    view().setDesignResolution({33, 0}, ResolutionPolicy::FixedWidth);  // 49.5 units high
    scene->addChild(box(kWhite, {0, 0, 33, 33}));
    draw();
    // The square fills the 33 units of width, or 640 pixels, and must be 640 pixels high as well.
    // The bench still divides by two pixels to a unit, hence 320. A view height rounded to 49 or
    // 50 would distort it.
    EXPECT_EQ(inkBox(), Rect(0, 0, 320, 320));
}

TEST_F(Drawing, ArabicIsJoined) {
    inkOf("مستقبل");
    // Each letter of this word connects to the next, so the ink is one stretch. Letters drawn in
    // their separate forms would leave gaps.
    EXPECT_EQ(inkRuns(), 1);
}

TEST_F(Drawing, ThaiWrapsBetweenWordsWithoutSpaces) {
    const std::string text = "สลับอัญมณีสองเม็ดให้เรียงกัน";
    const Rect line = inkOf(text);
    // The text has no spaces, so a box of 60% of its width can be kept only by breaking between
    // words. The greater height proves a second line.
    const Rect wrapped = inkOf(text, {line.width * 0.6f, 0});
    EXPECT_LE(wrapped.width, line.width * 0.6f + 1);
    EXPECT_GT(wrapped.height, line.height * 1.5f);
    EXPECT_TRUE(overflowingTexts().empty());
}

}  // namespace
