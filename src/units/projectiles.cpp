#include "units/projectiles.hpp"

#include <algorithm>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "units/spray.hpp"
#include "units/weapons.hpp"

namespace units {

namespace {
const rt::sprite_ref s_bullet{"spr_bullet"};
const rt::sprite_ref s_bullet2{"spr_bullet2"};
const rt::sprite_ref s_bullet_mask{"mask_bullet"};
const rt::sprite_ref s_rocket_mask{"mask_rocket"};
const rt::sprite_ref s_rocket2_mask{"mask_rocket2"};
const rt::sprite_ref s_line_mask{"mask_line_bullet"};
const rt::sprite_ref s_grenade{"spr_grenade"};
const rt::sprite_ref s_mine{"spr_mine"};
const rt::sprite_ref s_fire{"spr_fire"};

const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_bullet_wall{"bullet_wall"};
const rt::type_ref t_block{"block"};
const rt::type_ref t_throw_wall{"throw_wall"};
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_turelec{"turelec"};
const rt::type_ref t_barriere{"barriere"};
const rt::type_ref t_particle{"particle"};
const rt::type_ref t_elec_part{"elec_part"};
const rt::type_ref t_object32{"object32"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_electro_zone{"electro_zone"};
const rt::type_ref t_elec{"elec"};
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_lets_frag_tuto{"lets_frag_tuto"};

constexpr rt::colour grey = rt::make_colour(192, 192, 192);
constexpr rt::colour yellow = rt::make_colour(255, 255, 0);
constexpr double mine_reach = 80;

// A bullet that meets an obstacle ends there with one spark thrown back toward the shooter.
void end_with_spark(rt::actor& bullet, rt::type_id spark) {
    spray(bullet, spark, 1, spray_form::hit);
    bullet.remove();
}

// The additive picture most projectiles are drawn as.
void draw_additive(rt::canvas& c, const rt::actor& a, double scale, double alpha) {
    c.set_blend(rt::blend_mode::additive);
    c.sprite(a.sprite_index, 0, a.x, a.y, scale, scale, a.image_angle, rt::c_white, std::min(1.0, alpha));
    c.set_blend(rt::blend_mode::normal);
}

// A line from the projectile to where it will be one frame on.
void draw_travel_line(rt::canvas& c, const rt::actor& a, rt::colour col, double width) {
    c.set_colour(col);
    c.set_alpha(1);
    c.line(a.x, a.y, a.x + a.hspeed(), a.y + a.vspeed(), width);
    c.set_colour(rt::c_white);
}
}  // namespace

// ---------------------------------------------------------------- the standard bullet

void bulletplay_niv1::on_create() {
    set_sprite(s_bullet.id());
    // The box is as thick as the streak: what the streak crosses is hit, and its path of each
    // frame (it is a fast mover) keeps it from stepping over a hedge block or a walker.
    mask_index = s_bullet_mask.id();
    image_speed = 0;
    speed += 70;
    alpha = 0.1 + w().visual_rng().below(1);
    set_timer(0, 25);
}

void bulletplay_niv1::on_timer(int index) {
    if (index == 0) remove();
}

void bulletplay_niv1::on_collision(rt::type_id with, rt::actor&) {
    // A stack of crates stops a shot as a wall does.
    if (with == t_bullet_wall || with == t_block) end_with_spark(*this, t_particle);
    else if (with == t_turelec || with == t_barriere) end_with_spark(*this, t_elec_part);
}

void bulletplay_niv1::on_draw(rt::canvas& c) {
    image_angle = direction;
    if (in_view(*this)) draw_additive(c, *this, 1, alpha);
}

// ---------------------------------------------------------------- rockets

void rocket::launch(int sprite, int mask, double speed_added, double opacity) {
    set_sprite(sprite);
    mask_index = mask;
    image_speed = 0;
    speed += speed_added;
    alpha = opacity;
}

void rocket::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_o_monster || with == t_bullet_wall) remove();
}

// Few fly at once, so they draw wherever they are, at the rotation their creator gave.
void rocket::on_draw(rt::canvas& c) { draw_additive(c, *this, 2, alpha); }

