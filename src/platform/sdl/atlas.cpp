/*
 * Packs pictures into GL textures that grow taller in whole steps. A place is chosen on the CPU
 * first, then fit makes the texture tall enough, then upload writes the pixels; add and add_all
 * keep that order, since a fresh region may lie below the texture's present last row. Growing
 * replaces the texture, so a texture name or coordinates fetched earlier go stale.
 */
#include "platform/sdl/atlas.hpp"

#include <algorithm>

#include <epoxy/gl.h>

namespace platform {

// Tries the left edge of each span as the picture's left side and keeps the place whose bottom
// ends highest; on a tie the leftmost stays. x and y are written only on success, and a failed
// call leaves the skyline as it was. With a 4 x 4 block at the left of a 10 wide page, a 4 x 2
// picture goes to (4, 0), bottom 2, rather than (0, 4), bottom 6.
bool skyline_packer::insert(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w > w_ || h > h_) return false;
    std::size_t best = sky_.size();
    int best_y = 0, best_bottom = 0;
    for (std::size_t i = 0; i < sky_.size(); ++i) {
        if (sky_[i].x + w > w_) break;
        // The picture rests on the highest span under it.
        int top = 0;
        // The spans cover the full width without gaps, so the width check above also keeps j from
        // running past the last one.
        for (std::size_t j = i, covered = 0; covered < static_cast<std::size_t>(w); ++j) {
            top = std::max(top, sky_[j].y);
            covered += static_cast<std::size_t>(sky_[j].w);
        }
        const int bottom = top + h;
        if (bottom > h_) continue;
        if (best == sky_.size() || bottom < best_bottom) {
            best = i;
            best_y = top;
            best_bottom = bottom;
        }
    }
    if (best == sky_.size()) return false;
    x = sky_[best].x;
    y = best_y;
    // The spans it covers give way to its bottom; a span it covers in part keeps the rest.
    const int right = x + w;
    std::vector<span> next;
    next.reserve(sky_.size() + 2);
    for (std::size_t i = 0; i < best; ++i) next.push_back(sky_[i]);
    next.push_back({x, best_bottom, w});
    for (std::size_t i = best; i < sky_.size(); ++i) {
        const span& s = sky_[i];
        if (s.x + s.w <= right) continue;
        // A 4 wide picture on the single span {0, 0, 10} leaves {4, 0, 6} here.
        if (s.x < right) next.push_back({right, s.y, s.x + s.w - right});
        else next.push_back(s);
    }
    // Neighbours at one height become one span, so the skyline stays short.
    sky_.clear();
    for (const span& s : next) {
        if (!sky_.empty() && sky_.back().y == s.y) sky_.back().w += s.w;
        else sky_.push_back(s);
    }
    top_ = std::max(top_, best_bottom);
    return true;
}

namespace {
int rounded_rows(int rows) { return (rows + texture_atlas::grow_rows - 1) / texture_atlas::grow_rows * texture_atlas::grow_rows; }
}  // namespace

texture_atlas::texture_atlas(int page_size) : page_size_(page_size) { new_page(page_size, page_size); }

texture_atlas::~texture_atlas() {
    for (auto& p : pages_) glDeleteTextures(1, &p.tex);
    if (copy_fbo_) glDeleteFramebuffers(1, &copy_fbo_);
}

int texture_atlas::new_page(int w, int h) {
    page p{0, w, 0, skyline_packer(w, h)};
    // The white block first: every page can draw shapes.
    int x = 0, y = 0;
    p.packer.insert(4, 4, x, y);
    pages_.push_back(std::move(p));
    const int pg = static_cast<int>(pages_.size()) - 1;
    fit(pg);
    std::vector<std::uint32_t> white(16, 0xFFFFFFFFu);
    glBindTexture(GL_TEXTURE_2D, pages_.back().tex);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    return pg;
}

