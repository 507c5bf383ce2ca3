#include "waves/turrets.hpp"

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "units/human_player.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"
#include "waves/buy_hint.hpp"

namespace waves {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_zomb_gen{"zomb_gen"};
const rt::type_ref t_wall{"wall"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
const rt::type_ref t_turretmarket_p2{"turretmarket_p2"};
const rt::type_ref t_turret_zone{"turret_zone"};
const rt::type_ref t_o_pied_turret{"o_pied_turret"};
const rt::type_ref t_tower_pomp{"tower_pomp"};
const rt::type_ref t_tower_ia{"tower_ia"};
const rt::type_ref t_tower_fire{"tower_fire"};
const rt::type_ref t_pied_tourrel1{"pied_tourrel1"};
const rt::type_ref t_pied_tourrel2{"pied_tourrel2"};
const rt::type_ref t_pied_tourrel3{"pied_tourrel3"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_o_fire{"o_fire"};
const rt::type_ref t_o_part_bullet2{"o_part_bullet2"};
const rt::type_ref t_snd_turretpomp{"snd_turretpomp"};
const rt::type_ref t_snd_turretassault{"snd_turretassault"};
const rt::type_ref t_snd_turretfire{"snd_turretfire"};
const rt::type_ref t_fire1{"fire1"};
const rt::type_ref t_fire2{"fire2"};
const rt::type_ref t_explo_zone{"explo_zone"};

const rt::sprite_ref s_pomp{"sprite55"}, s_pomp_worn{"sprite55b"};
const rt::sprite_ref s_ia{"sprite53"}, s_ia_worn{"sprite53b"};
const rt::sprite_ref s_fire{"sprite54"}, s_fire_worn{"sprite54b"};
const rt::sprite_ref s_alis{"spr_turret_alis"};
const rt::sprite_ref s_base1{"spr_pied_tourrel1"}, s_base2{"spr_pied_tourrel2"}, s_base3{"spr_pied_tourrel3"};
const rt::sprite_ref s_plate{"spr_pied_turret"};
const rt::sprite_ref s_pad{"spr_turret_zone"};
const rt::sprite_ref s_pad_p1{"sprite158"}, s_pad_p2{"sprite159"}, s_pad_both{"sprite164"};
const rt::sprite_ref s_glow{"sprite187"};
const rt::sprite_ref s_flash{"spr_flashturel"};
const core::text_key txt_hud5{"hud5"};

//                                 rounds base              shot               n  ahead spread spent cool sound
const turret_kind pomp_kind{800, &t_pied_tourrel1, t_bulletplay_niv1, 5, 32, 3, 10, 30, t_snd_turretpomp,
                            s_pomp, &s_pomp_worn, false};
const turret_kind ia_kind{850, &t_pied_tourrel2, t_bulletplay_niv1, 1, 32, 3, 1, 2, t_snd_turretassault,
                          s_ia, &s_ia_worn, false};
const turret_kind fire_kind{700, &t_pied_tourrel3, t_o_fire, 1, 50, 0, 1, 6, t_snd_turretfire,
                            s_fire, &s_fire_worn, false};
const turret_kind alis_kind{850, nullptr, t_bulletplay_niv1, 1, 32, 3, 0, 2, t_snd_turretassault,
                            s_alis, nullptr, true};

// Each projectile's own speed changes by up to this either way.
constexpr double speed_spread = 1;
constexpr rt::colour glow_yellow = rt::make_colour(255, 255, 0);
constexpr double glow_alpha = 0.7;
constexpr double shotgun_flash_frames = 2;
constexpr double pad_reach = units::crate_reach;
// Turrets stand over the enemies they shoot, bases and the pad's plate under everything alive.
constexpr double turret_depth = -5, base_depth = 5, pad_depth = 110, plate_depth = 120;

bool is_set(double v) { return rt::approx(v, 1); }

// The one player of the type, or none while there are none or several.
template <class Player>
Player* only(rt::world& w) {
    return w.count(rt::type_of<Player>()) == 1 ? w.one<Player>() : nullptr;
}

bool between_waves(rt::world& w) { return !w.exists(t_o_monster) && !w.exists(t_zomb_gen); }
}  // namespace

// ---------------------------------------------------------------- turrets

tower_pomp::tower_pomp() : bought_turret(pomp_kind) {}
tower_ia::tower_ia() : bought_turret(ia_kind) {}
tower_fire::tower_fire() : bought_turret(fire_kind) {}
turret_alis::turret_alis() : turret(alis_kind) {}

void turret::on_create() {
    set_sprite(kind_.picture.id());
    image_speed = 0.1;
    depth = turret_depth;
    life = kind_.rounds;
    shoot = 0;
    dir = 0;
    iadir = 0;
    if (kind_.base) create(kind_.base->id(), x, y);
}

void turret::on_step() {
    if (core::paused(w())) return;
    if (spends() && rt::approx_le(life, 0)) {
        remove();
        create(t_turret_zone, x, y);
        return;
    }
    fire();
    take_aim();
}

// The shots start out along the exact aim from the turret's centre, where the barrel's line
// runs through, so they fly at the target whichever way the barrel still points.
void turret::fire() {
    if (timer[cooldown_timer] >= 0 || !is_set(shoot)) return;
    rt::world& wd = w();
    rt::random& r = wd.rng();
    const double mx = x + rt::lengthdir_x(kind_.ahead, dir), my = y + rt::lengthdir_y(kind_.ahead, dir);
    for (int i = 0; i < kind_.per_shot; ++i) {
        rt::actor* p = wd.create(kind_.shot.id(), mx, my);
        if (!p || !p->alive()) continue;
        p->direction = kind_.spread > 0 ? dir + r.range(-kind_.spread, kind_.spread) : dir;
        p->image_angle = dir;
        p->speed += r.range(-speed_spread, speed_spread);
    }
    if (kind_.casing) create(t_o_part_bullet2, x, y);
    if (spends()) life -= kind_.spent;
    create(kind_.sound.id(), x, y);
    set_timer(cooldown_timer, kind_.cooldown);
    after_shot();
}

// A wall between it and a target in reach leaves the decision as it was: a turret firing goes on
// firing, a silent one stays silent. Without a target in turning reach the barrel stays put.
void turret::take_aim() {
    rt::world& wd = w();
    rt::actor* target = wd.nearest(t_o_monster, x, y);
    const double gap = target ? rt::world::gap(*this, *target) : 0;
    if (target && gap < fire_reach) {
        if (!wd.on_line(t_wall, x, y, target->x, target->y)) shoot = 1;
    } else {
        shoot = 0;
    }
    if (target && gap < turn_reach) {
        dir = rt::point_direction(x, y, target->x, target->y);
        iadir += turn_rate * rt::dsin(dir - iadir);
    }
    image_angle = iadir;
}

bool turret::flashing() const { return timer[cooldown_timer] > 1; }

// The glow under it and the flash over it show at its shots; off screen a bought turret draws
// nothing (its barrel's reach counts as on screen), the story's turret always draws.
void turret::on_draw(rt::canvas& c) {
    image_speed = core::paused(w()) ? 0 : 0.1;
    if (spends() && !units::in_view(*this, kind_.ahead)) return;
    const bool lit = flashing();
    if (lit) {
        c.set_blend(rt::blend_mode::additive);
        c.sprite(s_glow.id(), 0, x, y, 1, 1, 0, glow_yellow, glow_alpha);
        c.set_blend(rt::blend_mode::normal);
    }
    const bool worn = kind_.worn && rt::approx_le(life, worn_below);
    c.sprite((worn ? *kind_.worn : kind_.picture).id(), image_index, x, y, 1, 1, iadir);
    if (lit) c.sprite(s_flash.id(), 0, x, y, 1, 1, iadir);
}

void turret::fields(rt::field_visitor& v) {
    v.real("life", life);
    v.real("shoot", shoot);
    v.real("dir", dir);
    v.real("iadir", iadir);
}

void bought_turret::on_destroy() {
    for (int i = 0; i < 10; ++i) create(t_fire2, x, y);
    for (int i = 0; i < 5; ++i) create(t_fire1, x, y);
    create(t_explo_zone, x, y);
}

void tower_pomp::after_shot() {
    drawfire = 1;
    set_timer(flash_timer, shotgun_flash_frames);
}

void tower_pomp::on_timer(int index) {
    if (index == flash_timer) drawfire = 0;
}

void tower_pomp::fields(rt::field_visitor& v) {
    turret::fields(v);
    v.real("drawfire", drawfire);
}

// ---------------------------------------------------------------- bases and the plate

pied_tourrel1::pied_tourrel1() : turret_base(t_tower_pomp, s_base1) {}
pied_tourrel2::pied_tourrel2() : turret_base(t_tower_ia, s_base2) {}
pied_tourrel3::pied_tourrel3() : turret_base(t_tower_fire, s_base3) {}

void turret_base::on_create() {
    set_sprite(picture_.id());
    depth = base_depth;
}

// No pause test: a base goes in the frame after its turret, paused or not.
void turret_base::on_step() {
    if (!w().would_overlap(*this, x, y, turret_)) remove();
}

void o_pied_turret::on_create() {
    set_sprite(s_plate.id());
    depth = plate_depth;
}

// ---------------------------------------------------------------- the pad

bool turret_on(const rt::actor& pad) {
    const rt::world& w = pad.w();
    for (const rt::type_ref* t : {&t_tower_ia, &t_tower_pomp, &t_tower_fire})
        if (w.would_overlap(pad, pad.x, pad.y, *t)) return true;
    return false;
}

bool player1_action_pressed(rt::world& w) {
    const units::solo* p = w.one<units::solo>();
    const core::game_logic* g = core::controller(w);
    if (!p || !g) return false;
    const auto& in = w.input();
    if (rt::approx(p->control, 2)) return in.pad_pressed(g->pad1(), rt::pad_button::x);
    return in.key_pressed(rt::approx(g->qwerty, 1) ? 'Q' : 'A');
}

void turret_zone::on_create() {
    set_sprite(s_pad.id());
    image_angle = 0;
    image_speed = 0.1;
    depth = pad_depth;
    create(t_o_pied_turret, x, y);
}

void turret_zone::on_step() {
    rt::world& wd = w();
    if (core::paused(wd)) return;
    const core::game_logic* g = core::controller(wd);
    const bool free = !turret_on(*this);

    // 1. Player 1.
    if (units::solo* p1 = only<units::solo>(wd);
        p1 && free && !wd.exists(t_turretmarket_p1) && between_waves(wd) && rt::approx(p1->shoot, 0) &&
        rt::world::gap(*this, *p1) < pad_reach && player1_action_pressed(wd))
        wd.create(t_turretmarket_p1, x, y);

    // 2. A turret stands on it: the pad is taken.
    if (!free) {
        remove();
        return;
    }

    // 3. Player 2, on its gamepad only.
    if (units::solo2* p2 = only<units::solo2>(wd);
        p2 && g && !wd.exists(t_turretmarket_p2) && between_waves(wd) && rt::approx(p2->shoot, 0) &&
        rt::world::gap(*this, *p2) < pad_reach && wd.input().pad_pressed(g->pad2(), rt::pad_button::x))
        wd.create(t_turretmarket_p2, x, y);
}

void draw_pad_rings(rt::canvas& c, const rt::actor& pad) {
    const rt::world& w = pad.w();
    const bool p1 = w.gap_to(pad, t_solo) < pad_reach, p2 = w.gap_to(pad, t_solo2) < pad_reach;
    if (p2) c.sprite(s_pad_p2.id(), 0, pad.x, pad.y);
    if (p1) c.sprite(s_pad_p1.id(), 0, pad.x, pad.y);
    if (p1 && p2) c.sprite(s_pad_both.id(), 0, pad.x, pad.y);
}

// Between waves the pad lights on the side of whoever stands at it.
void turret_zone::on_draw(rt::canvas& c) {
    image_speed = core::paused(w()) ? 0 : 0.1;
    if (!units::in_view(*this)) return;
    draw_self(c);
    if (w().count(t_next_wave_in) == 1) draw_pad_rings(c, *this);
}

void turret_zone::on_overlay(rt::canvas& c) { draw_buy_hint(c, *this, txt_hud5); }

}  // namespace waves
