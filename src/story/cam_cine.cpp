/*
 * Each step weakens the shake, places the actor, then turns and scales the world's view. The two
 * swings carry their direction between frames in `reverse` and `rezoom`, which `fields` gives out
 * with the other state. The scale reaches the view only through `size_view`, so it is applied
 * last, after `breathe` has moved it.
 */
#include "story/cam_cine.hpp"

#include <algorithm>

#include "core/camera.hpp"
#include "runtime/world.hpp"
#include "story/dialogue_box.hpp"
#include "story/scripts.hpp"

namespace story {

namespace {
const rt::type_ref t_o_infiniblood{"o_infiniblood"};

// A scale above 1 shows more of the room: 1.12 gives a view of 1433.6 by 806.4 units.
void size_view(rt::world& w, double zoom) {
    w.view().w = 1280 * zoom;
    w.view().h = 720 * zoom;
}
}  // namespace

void cam_cine::on_create() {
    pos = 0;
    reverse = 1;
    rezoom = 0;
    zooming = zoom_low;
    intensity = 0;
    size_view(w(), zooming);
    w().create(t_o_infiniblood, 0, 0);
}

void cam_cine::on_step() {
    // The drop comes before the use, so an intensity of 5 shakes by 4 in this step; the floor
    // holds it at 0.
    intensity = std::max(0.0, intensity - 1);
    const double sx = core::shake_offset(w().rng(), intensity);
    const double sy = core::shake_offset(w().rng(), intensity);
    if (rt::approx(pos, 0)) {
        x = fixed_x;
        y = fixed_y;
    } else if (rt::type_id t = catalogue::game().anchor(pos); t >= 0) {
        if (rt::actor* a = w().first(t)) {
            x = a->x + sx;
            y = a->y + below_speaker + sy;
        }
    }
    sway();
    breathe();
    size_view(w(), zooming);
}

// The view rocks between -2.8 and 2.8 degrees, first toward -2.8.
void cam_cine::sway() {
    double& angle = w().view().angle;
    if (rt::approx(reverse, 0) && angle < sway_limit) angle += sway_step;
    if (rt::approx(reverse, 1) && angle > -sway_limit) angle -= sway_step;
    // Sums of 0.01 need not land exactly on 2.8, so the turn is tested with a tolerance.
    if (rt::approx_ge(angle, sway_turn)) reverse = 1;
    if (rt::approx_le(angle, -sway_turn)) reverse = 0;
}

// The view scale swings between 1.12 and 1.14, 200 frames each way; the first frame only turns
// it upward.
void cam_cine::breathe() {
    if (rt::approx(rezoom, 1) && !rt::approx_ge(zooming, zoom_high)) zooming += zoom_step;
    if (rt::approx(rezoom, 0) && !rt::approx_le(zooming, zoom_low)) zooming -= zoom_step;
    if (rt::approx(zooming, zoom_high)) rezoom = 0;
    if (rt::approx(zooming, zoom_low)) rezoom = 1;
}

void cam_cine::on_overlay_begin(rt::canvas& c) { draw_screen_texture(c); }

void cam_cine::fields(rt::field_visitor& v) {
    v.real("pos", pos);
    v.real("intensity", intensity);
    v.real("reverse", reverse);
    v.real("zooming", zooming);
    v.real("rezoom", rezoom);
}

}  // namespace story
