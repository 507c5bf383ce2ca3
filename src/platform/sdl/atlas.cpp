#include "platform/sdl/atlas.hpp"

#include <algorithm>

#include <epoxy/gl.h>

namespace platform {

bool shelf_packer::insert(int w, int h, int& x, int& y) {
    if (w > w_ || h > h_) return false;
    auto on_shelf = [&](bool snug) {
        for (auto& s : shelves_) {
            if (h <= s.h && (!snug || h * 2 >= s.h) && s.x + w <= w_) {
                x = s.x;
                y = s.y;
                s.x += w;
                return true;
            }
        }
        return false;
    };
    // The lowest shelf that takes it without wasting most of its height; else a new shelf; and
    // when there is no room for one, any shelf tall enough.
    if (on_shelf(true)) return true;
    if (top_ + h > h_) return on_shelf(false);
    shelves_.push_back({top_, h, w});
    x = 0;
    y = top_;
    top_ += h;
    return true;
}

texture_atlas::texture_atlas(int page_size) : page_size_(page_size) { new_page(page_size, page_size); }

texture_atlas::~texture_atlas() {
    for (auto& p : pages_) glDeleteTextures(1, &p.tex);
}

int texture_atlas::new_page(int w, int h) {
    page p{0, w, h, shelf_packer(w, h)};
    glGenTextures(1, &p.tex);
    glBindTexture(GL_TEXTURE_2D, p.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The white block first: every page can draw shapes.
    int x = 0, y = 0;
    p.packer.insert(4, 4, x, y);
    std::vector<std::uint32_t> white(16, 0xFFFFFFFFu);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    pages_.push_back(std::move(p));
    return static_cast<int>(pages_.size()) - 1;
}

void texture_atlas::white(int page, float& u, float& v) const {
    const auto& p = pages_.at(static_cast<std::size_t>(page));
    u = 2.0f / static_cast<float>(p.w);
    v = 2.0f / static_cast<float>(p.h);
}

atlas_region texture_atlas::add(int w, int h, const std::uint32_t* rgba) {
    int pw = w + 2, ph = h + 2;
    int pg = -1, x = 0, y = 0;
    if (pages_.back().packer.insert(pw, ph, x, y)) {
        pg = pages() - 1;
    } else {
        // A picture larger than a page gets a page of its own size.
        pg = new_page(std::max(page_size_, pw), std::max(page_size_, ph + 4));
        if (!pages_.back().packer.insert(pw, ph, x, y)) return {};
    }
    // The picture with its edge pixels repeated around it.
    scratch_.assign(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), 0);
    for (int j = 0; j < ph; ++j) {
        int sy = std::clamp(j - 1, 0, h - 1);
        for (int i = 0; i < pw; ++i) {
            int sx = std::clamp(i - 1, 0, w - 1);
            scratch_[static_cast<std::size_t>(j * pw + i)] = rgba[static_cast<std::size_t>(sy * w + sx)];
        }
    }
    const page& p = pages_[static_cast<std::size_t>(pg)];
    glBindTexture(GL_TEXTURE_2D, p.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
    atlas_region r;
    r.page = pg;
    r.u0 = static_cast<float>(x + 1) / static_cast<float>(p.w);
    r.v0 = static_cast<float>(y + 1) / static_cast<float>(p.h);
    r.u1 = static_cast<float>(x + 1 + w) / static_cast<float>(p.w);
    r.v1 = static_cast<float>(y + 1 + h) / static_cast<float>(p.h);
    return r;
}

}  // namespace platform
