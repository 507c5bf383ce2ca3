#include "world/sparks.hpp"

#include "runtime/world.hpp"
#include "world/decal_surface.hpp"
#include "world/effects.hpp"

namespace world_types {

namespace {
const rt::sprite_ref s_fire{"spr_fire1"};
const rt::sprite_ref s_elec{"spr_elec"};
const rt::sprite_ref s_gaz{"spr_gaz"};
const rt::sprite_ref s_burp{"spr_burp"};
const rt::sprite_ref s_particle{"spr_particle"};
const rt::sprite_ref s_elec_part{"spr_elec_part"};
const rt::sprite_ref s_exploart{"spr_exploart"};
const rt::sprite_ref s_scorch{"spr_scorch"};

fade_style burning(double fade) {
    fade_style s;
    s.fade = fade;
    s.slows = true;
    s.shrinks = true;
    s.additive = true;
    s.first_frame = true;
    s.glows = true;
    return s;
}
const fade_style fire1_style = burning(0.015);
const fade_style fire2_style = burning(0.05);

const fade_style elec_style = [] {
    fade_style s;
    s.fade = 0.015;
    s.slows = true;
    s.shrinks = true;
    s.additive = true;
    return s;
}();
const fade_style gaz_style = [] {
    fade_style s = elec_style;
    s.additive = false;
    return s;
}();
const fade_style burp_style = [] {
    fade_style s = gaz_style;
    s.clock_in_view = true;
    s.draws_in_view = true;
    return s;
}();
const fade_style particle_style = [] {
    fade_style s;
    s.fade = 0.025;
    s.slows = true;
    s.draws_in_view = true;
    s.shrinks = true;
    s.ends_outside_room = true;
    return s;
}();
const fade_style elec_part_style = [] {
    fade_style s;
    s.fade = 0.025;
    s.slows = true;
    s.ends_outside_room = true;
    return s;
}();

fade_start thrown(double base) {
    fade_start s;
    s.speed_base = base;
    s.speed_spread = 5;
    return s;
}
const fade_start fire1_start = thrown(8);
const fade_start fire2_start = thrown(12);
const fade_start spark_start = thrown(8);
const fade_start sprayed = [] {
    fade_start s;
    s.sprayed = true;
    return s;
}();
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
    direction = 260 + r.below(20);
    rota = r.below(360);
    xscale = yscale = 0.5;
}

void fire_croll::on_draw(rt::canvas& c) {
    image_alpha -= 0.02;
    xscale += 0.02;
    yscale += 0.02;
    if (image_alpha < -rt::epsilon) {
        remove();
        return;
    }
    c.set_blend(rt::blend_mode::additive);
    c.sprite(sprite_index, 0, x, y, xscale, yscale, rota, image_blend, image_alpha);
    c.sprite(glow_sprite(), image_index, x, y, 1, 1, 0, c_glow_orange, image_alpha);
    c.set_blend(rt::blend_mode::normal);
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
    if (!in_view(*this)) return;
    image_alpha -= 0.04;
    if (rt::approx_le(image_alpha, 0)) {
        remove();
        return;
    }
    c.set_blend(rt::blend_mode::additive);
    c.sprite(sprite_index, image_index, x, y, 1, 1, rota, rt::c_white, image_alpha);
    c.sprite(glow_sprite(), 0, x, y, 2, 2, 0, c_glow_orange, image_alpha);
    c.set_blend(rt::blend_mode::normal);
}

// ---------------------------------------------------------------- scorch mark

void object32::on_create() {
    set_sprite(s_scorch.id());
    image_speed = 0;
    depth = depth::floor_decal;
    image_alpha = 1;
    stay = static_cast<double>(w().visual_rng().irange(1, 2));
}

void object32::on_draw(rt::canvas& c) {
    if (!in_view(*this)) return;
    if (rt::approx(stay, 2)) {
        bake(*this, c, sprite_index, image_index, image_angle, rt::c_white, 0.8);
        remove();
        return;
    }
    image_alpha -= 0.01;
    if (image_alpha < -rt::epsilon) {
        remove();
        return;
    }
    c.sprite(sprite_index, image_index, x, y, 1, 1, image_angle, image_blend, image_alpha);
}

}  // namespace world_types
