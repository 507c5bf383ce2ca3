// Texture atlases: sprite frames and glyphs packed into a few large textures, so a frame's
// drawing needs one draw call per texture, blend or target change rather than one per sprite.
//
// A page is as wide as the page size but only as tall as what is packed on it (in steps of
// `grow_rows`): the pictures live in the texture alone, never kept in memory beside it, and a
// page that must take more is remade taller on the GPU, its contents copied over. Its texture
// coordinates then change, so they are asked for at drawing time (`uv`), and `before_change`
// lets the drawing code send what it gathered with the old ones first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Packs rectangles by the skyline of what is placed so far: each goes where its bottom ends
// highest on the page, so short pictures fill in beside tall ones instead of leaving the rest of
// a tall row empty. Good for sprite sheets sorted by height and for glyphs added one by one.
class skyline_packer {
public:
    skyline_packer(int w, int h) : w_(w), h_(h), sky_{{0, 0, w}} {}
    bool insert(int w, int h, int& x, int& y);
    // The rows taken so far.
    int height() const { return top_; }

private:
    // The top of what is placed over columns x .. x + w - 1.
    struct span { int x, y, w; };
    int w_, h_, top_ = 0;
    std::vector<span> sky_;
};

// Where a picture lies: its page, and its pixels there (inside the border around it).
struct atlas_region {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
};
struct atlas_uv {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class texture_atlas {
public:
    static constexpr int grow_rows = 256;

    // Needs a current GL context; makes the first page at once.
    explicit texture_atlas(int page_size);
    ~texture_atlas();
    texture_atlas(const texture_atlas&) = delete;
    texture_atlas& operator=(const texture_atlas&) = delete;

    // A w x h picture (RGBA, red in the low byte, rows from the top), packed with a one-pixel
    // border of its own edge pixels, so filtering never bleeds in a neighbour.
    struct picture_ref {
        int w, h;
        const std::uint32_t* rgba;
    };
    atlas_region add(int w, int h, const std::uint32_t* rgba);
    // Many at once, in order: each page grows once for all of them.
    std::vector<atlas_region> add_all(const std::vector<picture_ref>& pictures);

    // The region's texture coordinates on its page as the page is now.
    atlas_uv uv(const atlas_region& r) const;
    unsigned texture(int page) const { return pages_.at(static_cast<std::size_t>(page)).tex; }
    int pages() const { return static_cast<int>(pages_.size()); }
    // A texture of its own holding just the region's pixels (a tiled background repeats it).
    unsigned copy_out(const atlas_region& r);
    // Bytes of texture the pages take.
    std::size_t bytes() const;
    // A texel of a white block on the page: shapes drawn with it batch with the page's sprites.
    void white(int page, float& u, float& v) const;

    // Called before a page's texture is remade (taller): its coordinates and name change.
    std::function<void()> before_change;

private:
    struct page {
        unsigned tex = 0;
        int w = 0, h = 0;      // the texture's size now
        skyline_packer packer;   // as tall as the page may grow
    };
    // Finds room for a w x h picture with its border; a new page when the last one is full.
    atlas_region place(int w, int h);
    // Makes the page's texture at least as tall as what is packed on it.
    void fit(int pg);
    void upload(const atlas_region& r, const std::uint32_t* rgba);
    // Copies w x h pixels at (x, y) of the page into the bound texture at (0, 0).
    void copy_from(int pg, int x, int y, int w, int h);
    int new_page(int w, int h);

    int page_size_;
    std::vector<page> pages_;
    std::vector<std::uint32_t> scratch_;
    unsigned copy_fbo_ = 0;
};

}  // namespace platform
