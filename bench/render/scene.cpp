/*
 * Builds a synthetic scene for timing the renderer: pictures painted in code, a crowd of walkers
 * and crates, a skeletal survivor, fires, blood, darkness and a HUD. add_scene_assets must run
 * first, because load and the scene constructor look its entries up by name in the global
 * catalogue. load then gives the renderer the painted pictures, and each call of scene::frame
 * moves the simulation one step and records it into the caller's frame lists. Figures and
 * particles share the scene's random generator, so an extra draw from it changes what follows.
 */
#include "render/scene.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game_setup.hpp"
#include "runtime/assets.hpp"

namespace bench {

namespace {

// ---------------------------------------------------------------- painting

struct rgb {
    // Channels run from 0 to 255. painter::over masks its results to eight bits instead of
    // clamping, so a colour outside that range would wrap.
    int r, g, b;
};

// Draws on a small picture in memory, later shapes covering earlier ones. Pixels are stored row by
// row with red in the lowest byte and opacity in the highest.
class painter {
public:
    painter(int w, int h) {
        pic.w = w;
        pic.h = h;
        pic.rgba.assign(static_cast<std::size_t>(w * h), 0);
    }
    // Paints colour c at opacity a over a pixel (plain, not premultiplied, pictures).
    void over(int x, int y, rgb c, double a) {
        // Pixels outside the picture are ignored, so shapes may overhang it. Rejecting zero
        // opacity also keeps oa above zero for the division below.
        if (x < 0 || y < 0 || x >= pic.w || y >= pic.h || a <= 0) return;
        std::uint32_t& d = pic.rgba[static_cast<std::size_t>(y * pic.w + x)];
        // Source-over for straight alpha: a = 0.25 over a half-opaque pixel gives oa = 0.25 + 0.5
        // * 0.75 = 0.625. A channel of 200 over 100 then becomes (50 + 37.5) / 0.625 = 140.
        double da = (d >> 24) / 255.0, oa = a + da * (1 - a);
        auto mix = [&](int src, int shift) {
            double dc = static_cast<double>((d >> shift) & 255);
            return static_cast<std::uint32_t>(std::lround((src * a + dc * da * (1 - a)) / oa)) & 255u;
        };
        // The mixes read the old pixel through d, so the new value is put together in full before
        // it is stored.
        d = mix(c.r, 0) | (mix(c.g, 8) << 8) | (mix(c.b, 16) << 16) |
            (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24);
    }
    // Any shape given by its signed distance (negative inside), with a one-pixel soft edge.
    template <class F>
    void shape(rgb c, double alpha, F&& dist) {
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                // Distance is taken at the pixel's centre: -0.5 or less covers it fully, 0 covers
                // half and 0.5 or more leaves it alone. The whole picture is scanned for each
                // shape, whatever the shape's size.
                double cover = std::clamp(0.5 - dist(x + 0.5, y + 0.5), 0.0, 1.0);
                if (cover > 0) over(x, y, c, cover * alpha);
            }
    }
    void ellipse(double cx, double cy, double rx, double ry, rgb c, double alpha = 1) {
        shape(c, alpha, [&](double x, double y) {
            // k is 1 on the outline, and scaling by the smaller radius turns it into pixels. This
            // is exact for a circle but short along an ellipse's long axis: with radii 10 and 16,
            // one pixel beyond the long end measures 10/16 = 0.625, so the edge is softer there.
            double k = std::hypot((x - cx) / rx, (y - cy) / ry);
            return (k - 1) * std::min(rx, ry);
        });
    }
    void disc(double cx, double cy, double r, rgb c, double alpha = 1) { ellipse(cx, cy, r, r, c, alpha); }
    // A stroke with round ends from (x1, y1) to (x2, y2).
    void capsule(double x1, double y1, double x2, double y2, double r, rgb c, double alpha = 1) {
        shape(c, alpha, [&](double x, double y) {
            double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
            // The nearest point on the segment; clamping t makes the ends round. A stroke of no
            // length takes t = 0 and becomes a disc instead of dividing by zero.
            double t = len2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0) : 0;
            return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)) - r;
        });
    }
    void box(double x0, double y0, double x1, double y1, rgb c, double alpha = 1) {
        shape(c, alpha, [&](double x, double y) {
            // The larger overshoot of the two axes decides, which keeps the corners square.
            // Whole-number edges come out sharp: for x0 = 1, pixel 0 has distance 0.5 and no
            // cover, pixel 1 has -0.5 and full cover. An edge at 1.5 half-covers its pixel.
            double dx = std::max(x0 - x, x - x1), dy = std::max(y0 - y, y - y1);
            return std::max(dx, dy);
        });
    }
    // A soft white spot: opacity falls from the centre to the edge.
    void glow(double power) {
        double cx = pic.w / 2.0, cy = pic.h / 2.0, r = std::min(cx, cy);
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
                // A higher power gathers the light at the centre: halfway out, power 1.6 leaves
                // about 0.33 and power 2 leaves 0.25.
                double a = std::pow(std::clamp(1 - d, 0.0, 1.0), power);
                // Overwrites the pixel instead of blending, so a glow belongs on an empty picture.
                // The colour stays white even at zero opacity, so filtering brings no dark fringe
                // in from the edge.
                pic.rgba[static_cast<std::size_t>(y * pic.w + x)] =
                    0x00FFFFFFu | (static_cast<std::uint32_t>(std::lround(a * 255)) << 24);
            }
    }
    platform::picture pic;
};

