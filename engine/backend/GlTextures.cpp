/*
 * Uploads decoded pictures to OpenGL textures and remembers on each texture where its picture
 * went. A picture that repeats or is large gets a page to itself, while a small one is packed on a
 * shelf of a shared page. Renewing the shared pages raises a generation number, so places from
 * before fail the check in placeOf and their pictures are decoded and uploaded again at their next
 * use.
 */
#include "engine/backend/GlTextures.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 192;
constexpr int kShelfStep = 8;
constexpr int kMostSharedPages = 3;

// The edge pixels once more all round, so that filtering never reaches a neighbour on the page.
Bitmap withBorder(const Bitmap& inner) {
    Bitmap bordered{inner.width + 2, inner.height + 2, {}};
    bordered.pixels.reserve(static_cast<std::size_t>(bordered.width) * bordered.height);
    for (int y = -1; y <= inner.height; ++y) {
        for (int x = -1; x <= inner.width; ++x) {
            bordered.pixels.push_back(inner.at(std::clamp(x, 0, inner.width - 1), std::clamp(y, 0, inner.height - 1)));
        }
    }
    return bordered;
}

}  // namespace

GlTextures::Page::Page(int width, int height, const Color* pixels, bool repeat) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        // GL repeats or clamps whole textures, so a repeating picture cannot sit on a shared page.
        glTexParameteri(GL_TEXTURE_2D, wrap, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

const GlTextures::Place& GlTextures::placeOf(Texture& texture) {
    if (const auto* known = static_cast<const Place*>(texture.residence.get())) {
        // Generation 0 marks a page of its own, which renewal leaves alone; generation_ starts at
        // 1 and so never matches it by chance.
        if (known->generation == 0 || known->generation == generation_) return *known;
    }
    Bitmap bitmap = texture.decode();
    if (bitmap.pixels.empty()) bitmap = {1, 1, {kTransparent}};

    auto place = std::make_unique<Place>();
    if (!texture.repeats() && std::max(bitmap.width, bitmap.height) <= kLargestShared) {
        share(bitmap, *place);
    } else {
        place->ownPage = std::make_unique<Page>(bitmap.width, bitmap.height, bitmap.pixels.data(), texture.repeats());
        place->id = place->ownPage->id;
        place->opaque = std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == 255; });
    }
    texture.residence = std::move(place);
    return static_cast<const Place&>(*texture.residence);
}

void GlTextures::share(const Bitmap& bitmap, Place& place) {
    const Bitmap bordered = withBorder(bitmap);
    Shelf& shelf = shelfFor(bordered.width, bordered.height);
    glBindTexture(GL_TEXTURE_2D, shelf.page->id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.used, shelf.y, bordered.width, bordered.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.pixels.data());
    place.id = shelf.page->id;
    place.generation = generation_;
    // The uv skips the border: a 100 by 50 picture at the start of a shelf at y 0 begins at
    // 1/1024, and the next one starts at used = 102.
    place.uv = {Vec2{shelf.used + 1, shelf.y + 1} / kPageSide, Size{bitmap.width, bitmap.height} * (1.f / kPageSide)};
    shelf.used += bordered.width;
}

GlTextures::Shelf& GlTextures::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        // A shelf up to twice the needed height will do. A bordered height of 52 rounds up to 56,
        // so shelves from 56 to 112 suit.
        const bool suits = shelf.height >= shelfHeight && shelf.height <= 2 * shelfHeight;
        if (suits && shelf.used + width <= kPageSide) return shelf;
    }
    // With no shelves yet, y counts as a full page, so the next line fails before it reaches
    // back() on an empty vector.
    const int y = shelves_.empty() ? kPageSide : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight <= kPageSide) return shelves_.emplace_back(Shelf{shelves_.back().page, y, shelfHeight, 0});
    ++sharedPages_;
    return shelves_.emplace_back(
        Shelf{std::make_shared<Page>(kPageSide, kPageSide, nullptr, false), 0, shelfHeight, 0});
}

void GlTextures::tidy() {
    if (sharedPages_ > kMostSharedPages) renewSharedPages();
}

void GlTextures::renewSharedPages() {
    // The shelves hold the only references to the shared pages, so clearing them deletes the GL
    // textures.
    shelves_.clear();
    sharedPages_ = 0;
    ++generation_;
}

}  // namespace engine