void texture_atlas::fit(int pg) {
    page& p = pages_[static_cast<std::size_t>(pg)];
    const int rows = std::max(p.h, rounded_rows(p.packer.height()));
    if (rows == p.h) return;
    // Called while the old texture still exists and before the new one is bound: the callback may
    // draw and bind others, and copy_from writes into whatever is bound.
    if (p.tex && before_change) before_change();
    unsigned tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.w, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (p.tex) {
        // What the page holds moves over on the GPU.
        copy_from(pg, 0, 0, p.w, p.h);
        glDeleteTextures(1, &p.tex);
    }
    // Set only after the copy, because copy_from looks up the old texture through the page.
    p.tex = tex;
    p.h = rows;
}

void texture_atlas::copy_from(int pg, int x, int y, int w, int h) {
    // The page is read through a framebuffer of its own, whatever the drawing has bound.
    GLint read_fbo = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fbo);
    if (!copy_fbo_) glGenFramebuffers(1, &copy_fbo_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_fbo_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(pg), 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    // Detached, so a page texture deleted right after is not kept alive by this framebuffer.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_fbo));
}

unsigned texture_atlas::copy_out(const atlas_region& r) {
    unsigned tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, r.w, r.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    copy_from(r.page, r.x, r.y, r.w, r.h);
    return tex;
}

void texture_atlas::white(int page, float& u, float& v) const {
    const auto& p = pages_.at(static_cast<std::size_t>(page));
    // Texel position (2, 2) is the middle of the 4 x 4 block that new_page puts at (0, 0), so
    // linear filtering too mixes only white texels.
    u = 2.0f / static_cast<float>(p.w);
    v = 2.0f / static_cast<float>(p.h);
}

atlas_uv texture_atlas::uv(const atlas_region& r) const {
    const auto& p = pages_.at(static_cast<std::size_t>(r.page));
    const float w = static_cast<float>(p.w), h = static_cast<float>(p.h);
    return {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h, static_cast<float>(r.x + r.w) / w,
            static_cast<float>(r.y + r.h) / h};
}

std::size_t texture_atlas::bytes() const {
    std::size_t n = 0;
    for (const auto& p : pages_) n += static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4;
    return n;
}

atlas_region texture_atlas::place(int w, int h) {
    const int pw = w + 2, ph = h + 2;
    int pg = pages() - 1, x = 0, y = 0;
    if (!pages_.back().packer.insert(pw, ph, x, y)) {
        // A picture larger than a page gets a page of its own size.
        pg = new_page(std::max(page_size_, pw), std::max(page_size_, ph + 4));
        if (!pages_.back().packer.insert(pw, ph, x, y)) return {};
    }
    return {pg, x + 1, y + 1, w, h};
}

void texture_atlas::upload(const atlas_region& r, const std::uint32_t* rgba) {
    if (r.page < 0) return;
    const int w = r.w, h = r.h, pw = w + 2, ph = h + 2;
    // The picture with its edge pixels repeated around it.
    scratch_.assign(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), 0);
    for (int j = 0; j < ph; ++j) {
        // For h = 3 the five rows read source rows 0, 0, 1, 2, 2.
        int sy = std::clamp(j - 1, 0, h - 1);
        for (int i = 0; i < pw; ++i) {
            int sx = std::clamp(i - 1, 0, w - 1);
            scratch_[static_cast<std::size_t>(j * pw + i)] = rgba[static_cast<std::size_t>(sy * w + sx)];
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture(r.page));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x - 1, r.y - 1, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
}

atlas_region texture_atlas::add(int w, int h, const std::uint32_t* rgba) {
    atlas_region r = place(w, h);
    if (r.page < 0) return r;
    fit(r.page);
    upload(r, rgba);
    return r;
}

std::vector<atlas_region> texture_atlas::add_all(const std::vector<picture_ref>& pictures) {
    std::vector<atlas_region> out;
    out.reserve(pictures.size());
    for (const picture_ref& p : pictures) out.push_back(place(p.w, p.h));
    for (int pg = 0; pg < pages(); ++pg) fit(pg);
    for (std::size_t i = 0; i < pictures.size(); ++i) upload(out[i], pictures[i].rgba);
    return out;
}

}  // namespace platform
