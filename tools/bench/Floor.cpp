// The yardstick calls GL itself, so that nothing of the engine's renderer is in it.
#include <GLES2/gl2.h>

#include "engine/backend/Window.h"
#include "tools/bench/Measure.h"

namespace bench {
namespace {

constexpr int kFrames = 600;
constexpr int kCellPixels = 70;
constexpr int kCellsAcross = 9;
constexpr int kCellLayers = 2;
constexpr int kFloatsPerVertex = 4;

// Leaves a program in use that copies a texture to the screen. One vec4 per vertex carries the
// position in xy and the texture coordinates in zw. The sampler is not set, so it reads texture
// unit 0, which is also the active unit by default.
void useTexturedProgram() {
    const std::pair<GLenum, const char*> sources[] = {
        {GL_VERTEX_SHADER,
         "attribute vec4 a; varying vec2 uv; void main() { gl_Position = vec4(a.xy, 0., 1.); uv = a.zw; }"},
        {GL_FRAGMENT_SHADER,
         "precision highp float; uniform sampler2D t; varying vec2 uv; void main() { gl_FragColor = texture2D(t, uv); "
         "}"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : sources) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A binding takes effect at link time, so it must come before glLinkProgram; Layer::draw
    // relies on index 0.
    glBindAttribLocation(program, 0, "a");
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint makeTexture(engine::Size size) {
    const std::vector<engine::Color> pixels(static_cast<std::size_t>(size.width * size.height), {90, 60, 30, 200});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // There is one mipmap level, so the default filter, which wants mipmaps, would leave the
    // texture incomplete. GLES 2 also demands edge clamping for sizes that are not powers of two,
    // such as 640 by 1138.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

struct Layer {
    void addQuad(const engine::Rect& pixels) {
        // Two triangles, with pixels mapped to clip space from -1 to 1: x = 70 gives 2 * 70 / 640
        // - 1 = -0.78125.
        for (const auto [u, v] : {engine::Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
            vertices.insert(vertices.end(), {2 * (pixels.x + u * pixels.width) / kScreen.width - 1,
                                             2 * (pixels.y + v * pixels.height) / kScreen.height - 1, u, v});
        }
    }

    void draw() const {
        glBindTexture(GL_TEXTURE_2D, texture);
        // No buffer is bound, so GL reads the vector's own memory during the draw call.
        glVertexAttribPointer(0, kFloatsPerVertex, GL_FLOAT, GL_FALSE, 0, vertices.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / kFloatsPerVertex));
    }

    GLuint texture;
    std::vector<float> vertices;
};

}  // namespace

Figures measureFloor() {
    // Started before the window opens, so the first frame's figure includes the window, the
    // program and the textures.
    const Stopwatch sinceStart;
    std::string error;
    const auto window = engine::Window::open({"floor", kScreen, true, {}}, error);
    if (!window) return {};
    useTexturedProgram();
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // For colours already multiplied by their alpha, like the one makeTexture fills in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Layer layers[] = {{makeTexture(kScreen)}, {makeTexture(kScreen)}, {makeTexture({kCellPixels, kCellPixels})}};
    layers[0].addQuad({{}, kScreen});
    layers[1].addQuad({{}, kScreen});
    // i runs along a row, then through the rows, and starts over for the second layer: i = 100 is
    // column 1, row 11 % 9 = 2.
    for (int i = 0; i < kCellLayers * kCellsAcross * kCellsAcross; ++i) {
        layers[2].addQuad(
            {i % kCellsAcross * kCellPixels, i / kCellsAcross % kCellsAcross * kCellPixels, kCellPixels, kCellPixels});
    }

    Figures figures;
    std::vector<double> times;
    // One frame more than kFrames, since the first goes into a figure of its own.
    for (int frame = 0; frame <= kFrames; ++frame) {
        const Stopwatch watch;
        glClear(GL_COLOR_BUFFER_BIT);
        for (const Layer& layer : layers) layer.draw();
        // Without this wait the stopwatch could stop while GL still had commands to carry out.
        glFinish();
        if (frame == 0) {
            figures.firstFrameMs = sinceStart.milliseconds();
        } else {
            times.push_back(watch.milliseconds());
        }
    }
    figures.setTimes(times);
    return figures;
}

}  // namespace bench
