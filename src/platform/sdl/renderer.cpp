/*
 * Turns recorded draw lists into batched OpenGL triangles: the world is drawn into an off-screen
 * main target, which is then shown in the letterboxed part of the window with the overlay lists on
 * top. Draw commands call prepare, which sends the waiting vertices when texture, filter, wrapping
 * or blend mode changes, and then append their own. flush draws the batch onto the surface that
 * bind chose last, so code that changes the framebuffer, viewport or blending must flush before it
 * does. Sprites, glyphs and plain shapes share the atlas pages, which lets them share batches.
 */
#include "platform/sdl/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <epoxy/gl.h>
#include <malloc.h>

#include "platform/sdl/shaders.hpp"
#include "runtime/parallel.hpp"

namespace platform {

namespace {

constexpr int page_size = 4096;
// Frames up to this many pixels are also kept as textures of their own when tiled, so a tiny
// pattern over a big area is one quad instead of thousands.
constexpr int small_frame_pixels = 64 * 64;
// Six vertices make a quad, so a batch holds 16384 quads, 98304 vertices, before prepare sends it.
constexpr std::size_t max_batch_vertices = 6 * 16384;

// Keeps the colour's low 24 bits and puts alpha in the top byte, the layout that clear takes apart
// again. Alpha is clamped before rounding, so it cannot spill out of its byte: 0.5 becomes 128,
// and 1.7 becomes 255.
std::uint32_t pack(rt::colour c, double alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return (c & 0xFFFFFFu) | (a << 24);
}

// Both halves pass through 32 unsigned bits, so a negative frame would not spread its sign into
// the sprite's half. Sprite 2, frame 3 gives 0x0000000200000003.
std::uint64_t frame_key(int spr, int frame) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(spr)) << 32) | static_cast<std::uint32_t>(frame);
}

picture checker(int w, int h) {
    picture p;
    p.w = std::max(1, w);
    p.h = std::max(1, h);
    p.rgba.resize(static_cast<std::size_t>(p.w * p.h));
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            p.rgba[static_cast<std::size_t>(y * p.w + x)] = ((x / 4 + y / 4) % 2) ? 0xFFFF00FFu : 0xFF000000u;
    return p;
}

// The caller owns the shader returned. On failure the shader is deleted here and the driver's log,
// cut to fit the buffer, goes into the exception.
unsigned compile(GLenum kind, const char* src) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    return s;
}

void set_projection(int location, const rt::affine& m) {
    // Written column by column, as GL reads it with GL_FALSE: (a, b), (c, d), then (tx, ty). The
    // call acts on the program in use, so glUseProgram has to come first.
    const float mat[9] = {static_cast<float>(m.a), static_cast<float>(m.b), 0, static_cast<float>(m.c),
                          static_cast<float>(m.d), 0, static_cast<float>(m.tx), static_cast<float>(m.ty), 1};
    glUniformMatrix3fv(location, 1, GL_FALSE, mat);
}

// Clip space of a list shown over a w x h area of list units from (0, 0), y down.
rt::affine pixel_projection(double w, double h) {
    // Scaled first, then moved: with w = 1280, x = 0, 640 and 1280 become -1, 0 and 1. The
    // negative y scale puts y = 0 at +1, the top of clip space.
    return rt::affine::translate(-1, 1) * rt::affine::scale(2 / w, -2 / h);
}

}  // namespace

// ---------------------------------------------------------------- set-up

renderer::program renderer::build(const char* fragment) {
    unsigned vs = compile(GL_VERTEX_SHADER, shaders::vertex);
    unsigned fs = compile(GL_FRAGMENT_SHADER, fragment);
    program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // Only marks them: a shader attached to a program lives until that program is deleted, so
    // nothing has to keep the two names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        glDeleteProgram(p.id);
        throw std::runtime_error(std::string("a shader does not link: ") + log);
    }
    p.proj = glGetUniformLocation(p.id, "u_proj");
    p.tex = glGetUniformLocation(p.id, "u_tex");
    // A location is -1 when the program has no such active uniform; show_main tests for that
    // before it sets the sizes.
    p.src_size = glGetUniformLocation(p.id, "u_src_size");
    p.out_size = glGetUniformLocation(p.id, "u_out_size");
    // The texture unit is stored in the program, so it is set once here, and flush always binds
    // its texture to unit 0.
    glUseProgram(p.id);
    glUniform1i(p.tex, 0);
    return p;
}

renderer::renderer() {
    sprite_prog_ = build(shaders::sprite);
    shape_prog_ = build(shaders::shape);
    screen_progs_["copy"] = build(shaders::copy);
    // The key is the name a screen pass asks for, looked up as it stands by screen_pass and
    // has_shader.
    screen_progs_["sh_CRT_HTML5"] = build(shaders::crt);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array must be bound before the attributes are set up, and the buffer before the
    // pointer calls, since each pointer remembers the buffer bound at that moment. flush then
    // needs only to bind the array again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(vtx), reinterpret_cast<void*>(offsetof(vtx, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(vtx), reinterpret_cast<void*>(offsetof(vtx, u)));
    // Normalised: the four bytes 0 to 255 reach the shader as 0.0 to 1.0, in the order red, green,
    // blue, alpha on a little-endian machine.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vtx), reinterpret_cast<void*>(offsetof(vtx, rgba)));

    // Fills the 2 x 2 table in one go. The first index is wrapping and the second is filtering,
    // and flush picks by the same two. Sampler settings override those of the texture, so one
    // atlas page can be drawn filtered or unfiltered without being changed.
    glGenSamplers(4, &samplers_[0][0]);
    for (int wrap = 0; wrap < 2; ++wrap)
        for (int lin = 0; lin < 2; ++lin) {
            unsigned s = samplers_[wrap][lin];
            GLint f = lin ? GL_LINEAR : GL_NEAREST;
            GLint w = wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, f);
            glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, f);
            glSamplerParameteri(s, GL_TEXTURE_WRAP_S, w);
            glSamplerParameteri(s, GL_TEXTURE_WRAP_T, w);
        }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    atlas_ = std::make_unique<texture_atlas>(page_size);
    // What was gathered with a page's old coordinates is drawn before the page grows.
    atlas_->before_change = [this] { flush(); };
    // Built on the atlas by reference, so it is made after it and destroyed before it.
    fonts_ = std::make_unique<font_set>(*atlas_);
    verts_.reserve(max_batch_vertices);
}