// Repeatable noise from 0 to 1, hashed from position and seed, so the pictures are the same in
// every run. The arithmetic is unsigned because its overflow must wrap; different seeds give
// separate patterns.
double grain(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// A walker seen from above, facing right, arms reaching forward.
platform::picture zombie(rgb shirt) {
    painter p(40, 40);
    const rgb dark{25, 30, 20}, skin{128, 158, 96}, blood{110, 10, 10};
    // The dark shapes go down first and slightly larger, leaving an outline around what covers
    // them: radius 4.6 under 3.4 shows a rim of 1.2 pixels. The factor 0.85 draws the hands
    // together, from 8 to 6.8 off the middle line.
    for (double dy : {-8.0, 8.0}) p.capsule(18, 20 + dy, 34, 20 + dy * 0.85, 4.6, dark);
    p.ellipse(17, 20, 9.5, 14.5, dark);
    p.disc(22, 20, 8.5, dark);
    for (double dy : {-8.0, 8.0}) {
        p.capsule(18, 20 + dy, 34, 20 + dy * 0.85, 3.4, skin);
        p.disc(34, 20 + dy * 0.85, 3.2, rgb{150, 175, 110});
    }
    p.ellipse(17, 20, 8.2, 13.2, shirt);
    p.disc(12, 14, 2.5, blood, 0.8);
    p.disc(15, 27, 1.8, blood, 0.8);
    p.disc(22, 20, 7.2, skin);
    p.disc(19, 18, 3.5, rgb{70, 75, 45}, 0.9);  // what hair is left
    p.disc(24.5, 17, 1.1, rgb{40, 10, 10});
    p.disc(24.5, 23, 1.1, rgb{40, 10, 10});
    return p.pic;
}

platform::picture crate() {
    painter p(40, 40);
    p.box(1, 1, 39, 39, rgb{92, 60, 32});
    p.box(4, 4, 36, 36, rgb{158, 112, 64});
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 36; ++x) {
            // Dividing x by 3 stretches the noise into streaks three pixels long, running along
            // the planks.
            double g = grain(x / 3, y, 3) * 0.25;
            // Rows 4, 12, 20 and 28 become the dark gaps between planks.
            if ((y - 4) % 8 == 0) p.over(x, y, rgb{100, 68, 38}, 0.9);
            else p.over(x, y, rgb{120, 80, 45}, g);
        }
    // The braces come after the grain so that it does not show through them, and the nails go on
    // top of their ends.
    p.capsule(6, 6, 34, 34, 2.6, rgb{112, 76, 42});
    p.capsule(6, 34, 34, 6, 2.6, rgb{112, 76, 42});
    for (double cx : {5.5, 34.5})
        for (double cy : {5.5, 34.5}) p.disc(cx, cy, 1.4, rgb{60, 60, 60});
    return p.pic;
}

