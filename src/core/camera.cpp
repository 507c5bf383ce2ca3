#include "core/camera.hpp"

#include <cmath>

#include "runtime/world.hpp"

namespace core {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_cam_p1{"cam_p1"};
const rt::type_ref t_cam_cine{"cam_cine"};
const rt::type_ref t_fadeoutnoir{"fadeoutnoir"};

constexpr double zoom_step = 0.0001;
constexpr double zoom_top = 1.17, zoom_floor = 1.16, zoom_turn_up = 1.15;
constexpr double pulse_intensity = 15;
constexpr int pulse_timer = 0;
constexpr double pulse_frames = 10;
constexpr int zoom_end_timer = 0;

void set_view_size(rt::world& w, double width, double height) {
    w.view().w = width;
    w.view().h = height;
}

}  // namespace

double shake_offset(rt::random& rng, double intensity) {
    return std::round(rng.below(intensity) - rng.below(intensity));
}

void cam_p1::on_create() {
    zooming = start_zoom;
    intensity = 0;
    set_view_size(w(), 1280 * zooming, 720 * zooming);
    // The view stands on the camera from the start, so what is placed by the pointer in the
    // frame of the camera's creation lands where the player sees it.
    rt::view_state& v = w().view();
    v.x = x - v.w / 2;
    v.y = y - v.h / 2;
    w().clamp_view();
    w().create(t_fadeoutnoir, 0, 0);
}

void cam_p1::on_step() {
    // Heard from where the camera stood at the end of the last frame.
    w().sound().set_listener(x, y, 0);
    intensity = std::max(0.0, intensity - 1);
    shake_xoffset = shake_offset(w().rng(), intensity);
    shake_yoffset = shake_offset(w().rng(), intensity);
    w().view().angle = shake_xoffset / 13;
    ease_zoom();
    set_view_size(w(), 1280 * zooming, 720 * zooming);
    follow_players();
}

// The zoom narrows from 1.17 to 1.16 over the first 100 frames and settles there; the rise flag
// would swing it back up from 1.15, which the fall never reaches.
void cam_p1::ease_zoom() {
    if (rt::approx(rezoom, 1) && !rt::approx_ge(zooming, zoom_top)) zooming += zoom_step;
    if (rt::approx(rezoom, 0) && !rt::approx_le(zooming, zoom_floor)) zooming -= zoom_step;
    if (rt::approx(zooming, zoom_top)) rezoom = 0;
    if (rt::approx(zooming, zoom_turn_up)) rezoom = 1;
}

void cam_p1::follow_players() {
    rt::actor* p1 = w().first(t_solo);
    rt::actor* p2 = w().first(t_solo2);
    if (p1 && p2) {
        // Between the two players the shake counts half.
        x = (p1->x + p2->x + shake_xoffset) / 2;
        y = (p1->y + p2->y + shake_yoffset) / 2;
    } else if (rt::actor* p = p1 ? p1 : p2) {
        x = p->x + shake_xoffset;
        y = p->y + shake_yoffset;
    }
}

void cam_p1::fields(rt::field_visitor& v) {
    v.real("intensity", intensity);
    v.real("shake_xoffset", shake_xoffset);
    v.real("shake_yoffset", shake_yoffset);
    v.real("zooming", zooming);
    v.real("rezoom", rezoom);
}

void cam_choc::on_create() {
    auto shake = [](rt::actor& cam) { rt::set_field(cam, "intensity", pulse_intensity); };
    w().for_each(t_cam_p1, shake);
    w().for_each(t_cam_cine, shake);
    set_timer(pulse_timer, pulse_frames);
}

void cam_choc::on_timer(int index) {
    if (index == pulse_timer) remove();
}

void o_zoom::on_step() {
    screenx = 1280 * zoom_factor;
    screeny = 720 * zoom_factor;
    set_view_size(w(), screenx, screeny);
    rt::actor* p1 = w().first(t_solo);
    rt::actor* p2 = w().first(t_solo2);
    if (w().count(t_o_players) == 2 && p1 && p2) {
        double apart = rt::world::gap(*p2, *p1);
        if (apart >= 150 && rt::approx_le(screenx, 1500)) zoom_factor += 0.01;
        if (apart < 150 && !rt::approx_le(screenx, 1280)) zoom_factor -= 0.01;
    } else if (!rt::approx_le(screenx, 1280)) {
        zoom_factor -= 0.01;
        set_timer(zoom_end_timer, 20);
    }
}

void o_zoom::on_timer(int index) {
    if (index == zoom_end_timer) remove();
}

void o_zoom::fields(rt::field_visitor& v) {
    v.real("zoom_factor", zoom_factor);
    v.real("screenx", screenx);
    v.real("screeny", screeny);
}

}  // namespace core