renderer::~renderer() {
    // The fonts go before the atlas they refer to. The whole destructor makes GL calls, so the
    // context has to be current still.
    fonts_.reset();
    atlas_.reset();
    for (auto& [id, t] : targets_) free_target(t);
    free_target(main_);
    for (auto& [k, tex] : repeat_) glDeleteTextures(1, &tex);
    glDeleteProgram(sprite_prog_.id);
    glDeleteProgram(shape_prog_.id);
    for (auto& [n, p] : screen_progs_) glDeleteProgram(p.id);
    glDeleteSamplers(4, &samplers_[0][0]);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// The text itself is the key: a message with an id in it is printed once for each id. The result
// is true only when it was printed.
bool renderer::warn_once(const std::string& what) {
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return false;
    warned_.push_back(what);
    std::cerr << "game: " << what << '\n';
    return true;
}

made_pictures renderer::make_pictures(const rt::assets& cat, const picture_maker& make) {
    // Every sprite is made on its own: all of them at once on every core. The largest are started
    // first: a big sheet taken up last would hold up the first frame alone while the other cores
    // sit idle. A sprite's pixels stand in for what it costs to make.
    const auto& sprites = cat.sprites();
    made_pictures m;
    // One slot for each sprite, sized before the threads start. Each job writes only the slots of
    // its own sprite, so the results need no lock and land in catalogue order whatever order the
    // jobs finish in.
    m.frames.resize(sprites.size());
    m.faults.resize(sprites.size());
    std::vector<std::size_t> order(sprites.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto pixels = [&](std::size_t i) {
        // Counted in 64 bits: 200 frames of 4096 x 4096 are 3355443200 pixels, more than a 32-bit
        // int holds. A sprite with no frames counts as one.
        return std::int64_t{sprites[i].width} * sprites[i].height * std::max(1, sprites[i].frames);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pixels(a) > pixels(b); });
    rt::in_parallel(order.size(), [&](std::size_t k) {
        const std::size_t i = order[k];
        try {
            m.frames[i] = make(sprites[i]);
        } catch (const std::exception& e) {
            // Kept instead of thrown on, so one bad sprite does not stop the others; load_sprites
            // prints it later on the calling thread.
            m.faults[i] = e.what();
        }
    });
    return m;
}

void renderer::load_sprites(const rt::assets& cat, const picture_maker& make) { load_sprites(cat, make_pictures(cat, make)); }

// Checks each frame, puts a checker in place of a bad one, packs everything in one go and files
// the regions by sprite and frame. Sprite ids serve as indexes, so they must run from 0 below the
// number of sprites. A second call replaces the tables, but the atlas does not get back the room
// of the earlier pictures.
void renderer::load_sprites(const rt::assets& cat, made_pictures made) {
    struct pending { int spr, frame; picture pic; };
    std::vector<pending> all;
    sprites_.assign(cat.sprites().size(), {});
    opaque_.assign(cat.sprites().size(), {});
    sprite_sizes_ = cat.sprites();
    std::vector<std::vector<picture>>& made_frames = made.frames;
    std::vector<std::string>& faults = made.faults;
    // Results for fewer sprites than the catalogue has are padded with empty entries, whose frames
    // then become checkers.
    made_frames.resize(cat.sprites().size());
    faults.resize(cat.sprites().size());
    for (const auto& s : cat.sprites()) {
        std::vector<picture> frames = std::move(made_frames[static_cast<std::size_t>(s.id)]);
        // From here to the end of the loop body this name hides the parameter: it tells whether
        // the sprite was made without a fault.
        bool made = faults[static_cast<std::size_t>(s.id)].empty();
        if (!made)
            std::cerr << "game: sprite '" << s.name << "' cannot be drawn (" << faults[static_cast<std::size_t>(s.id)]
                      << "); shown as a checker\n";
        if (made && frames.size() < static_cast<std::size_t>(s.frames))
            std::cerr << "game: sprite '" << s.name << "' has " << frames.size() << " of its " << s.frames
                      << " frames; the others are shown as checkers\n";
        // Drops frames beyond the declared count and pads missing ones with empty pictures, which
        // the loop below replaces.
        frames.resize(static_cast<std::size_t>(s.frames));
        for (int f = 0; f < s.frames; ++f) {
            picture& p = frames[static_cast<std::size_t>(f)];
            // The pixel count has to match exactly, because the atlas upload reads w * h pixels
            // from the bare pointer with no length to check against.
            bool whole = p.w > 0 && p.h > 0 && p.rgba.size() == static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h);
            if (!whole) {
                // A picture with neither width nor pixels is replaced silently, so frames padded
                // above are not reported a second time.
                if (p.w > 0 || !p.rgba.empty())
                    std::cerr << "game: sprite '" << s.name << "' frame " << f << " is damaged; shown as a checker\n";
                p = checker(s.width, s.height);
            } else if (p.w != s.width || p.h != s.height) {
                std::cerr << "game: sprite '" << s.name << "' frame " << f << " is " << p.w << " x " << p.h
                          << ", not its declared " << s.width << " x " << s.height << "; drawn stretched\n";
            }
            all.push_back({s.id, f, std::move(p)});
        }
        sprites_[static_cast<std::size_t>(s.id)].resize(static_cast<std::size_t>(s.frames));
        opaque_[static_cast<std::size_t>(s.id)].resize(static_cast<std::size_t>(s.frames));
    }
    // Tallest first packs tightly: the short ones fill in beside the tall.
    std::stable_sort(all.begin(), all.end(), [](const pending& a, const pending& b) { return a.pic.h > b.pic.h; });
    // These point into the pixels owned by all, so all must stay as it is, neither sorted nor
    // changed, until add_all has returned.
    std::vector<texture_atlas::picture_ref> refs;
    refs.reserve(all.size());
    for (const auto& p : all) refs.push_back({p.pic.w, p.pic.h, p.pic.rgba.data()});
    const std::vector<atlas_region> regions = atlas_->add_all(refs);
    // add_all answers in the order it was asked, so regions[k] belongs to all[k], and the sprite
    // and frame kept there undo the sorting.
    for (std::size_t k = 0; k < all.size(); ++k) {
        pending& p = all[k];
        sprites_[static_cast<std::size_t>(p.spr)][static_cast<std::size_t>(p.frame)] = regions[k];
        // True only when every pixel has alpha 255. draw_frame relies on it to leave out the clear
        // under the floor, so a single translucent pixel has to make it false.
        opaque_[static_cast<std::size_t>(p.spr)][static_cast<std::size_t>(p.frame)] =
            std::all_of(p.pic.rgba.begin(), p.pic.rgba.end(), [](std::uint32_t px) { return (px >> 24) == 255; });
    }
    // The pictures live on in the textures alone. They were made on many threads at once, whose
    // freed blocks the allocator would otherwise keep for nothing.
    all.clear();
    all.shrink_to_fit();
    malloc_trim(0);
}

