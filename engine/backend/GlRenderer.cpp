/*
 * Draws textured and flat quads with OpenGL in as few calls as their order allows. draw() culls a
 * quad, maps it to its texture's place and queues it; flush() sends the queue in one call when the
 * batch changes, the queue is full or the clipping is about to change. Clip rectangles and
 * stencils are stacks, and a stencil goes through beginStencil(), its shapes, endStencil(), its
 * contents and popStencil(). All drawing belongs between beginFrame(), which sets up the view and
 * the GL state, and endFrame(), which sends what is left.
 */
#include "engine/backend/GlRenderer.h"

#include <map>

#include "engine/backend/GlTextures.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// At 4 vertices each this makes 8192, well within what 16-bit indices can address.
constexpr int kBatchQuads = 2048;
// The position in this list is the attribute's index, which flush() relies on for its pointers.
constexpr const char* kAttributes[] = {"a_position", "a_texCoord", "a_color"};

constexpr const char* kVertexShader = R"(
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    uniform mat4 u_projection;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_color = a_color;
    })";

// Opens main(); each of the bodies below closes it.
constexpr const char* kFragmentHead = R"(
    precision highp float;
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {)";

// The values index both the list of bodies and the built programs, so the order of the two must
// agree.
enum Standard { kPicture, kFlat, kGrey, kAlphaTest, kStandardCount };
constexpr const char* kFragmentBodies[kStandardCount] = {
    "gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }",
    "gl_FragColor = v_color; }",
    R"(vec4 c = texture2D(u_texture, v_texCoord) * v_color;
       gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.2126, 0.7152, 0.0722))), c.a); })",
    "gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; if (gl_FragColor.a <= u_alphaThreshold) discard; }",
};

// A failed compilation is only logged here; linking then fails and buildProgram() returns 0. The
// program holds on to an attached shader, so deleting it at once only gives up our own reference.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        log("Shader does not compile: %s", message);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// 0 when it cannot be built.
GLuint buildProgram(const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertex);
    attachShader(program, GL_FRAGMENT_SHADER, fragment);
    // Attribute indices take effect at linking, so they must be bound before it.
    for (GLuint i = 0; i < std::size(kAttributes); ++i) glBindAttribLocation(program, i, kAttributes[i]);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// The upright rectangle around the corners, which may themselves be rotated.
Rect boundsOf(const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [low, high] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, low, right - left, high - low};
}