platform::picture floor_tile() {
    painter p(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Fine noise per pixel plus blotches of 8 by 8 pixels: v runs from 78 to 106, or from
            // 56 to 84 on a seam.
            int v = 78 + static_cast<int>(grain(x, y, 1) * 18) + static_cast<int>(grain(x / 8, y / 8, 2) * 10);
            // Only the top and left edges are darkened, so tiles laid side by side share a seam
            // one pixel wide, not two.
            if (x == 0 || y == 0) v -= 22;  // the seams between slabs
            p.over(x, y, rgb{v, v, v - 6}, 1);
        }
    p.capsule(10, 40, 30, 48, 0.6, rgb{45, 45, 42}, 0.8);
    p.capsule(30, 48, 44, 46, 0.5, rgb{45, 45, 42}, 0.7);
    return p.pic;
}

// Paints one piece of the survivor, pointing right. A name that matches no branch falls through to
// the gun, so a new piece needs its own branch above that. Each size here must agree with the
// piece's entry in samples.
platform::picture part(const std::string& name) {
    const rgb jacket{44, 78, 140}, jacket_dark{22, 38, 72}, skin{228, 182, 140}, jeans{38, 44, 66};
    if (name == "scene_torso") {
        painter p(26, 38);
        p.ellipse(13, 19, 11.5, 17.5, jacket_dark);
        p.ellipse(13, 19, 10, 16, jacket);
        p.ellipse(11, 19, 4, 10, rgb{60, 96, 160}, 0.7);
        return p.pic;
    }
    if (name == "scene_head") {
        painter p(18, 18);
        p.disc(9, 9, 8.5, rgb{60, 40, 22});
        p.disc(9, 9, 7.5, skin);
        p.ellipse(6.5, 9, 6, 7.4, rgb{90, 60, 30});  // hair over the back of the head
        return p.pic;
    }
    if (name == "scene_arm") {
        painter p(24, 10);
        p.capsule(4, 5, 19, 5, 4.4, jacket_dark);
        p.capsule(4, 5, 12, 5, 3.6, jacket);
        p.capsule(13, 5, 19, 5, 3.0, skin);
        return p.pic;
    }
    if (name == "scene_leg") {
        painter p(22, 11);
        p.capsule(3, 5.5, 16, 5.5, 4.6, rgb{20, 22, 30});
        p.capsule(3, 5.5, 13, 5.5, 3.8, jeans);
        p.capsule(15, 5.5, 18, 5.5, 3.6, rgb{30, 24, 20});
        return p.pic;
    }
    painter p(30, 8);  // scene_gun
    p.box(1, 1.5, 27, 6.5, rgb{30, 30, 34});
    p.box(2, 2.5, 26, 4, rgb{80, 82, 90});
    p.box(5, 5, 10, 8, rgb{30, 30, 34});
    return p.pic;
}

platform::picture glow(int size, double power) {
    painter p(size, size);
    p.glow(power);
    return p.pic;
}

platform::picture drop() {
    painter p(10, 10);
    p.disc(5, 5, 4, rgb{160, 10, 10});
    p.disc(4, 4, 1.5, rgb{210, 60, 60}, 0.7);
    return p.pic;
}