void renderer::load_fonts(const rt::assets& cat) { fonts_->load(cat); }

bool renderer::has_shader(const std::string& name) const {
    return screen_progs_.count(name) > 0;
}

// ---------------------------------------------------------------- targets

void renderer::free_target(gl_target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.tex) glDeleteTextures(1, &t.tex);
    // Back to the empty state, so freeing the same target again does nothing.
    t = gl_target{};
}

// Clears a whole framebuffer, outside any scissor.
static void clear_framebuffer(unsigned fbo, int w, int h, float alpha) {
    // Stays bound afterwards with the viewport changed, so a caller that goes on drawing has to
    // bind its surface again.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Fresh texture storage has undefined contents, so a new target is cleared to transparent black.
// On failure the two names are still set and the caller frees them.
static bool make_target(unsigned& tex, unsigned& fbo, int w, int h) {
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) clear_framebuffer(fbo, w, h, 0);
    return ok;
}

renderer::gl_target* renderer::target(int id) {
    // Targets get their texture at first use. One found here is returned without asking whether it
    // is still alive, since sync_targets dropped the dead ones at the start of the frame.
    auto it = targets_.find(id);
    if (it != targets_.end()) return &it->second;
    if (!target_info_ || id < 0 || id >= static_cast<int>(target_info_->size())) return nullptr;
    const rt::target_info& info = (*target_info_)[static_cast<std::size_t>(id)];
    if (!info.alive) return nullptr;
    // make_target binds another framebuffer; vertices still waiting would otherwise be drawn into
    // the new target.
    flush();
    gl_target t;
    t.w = info.w;
    t.h = info.h;
    if (!make_target(t.tex, t.fbo, t.w, t.h)) {
        free_target(t);
        warn_once("render target " + std::to_string(id) + " (" + std::to_string(info.w) + " x " +
                  std::to_string(info.h) + ") cannot be made");
        return nullptr;
    }
    // Goes back to the surface in use, since make_target left its own framebuffer bound. A copy is
    // passed because bind writes cur_ from its argument.
    if (has_cur_) bind(surface(cur_));
    return &targets_.emplace(id, t).first->second;
}

