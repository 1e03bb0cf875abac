// Puts textures on the GPU. Small pictures share pages, so that a whole board of them is one draw call.
#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class GlTextures {
public:
    // One GL texture.
    struct Page {
        Page(int width, int height, const Color* pixels, bool repeat);
        ~Page() { glDeleteTextures(1, &id); }
        Page(const Page&) = delete;

        GLuint id = 0;
    };
    struct Place : Texture::Residence {
        GLuint id = 0;
        std::unique_ptr<Page> ownPage;
        Rect uv{0, 0, 1, 1};  // of the picture on its page
        bool opaque = false;
        int generation = 0;  // of the shared pages; 0 on a page of its own
    };

    const Place& placeOf(Texture& texture);
    // Frees the shared pages: pictures move to new ones when they are next drawn.
    void renewSharedPages();
    // Between frames. Texts come and go and leave their places behind, so pages that have piled up are renewed.
    void tidy();

private:
    struct Shelf {
        std::shared_ptr<Page> page;
        int y, height, used;
    };

    void share(const Bitmap& bitmap, Place& place);
    Shelf& shelfFor(int width, int height);

    std::vector<Shelf> shelves_;
    int sharedPages_ = 0;
    int generation_ = 1;
};

}  // namespace engine