// Quads are collected until the material or a clip changes. Each open stencil has one bit of the stencil buffer.
class BatchRenderer final : public GlRenderer {
public:
    BatchRenderer() {
        // Two triangles per quad that share the edge from corner 1 to corner 2: 0, 1, 2 and 2, 1,
        // 3, then 4, 5, 6 and 6, 5, 7. The pattern is the same for any batch, so it is built once.
        for (GLushort first = 0; first < kBatchQuads * 4; first += 4) {
            for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<GLushort>(first + corner));
        }
        quads_.reserve(kBatchQuads);
    }

    ~BatchRenderer() override {
        for (const GLuint program : standard_) glDeleteProgram(program);
        for (const auto& [sources, program] : custom_) glDeleteProgram(program);
    }

    void setViewport(const Rect& pixels) override { viewport_ = pixels; }
    float pixelsPerUnit() const override { return viewport_.width / viewSize_.width; }
    int drawCalls() const override { return drawCalls_; }
    void finish() override { glFinish(); }
    void purge() override { textures_.renewSharedPages(); }
    bool prepare(const ShaderProgram& program) override { return programOf(program) != 0; }

    void beginFrame(Size viewSize, Vec2 viewPixelScale) override {
        viewSize_ = viewSize;
        pixelScale_ = viewPixelScale;
        // The whole view is the bottom of the stack, so clipRect() and draw() have a rectangle
        // without any clip being pushed.
        clips_ = {{{}, viewSize}};
        drawCalls_ = 0;
        textures_.tidy();
        glViewport(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y),
                   static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
        // glClear obeys the scissor and both write masks, so whatever the last frame left must be
        // lifted before it.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(~0u);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The source is not multiplied by its alpha, so colours must come in premultiplied.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        applyStencils();
    }

    void endFrame() override { flush(); }

    void draw(const Material& material, const Quad& quad) override {
        const bool shaping = !stencils_.empty() && stencils_.back().shaping;
        // A quad dropped here is not recorded as a shape either, so a stencil whose shapes all lie
        // outside the clip counts as empty. hidden_ does not apply to shapes, since they only
        // write the stencil.
        if (!boundsOf(quad).intersects(clips_.back()) || (hidden_ && !shaping)) return;

        Batch batch{.custom = material.program};
        Quad placed = quad;
        if (material.texture) {
            const GlTextures::Place& place = textures_.placeOf(*material.texture);
            for (Vertex& vertex : placed) {
                // Texture coordinates are relative to the picture and are moved to its place in
                // the texture. For a place that starts at 0.5 and is 0.25 wide, u = 0.5 becomes
                // 0.625.
                vertex.uv = place.uv.origin() + Vec2{vertex.uv.x * place.uv.width, vertex.uv.y * place.uv.height};
            }
            batch.texture = place.id;
            batch.standard = material.grey ? kGrey : kPicture;
            batch.blends = !place.opaque || material.program || quad[0].color.a != 255;
        }
        if (shaping) {
            Stencil& stencil = stencils_.back();
            // The quad is kept as it came, since popStencil() draws it flat and needs only its
            // positions.
            stencil.shapes.push_back(quad);
            // Below a threshold of 1 the picture's alpha cuts the shape; otherwise the whole quad
            // counts, and a flat batch will do.
            batch = material.texture && stencil.alphaThreshold < 1 ? Batch{batch.texture, kAlphaTest} : Batch{};
        }
        queue(batch, placed);
    }

    void pushClipRect(const Rect& worldRect) override {
        // Quads already queued belong to the old clip and must be drawn before it changes. The new
        // clip can only shrink the one around it.
        flush();
        clips_.push_back(clips_.back().intersection(worldRect));
        applyClipRect();
    }

    void popClipRect() override {
        flush();
        clips_.pop_back();
        applyClipRect();
    }

    Rect clipRect() const override { return clips_.back(); }

    void beginStencil(bool inverted, float alphaThreshold) override {
        // The queued quads must go out under the old stencil state, before writeStencilBit()
        // replaces it.
        flush();
        stencils_.push_back({inverted, alphaThreshold});
        writeStencilBit(true);
    }

    void endStencil() override {
        flush();
        stencils_.back().shaping = false;
        applyStencils();
    }

    // The bit is wiped by drawing its shapes again, which touches far fewer pixels than a clear.
    void popStencil() override {
        flush();
        writeStencilBit(false);
        for (const Quad& shape : stencils_.back().shapes) queue({}, shape);
        flush();
        stencils_.pop_back();
        applyStencils();
    }

    // GL counts rows from the bottom while the bitmap starts at the top, so with the viewport's
    // top at 100 the first row read is 99. Quads still in the queue are not in the result.
    Bitmap readPixels() override {
        Bitmap bitmap{static_cast<int>(viewport_.width), static_cast<int>(viewport_.height), {}};
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        for (int row = 0; row < bitmap.height; ++row) {
            glReadPixels(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.top()) - 1 - row, bitmap.width,
                         1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width]);
        }
        for (Color& pixel : bitmap.pixels) pixel.a = 255;
        return bitmap;
    }

