#include "platform/gl_fixture.hpp"

#include <algorithm>
#include <stdexcept>

namespace support {

pixel_box ink_box(const std::vector<std::uint32_t>& px, int w, int h, int min_alpha) {
    pixel_box b{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (static_cast<int>(px[static_cast<std::size_t>(y * w + x)] >> 24) > min_alpha) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

void gl_test::SetUp() {
    // One window for the whole process, never closed: closing the display unloads the GL
    // driver, whose own bookkeeping the leak checker then takes for leaks.
    static platform::gl_window* shared = nullptr;
    static std::string no_display;
    if (!shared && no_display.empty()) {
        try {
            shared = new platform::gl_window("test", 1280, 720, true);
        } catch (const platform::window_error& e) {
            no_display = e.what();
        }
    }
    if (!shared) GTEST_SKIP() << "no display for GL tests: " << no_display;
    window = shared;
    rt::font_info f;
    f.name = "font0";
    f.face = "DejaVuSans";
    f.size = 20;
    cat.add_font(f);
}

void gl_test::TearDown() {
    renderer_.reset();
}

int gl_test::add_sprite(const std::string& name, const platform::picture& pic, double ox, double oy, int frames) {
    rt::sprite_info s;
    s.name = name;
    s.width = pic.w;
    s.height = pic.h;
    s.frames = frames;
    s.origin_x = ox;
    s.origin_y = oy;
    int id = cat.add_sprite(s);
    pictures.resize(static_cast<std::size_t>(id) + 1);
    pictures[static_cast<std::size_t>(id)] = pic;
    return id;
}

void gl_test::reset_renderer() {
    renderer_.reset();
    targets.clear();
}

platform::renderer& gl_test::r() {
    if (!renderer_) {
        renderer_ = std::make_unique<platform::renderer>();
        renderer_->load_sprites(cat, [&](const rt::sprite_info& s) {
            const platform::picture& p = pictures.at(static_cast<std::size_t>(s.id));
            if (p.w < 0) throw std::runtime_error("its recipe is damaged");
            return std::vector<platform::picture>(static_cast<std::size_t>(s.frames), p);
        });
        renderer_->load_fonts(cat);
    }
    return *renderer_;
}

std::vector<std::uint32_t> gl_test::draw_into(int w, int h, std::vector<rt::draw_cmd> cmds) {
    targets.push_back({w, h, true});
    int id = static_cast<int>(targets.size()) - 1;
    rt::frame_lists f;
    f.world.push_back(rt::cmd_target_set{id});
    for (auto& c : cmds) f.world.push_back(std::move(c));
    f.world.push_back(rt::cmd_target_reset{});
    draw(f);
    int rw = 0, rh = 0;
    return r().read_target(id, rw, rh);
}

void gl_test::draw(const rt::frame_lists& f, int win_w, int win_h) { r().draw_frame(f, targets, win_w, win_h); }

}  // namespace support

// libdbus (opened by SDL's video for the screen saver) keeps a buffer it never frees unless the
// whole bus library is shut down, which SDL does only at SDL_Quit; not ours to fix.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
