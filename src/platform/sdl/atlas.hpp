// Texture atlases: sprite frames and glyphs packed into a few large textures, so a frame's
// drawing needs one draw call per texture, blend or target change rather than one per sprite.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Rows of rectangles, each row as tall as its first rectangle; good enough for sprite sheets
// sorted by height and for glyphs, which are all about one height.
class shelf_packer {
public:
    shelf_packer(int w, int h) : w_(w), h_(h) {}
    bool insert(int w, int h, int& x, int& y);

private:
    struct shelf { int y, h, x; };
    std::vector<shelf> shelves_;
    int w_, h_, top_ = 0;
};

struct atlas_region {
    int page = -1;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class texture_atlas {
public:
    // Needs a current GL context; makes the first page at once.
    explicit texture_atlas(int page_size);
    ~texture_atlas();
    texture_atlas(const texture_atlas&) = delete;
    texture_atlas& operator=(const texture_atlas&) = delete;

    // Packs a w x h picture (RGBA, red in the low byte, rows from the top) with a one-pixel
    // border of its own edge pixels, so filtering never bleeds in a neighbour.
    atlas_region add(int w, int h, const std::uint32_t* rgba);
    unsigned texture(int page) const { return pages_.at(static_cast<std::size_t>(page)).tex; }
    int pages() const { return static_cast<int>(pages_.size()); }
    // A texel of a white block on the page: shapes drawn with it batch with the page's sprites.
    void white(int page, float& u, float& v) const;

private:
    struct page {
        unsigned tex;
        int w, h;
        shelf_packer packer;
    };
    int new_page(int w, int h);

    int page_size_;
    std::vector<page> pages_;
    std::vector<std::uint32_t> scratch_;
};

}  // namespace platform