struct sample { const char* name; int w, h, frames; double ox, oy; };
// Sizes and frame counts must match what load returns for the name, such as two pictures for
// scene_zombie. The last two numbers are the origin a sprite turns about: (4, 5) on the arm is
// where its stroke starts, so it swings from the shoulder.
const sample samples[] = {
    {"scene_zombie", 40, 40, 2, 20, 20}, {"scene_crate", 40, 40, 1, 20, 20}, {"scene_floor", 64, 64, 1, 0, 0},
    {"scene_light", 256, 256, 1, 128, 128}, {"scene_spark", 16, 16, 1, 8, 8}, {"scene_drop", 10, 10, 1, 5, 5},
    {"scene_torso", 26, 38, 1, 13, 19}, {"scene_head", 18, 18, 1, 9, 9}, {"scene_arm", 24, 10, 1, 4, 5},
    {"scene_leg", 22, 11, 1, 3, 5.5}, {"scene_gun", 30, 8, 1, 2, 4},
};

// The survivor: legs that stride, a torso that sways, both arms on a rifle.
const char* const survivor_json = R"({
  "bones": [
    {"name": "root"},
    {"name": "leg_l", "parent": "root", "x": -2, "y": -6},
    {"name": "leg_r", "parent": "root", "x": -2, "y": 6},
    {"name": "torso", "parent": "root"},
    {"name": "arm_l", "parent": "torso", "x": 1, "y": -13, "rotation": -32},
    {"name": "arm_r", "parent": "torso", "x": 1, "y": 13, "rotation": 32},
    {"name": "gun", "parent": "arm_r", "x": 15, "y": 0, "rotation": -32},
    {"name": "head", "parent": "torso", "x": 3}
  ],
  "slots": [
    {"name": "leg_l", "bone": "leg_l", "attachment": "leg"},
    {"name": "leg_r", "bone": "leg_r", "attachment": "leg"},
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "gun", "bone": "gun", "attachment": "gun"},
    {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
    {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
    {"name": "head", "bone": "head", "attachment": "head"}
  ],
  "skins": {"default": {
    "leg_l": {"leg": {"sprite": "scene_leg"}}, "leg_r": {"leg": {"sprite": "scene_leg"}},
    "torso": {"torso": {"sprite": "scene_torso"}}, "gun": {"gun": {"sprite": "scene_gun"}},
    "arm_l": {"arm": {"sprite": "scene_arm"}}, "arm_r": {"arm": {"sprite": "scene_arm"}},
    "head": {"head": {"sprite": "scene_head"}}
  }},
  "animations": {"walk": {"length": 24, "bones": {
    "leg_l": {"translate": [[0, -7, 0], [12, 7, 0], [24, -7, 0]]},
    "leg_r": {"translate": [[0, 7, 0], [12, -7, 0], [24, 7, 0]]},
    "torso": {"rotate": [[0, -5], [12, 5], [24, -5]]}
  }}},
  "mix": {"default": 4}
})";

}  // namespace

void add_scene_assets() {
    game::setup();
    auto& cat = rt::assets::global();
    // Makes a second call harmless: the zombie is the first sample added, so finding it means an
    // earlier call has been here.
    if (cat.sprite("scene_zombie")) return;
    for (const sample& s : samples) {
        // No recipe is set, since the pictures for these names come from load.
        rt::sprite_info info;
        info.name = s.name;
        info.width = s.w;
        info.height = s.h;
        info.frames = s.frames;
        info.origin_x = s.ox;
        info.origin_y = s.oy;
        info.bbox = rt::box{0, 0, static_cast<double>(s.w), static_cast<double>(s.h)};
        cat.add_sprite(info);
    }
    cat.add_skeleton(std::make_shared<rt::skeleton_data>(
        rt::skeleton_data::from_json("scene_survivor", nlohmann::json::parse(survivor_json))));
}

