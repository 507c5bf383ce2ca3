#include "world/light_engines.hpp"

#include <cmath>

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"

namespace world {

namespace {

const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_o_fire{"o_fire"};
const rt::type_ref t_exploart{"exploart"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_IA_2{"IA_2"};
const rt::type_ref t_fire1{"fire1"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_fumi{"fumi"};
const rt::type_ref t_barrel_scroll{"barrel_scroll"};
const rt::type_ref t_car_player{"car_player"};
const rt::type_ref t_car_player2{"car_player2"};
const rt::type_ref t_tower_ia{"tower_ia"};
const rt::type_ref t_tower_pomp{"tower_pomp"};
const rt::type_ref t_tower_fire{"tower_fire"};
const rt::type_ref t_colo_tuto{"colo_tuto"};
const rt::type_ref t_tuo_crate_next{"tuo_crate_next"};
const rt::type_ref t_cam_cine{"cam_cine"};

const rt::sprite_ref s_light{"spr_light"};
const rt::sprite_ref s_light_car{"spr_light_car"};

constexpr double own_opacity = -1;

// The light pictures' sources, in the order they are punched.
struct picture_row {
    const rt::type_ref& type;
    const rt::sprite_ref* sprite;
    double scale;
    double alpha;            // own_opacity: the source's own
    bool headlight = false;  // the car's beams: turned with it, 210 px ahead, 1 px left a degree
    double dy = 0;
};
const picture_row picture_rows[] = {
    {t_fumi, &s_light, 2, 0.6},
    {t_o_fire, &s_light, 2, own_opacity},
    {t_exploart, &s_light, 7, own_opacity},
    {t_barrel_scroll, &s_light, 2, 0.6},
    {t_solo, &s_light, 4, 0.8},
    {t_car_player, &s_light_car, 4, 0.8, true},
    {t_car_player2, &s_light_car, 4, 0.8, true},
    {t_solo2, &s_light, 4, 0.8},
    {t_IA_2, &s_light, 4, 0.8},
    {t_fire1, &s_light, 5, own_opacity},
    {t_tower_ia, &s_light, 2, 0.5},
    {t_colo_tuto, &s_light, 2, 0.9},
    {t_tower_pomp, &s_light, 2, 0.5},
    {t_tower_fire, &s_light, 2, 0.5},
    {t_tuo_crate_next, &s_light, 3, 0.9},
    {t_cam_cine, &s_light, 3, 0.9, false, -50},
};

// The circles' sources: an outer and an inner circle each.
struct circle_row {
    const rt::type_ref& type;
    rt::colour col;
    double outer, inner;
};
const circle_row circle_rows[] = {
    {t_solo, rt::c_black, 200, 120},
    {t_solo2, rt::c_black, 200, 120},
    {t_IA_2, rt::c_black, 200, 120},
    {t_explo_zone, rt::c_black, 200, 120},
    {t_fumi, rt::make_colour(255, 0, 0), 100, 70},
};
constexpr double outer_alpha = 0.2, inner_alpha = 0.4;

bool alone(rt::world& w) {
    const core::game_logic* g = core::controller(w);
    return g && rt::approx(g->mode, 5);
}

}  // namespace

// ---------------------------------------------------------------- both engines

light_engine::light_engine(double start, double lifted, double deepened, double deepened_alone, double margin)
    : margin_(margin), deepened_(deepened), deepened_alone_(deepened_alone) {
    sun = start;
    maxsun = lifted;
    minsun = deepened;
}

light_engine::~light_engine() { release(); }

void light_engine::make_target() {
    const double side = 2 * margin_;
    surf = w().target_create(static_cast<int>(std::ceil((w().room_width() + side) * resolution)),
                             static_cast<int>(std::ceil((w().room_height() + side) * resolution)));
}

void light_engine::on_create() {
    depth = depth::darkness;
    minsun = alone(w()) ? deepened_alone_ : deepened_;
    make_target();
}

bool light_engine::has_target() const { return w().target_exists(static_cast<int>(surf)); }

void light_engine::follow_waves() {
    // The tolerant tests let the level rest one step past each bound.
    const int countdowns = w().count(t_next_wave_in);
    if (countdowns == 0 && rt::approx_le(sun, minsun)) sun += step;
    if (countdowns == 1 && rt::approx_ge(sun, maxsun)) sun -= step;
}

void light_engine::draw_darkness(rt::canvas& c) {
    if (!has_target()) return;
    const int t = static_cast<int>(surf);
    const rt::colour keep_col = c.get_colour();
    const double keep_alpha = c.get_alpha();
    if (veil >= 0) {
        // Target pixel (px, py) is room point (px / resolution - margin, ...). A light's room
        // position is used as a target position as it stands, so it lands `margin` left of and
        // above its source.
        const rt::target_info& info = w().targets()[static_cast<std::size_t>(t)];
        c.target_set(t);
        c.set_blend(rt::blend_mode::normal);
        c.set_colour(rt::c_black);
        c.set_alpha(rt::clamp(veil, 0, 1));
        c.rect(0, 0, info.w, info.h);
        c.set_blend(rt::blend_mode::subtractive);
        for (const light& l : lights) {
            const double x = l.x * resolution, y = l.y * resolution;
            if (l.sprite >= 0) {
                c.sprite(l.sprite, 0, x, y, l.scale * resolution, l.scale * resolution, l.rotation, l.col, l.alpha);
            } else {
                c.set_colour(l.col);
                c.set_alpha(l.alpha);
                c.circle(x, y, l.r * resolution);
            }
        }
        c.set_blend(rt::blend_mode::normal);
        c.target_reset();
        veil = -1;
        lights.clear();
    }
    c.set_blend(rt::blend_mode::normal);
    // Scaled up unfiltered: the darkness is soft everywhere, so its 2 x 2 blocks cannot be told
    // from a filtered picture, and on a software rasteriser filtering it costs about a quarter of
    // the darkness's drawing.
    c.set_filter(false);
    c.target_draw(t, -margin_, -margin_, 1 / resolution, 1 / resolution, rt::c_white, 1);
    c.set_filter(true);
    c.set_colour(keep_col);
    c.set_alpha(keep_alpha);
}

void light_engine::on_room_end() {
    release();
    remove();
}

void light_engine::on_destroy() { release(); }

void light_engine::release() {
    const int t = static_cast<int>(surf);
    if (t >= 0 && w().target_exists(t)) w().target_free(t);
    surf = -1;
}

void light_engine::fields(rt::field_visitor& v) {
    v.real("surf", surf);
    v.real("sun", sun);
    v.real("maxsun", maxsun);
    v.real("minsun", minsun);
}

// ---------------------------------------------------------------- light pictures

o_light_engine_final::o_light_engine_final() : light_engine(0.2, 0.2, 0.6, 1, 20) {}

// Every frame, paused or not: the veil, the lights where their sources stand now, then the level.
void o_light_engine_final::on_step() {
    lights.clear();
    veil = -1;
    if (has_target()) {
        veil = sun;
        for (const picture_row& row : picture_rows)
            w().for_each(row.type.id(), [&](const rt::actor& a) {
                light l;
                l.sprite = row.sprite->id();
                l.x = a.x - (row.headlight ? a.image_angle : 0);
                l.y = a.y + (row.headlight ? -210 : row.dy);
                l.rotation = row.headlight ? a.image_angle : 0;
                l.scale = row.scale;
                l.alpha = row.alpha == own_opacity ? a.image_alpha : row.alpha;
                lights.push_back(l);
            });
    }
    follow_waves();
}

void o_light_engine_final::on_draw(rt::canvas& c) { draw_darkness(c); }

// ---------------------------------------------------------------- flickering circles

o_light_engine_old::o_light_engine_old() : light_engine(0.1, 0.1, 0.6, 0.94, 0) {}

void o_light_engine_old::on_step() {
    lights.clear();
    veil = -1;
    if (!has_target()) {
        // Made anew, transparent; it darkens from the next frame on.
        make_target();
    } else {
        veil = sun;
        rt::random& r = w().visual_rng();
        auto shaken = [&](double v) { return v + r.range(-1, 1); };
        for (const circle_row& row : circle_rows)
            for (auto [radius, alpha] : {std::pair{row.outer, outer_alpha}, std::pair{row.inner, inner_alpha}})
                w().for_each(row.type.id(), [&](const rt::actor& a) {
                    light l;
                    l.x = shaken(a.x);
                    l.y = shaken(a.y);
                    l.r = shaken(radius);
                    l.col = row.col;
                    l.alpha = alpha;
                    lights.push_back(l);
                });
    }
    follow_waves();
}

void o_light_engine_old::on_draw(rt::canvas& c) {
    if (!has_target()) {
        make_target();
        return;
    }
    draw_darkness(c);
}

}  // namespace world