private:
    struct Batch {
        GLuint texture = 0;
        Standard standard = kFlat;
        // Keeps the program alive until the queued quads have been drawn.
        RefPtr<ShaderProgram> custom;
        bool blends = true;
        bool operator==(const Batch&) const = default;
    };
    struct Stencil {
        bool inverted;
        float alphaThreshold;
        bool shaping = true;
        std::vector<Quad> shapes;
    };

    void queue(const Batch& batch, const Quad& quad) {
        // flush() empties batch_, so the new batch is set only after it.
        if (batch != batch_ || quads_.size() == kBatchQuads) flush();
        batch_ = batch;
        quads_.push_back(quad);
    }

    void flush() {
        if (quads_.empty()) return;
        useProgram();
        glBindTexture(GL_TEXTURE_2D, batch_.texture);
        setEnabled(GL_BLEND, batch_.blends);
        const Vertex& first = quads_[0][0];
        // The pointers lead straight into quads_, which GL reads during glDrawElements; after that
        // call the list may be cleared.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        for (GLuint i = 0; i < std::size(kAttributes); ++i) glEnableVertexAttribArray(i);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.size() * 6), GL_UNSIGNED_SHORT, indices_.data());
        ++drawCalls_;
        quads_.clear();
        batch_ = {};
    }

    void useProgram() {
        const GLuint program = batch_.custom ? programOf(*batch_.custom) : programOf(batch_.standard);
        // A name the shader does not use gives -1, which GL ignores when the value is sent.
        auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
        glUseProgram(program);
        // Listed column by column; it maps 0 to the view size onto -1 to 1. In a view 800 wide, x
        // = 600 becomes 600 * 2 / 800 - 1 = 0.5.
        const GLfloat projection[] = {
            2 / viewSize_.width, 0, 0, 0, 0, 2 / viewSize_.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        glUniformMatrix4fv(at("u_projection"), 1, GL_FALSE, projection);
        if (batch_.standard == kAlphaTest) glUniform1f(at("u_alphaThreshold"), stencils_.back().alphaThreshold);
        if (!batch_.custom) return;

        glUniform2f(at("u_pixelScale"), pixelScale_.x, pixelScale_.y);
        // Sent with every batch because ShaderPrograms with the same sources share one GL program,
        // which may still hold another's values.
        for (const auto& [name, uniform] : batch_.custom->uniforms()) {
            const auto send = uniform.components == 1   ? glUniform1fv
                              : uniform.components == 2 ? glUniform2fv
                                                        : glUniform4fv;
            send(at(name.c_str()), 1, uniform.values.data());
        }
    }

    GLuint programOf(Standard standard) {
        GLuint& program = standard_[standard];
        if (!program) program = buildProgram(kVertexShader, std::string(kFragmentHead) + kFragmentBodies[standard]);
        return program;
    }

    // Keyed by the source text, so equal sources are built once. A failed build is stored as 0 and
    // not tried again.
    GLuint programOf(const ShaderProgram& program) {
        const auto [entry, isNew] = custom_.try_emplace(program.vertexSource + program.fragmentSource);
        if (isNew) entry->second = buildProgram(program.vertexSource, program.fragmentSource);
        return entry->second;
    }

    void applyClipRect() {
        setEnabled(GL_SCISSOR_TEST, clips_.size() > 1);
        // Edges are rounded, not widths, so clips that touch still touch in pixels. At 1.25 pixels
        // per unit, 10 to 20 becomes 13 to 25, and 20 to 30 becomes 25 to 38.
        auto pixelX = [this](float x) { return std::lround(viewport_.x + x * viewport_.width / viewSize_.width); };
        auto pixelY = [this](float y) { return std::lround(viewport_.y + y * viewport_.height / viewSize_.height); };
        const Rect& clip = clips_.back();
        glScissor(pixelX(clip.x), pixelY(clip.y), pixelX(clip.right()) - pixelX(clip.x),
                  pixelY(clip.top()) - pixelY(clip.y));
    }

    // Makes what is drawn next set or clear the innermost stencil's bit, and nothing else.
    void writeStencilBit(bool set) {
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The write mask leaves the bits of the outer stencils as they are; the third open stencil
        // writes only the value 4. The reference 0xff below covers eight bits, so a ninth nested
        // stencil could not set its own.
        glStencilMask(1u << (stencils_.size() - 1));
        glStencilFunc(GL_ALWAYS, set ? 0xff : 0, ~0u);
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    }

    // A stencil without shapes needs no test: inverted it lets everything through, otherwise nothing.
    void applyStencils() {
        GLuint tested = 0, wanted = 0;
        hidden_ = false;
        for (std::size_t i = 0; i < stencils_.size(); ++i) {
            hidden_ |= stencils_[i].shapes.empty() && !stencils_[i].inverted;
            if (stencils_[i].shapes.empty()) continue;
            tested |= 1u << i;
            if (!stencils_[i].inverted) wanted |= 1u << i;
        }
        setEnabled(GL_STENCIL_TEST, tested != 0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The contents are tested against the bits but must not change them.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted), tested);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    GlTextures textures_;
    std::array<GLuint, kStandardCount> standard_{};
    std::map<std::string, GLuint> custom_;
    Batch batch_;
    std::vector<Quad> quads_;
    std::vector<GLushort> indices_;
    std::vector<Rect> clips_;
    std::vector<Stencil> stencils_;
    Rect viewport_;
    Size viewSize_{1, 1};
    Vec2 pixelScale_;
    // Set while an open stencil that is not inverted has no shapes, so its contents can be dropped
    // without asking GL.
    bool hidden_ = false;
    int drawCalls_ = 0;
};

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create() {
    return std::make_unique<BatchRenderer>();
}

}  // namespace engine