void bulletplay_niv2::on_create() { launch(s_bullet.id(), s_rocket_mask.id(), 50, 0.1 + w().visual_rng().below(1)); }

void bulletplay_niv2::on_destroy() {
    create(t_object32, x, y);
    create(t_explo_zone, x, y);
}

void bulletplay_niv3::on_create() { launch(s_bullet2.id(), s_rocket2_mask.id(), 40, 1); }

void bulletplay_niv3::on_destroy() {
    for (int i = 0; i < 10; ++i) create(t_elec, x, y);
    create(t_electro_zone, x, y);
}

// ---------------------------------------------------------------- line bullets

void line_bullet::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_bullet_wall) end_with_spark(*this, t_particle);
}

void bulletplay_niv4::on_create() {
    mask_index = s_line_mask.id();
    speed += 60 + w().rng().below(3);
}

// The box stretches to 2.5 frames' travel. The width is the mask's own, unscaled: against the
// drawn (already scaled) width the scale would flip between two values every frame.
void bulletplay_niv4::on_draw(rt::canvas& c) {
    const double width = rt::assets::global().sprite(mask_index).width;
    image_xscale = width > 0 ? 2.5 * speed / width : 1;
    draw_travel_line(c, *this, grey, 1);
}

void o_bullet::on_create() {
    mask_index = s_line_mask.id();
    speed += 25;
}

void o_bullet::on_draw(rt::canvas& c) {
    image_angle = direction;
    draw_travel_line(c, *this, yellow, 4);
}

// ---------------------------------------------------------------- grenades

grenade_bullet::grenade_bullet() : grenade(t_solo) {}
grenade_bullet2::grenade_bullet2() : grenade(t_solo2) {}

void grenade::on_create() {
    set_sprite(s_grenade.id());
    image_speed = 0;
    speed = 20;
    direct = 0;
    // A provisional heading; the thrower sets the real one right after.
    if (rt::actor* p = w().first(thrower_)) direction = rt::field_or(*p, "dir", 0);
}

// No pause test: a grenade in the air lands and explodes during the pause too.
void grenade::on_step() {
    speed -= 1;
    if (speed <= 0) {
        remove();
        return;
    }
    direct += 7;
    image_angle = direct;
    image_xscale -= 0.001;
    image_yscale -= 0.001;
}

void grenade::on_destroy() { create(t_explo_zone, x, y); }

void grenade_bullet::on_destroy() {
    grenade::on_destroy();
    // The prologue's grenade lesson ends with its first grenade.
    if (w().count(t_lets_frag_tuto) == 1) create(t_fadein, x, y);
}

// ---------------------------------------------------------------- mines

o_mine1::o_mine1() : mine(t_solo) {}
o_mine2::o_mine2() : mine(t_solo2) {}

// A mine placed while its owner is absent slides along direction 0.
void mine::on_create() {
    set_sprite(s_mine.id());
    image_speed = 0.2;
    speed = 12;
    if (rt::actor* owner = w().first(owner_)) direction = facing_of(*owner);
}

// No arming delay and no pause test: an enemy near enough sets it off in any frame.
void mine::on_step() {
    speed = std::max(0.0, speed - 1);
    if (w().gap_to(*this, t_o_monster) < mine_reach) remove();
}

void mine::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_throw_wall) speed = 0;
}

void mine::on_destroy() { create(t_explo_zone, x, y); }

// ---------------------------------------------------------------- the flame puff

void o_fire::on_create() {
    set_sprite(s_fire.id());
    image_speed = 1;
    image_blend = rt::c_white;
    rt::random& r = w().rng();
    speed = r.range(20, 25);
    rota = r.below(360);
}

// Out of view a puff neither slows nor fades: it flies at full speed until its animation ends.
void o_fire::on_draw(rt::canvas& c) {
    if (!in_view(*this)) return;
    speed *= 0.9;
    image_alpha -= 0.04;
    if (rt::approx_le(image_alpha, 0)) {
        remove();
        return;
    }
    draw_glowing(c, x, y, {.sprite = sprite_index, .frame = image_index, .rotation = rota, .glow_frame = image_index},
                 image_alpha);
}

}  // namespace units