// Needs add_scene_assets to have run, or the catalogue holds no scene sprites to paint.
void load(platform::renderer& r) {
    r.load_sprites(rt::assets::global(), [](const rt::sprite_info& s) -> std::vector<platform::picture> {
        const std::string& n = s.name;
        // One picture per frame: the two frames are two shirts, not steps of a walk.
        if (n == "scene_zombie") return {zombie({62, 74, 52}), zombie({96, 72, 50})};
        if (n == "scene_crate") return {crate()};
        if (n == "scene_floor") return {floor_tile()};
        if (n == "scene_light") return {glow(256, 1.6)};
        if (n == "scene_spark") return {glow(16, 2.0)};
        if (n == "scene_drop") return {drop()};
        // Has to follow the exact names above, because this prefix matches them too.
        if (n.rfind("scene_", 0) == 0) return {part(n)};
        // The game's own sprites do not show in the scene.
        platform::picture blank{s.width, s.height, {}};
        blank.rgba.assign(static_cast<std::size_t>(s.width * s.height), 0);
        // One blank per frame keeps the frame count of the catalogue without the cost of painting
        // the game's art.
        return std::vector<platform::picture>(static_cast<std::size_t>(s.frames), blank);
    });
    r.load_fonts(rt::assets::global());
}

// ---------------------------------------------------------------- the scene

scene::scene() {
    auto& cat = rt::assets::global();
    int zomb = rt::sprite_id("scene_zombie"), box = rt::sprite_id("scene_crate");
    for (int i = 0; i < figures; ++i) {
        figure f;
        f.x = rng_.range(20, room - 20);
        f.y = rng_.range(20, room - 20);
        f.angle = rng_.below(360);
        f.turn = rng_.range(-1.5, 1.5);
        // Remainders 0 to 6 are walkers and 7 to 9 crates, so the sprite keeps changing along the
        // drawing order instead of coming in two long runs.
        f.sprite = i % 10 < 7 ? zomb : box;
        figures_.push_back(f);
    }
    // Becomes target 0, the index that darkness and frame use. It is as large as the room, so room
    // coordinates apply in it unchanged.
    targets_.push_back({static_cast<int>(room), static_cast<int>(room), true});  // the darkness

    fx_.set_rng(&rng_);
    sys_ = fx_.add_system(0);
    // Embers leave within 30 degrees of direction 90 and gravity pulls the same way, so they gain
    // speed as they fade. Four fires at 8 embers a frame, living 45 frames on average, hold about
    // 1440 alive.
    embers_ = fx_.add_type({.sprite = rt::sprite_id("scene_spark"),
                            .size_min = 0.5, .size_max = 1.1, .size_incr = -0.012,
                            .speed_min = 0.6, .speed_max = 2.4,
                            .dir_min = 60, .dir_max = 120,
                            .colours = {rt::make_colour(255, 230, 140), rt::make_colour(255, 120, 30),
                                        rt::make_colour(140, 20, 10)},
                            .colour_count = 3,
                            .alpha_start = 1, .alpha_end = 0,
                            .additive = true,
                            .life_min = 30, .life_max = 60,
                            .gravity = 0.02, .gravity_dir = 90});
    // Drops scatter in all directions and slow down: one starting at 2 has lost its speed after
    // about 17 steps, well within its shortest life of 40. With colour_count at 2, the white entry
    // is just filler.
    blood_ = fx_.add_type({.sprite = rt::sprite_id("scene_drop"),
                           .size_min = 0.5, .size_max = 1.2,
                           .speed_min = 2, .speed_max = 5, .speed_incr = -0.12,
                           .dir_min = 0, .dir_max = 360,
                           .colours = {rt::make_colour(200, 20, 20), rt::make_colour(90, 0, 0), rt::c_white},
                           .colour_count = 2,
                           .alpha_start = 1, .alpha_end = 0.5,
                           .life_min = 40, .life_max = 80});

    survivor_ = std::make_unique<rt::skeleton_state>(cat.skeleton("scene_survivor"));
    survivor_->set_animation("walk");
    // Start with the particles at their working level.
    rt::frame_lists warm;
    // Seventy steps outlast the longest ember's 60, so old embers are already dying as fast as new
    // ones come. The recorded lists are thrown away, but the figures, the survivor and frame_ move
    // on as well.
    for (int i = 0; i < 70; ++i) frame(warm);
}

namespace {
// In room coordinates, shared by the ember bursts and the lights in darkness, so both stay on the
// same spot.
const double fires[][2] = {{520, 600}, {980, 560}, {760, 980}, {420, 1010}};
}

