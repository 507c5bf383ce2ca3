/*
 * Throws pieces in random directions, slows them each frame and lets a subclass act once they
 * rest. The on_create of each kind sets its sprite and calls start, on_step brakes and reports the
 * rest through stopped, and timer 0 caps the lifetime. Baking waits for on_draw because it needs
 * the canvas.
 */
#include "world/debris.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/decal_surface.hpp"
#include "world/effects.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::sprite_ref s_part_b{"spr_part_b"};
const rt::sprite_ref s_blshit{"spr_blshit"};
const rt::type_ref t_debris_wall{"debris_wall"};
}  // namespace

void skidding::start(double speed_base, double speed_spread, double life) {
    rt::random& r = w().visual_rng();
    depth = depth::debris;
    speed = speed_base + r.below(speed_spread);
    direction = r.below(360);
    image_angle = r.below(360);
    // The frame count comes from the current sprite, so set_sprite must run before start.
    image_index = static_cast<double>(r.irange(0, rt::assets::global().sprite(sprite_index).frames - 1));
    image_speed = 0;
    set_timer(0, life);
}

// Slows by 1 a frame and never runs backward.
void skidding::on_step() {
    // A speed of 2.5 goes to 1.5, 0.5, then -0.5, which is clamped to 0. At rest this repeats, so
    // stopped() runs every frame and must bear repeated calls.
    if (speed >= 0) speed -= 1;
    if (speed <= 0) {
        speed = 0;
        stopped();
    }
}

void skidding::on_timer(int index) {
    if (index == 0) remove();
}

void skidding::on_collision(rt::type_id with, rt::actor&) {
    // The next on_step still calls stopped(), so a piece halted by a wall bakes too.
    if (with == t_debris_wall) speed = 0;
}

void skidding::on_draw(rt::canvas& c) {
    if (in_view(*this)) c.sprite(sprite_index, image_index, x, y, 1, 1, image_angle, rt::c_white, 1);
}

void o_part_b::on_create() {
    set_sprite(s_part_b.id());
    start(3, 10, 10);
}

// It stopped in this frame's update: its picture goes into the decal surface where it lies.
void o_part_b::on_draw(rt::canvas& c) {
    if (!bake_now_) {
        skidding::on_draw(c);
        return;
    }
    bake(*this, c, sprite_index, image_index, image_angle, rt::c_white, 1);
    remove();
}

void o_part_b_stay::on_create() {
    set_sprite(s_part_b.id());
    start(3, 10, 400);
}

void o_blshit2::on_create() {
    if (!high_detail(w())) {
        remove();
        return;
    }
    set_sprite(s_blshit.id());
    start(4, 10, 100);
}

}  // namespace world
