/*
 * Moves the system pointer onto player 1 at creation, then keeps the sight on the pointer each
 * frame and removes it once that player is gone.
 */
#include "core/guncursor.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::sprite_ref crossair_spr{"crossair_spr"};
constexpr double turn_per_frame = 3;
constexpr double draw_depth = -10001;  // over the sticks
}  // namespace

// The pointer starts on player 1, wherever the window shows it.
void guncursor::on_create() {
    depth = draw_depth;
    set_sprite(crossair_spr.id());
    rt::actor* p1 = w().first(t_solo);
    if (!p1) return;
    auto& in = w().input();
    const double ox = w().room_to_overlay_x(p1->x, p1->y), oy = w().room_to_overlay_y(p1->x, p1->y);
    // Scales overlay units to window pixels, so a point halfway across the overlay lands halfway
    // across the window at any window size.
    in.warp_pointer(ox * in.window_w() / rt::overlay_w, oy * in.window_h() / rt::overlay_h);
}

void guncursor::on_step() {
    x = w().mouse_room_x();
    y = w().mouse_room_y();
    if (!w().exists(t_solo)) {
        remove();
        return;
    }
    image_angle += turn_per_frame;
}

void guncursor::on_draw(rt::canvas& c) { c.sprite(sprite_index, image_index, x, y, 1, 1, image_angle, rt::c_white, 1); }

}  // namespace core