// Moves everything first and records afterwards, so one frame shows a single moment. The lists are
// cleared here, which lets the caller reuse the same object.
void scene::frame(rt::frame_lists& f) {
    ++frame_;
    f.clear();
    // The survivor walks a wide circle; the view follows.
    double theta = frame_ * 0.6;
    // At 0.6 degrees a frame the circle takes 600 frames. Screen y grows downwards, hence the
    // minus; the heading is the tangent, 90 degrees ahead: at theta 0 he stands at (1050, 750)
    // facing up.
    px_ = 750 + 300 * rt::dcos(theta);
    py_ = 750 - 300 * rt::dsin(theta);
    pdir_ = rt::wrap_degrees(theta + 90);
    survivor_->advance(1);
    f.view.w = 1280;
    f.view.h = 720;
    // 640 and 360 are half the view, which centres it on the survivor; the clamp holds it inside
    // the room near the edges. The room must be at least 1280 wide and 720 high for the limits to
    // be in order.
    f.view.x = rt::clamp(px_ - 640, 0, room - 1280);
    f.view.y = rt::clamp(py_ - 360, 0, room - 720);
    f.background = rt::make_colour(20, 20, 20);
    f.background_sprite = rt::sprite_id("scene_floor");
    f.present_main = false;
    f.main_target_w = 1280;
    f.main_target_h = 720;

    // Looked up once a frame, not once a figure: the benchmark times the drawing, not the catalogue.
    const int zomb = rt::sprite_id("scene_zombie");
    for (figure& z : figures_) {
        // Crates turn as well, but only walkers move. A constant turn with a constant step makes a
        // circle: at 1.5 degrees and 0.4 pixels a frame its radius is about 15 pixels.
        z.angle = rt::wrap_degrees(z.angle + z.turn);
        if (z.sprite == zomb) {
            z.x += rt::lengthdir_x(0.4, z.angle);
            z.y += rt::lengthdir_y(0.4, z.angle);
            // The margin of 20 is half a walker's picture, so it stays inside the room.
            z.x = rt::clamp(z.x, 20, room - 20);
            z.y = rt::clamp(z.y, 20, room - 20);
        }
    }
    for (const double* fire : fires) fx_.burst(sys_, embers_, rt::emitter_shape::ellipse, fire[0] - 14, fire[1] - 6, fire[0] + 14, fire[1] + 6, 8);
    if (frame_ % 10 == 0) {
        // Any figure may be picked, a crate as well as a walker.
        const figure& z = figures_[static_cast<std::size_t>(rng_.irange(0, figures - 1))];
        fx_.burst(sys_, blood_, rt::emitter_shape::point, z.x, z.y, z.x, z.y, 30);
    }
    // Comes after the bursts, so new particles have taken their first step before they are drawn.
    fx_.step(rng_);

    // What is recorded later lies on top: figures, survivor, particles, then the darkness over
    // them all. The three canvases of a frame are built on the same st_, and the helpers put back
    // the blend mode and alignments they change.
    rt::canvas w(f.world, st_, targets_);
    // The subimage is a third of the figure's place in the list. It is fixed for each figure, so
    // the shirts are mixed over the crowd but do not flicker.
    for (const figure& z : figures_) w.sprite(z.sprite, static_cast<double>(&z - figures_.data()) / 3, z.x, z.y, 1, 1, z.angle);
    w.skeleton(*survivor_, px_ + 7, py_ + 7, 1, 1, pdir_, rt::c_black, 0.35);  // the shadow first
    w.skeleton(*survivor_, px_, py_, 1, 1, pdir_, rt::c_white, 1);
    fx_.draw(sys_, w);
    darkness(w);
    // The darkness must be complete in target 0 before it is laid over the world.
    w.target_draw(0, 0, 0);

    rt::canvas o0(f.overlay[0], st_, targets_);
    o0.screen_pass("crt", 0.12, static_cast<double>(frame_));
    rt::canvas o1(f.overlay[1], st_, targets_);
    hud(o1);
}