void renderer::sync_targets(const std::vector<rt::target_info>& info) {
    // Only the address is kept, and target reads through it later, so the list has to outlive the
    // drawing of the frame.
    target_info_ = &info;
    for (auto it = targets_.begin(); it != targets_.end();) {
        auto id = static_cast<std::size_t>(it->first);
        // A negative id turns into a huge index here and is dropped like one past the end.
        if (id >= info.size() || !info[id].alive) {
            free_target(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void renderer::ensure_main(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    // An unchanged size keeps the target. Any other size starts from an empty one, which is
    // harmless between frames because draw_frame draws the world anew.
    if (main_.fbo && main_.w == w && main_.h == h) return;
    free_target(main_);
    main_.w = w;
    main_.h = h;
    if (!make_target(main_.tex, main_.fbo, w, h)) throw std::runtime_error("the main frame target cannot be made");
}

// ---------------------------------------------------------------- batching

void renderer::bind(const surface& s) {
    // Must come first: the waiting vertices belong to the old framebuffer, viewport and
    // projection.
    flush();
    cur_ = s;
    has_cur_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glViewport(s.vx, s.vy, s.vw, s.vh);
    // Both batch programs get the projection now, so flush can pick either without knowing the
    // surface. Screen programs are not covered; show_main sets theirs.
    for (const program* p : {&shape_prog_, &sprite_prog_}) {
        glUseProgram(p->id);
        set_projection(p->proj, s.proj);
    }
}

// To be called before the vertices it speaks for are appended. It leaves room for six more, enough
// for a quad or a triangle. blend_ is the mode the list has asked for and gl_blend_ the one the
// waiting batch was gathered with, so a blend command costs a draw call only when something is
// really drawn after it.
void renderer::prepare(int page, unsigned tex, bool linear, bool repeat, bool textured) {
    if (!verts_.empty() &&
        (tex != tex_ || linear != tex_linear_ || repeat != tex_repeat_ || blend_ != gl_blend_ ||
         verts_.size() + 6 > max_batch_vertices))
        flush();
    // One textured piece makes the whole batch use the sprite program; shapes in it read the white
    // block.
    batch_textured_ = batch_textured_ || textured;
    tex_page_ = page;
    tex_ = tex;
    tex_linear_ = linear;
    tex_repeat_ = repeat;
    gl_blend_ = blend_;
}

// Draws the waiting vertices with the state that prepare recorded, not with what the list wants by
// now. The program follows from the batch unless the caller names one, as show_main does.
void renderer::flush(const program* use) {
    if (verts_.empty()) return;
    // A batch of shapes alone reads no texture.
    if (!use) use = batch_textured_ ? &sprite_prog_ : &shape_prog_;
    glUseProgram(use->id);
    batch_textured_ = false;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex_);
    glBindSampler(0, samplers_[tex_repeat_ ? 1 : 0][tex_linear_ ? 1 : 0]);
    switch (gl_blend_) {
    case rt::blend_mode::normal: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case rt::blend_mode::additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
    // Keeps the destination times one minus the source colour: a source of (1, 0, 0) takes out the
    // red and leaves green and blue.
    case rt::blend_mode::subtractive: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR); break;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Giving the buffer new storage each time lets the driver hand out fresh memory instead of
    // waiting for the draw that still reads the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(vtx)), verts_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts_.size()));
    ++draw_calls_;
    // The capacity stays, so the next batch fills without allocating.
    verts_.clear();
}

void renderer::prepare_shape() {
    // Shapes take the white block of whatever atlas page is being drawn from.
    int page = tex_page_ >= 0 ? tex_page_ : 0;
    // While a batch is waiting, its own filter is taken, so a rectangle between letters, which are
    // always filtered, does not split the batch; white reads the same either way. After a texture
    // outside the atlas the page is -1, and shapes move to page 0, which does start a new batch.
    prepare(page, atlas_->texture(page), verts_.empty() ? linear_ : tex_linear_, false, false);
}

void renderer::push_quad(const double (&x)[4], const double (&y)[4], const float (&u)[4], const float (&v)[4],
                         std::uint32_t rgba) {
    // The corners have to go round the quad, not zigzag: the two triangles share the diagonal from
    // corner 0 to corner 2.
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        verts_.push_back({static_cast<float>(x[i]), static_cast<float>(y[i]), u[i], v[i], rgba});
}

void renderer::push_box(const rt::affine& xf, double l, double t, double r, double b, float u0, float v0, float u1,
                        float v1, std::uint32_t rgba) {
    double x[4], y[4];
    // Each corner is transformed on its own, clockwise from the top left as seen before the
    // transform, so turned and mirrored boxes come out right. The caller has run prepare already.
    xf.apply(l, t, x[0], y[0]);
    xf.apply(r, t, x[1], y[1]);
    xf.apply(r, b, x[2], y[2]);
    xf.apply(l, b, x[3], y[3]);
    const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
    push_quad(x, y, u, v, rgba);
}

void renderer::push_shape_quad(const double (&x)[4], const double (&y)[4], std::uint32_t rgba) {
    prepare_shape();
    float wu = 0, wv = 0;
    // Read only after prepare_shape, which may have changed tex_page_ from -1 to a real page.
    atlas_->white(tex_page_, wu, wv);
    const float u[4] = {wu, wu, wu, wu}, v[4] = {wv, wv, wv, wv};
    push_quad(x, y, u, v, rgba);
}

void renderer::shape_triangle(const rt::vertex& a, const rt::vertex& b, const rt::vertex& c) {
    // Unlike a quad, each corner brings its own colour and alpha, and GL blends them across the
    // triangle.
    prepare_shape();
    float wu = 0, wv = 0;
    atlas_->white(tex_page_, wu, wv);
    for (const rt::vertex* p : {&a, &b, &c})
        verts_.push_back({static_cast<float>(p->x), static_cast<float>(p->y), wu, wv, pack(p->col, p->alpha)});
}

// ---------------------------------------------------------------- commands

void renderer::draw_sprite(int spr, int frame, const rt::affine& xf, std::uint32_t rgba) {
    if (spr < 0 || spr >= static_cast<int>(sprites_.size())) {
        warn_once("sprite " + std::to_string(spr) + " has no picture");
        return;
    }
    const auto& frames = sprites_[static_cast<std::size_t>(spr)];
    if (frames.empty()) return;
    // A frame out of range shows the nearest one: of 4 frames, 7 shows frame 3 and -1 shows frame
    // 0.
    const atlas_region& r = frames[static_cast<std::size_t>(std::clamp(frame, 0, static_cast<int>(frames.size()) - 1))];
    if (r.page < 0) return;
    const rt::sprite_info& s = sprite_sizes_[static_cast<std::size_t>(spr)];
    prepare(r.page, atlas_->texture(r.page), linear_, false);
    const atlas_uv t = atlas_->uv(r);
    // The box comes from the declared size, not the picture's, so a picture of another size is
    // stretched to fit. The origin lands on the transform's own zero point: a 32 x 32 sprite with
    // its origin at (16, 16) spans -16 to 16 both ways.
    push_box(xf, -s.origin_x, -s.origin_y, s.width - s.origin_x, s.height - s.origin_y, t.u0, t.v0, t.u1, t.v1, rgba);
}

void renderer::draw_text(const rt::cmd_text& t, const surface& s) {
    double ppu = s.pixels_per_unit;
    fonts_->layout(t.text, t.font, t.h, t.v, ppu, glyph_scratch_);
    // Applied from right to left: the letters are scaled, then turned about the text's anchor,
    // then moved to its place.
    rt::affine xf = rt::affine::translate(t.x, t.y) * rt::affine::rotate(t.angle) * rt::affine::scale(t.xscale, t.yscale);
    std::uint32_t rgba = pack(t.col, t.alpha);
    for (const placed_glyph& g : glyph_scratch_) {
        const atlas_region& r = g.g->region;
        // Letters are always filtered: they are drawn near their raster size, and rotated or
        // scaled text stays smooth.
        prepare(r.page, atlas_->texture(r.page), true, false);
        const atlas_uv uv = atlas_->uv(r);
        push_box(xf, g.x, g.y, g.x + g.w, g.y + g.h, uv.u0, uv.v0, uv.u1, uv.v1, rgba);
    }
}

void renderer::draw_line(double x1, double y1, double x2, double y2, double width, std::uint32_t rgba) {
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    double half = std::max(width, 0.0) / 2;
    // A zero or negative width draws nothing, not even the dot below.
    if (half <= 0) return;
    if (len < 1e-9) {
        // A line with no length is a dot as wide as the line.
        const double x[4] = {x1 - half, x1 + half, x1 + half, x1 - half};
        const double y[4] = {y1 - half, y1 - half, y1 + half, y1 + half};
        push_shape_quad(x, y, rgba);
        return;
    }
    // The line's direction turned by a quarter and cut to half the width. From (0, 0) to (10, 0)
    // with width 2 this is (0, 1), so the quad runs from y = -1 to y = 1. The length test above
    // keeps the division from meeting zero.
    double nx = -dy / len * half, ny = dx / len * half;
    const double x[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
    const double y[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    push_shape_quad(x, y, rgba);
}

void renderer::draw_rect(const rt::cmd_rect& r) {
    // The two corners may come in any order.
    double l = std::min(r.x1, r.x2), t = std::min(r.y1, r.y2), rr = std::max(r.x1, r.x2), b = std::max(r.y1, r.y2);
    std::uint32_t rgba = pack(r.col, r.alpha);
    auto fill = [&](double x1, double y1, double x2, double y2) {
        const double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
        push_shape_quad(x, y, rgba);
    };
    if (!r.outline) {
        fill(l, t, rr, b);
        return;
    }
    // A one-unit frame inside the rectangle's edges, corners drawn once.
    double w = std::min(1.0, (rr - l) / 2), h = std::min(1.0, (b - t) / 2);
    // The top and bottom bars take the corners and the sides fit between them, because an overlap
    // would show darker or brighter when translucent. For 0 to 10 both ways the bars are rows 0 to
    // 1 and 9 to 10, the sides rows 1 to 9. Under 2 units the bars shrink to half the size and
    // meet in the middle.
    fill(l, t, rr, t + h);
    fill(l, b - h, rr, b);
    fill(l, t + h, l + w, b - h);
    fill(rr - w, t + h, rr, b - h);
}

void renderer::draw_circle(const rt::cmd_circle& c) {
    if (c.r <= 0) return;
    std::uint32_t rgba = pack(c.col, c.alpha);
    // More sides for larger circles: radius 10 gives 7, raised to 16; radius 100 gives 75; radius
    // 400 gives 300, cut to 128.
    int n = std::clamp(static_cast<int>(c.r * 0.75), 16, 128);
    // The outline is a ring one unit wide inside the radius; at a radius of 1 or less the hole
    // closes.
    double inner = c.outline ? std::max(0.0, c.r - 1) : 0;
    rt::vertex centre{c.x, c.y, c.col, c.alpha};
    for (int i = 0; i < n; ++i) {
        // Both angles are worked out from i instead of being added up, so a wedge ends exactly
        // where the next begins and no crack shows.
        double a0 = 2 * rt::pi * i / n, a1 = 2 * rt::pi * (i + 1) / n;
        double cx0 = std::cos(a0), sy0 = std::sin(a0), cx1 = std::cos(a1), sy1 = std::sin(a1);
        rt::vertex o0{c.x + cx0 * c.r, c.y + sy0 * c.r, c.col, c.alpha};
        rt::vertex o1{c.x + cx1 * c.r, c.y + sy1 * c.r, c.col, c.alpha};
        if (!c.outline) {
            shape_triangle(centre, o0, o1);
            continue;
        }
        const double x[4] = {o0.x, o1.x, c.x + cx1 * inner, c.x + cx0 * inner};
        const double y[4] = {o0.y, o1.y, c.y + sy1 * inner, c.y + sy0 * inner};
        push_shape_quad(x, y, rgba);
    }
}

// Gives the frame's own wrapping texture, made at first use and kept in repeat_ until the renderer
// goes. 0 tells the caller that the frame is too big and has to be tiled piece by piece. The
// indexes are not checked here; draw_background has done that.
unsigned renderer::repeat_texture(int spr, int frame) {
    std::uint64_t key = frame_key(spr, frame);
    auto it = repeat_.find(key);
    if (it != repeat_.end()) return it->second;
    const atlas_region& r = sprites_[static_cast<std::size_t>(spr)][static_cast<std::size_t>(frame)];
    // The area counts, not the sides: 128 x 32 is 4096 pixels and passes, 65 x 64 is 4160 and does
    // not.
    if (r.w * r.h > small_frame_pixels) return 0;
    flush();
    // Copied from the atlas on the GPU: the picture itself is not kept anywhere else.
    unsigned tex = atlas_->copy_out(r);
    repeat_.emplace(key, tex);
    return tex;
}

// Draws in one of three ways: stretched once over the rectangle, as one quad of a wrapping texture
// for a small tiled frame, or tile by tile from the atlas for a larger one. An atlas page cannot
// wrap a single picture, hence the last two. (ox, oy) is where a corner of the tile grid lies, so
// changing it scrolls the pattern.
void renderer::draw_background(int spr, int frame, bool tiled, double ox, double oy, double x1, double y1, double x2,
                               double y2, std::uint32_t rgba, const surface& s) {
    if (spr < 0 || spr >= static_cast<int>(sprites_.size()) || sprites_[static_cast<std::size_t>(spr)].empty()) return;
    const auto& frames = sprites_[static_cast<std::size_t>(spr)];
    frame = std::clamp(frame, 0, static_cast<int>(frames.size()) - 1);
    const atlas_region& reg = frames[static_cast<std::size_t>(frame)];
    if (reg.page < 0) return;
    const atlas_uv r = atlas_->uv(reg);
    double l = std::min(x1, x2), t = std::min(y1, y2), rr = std::max(x1, x2), b = std::max(y1, y2);
    if (!tiled) {
        prepare(reg.page, atlas_->texture(reg.page), linear_, false);
        const double x[4] = {l, rr, rr, l}, y[4] = {t, t, b, b};
        const float u[4] = {r.u0, r.u1, r.u1, r.u0}, v[4] = {r.v0, r.v0, r.v1, r.v1};
        push_quad(x, y, u, v, rgba);
        return;
    }
    // Only the part that can show is tiled.
    l = std::max(l, s.left);
    t = std::max(t, s.top);
    rr = std::min(rr, s.right);
    b = std::min(b, s.bottom);
    if (rr <= l || b <= t) return;
    const rt::sprite_info& info = sprite_sizes_[static_cast<std::size_t>(spr)];
    double tw = info.width, th = info.height;
    if (unsigned tex = repeat_texture(spr, frame)) {
        // Page -1 marks a texture outside the atlas, so a shape that follows knows there is no
        // white block on it.
        prepare(-1, tex, linear_, true);
        const double x[4] = {l, rr, rr, l}, y[4] = {t, t, b, b};
        float u[4], v[4];
        for (int i = 0; i < 4; ++i) {
            // Counted in tiles: with 32 wide tiles and ox = 0, x from 0 to 320 gives u from 0 to
            // 10, and the sampler repeats the picture ten times.
            u[i] = static_cast<float>((x[i] - ox) / tw);
            v[i] = static_cast<float>((y[i] - oy) / th);
        }
        push_quad(x, y, u, v, rgba);
        return;
    }
    // The first and one past the last tile that touch the area. With ox = 10, 100 wide tiles and x
    // from 0 to 250, i runs from -1 to 2, and the tiles start at -90, 10, 110 and 210.
    double i0 = std::floor((l - ox) / tw), i1 = std::ceil((rr - ox) / tw);
    double j0 = std::floor((t - oy) / th), j1 = std::ceil((b - oy) / th);
    for (double j = j0; j < j1; ++j) {
        for (double i = i0; i < i1; ++i) {
            double tx0 = ox + i * tw, ty0 = oy + j * th;
            double cx0 = std::max(tx0, l), cy0 = std::max(ty0, t);
            double cx1 = std::min(tx0 + tw, rr), cy1 = std::min(ty0 + th, b);
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            // An edge tile is cut in the picture as much as on the screen, so it is not squeezed:
            // the tile from -90 to 10, shown from x = 0, starts 0.9 of the way across the region.
            auto fu = [&](double px) { return static_cast<float>(r.u0 + (r.u1 - r.u0) * ((px - tx0) / tw)); };
            auto fv = [&](double py) { return static_cast<float>(r.v0 + (r.v1 - r.v0) * ((py - ty0) / th)); };
            const double x[4] = {cx0, cx1, cx1, cx0}, y[4] = {cy0, cy0, cy1, cy1};
            const float u[4] = {fu(cx0), fu(cx1), fu(cx1), fu(cx0)}, v[4] = {fv(cy0), fv(cy0), fv(cy1), fv(cy1)};
            prepare(reg.page, atlas_->texture(reg.page), linear_, false);
            push_quad(x, y, u, v, rgba);
        }
    }
}

void renderer::draw_target(const rt::cmd_target_draw& c) {
    if (cur_.target == c.target) return;  // a target cannot be drawn into itself
    // May make the target on the spot, in which case it flushes and binds the current surface
    // again before returning.
    gl_target* t = target(c.target);
    if (!t) return;
    prepare(-1, t->tex, linear_, false);
    // Targets are drawn upward in GL terms: their top row is the texture's last.
    push_box(c.xf, 0, 0, t->w, t->h, 0, 1, 1, 0, pack(c.col, c.alpha));
}

void renderer::clear(std::uint32_t rgba) {
    // What was drawn before the clear has to reach the surface before it, or it would appear on
    // top.
    flush();
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport, so the scissor limits it to the surface's own area; on the
    // window that leaves the black bars alone.
    glScissor(cur_.vx, cur_.vy, cur_.vw, cur_.vh);
    glClearColor(static_cast<float>(rgba & 255) / 255.0f, static_cast<float>((rgba >> 8) & 255) / 255.0f,
                 static_cast<float>((rgba >> 16) & 255) / 255.0f, static_cast<float>(rgba >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Draws the main target over the whole current surface through the given program. The batch state
// is filled in by hand instead of through prepare, which is sound only because the flush on entry
// leaves no vertices waiting.
void renderer::show_main(program& p, const std::vector<rt::shader_uniform>& uniforms) {
    flush();
    // A copy, since bind at the end assigns to cur_.
    const surface s = cur_;
    glUseProgram(p.id);
    set_projection(p.proj, s.proj);
    if (p.src_size >= 0) glUniform2f(p.src_size, static_cast<float>(main_.w), static_cast<float>(main_.h));
    if (p.out_size >= 0) glUniform2f(p.out_size, static_cast<float>(s.vw), static_cast<float>(s.vh));
    for (const rt::shader_uniform& u : uniforms) {
        auto it = p.named.find(u.name);
        // Each name is looked up once for a program; a name the shader lacks is remembered as -1
        // and skipped from then on.
        if (it == p.named.end()) it = p.named.emplace(u.name, glGetUniformLocation(p.id, u.name.c_str())).first;
        if (it->second < 0) continue;
        float v[4] = {0, 0, 0, 0};
        // Four components at most: further values are dropped, and an empty list sets nothing.
        const std::size_t n = std::min<std::size_t>(u.v.size(), 4);
        for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<float>(u.v[i]);
        switch (n) {
        case 1: glUniform1fv(it->second, 1, v); break;
        case 2: glUniform2fv(it->second, 1, v); break;
        case 3: glUniform3fv(it->second, 1, v); break;
        case 4: glUniform4fv(it->second, 1, v); break;
        default: break;
        }
    }
    // The frame replaces what lies under it. With blending on, alpha left in the main target would
    // let the window show through.
    glDisable(GL_BLEND);
    tex_ = main_.tex;
    tex_page_ = -1;
    tex_linear_ = true;
    tex_repeat_ = false;
    const double x[4] = {s.left, s.right, s.right, s.left}, y[4] = {s.top, s.top, s.bottom, s.bottom};
    // v runs from 1 at the top to 0 at the bottom, because a target's top row is the last row of
    // its texture.
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
    push_quad(x, y, u, v, 0xFFFFFFFFu);
    flush(&p);
    glEnable(GL_BLEND);
    bind(s);
}

void renderer::screen_pass(const rt::cmd_screen_pass& pass) {
    auto it = screen_progs_.find(pass.shader);
    if (it == screen_progs_.end()) {
        warn_once("no screen shader '" + pass.shader + "'; the frame is shown plain");
        // The constructor always builds this one, so the second search cannot fail.
        it = screen_progs_.find("copy");
    }
    show_main(it->second, pass.uniforms);
}

// ---------------------------------------------------------------- lists

void renderer::play(const std::vector<rt::draw_cmd>& list, const surface& base, std::vector<rt::cmd_screen_pass>* defer) {
    // The bottom of the stack is the base surface, which is never popped, and the top is where
    // drawing goes. Blend mode and filter are not reset, so they carry over from one list to the
    // next.
    stack_.clear();
    stack_.push_back(base);
    bind(stack_.back());
    bool discard = false;
    auto push_surface = [&](int id) {
        surface s;
        s.target = id;
        if (gl_target* t = target(id)) {
            s.fbo = t->fbo;
            s.vx = s.vy = 0;
            s.vw = t->w;
            s.vh = t->h;
            // A target's list units are its own pixels.
            s.proj = pixel_projection(t->w, t->h);
            s.right = t->w;
            s.bottom = t->h;
            discard = false;
        } else {
            // bind still needs a real framebuffer, so the surface below is copied, while the
            // discard mark keeps drawing off it. The push itself must happen, so that the matching
            // reset pops this entry and not an outer one.
            s = stack_.back();
            s.target = id;
            discard = true;  // drawing meant for a target that is gone goes nowhere
        }
        s.discard = discard;
        stack_.push_back(s);
        bind(stack_.back());
    };
    for (const rt::draw_cmd& cmd : list) {
        // Target changes and state changes apply even while drawing is being discarded.
        if (const auto* c = std::get_if<rt::cmd_target_set>(&cmd)) {
            push_surface(c->target);
            continue;
        }
        if (std::holds_alternative<rt::cmd_target_reset>(cmd)) {
            // A reset without a target set before it leaves the base in place.
            if (stack_.size() > 1) stack_.pop_back();
            // Taken from the surface now on top: leaving a good target nested inside a missing one
            // goes back to discarding.
            discard = stack_.back().discard;
            bind(stack_.back());
            continue;
        }
        if (const auto* c = std::get_if<rt::cmd_blend>(&cmd)) {
            blend_ = c->mode;
            continue;
        }
        if (const auto* c = std::get_if<rt::cmd_filter>(&cmd)) {
            linear_ = c->linear;
            continue;
        }
        if (discard) continue;
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, rt::cmd_sprite>) {
                    draw_sprite(c.sprite, c.frame, c.xf, pack(c.col, c.alpha));
                } else if constexpr (std::is_same_v<T, rt::cmd_text>) {
                    draw_text(c, stack_.back());
                } else if constexpr (std::is_same_v<T, rt::cmd_line>) {
                    draw_line(c.x1, c.y1, c.x2, c.y2, c.width, pack(c.col, c.alpha));
                } else if constexpr (std::is_same_v<T, rt::cmd_rect>) {
                    draw_rect(c);
                } else if constexpr (std::is_same_v<T, rt::cmd_circle>) {
                    draw_circle(c);
                } else if constexpr (std::is_same_v<T, rt::cmd_triangles>) {
                    // One or two left-over vertices are ignored: seven make two triangles.
                    for (std::size_t i = 0; i + 2 < c.v.size(); i += 3) shape_triangle(c.v[i], c.v[i + 1], c.v[i + 2]);
                } else if constexpr (std::is_same_v<T, rt::cmd_background>) {
                    draw_background(c.sprite, c.frame, c.tiled, c.x, c.y, c.x1, c.y1, c.x2, c.y2, pack(c.col, c.alpha),
                                    stack_.back());
                } else if constexpr (std::is_same_v<T, rt::cmd_clear>) {
                    clear(pack(c.col, c.alpha));
                } else if constexpr (std::is_same_v<T, rt::cmd_target_draw>) {
                    draw_target(c);
                } else if constexpr (std::is_same_v<T, rt::cmd_screen_pass>) {
                    // The main frame target cannot be shown while it is still being drawn:
                    // a pass met in the world list runs once the world is done.
                    if (defer && stack_.size() == 1) defer->push_back(c);
                    else if (stack_.back().fbo != main_.fbo) screen_pass(c);
                }
            },
            cmd);
    }
    // Sent while the list's surface is still bound.
    flush();
    stack_.clear();
    // A target made between lists then does not go back to a surface that is finished with.
    has_cur_ = false;
}

void renderer::draw_frame(const rt::frame_lists& f, const std::vector<rt::target_info>& targets, int drawable_w,
                          int drawable_h) {
    draw_calls_ = 0;
    sync_targets(targets);
    drawable_w_ = std::max(1, drawable_w);
    drawable_h_ = std::max(1, drawable_h);
    box_ = letterbox(drawable_w_, drawable_h_);
    // Without a size of its own, the main target gets exactly the pixels the picture covers in the
    // window, so the plain copy is one to one.
    int mw = f.main_target_w > 0 ? f.main_target_w : static_cast<int>(box_.w);
    int mh = f.main_target_h > 0 ? f.main_target_h : static_cast<int>(box_.h);
    ensure_main(mw, mh);

    // The world through the main view.
    rt::view_state view = f.view;
    // An empty view would divide by zero in the projection; the default one takes its place.
    if (view.w <= 0 || view.h <= 0) view = rt::view_state{};
    surface world;
    world.fbo = main_.fbo;
    world.vw = main_.w;
    world.vh = main_.h;
    // Target ids are indexes from 0, so this number matches none of them in the test draw_target
    // makes for drawing a target into itself.
    world.target = -2;
    // From right to left: the view's centre moves to zero, the room turns against the view's
    // angle, and the view's size is scaled to clip space. With an unturned view 1280 wide, a point
    // 640 left of the centre comes out at -1.
    world.proj = rt::affine::scale(2 / view.w, -2 / view.h) * rt::affine::rotate(-view.angle) *
                 rt::affine::translate(-view.center_x(), -view.center_y());
    world.pixels_per_unit = main_.w / view.w;
    {
        // What shows of the room: the box around the turned view.
        double hw = view.w / 2, hh = view.h / 2, ex = 0, ey = 0;
        rt::affine r = rt::affine::rotate(view.angle);
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0}) {
                double px, py;
                r.apply(sx * hw, sy * hh, px, py);
                // The furthest corner either way sets the half size: a 1280 x 720 view after a
                // quarter turn reaches 360 sideways and 640 up and down. draw_background cuts its
                // tiling to this box.
                ex = std::max(ex, std::fabs(px));
                ey = std::max(ey, std::fabs(py));
            }
        world.left = view.center_x() - ex;
        world.right = view.center_x() + ex;
        world.top = view.center_y() - ey;
        world.bottom = view.center_y() + ey;
    }
    bind(world);
    const bool floor = f.background_sprite >= 0 && f.background_sprite < static_cast<int>(opaque_.size()) &&
                       !opaque_[static_cast<std::size_t>(f.background_sprite)].empty();
    // An opaque floor covers the whole view: it is the clear, drawn without blending.
    const bool covers = floor && opaque_[static_cast<std::size_t>(f.background_sprite)][0];
    // Without an opaque floor the old contents would show through, since the main target is kept
    // from frame to frame.
    if (!covers) clear(pack(f.background, 1));
    if (floor) {
        if (covers) glDisable(GL_BLEND);
        // The mode left by the last list must not tint the floor, nor may the floor change what
        // the world list starts with.
        const rt::blend_mode keep = blend_;
        blend_ = rt::blend_mode::normal;
        draw_background(f.background_sprite, 0, true, 0, f.background_scroll_y, world.left, world.top, world.right,
                        world.bottom, 0xFFFFFFFFu, world);
        // Drawn now, while blending is still switched as the floor needs it; left waiting, it
        // would go out under the later setting.
        flush();
        blend_ = keep;
        if (covers) glEnable(GL_BLEND);
    }
    // play puts the screen passes of the world list here, because they read the main target that
    // the list is still drawing into.
    std::vector<rt::cmd_screen_pass> deferred;
    play(f.world, world, &deferred);

    // The window: black bars, the picture, the overlay over it.
    surface win;
    win.fbo = 0;
    win.vx = static_cast<int>(box_.x);
    // GL counts window rows from the bottom and box_ from the top. In a 1280 x 801 drawable the
    // picture is 720 high at y = 40, so its viewport starts at 801 - 40 - 720 = 41.
    win.vy = static_cast<int>(drawable_h_ - box_.y - box_.h);
    win.vw = static_cast<int>(box_.w);
    win.vh = static_cast<int>(box_.h);
    win.proj = pixel_projection(rt::overlay_w, rt::overlay_h);
    win.pixels_per_unit = box_.scale();
    win.right = rt::overlay_w;
    win.bottom = rt::overlay_h;
    // Black bars, and black under a frame the game may not cover itself.
    bool bars = box_.w < drawable_w_ || box_.h < drawable_h_;
    // Left out when the picture fills the window and the main frame is to be shown over all of it,
    // as every pixel is then written anyway.
    if (bars || !(f.present_main || !deferred.empty() || shows_screen_pass(f)))
        clear_framebuffer(0, drawable_w_, drawable_h_, 1);
    bind(win);
    if (f.present_main) show_main(screen_progs_.at("copy"), {});
    // Runs after the plain copy and before the overlay. Each pass reads the main target, not the
    // result of the pass before, and covers what was shown so far.
    for (const auto& p : deferred) screen_pass(p);
    for (const auto& list : f.overlay) play(list, win, nullptr);
}

// Whether an overlay list shows the main frame itself (a screen pass drawn on the window).
bool renderer::shows_screen_pass(const rt::frame_lists& f) {
    for (const auto& list : f.overlay) {
        // Follows the stack that play will keep, including its rule that a surplus reset does
        // nothing: only a pass at depth 0 lands on the window.
        int depth = 0;
        for (const auto& c : list) {
            if (std::holds_alternative<rt::cmd_target_set>(c)) ++depth;
            else if (std::holds_alternative<rt::cmd_target_reset>(c)) depth = std::max(0, depth - 1);
            else if (depth == 0 && std::holds_alternative<rt::cmd_screen_pass>(c)) return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- read back

std::vector<std::uint32_t> renderer::read(unsigned fbo, int w, int h) {
    flush();
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // llvmpipe can hand back a target's pixels from before the latest drawing unless that
    // drawing is finished first.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // Leaves the window as the framebuffer to read from, not the one bound before the call.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run upward; ours from the top.
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y) * w, px.begin() + static_cast<std::ptrdiff_t>(y + 1) * w,
                         px.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    // With an odd height the middle row stays put: of 5 rows, 0 and 4 then 1 and 3 have changed
    // places.
    return px;
}

std::vector<std::uint32_t> renderer::read_target(int id, int& w, int& h) {
    // Looks only at targets that already have a texture and makes none, so one that was never used
    // gives an empty result and size 0 x 0.
    auto it = targets_.find(id);
    if (it == targets_.end()) {
        w = h = 0;
        return {};
    }
    w = it->second.w;
    h = it->second.h;
    return read(it->second.fbo, w, h);
}

std::vector<std::uint32_t> renderer::read_main(int& w, int& h) {
    w = main_.w;
    h = main_.h;
    // Empty until draw_frame has made the main target.
    return main_.fbo ? read(main_.fbo, w, h) : std::vector<std::uint32_t>{};
}

}  // namespace platform
