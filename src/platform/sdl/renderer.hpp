// The OpenGL 3.3 renderer: plays the recorded lists of a frame (src/runtime/draw.hpp).
//
// The world list is drawn through the main view into the main frame target, which is then shown
// letterboxed in the window, unless the game shows it itself through a screen pass; the three
// overlay lists follow, 1280 x 720 units over the letterboxed picture. Sprites and glyphs come
// from shared atlases and shapes use a white block on every atlas page, so consecutive drawing
// shares one draw call until the texture, blend mode, filtering or target changes.
//
// Blending, with source colour c and opacity s over a pixel of colour C and opacity A:
//   normal       colour c*s + C*(1-s), opacity s*s + A*(1-s)
//   additive     colour c*s + C,       opacity s*s + A
//   subtractive  colour C*(1-c),       opacity A*(1-s)
// Blend mode and filtering persist from list to list and frame to frame, as the game sets them.
//
// Render targets are the runtime's (rt::world::targets()): the renderer makes one the first time
// a command names it, transparent, and frees it once the runtime no longer has it alive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/atlas.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/text.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"

namespace platform {

// One picture: w x h RGBA pixels, red in the low byte, not premultiplied, rows from the top.
struct picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgba;
};
// Every frame of a sprite; throws std::runtime_error when it cannot be made.
using picture_maker = std::function<std::vector<picture>(const rt::sprite_info&)>;
// Every sprite's frames, made before they meet the GPU, with why each one that failed did.
struct made_pictures {
    std::vector<std::vector<picture>> frames;  // per sprite
    std::vector<std::string> faults;           // per sprite; empty when made
};

class renderer {
public:
    // Needs a current OpenGL 3.3 core context; throws std::runtime_error when a shader fails.
    renderer();
    ~renderer();
    renderer(const renderer&) = delete;
    renderer& operator=(const renderer&) = delete;

    // Packs every sprite of the catalogue into the atlases. A sprite that cannot be made is
    // reported on stderr and drawn as a magenta and black checker, never silently left out.
    void load_sprites(const rt::assets& cat, const picture_maker& make);
    // The same in two steps: the pictures need no GL context, so they can be made on other
    // threads while the window opens.
    static made_pictures make_pictures(const rt::assets& cat, const picture_maker& make);
    void load_sprites(const rt::assets& cat, made_pictures made);
    void load_fonts(const rt::assets& cat);

    // Plays a frame into the window's drawable of w x h pixels.
    void draw_frame(const rt::frame_lists& f, const std::vector<rt::target_info>& targets, int drawable_w,
                    int drawable_h);

    // Screen passes by name: "copy", and the old television "sh_CRT_HTML5" (uniforms
    // "u_crt_sizes": the frame's and the tube's sizes, "distortion": the bow of the glass). An
    // unknown name is reported once and drawn as "copy"; a uniform the shader lacks is ignored.
    bool has_shader(const std::string& name) const;

    // ---- read back (tests, screenshots): RGBA rows from the top, red in the low byte.
    std::vector<std::uint32_t> read_target(int id, int& w, int& h);
    std::vector<std::uint32_t> read_main(int& w, int& h);
    int draw_calls() const { return draw_calls_; }   // in the last frame
    int atlas_pages() const { return atlas_ ? atlas_->pages() : 0; }
    font_set& fonts() { return *fonts_; }

private:
    struct vtx {
        float x, y, u, v;
        std::uint32_t rgba;
    };
    struct gl_target {
        unsigned tex = 0, fbo = 0;
        int w = 0, h = 0;
    };
    struct program {
        unsigned id = 0;
        int proj = -1, tex = -1, src_size = -1, out_size = -1;
        std::unordered_map<std::string, int> named;  // the game's uniforms, looked up once each
    };
    // Where drawing goes: a framebuffer, its viewport and the list space it shows.
    struct surface {
        unsigned fbo = 0;
        int vx = 0, vy = 0, vw = 1, vh = 1;
        rt::affine proj;               // list space -> clip space
        double pixels_per_unit = 1;    // for sharp text
        double left = 0, top = 0, right = 0, bottom = 0;  // list-space bounds of what shows
        int target = -1;               // the runtime's target id, -2 for the main frame target
        bool discard = false;          // a target that is gone: its drawing goes nowhere
    };

