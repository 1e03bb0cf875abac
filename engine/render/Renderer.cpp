/*
 * Prepares what is handed to a Renderer: premultiplied colours, world-space quads, texture
 * coordinates and shader programs.
 */
#include "engine/render/Renderer.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Color premultiplied(Color color, bool additive) {
    // The last factor leaves alpha as it is, or makes it 0 for additive drawing, while red, green
    // and blue are scaled by the original alpha.
    return color * Color{color.a, color.a, color.a, static_cast<std::uint8_t>(additive ? 0 : 255)};
}

Quad makeQuad(const Transform& toWorld, const Rect& area, const Rect& uv, Color color) {
    const float right = area.right(), top = area.top();
    // Texture coordinates run down from the top and the node's space runs up, so the lower corners
    // take vBottom.
    const float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
    return {{{toWorld.apply(Vec2{area.x, area.y}), {u0, vBottom}, color},
             {toWorld.apply(Vec2{right, area.y}), {u1, vBottom}, color},
             {toWorld.apply(Vec2{area.x, top}), {u0, vTop}, color},
             {toWorld.apply(Vec2{right, top}), {u1, vTop}, color}}};
}

Rect uvOf(const Texture& texture, const Rect& rect) {
    const Size size = texture.contentSize();
    // Both sizes are in design units, so the content scale cancels out: x 25 in a texture 100 wide
    // gives 0.25.
    return {rect.x / size.width, rect.y / size.height, rect.width / size.width, rect.height / size.height};
}

RefPtr<ShaderProgram> ShaderProgram::load(const std::string& vertexFile, const std::string& fragmentFile) {
    std::optional<std::string> vertex = files().read(vertexFile), fragment = files().read(fragmentFile);
    if (!vertex || !fragment) return nullptr;
    auto program = makeRef<ShaderProgram>(std::move(*vertex), std::move(*fragment));
    Renderer* renderer = runtime().platform.renderer;
    // Without a renderer the program is returned unprepared; with one, a failed prepare gives
    // null.
    return !renderer || renderer->prepare(*program) ? program : nullptr;
}

}  // namespace engine
