/*
 * Makes the sparks, clouds, flash and scorch marks of fights. Seven of the kinds are only a
 * sprite, a fade_style and a fade_start handed to the fading base class, which does the work. The
 * falling fire, the flash and the scorch mark run their own fade inside on_draw, so they age once
 * per draw and remove themselves when spent. The flash and the mark return early out of view,
 * which holds their fade still.
 */
#include "world/sparks.hpp"

#include "runtime/world.hpp"
#include "world/decal_surface.hpp"
#include "units/drawing.hpp"
#include "world/effects.hpp"

namespace world {

namespace {
const rt::sprite_ref s_fire{"spr_fire1"};
const rt::sprite_ref s_elec{"spr_elec"};
const rt::sprite_ref s_gaz{"spr_gaz"};
const rt::sprite_ref s_burp{"spr_burp"};
const rt::sprite_ref s_particle{"spr_particle"};
const rt::sprite_ref s_elec_part{"spr_elec_part"};
const rt::sprite_ref s_exploart{"spr_exploart"};
const rt::sprite_ref s_scorch{"spr_scorch"};

// A row each of the fading table.
const fade_style fire1_style{.fade = 0.015, .slows = true, .shrinks = true, .first_frame = true, .glows = true};
const fade_style fire2_style{.fade = 0.05, .slows = true, .shrinks = true, .first_frame = true, .glows = true};
const fade_style elec_style{.fade = 0.015, .slows = true, .shrinks = true, .additive = true};
const fade_style gaz_style{.fade = 0.015, .slows = true, .shrinks = true};
const fade_style burp_style{.fade = 0.015, .slows = true, .clock_in_view = true, .draws_in_view = true, .shrinks = true};
const fade_style particle_style{
    .fade = 0.025, .slows = true, .draws_in_view = true, .shrinks = true, .ends_outside_room = true};
const fade_style elec_part_style{.fade = 0.025, .slows = true, .ends_outside_room = true};

const fade_start fire1_start{.speed_base = 8, .speed_spread = 5};
const fade_start fire2_start{.speed_base = 12, .speed_spread = 5};
const fade_start spark_start{.speed_base = 8, .speed_spread = 5};
const fade_start sprayed{.sprayed = true};
}  // namespace

fire1::fire1() : fading(s_fire, fire1_style, fire1_start, depth::spark) {}
fire2::fire2() : fading(s_fire, fire2_style, fire2_start, depth::spark) {}
elec::elec() : fading(s_elec, elec_style, spark_start, depth::spark) {}
o_gaz::o_gaz() : fading(s_gaz, gaz_style, spark_start, depth::spark) {}
o_burp::o_burp() : fading(s_burp, burp_style, spark_start, depth::spark) {}
particle::particle() : fading(s_particle, particle_style, sprayed, depth::spark) {}
elec_part::elec_part() : fading(s_elec_part, elec_part_style, sprayed, depth::spark) {}

// ---------------------------------------------------------------- falling fire

void fire_croll::on_create() {
    set_sprite(s_fire.id());
    depth = depth::spark;
    rt::random& r = w().visual_rng();
    image_blend = rt::c_white;
    speed = 25 + r.below(5);
    // A fan of 20 degrees starting at 260, so the fire falls nearly straight down, at a speed from
    // 25 to under 30.
    direction = 260 + r.below(20);
    rota = r.below(360);
    xscale = yscale = 0.5;
}

void fire_croll::on_draw(rt::canvas& c) {
    image_alpha -= 0.02;
    xscale += 0.02;
    yscale += 0.02;
    // The margin lets an alpha that rounding left a hair below 0 still count as 0. From an alpha
    // of 1, the fire reaches 0 after 50 draws, with its scale grown from 0.5 to 1.5, and goes on
    // the next.
    if (image_alpha < -rt::epsilon) {
        remove();
        return;
    }
    // The flame itself stays on frame 0; only the glow follows the running animation.
    units::draw_glowing(c, x, y,
                        {.sprite = sprite_index, .frame = 0, .xscale = xscale, .yscale = yscale, .rotation = rota,
                         .glow_frame = image_index},
                        image_alpha);
}

void fire_croll::fields(rt::field_visitor& v) {
    v.real("rota", rota);
    v.real("xscale", xscale);
    v.real("yscale", yscale);
}

// ---------------------------------------------------------------- explosion flash

void exploart::on_create() {
    set_sprite(s_exploart.id());
    depth = depth::flash;
    rota = w().visual_rng().below(360);
}

void exploart::on_draw(rt::canvas& c) {
    // Out of view the fade waits, but the animation's end still removes the flash.
    if (!in_view(*this)) return;
    image_alpha -= 0.04;
    // Tested after the step, so a flash at alpha 0 is removed without being drawn. From 1, that is
    // the 25th draw in view.
    if (rt::approx_le(image_alpha, 0)) {
        remove();
        return;
    }
    units::draw_glowing(c, x, y, {.sprite = sprite_index, .frame = image_index, .rotation = rota, .glow_scale = 2},
                        image_alpha);
}

// ---------------------------------------------------------------- scorch mark

void object32::on_create() {
    set_sprite(s_scorch.id());
    image_speed = 0;
    depth = depth::floor_decal;
    image_alpha = 1;
    // Picks the mark's fate once, with both ends of the range possible: 1 fades away, 2 bakes.
    stay = static_cast<double>(w().visual_rng().irange(1, 2));
}

void object32::on_draw(rt::canvas& c) {
    // A mark out of view neither fades nor bakes, so it is still whole when the view first reaches
    // it.
    if (!in_view(*this)) return;
    if (rt::approx(stay, 2)) {
        // Baked at a fixed 0.8, before any fading. The picture then stays on the decal surface, so
        // the actor is no longer needed.
        bake(*this, c, sprite_index, image_index, image_angle, rt::c_white, 0.8);
        remove();
        return;
    }
    // From 1, a fading mark is down to 0 after 100 draws in view and is removed on the next.
    image_alpha -= 0.01;
    if (image_alpha < -rt::epsilon) {
        remove();
        return;
    }
    c.sprite(sprite_index, image_index, x, y, 1, 1, image_angle, image_blend, image_alpha);
}

}  // namespace world