    program build(const char* fragment);
    void play(const std::vector<rt::draw_cmd>& list, const surface& base, std::vector<rt::cmd_screen_pass>* defer);
    void bind(const surface& s);
    void prepare(int page, unsigned tex, bool linear, bool repeat, bool textured = true);
    void prepare_shape();
    void flush(const program* use = nullptr);
    void push_quad(const double (&x)[4], const double (&y)[4], const float (&u)[4], const float (&v)[4],
                   std::uint32_t rgba);
    // The box l..r x t..b of list space through `xf`, showing u0..u1 x v0..v1 of the texture.
    void push_box(const rt::affine& xf, double l, double t, double r, double b, float u0, float v0, float u1,
                  float v1, std::uint32_t rgba);
    void push_shape_quad(const double (&x)[4], const double (&y)[4], std::uint32_t rgba);
    void shape_triangle(const rt::vertex& a, const rt::vertex& b, const rt::vertex& c);

    void draw_sprite(int spr, int frame, const rt::affine& xf, std::uint32_t rgba);
    void draw_text(const rt::cmd_text& t, const surface& s);
    void draw_line(double x1, double y1, double x2, double y2, double width, std::uint32_t rgba);
    void draw_rect(const rt::cmd_rect& r);
    void draw_circle(const rt::cmd_circle& c);
    void draw_background(int spr, int frame, bool tiled, double ox, double oy, double x1, double y1, double x2,
                         double y2, std::uint32_t rgba, const surface& s);
    unsigned repeat_texture(int spr, int frame);
    void draw_target(const rt::cmd_target_draw& t);
    void clear(std::uint32_t rgba);
    void show_main(program& p, const std::vector<rt::shader_uniform>& uniforms);
    void screen_pass(const rt::cmd_screen_pass& pass);

    gl_target* target(int id);
    void sync_targets(const std::vector<rt::target_info>& targets);
    void ensure_main(int w, int h);
    void free_target(gl_target& t);
    std::vector<std::uint32_t> read(unsigned fbo, int w, int h);
    static bool shows_screen_pass(const rt::frame_lists& f);
    bool warn_once(const std::string& what);

    std::unique_ptr<texture_atlas> atlas_;
    std::unique_ptr<font_set> fonts_;
    std::vector<std::vector<atlas_region>> sprites_;    // per sprite, per frame
    std::vector<rt::sprite_info> sprite_sizes_;
    std::vector<std::vector<bool>> opaque_;             // per sprite, per frame: no see-through pixel
    // Small frames tiled as backgrounds get repeating textures of their own, copied from the atlas.
    std::unordered_map<std::uint64_t, unsigned> repeat_;

    program sprite_prog_, shape_prog_;
    std::unordered_map<std::string, program> screen_progs_;
    unsigned vao_ = 0, vbo_ = 0;
    unsigned samplers_[2][2] = {{0, 0}, {0, 0}};  // [repeat][linear]
    std::vector<vtx> verts_;
    std::vector<placed_glyph> glyph_scratch_;

    // The batch being gathered.
    int tex_page_ = -1;  // atlas page of tex_, or -1
    unsigned tex_ = 0;
    bool tex_linear_ = true, tex_repeat_ = false;
    bool batch_textured_ = false;  // a sprite, glyph or target is in the batch
    rt::blend_mode gl_blend_ = rt::blend_mode::normal;
    // The drawing state as the game last set it.
    rt::blend_mode blend_ = rt::blend_mode::normal;
    bool linear_ = true;
    surface cur_;
    bool has_cur_ = false;
    std::vector<surface> stack_;

    std::unordered_map<int, gl_target> targets_;
    const std::vector<rt::target_info>* target_info_ = nullptr;
    gl_target main_;
    fit_rect box_;
    int drawable_w_ = 1, drawable_h_ = 1;
    int draw_calls_ = 0;
    std::vector<std::string> warned_;
};

}  // namespace platform