// Fills target 0 with translucent black over the whole room, then takes it away again around the
// survivor, the fires and some figures with the soft light sprite.
void scene::darkness(rt::canvas& c) {
    const int light = rt::sprite_id("scene_light");
    c.target_set(0);
    c.set_blend(rt::blend_mode::normal);
    c.set_colour(rt::c_black);
    c.set_alpha(0.6);
    c.rect(0, 0, room, room);
    c.set_alpha(1);
    c.set_colour(rt::c_white);
    // From here the white sprites subtract from the darkness instead of painting over it. Their
    // alpha sets how much goes: the survivor's 0.9 clears more than a figure's 0.5.
    c.set_blend(rt::blend_mode::subtractive);
    // The light is 256 pixels wide, so scale 3 makes a pool 768 pixels across.
    c.sprite(light, 0, px_, py_, 3, 3, 0, rt::c_white, 0.9);
    for (const double* fire : fires)
        c.sprite(light, 0, fire[0], fire[1], 1.6 + 0.1 * rt::dsin(frame_ * 37.0 + fire[0]), 1.6, 0, rt::c_white, 0.8);
    // Takes figures 0, 83, 166 and so on up to 913, so the crowd must hold at least 914. The
    // stride spreads the lights over both kinds: nine fall on walkers and three on crates.
    for (int i = 0; i < 12; ++i) {
        const figure& z = figures_[static_cast<std::size_t>(i * 83)];
        c.sprite(light, 0, z.x, z.y, 0.8, 0.8, 0, rt::c_white, 0.5);
    }
    // Without this the darkness itself and the drawing after it would still be subtractive.
    c.set_blend(rt::blend_mode::normal);
    c.target_reset();
}

// Positions are pixels of the 1280 by 720 screen, not of the room, so the HUD stays put while the
// view moves.
void scene::hud(rt::canvas& c) {
    c.set_colour(rt::c_black);
    c.set_alpha(0.55);
    c.rect(0, 0, 1280, 52);
    // Back to full opacity, or the title would be as faint as the bar behind it.
    c.set_alpha(1);
    c.set_colour(rt::c_white);
    c.set_font(rt::font_id("font2"));
    c.set_halign(rt::halign::left);
    c.set_valign(rt::valign::top);
    c.text(20, 10, "VAGUE 3 \xE2\x80\x94 Survivez jusqu'\xC3\xA0 l'aube");
    c.set_halign(rt::halign::right);
    c.text_coloured(1260, 10, "5 000 $", 1, 1, 0, rt::make_colour(120, 230, 120), 1);
    // Swings between 0.5 and 1, once every 60 frames at 6 degrees a frame.
    double pulse = 0.75 + 0.25 * rt::dsin(frame_ * 6.0);
    c.set_font(rt::font_id("font3"));
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::middle);
    c.text_coloured(640, 250, "NIVEAU 2 ATTEINT !", 1, 1, 0, rt::make_colour(255, 220, 60), pulse);
    c.set_font(rt::font_id("font1"));
    // The literal is split after some escapes because a hex escape swallows every hex digit after
    // it: the b of the second word would otherwise join \xA9.
    c.text_coloured(640, 300, "For\xC3\xAAt d\xC3\xA9""bloqu\xC3\xA9""e \xC2\xB7 zone de 30 m\xC2\xB2", 1, 1, 0, rt::c_white, pulse);
    c.set_valign(rt::valign::bottom);
    // Aligned to the bottom, so the two lines grow upwards from y = 700.
    c.text(640, 700,
           "Appuyez sur E pour acheter une tourelle \xE2\x80\x94 d\xC3\xA9""fense am\xC3\xA9""lior\xC3\xA9""e, fl\xC3\xA8""ches \xC3\xA7\xC3\xA0 et l\xC3\xA0\r\n"
           "Press E to buy a turret \xE2\x80\x94 improved defence");
    c.set_halign(rt::halign::left);
    c.set_valign(rt::valign::top);
}

}  // namespace bench
