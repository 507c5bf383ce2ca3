/*
 * Carries out firing, weapon switching, kicks, throws and weapon drawing for both players, each
 * call working on one player's `armed` state. Weapons are table rows that weapon_of picks by
 * player and number, so fire holds the order of a shot and the tables hold the differences. Weapon
 * numbers run from 1 to 11, while rows, ammunition slots and hand pictures count from 0. A shot
 * sets the fire timer, which blocks the next one, and usually drawfire, which the drawing and
 * rumble functions read until end_flash clears it.
 */
#include "units/weapons.hpp"

#include <cmath>
#include <string>

#include "core/camera.hpp"
#include "core/sound.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "units/thrown_guns.hpp"

namespace units {

namespace {
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_bulletplay_niv2{"bulletplay_niv2"};
const rt::type_ref t_bulletplay_niv3{"bulletplay_niv3"};
const rt::type_ref t_o_fire{"o_fire"};
const rt::type_ref t_grenade_bullet{"grenade_bullet"};
const rt::type_ref t_grenade_bullet2{"grenade_bullet2"};
const rt::type_ref t_o_mine2{"o_mine2"};
const rt::type_ref t_gaz_zone{"gaz_zone"};
const rt::type_ref t_o_cross{"o_cross"};
const rt::type_ref t_o_cross2{"o_cross2"};
const rt::type_ref t_o_gunzj1{"o_gunzj1"};
const rt::type_ref t_o_gunzj2{"o_gunzj2"};
const rt::type_ref t_o_vibrap1{"o_vibrap1"};
const rt::type_ref t_o_vibrap2{"o_vibrap2"};
const rt::type_ref t_throw_wall{"throw_wall"};
const rt::type_ref t_next_wave_in{"next_wave_in"};

const rt::sound_ref assault1_snd{"assault1_snd"}, trai_snd{"trai_snd"}, heavyass{"heavyass"},
    cutsaw_snd{"cutsaw_snd"}, pompe_snd{"pompe_snd"}, sniper_snd{"sniper_snd"}, fire_snd{"fire_snd"},
    rocket_snd{"rocket_snd"}, m4a1_snd{"m4a1_snd"}, elec_snd{"elec_snd"}, s_melee{"s_melee"};

const rt::sprite_ref s_glow{"sprite187"};
const rt::sprite_ref s_flash{"spr_flash"};
const rt::sprite_ref s_laser_mark{"sprite172"};

// The pictures of the eleven weapons in the figure's hand.
const rt::sprite_ref hand_pictures[weapon_count] = {
    rt::sprite_ref{"spr_hand_wap1"}, rt::sprite_ref{"spr_hand_wap2"}, rt::sprite_ref{"spr_hand_wap3"},
    rt::sprite_ref{"spr_hand_wap4"}, rt::sprite_ref{"spr_hand_wap5"}, rt::sprite_ref{"spr_hand_wap6"},
    rt::sprite_ref{"spr_hand_wap7"}, rt::sprite_ref{"spr_hand_wap8"}, rt::sprite_ref{"spr_hand_wap9"},
    rt::sprite_ref{"spr_hand_wap10"}, rt::sprite_ref{"spr_hand_wap11"}};

const std::vector<double> rifle_pitches{0.97, 1, 1.03};
const std::vector<double> heavy_pitches{1, 1.1, 1.2};
// An empty list makes play_shot_sound skip set_pitch, so the sound keeps whatever pitch it had.
const std::vector<double> keep_pitch{};
// Any negative gain makes play_shot_sound leave the sound's gain as it is.
constexpr double no_gain = -1;
constexpr double laser_reach = 38;
// Bounds the search in laser_end: at 1 px a step, the beam ends after 2000 px if it meets no
// throw_wall.
constexpr int laser_steps = 2000;

// Player 1's weapons, by number.
const weapon player1_weapons[weapon_count] = {
    // projectile, count, spread, speed base + r(n), cooldown, flash, sound, pitches, gain, shake
    {&t_bulletplay_niv1, 1, 3, -1, 2, 3, 1, &assault1_snd, rifle_pitches, 0.8, 15},
    {&t_bulletplay_niv1, 1, 3, -1, 3, 2, 1, &trai_snd, rifle_pitches, no_gain, 15},
    {&t_bulletplay_niv1, 1, 3, -1, 4, 1.3, 1, &heavyass, rifle_pitches, 1, 18},
    {&t_bulletplay_niv1, 3, 6, -1, 2, 15, 3, &cutsaw_snd, heavy_pitches, 1, 20},
    {&t_bulletplay_niv1, 6, 4, -1, 4, 15, 3, &pompe_snd, heavy_pitches, 1, 20},
    // The sniper's ten bullets leave as one: same point, direction and speed.
    {&t_bulletplay_niv1, 10, 0, 10, 0, 15, 3, &sniper_snd, heavy_pitches, 1, 20},
    {&t_o_fire, 1, 3, -1, 2, 5, 0, &fire_snd, heavy_pitches, 0.7, 10, true},
    {&t_bulletplay_niv2, 1, 3, -1, 2, 30, 3, &rocket_snd, heavy_pitches, 1, 25},
    // The grenade launcher shares the rocket's sound and keeps the pitch the rocket gave it last.
    {&t_grenade_bullet, 1, 0, 1, 0, 30, 3, &rocket_snd, keep_pitch, 1, 25},
    {&t_bulletplay_niv1, 1, 3, -1, 4, 0.8, 1, &m4a1_snd, rifle_pitches, 0.6, 20},
    {&t_bulletplay_niv3, 1, 3, -1, 2, 30, 3, &elec_snd, keep_pitch, 1, 20},
};

// Player 2's weapons: player 1's with these differences. Its sounds play at the controller's
// player-2 gain, and its shots never shake the camera.
std::array<weapon, weapon_count> make_player2_weapons() {
    std::array<weapon, weapon_count> t;
    const std::vector<double> p2_heavy_pitches{0.9, 1, 1.1, 1.2};
    for (int n = 1; n <= weapon_count; ++n) {
        weapon& w = t[static_cast<std::size_t>(n - 1)];
        w = player1_weapons[n - 1];
        w.shake = 0;
        w.gain = no_gain;
        const bool rifle = n == 1 || n == 2 || n == 3 || n == 10;
        // This replaces the empty lists too, so weapons 9 and 11 get a random pitch for player 2
        // although they keep the last one for player 1.
        w.pitches = rifle ? rifle_pitches : p2_heavy_pitches;
    }
    t[3 - 1].cooldown = 1;
    t[7 - 1].cooldown = 2;
    t[9 - 1].projectile = &t_grenade_bullet2;
    t[10 - 1].count = 2;  // two bullets for one round
    return t;
}
// Must stay below player1_weapons and the pitch lists: objects in one source file are initialised
// in order of definition, and the function copies from them.
const std::array<weapon, weapon_count> player2_weapons = make_player2_weapons();

// Rounds the stored number and falls back to weapon 1 outside the table, so 0 or 12 gives 1. The
// table lookups rely on this result for a valid index.
int weapon_number(double wap) {
    const long n = std::lround(wap);
    return n >= 1 && n <= weapon_count ? static_cast<int>(n) : 1;
}

// Returns a reference, so callers spend rounds directly in the kit. n must be a weapon number from
// 1 to 11, as nothing is checked here.
double& ammunition(core::player_kit& kit, int n) { return kit.wapb[static_cast<std::size_t>(n - 1)]; }

bool is_set(double v) { return rt::approx(v, 1); }
bool is_clear(double v) { return rt::approx(v, 0); }

// Sets the intensity and does not add to it, so a later, weaker shake replaces a stronger one.
void shake(rt::world& w, double intensity) {
    w.for_each_of<core::cam_p1>([&](core::cam_p1& c) { c.intensity = intensity; });
}

// The weapon's sound as this player fires it; false when the flame's roar still plays.
bool play_shot_sound(armed& a, const weapon& wp) {
    rt::world& w = a.body.w();
    rt::audio& snd = w.sound();
    const int id = wp.sound->id();
    double gain = wp.gain;
    if (a.player == 2) {
        core::game_logic* g = core::controller(w);
        // Player 2 ignores the table's gain and uses the controller's `audi`, or 1 when there is
        // no controller.
        gain = g ? g->audi : 1;
    }
    if (wp.sound_when_silent) return core::play_unless_playing(snd, id, core::pick(w.rng(), wp.pitches), gain, 1);
    if (!wp.pitches.empty()) snd.set_pitch(id, core::pick(w.rng(), wp.pitches));
    if (gain >= 0) snd.set_gain(id, gain);
    snd.play(id, 1, false);
    return true;
}

bool animation_is(const rt::actor& body, const char* name) {
    return body.skeleton() && body.skeleton()->animation() == name;
}
// Both throw functions refuse while one of these animations is current, which keeps a second throw
// from starting during the first one's pose.
bool busy_posing(const rt::actor& body) { return animation_is(body, "launch") || animation_is(body, "kick"); }

// A throwable leaves from the player's spot along `direction`, at its own speed.
void throw_out(armed& a, const rt::type_ref& type, double direction) {
    rt::actor* t = a.body.create(type, a.body.x, a.body.y);
    if (t && t->alive()) t->direction = direction;
}

void throw_pose(armed& a) {
    a.gre = 1;
    start_animation(a.body, "launch");
}
}  // namespace

const weapon& weapon_of(int player, double wap) {
    const int n = weapon_number(wap);
    return player == 2 ? player2_weapons[static_cast<std::size_t>(n - 1)] : player1_weapons[n - 1];
}

void muzzle_point(const rt::actor& body, double& mx, double& my, double reach) {
    // The muzzle sits 40 degrees to one side of the facing: a facing of 90 puts it `reach` px out
    // at angle 50. Projectiles start here but fly along the facing itself.
    const double a = facing_of(body) - 40;
    mx = body.x + rt::lengthdir_x(reach, a);
    my = body.y + rt::lengthdir_y(reach, a);
}

// ---------------------------------------------------------------- the fire rule

bool fire(armed& a) {
    rt::actor& b = a.body;
    // A shot needs no kick, no run, a fire timer below 0 and shoot at 1. Ammunition is not tested
    // here: switch_weapons skips empty weapons and the end of this function drops one as it runs
    // dry.
    if (!is_clear(a.attack) || !is_clear(a.run) || b.timer[fire_timer] >= 0 || !is_set(a.shoot)) return false;
    rt::world& w = b.w();
    rt::random& r = w.rng();
    const int n = weapon_number(a.wap);
    const weapon& wp = weapon_of(a.player, n);

    // 1. The projectiles, each with its own spread and speed.
    double mx = 0, my = 0;
    muzzle_point(b, mx, my);
    const double facing = facing_of(b);
    // The loop runs once per projectile but the round is spent once after it, so player 1's weapon
    // 5 fires six bullets for one round.
    for (int i = 0; i < wp.count; ++i) {
        rt::actor* p = w.create(*wp.projectile, mx, my);
        if (!p || !p->alive()) continue;
        p->direction = facing + r.range(-wp.spread, wp.spread);
        p->image_angle = facing;
        // Adds to the projectile's own speed. A base of -1 with a random part of 2 changes it by
        // -1 up to just under 1; the sniper's 10 and 0 add exactly 10 to each bullet.
        p->speed += wp.speed_base + r.below(wp.speed_random);
    }
    // 2. Every weapon but the endless rifle spends a round.
    if (n >= 2) ammunition(a.kit, n) -= 1;
    // 3. The cooldown and the flash.
    b.set_timer(fire_timer, wp.cooldown);
    // The flame's flash is 0, so it leaves drawfire alone and shows no glow or muzzle flash of its
    // own.
    if (wp.flash > 0) {
        a.drawfire = 1;
        b.set_timer(flash_timer, wp.flash);
    }
    // 4. The sound and the shake.
    if (play_shot_sound(a, wp) && wp.shake > 0) shake(w, wp.shake);
    // 5. The shot that empties a weapon is fired; then the gun is thrown away.
    if (n >= 2 && ammunition(a.kit, n) <= 0) {
        // n was read before this reset, so the thrown gun still shows the emptied weapon: weapon 5
        // gives frame 4.
        a.wap = 1;
        launchwap(b, a.player == 2 ? t_o_gunzj2 : t_o_gunzj1, n - 1);
    }
    return true;
}

// ---------------------------------------------------------------- switching

void clamp_ammunition(core::player_kit& kit) {
    for (int n = 2; n <= weapon_count; ++n) ammunition(kit, n) = std::max(0.0, ammunition(kit, n));
}

// Steps the weapon number with wrap-around, from 11 on to 1 and from 1 back to 11, and remembers
// the direction in varnext and varprev. The passes below use that direction to move off empty
// weapons, so it has to outlive the button press.
void switch_weapons(armed& a, bool next, bool prev) {
    if (next) {
        a.varnext = 1;
        a.varprev = 0;
        a.wap += 1;
        if (a.wap > weapon_count) a.wap = 1;
    }
    if (prev) {
        a.varnext = 0;
        a.varprev = 1;
        a.wap -= 1;
        if (a.wap < 1) a.wap = weapon_count;
    }
    // The passes run every frame after a change, so a weapon that runs dry is skipped at once.
    if (is_set(a.varnext)) {
        // Counting upward lets one pass cross several empty weapons: from 3, with 3 and 4 empty, k
        // = 3 moves to 4 and k = 4 moves to 5. Weapon 11 needs its own line after the loop because
        // it wraps to 1.
        for (int k = 2; k <= 10; ++k)
            if (rt::approx(a.wap, k) && is_clear(ammunition(a.kit, k))) a.wap = k + 1;
        if (rt::approx(a.wap, 11) && is_clear(ammunition(a.kit, 11))) a.wap = 1;
    }
    if (is_set(a.varprev)) {
        // Counting downward does the same in reverse. It needs no extra wrap, since an empty
        // weapon 2 leads to weapon 1, which is not tested for ammunition.
        for (int k = 11; k >= 2; --k)
            if (rt::approx(a.wap, k) && is_clear(ammunition(a.kit, k))) a.wap = k - 1;
    }
    // The passes look for a count of 0, so a negative one is raised here to be recognised as empty
    // on the next call.
    clamp_ammunition(a.kit);
}

void end_flash(armed& a) { a.drawfire = 0; }

// ---------------------------------------------------------------- the kick

void start_kick(armed& a) {
    // The kick only starts here; launch_probe creates the probe separately. While attack is 1,
    // fire refuses to shoot and the sniper's laser is hidden.
    a.body.set_timer(melee_timer, 5);
    a.attack = 1;
    start_animation(a.body, "kick");
}

void launch_probe(armed& a) {
    rt::actor& b = a.body;
    rt::world& w = b.w();
    throw_out(a, a.player == 2 ? t_o_cross2 : t_o_cross, facing_of(b));
    rt::audio& snd = w.sound();
    snd.set_pitch(s_melee.id(), core::pick(w.rng(), rifle_pitches));
    snd.set_gain(s_melee.id(), 0.4);
    snd.play(s_melee.id(), 1, false);
    if (a.player == 1) shake(w, 15);
}

// ---------------------------------------------------------------- throwables

void throw_grenade_at_pointer(armed& a, double& direx, bool pressed, bool walking, double pointer_x,
                              double pointer_y) {
    rt::actor& b = a.body;
    // Throws a grenade only for type 1, with a grenade left, while the player is neither shooting
    // nor walking.
    if (!rt::approx(a.gretype, 1) || !is_clear(a.shoot) || walking || a.kit.frag <= 0 || !pressed) return;
    if (b.w().exists(t_next_wave_in) || busy_posing(b)) return;
    a.kit.frag -= 1;
    // direx is the caller's own variable, so the player's stored aim turns to the pointer along
    // with the grenade.
    direx = rt::point_direction(b.x, b.y, pointer_x, pointer_y);
    throw_pose(a);
    throw_out(a, t_grenade_bullet, direx);
}

// Throws whichever kind gretype selects, one per press. If that kind has run out nothing happens:
// no other kind is tried and no pose starts.
void throw_by_type(armed& a, bool pressed) {
    rt::actor& b = a.body;
    if (!is_clear(a.run) || !pressed || busy_posing(b)) return;
    const double facing = facing_of(b);
    if (rt::approx(a.gretype, 1) && a.kit.frag > 0) {
        a.kit.frag -= 1;
        throw_pose(a);
        throw_out(a, t_grenade_bullet2, facing);
    } else if (rt::approx(a.gretype, 2) && a.kit.mine > 0) {
        a.kit.mine -= 1;
        throw_pose(a);
        throw_out(a, t_o_mine2, facing);
    } else if (rt::approx(a.gretype, 3) && a.kit.gaz > 0) {
        // The gas cloud bursts at the player's feet, with no throw pose; it shakes the shared view.
        a.kit.gaz -= 1;
        shake(b.w(), 40);
        b.create(t_gaz_zone, b.x, b.y);
    }
}

// ---------------------------------------------------------------- drawing

void laser_end(const rt::actor& body, double& ex, double& ey) {
    const double f = facing_of(body);
    // The beam starts at the offset muzzle point but advances along the facing, so it runs
    // parallel to the aim. The 38 px reach must match the start point used in draw_under_figure.
    muzzle_point(body, ex, ey, laser_reach);
    const double dx = rt::lengthdir_x(1, f), dy = rt::lengthdir_y(1, f);
    const rt::world& w = body.w();
    for (int step = 0; step < laser_steps; ++step) {
        // The end is the first point found inside a throw_wall, which may be the starting point
        // itself.
        if (w.at_point(t_throw_wall, ex, ey)) return;
        ex += dx;
        ey += dy;
    }
}

void draw_under_figure(const armed& a, rt::canvas& c) {
    const rt::actor& b = a.body;
    if (is_set(a.drawfire)) {
        c.set_blend(rt::blend_mode::additive);
        c.sprite(s_glow.id(), 0, b.x, b.y, 1.2, 1.2, 0, rt::make_colour(255, 255, 0), 0.7);
        c.set_blend(rt::blend_mode::normal);
    }
    if (rt::approx(a.wap, 6) && is_clear(a.attack) && is_clear(a.run)) {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        muzzle_point(b, sx, sy, laser_reach);
        laser_end(b, ex, ey);
        // The opacity flickers between 0.6 and 0.7. It draws from the visual generator, so showing
        // the laser does not use up numbers from the generator that sets shot spread.
        const double alpha = 0.6 + b.w().visual_rng().below(0.1);
        c.set_colour(rt::make_colour(255, 0, 0));
        c.set_alpha(alpha);
        c.line(sx, sy, ex, ey, 3);
        // Colour and opacity belong to the canvas, so they are put back to white and 1 before
        // anything else is drawn.
        c.set_colour(rt::c_white);
        c.set_alpha(1);
        c.sprite(s_laser_mark.id(), 0, ex, ey, 1, 1, 0, rt::c_white, alpha);
    }
}

void draw_over_figure(const armed& a, rt::canvas& c) {
    if (!is_set(a.drawfire)) return;
    c.sprite(s_flash.id(), 0, a.body.x, a.body.y, 1, 1, facing_of(a.body), rt::c_white, 1);
}

// ---------------------------------------------------------------- end of the frame

void rumble_while_flashing(armed& a, double control) {
    // Creates a rumble actor only if none of that player's kind exists, so a flash lasting several
    // frames does not stack them. Player 1 also needs control 2, the value solo2 always starts
    // with.
    if (!is_set(a.drawfire)) return;
    rt::world& w = a.body.w();
    if (a.player == 2) {
        if (!w.exists(t_o_vibrap2)) w.create(t_o_vibrap2, 0, 0);
    } else if (!w.exists(t_o_vibrap1) && rt::approx(control, 2)) {
        w.create(t_o_vibrap1, 0, 0);
    }
}

void hold_weapon_in_hand(armed& a) {
    rt::skeleton_state* s = a.body.skeleton();
    if (!s) return;
    rt::skel_attachment gun;
    // weapon_number keeps the index within 0 to 10 even for a wap outside the table.
    gun.sprite = hand_pictures[weapon_number(a.wap) - 1].id();
    gun.rotation = 270;
    gun.scale_x = gun.scale_y = 1.3;
    s->set_slot_attachment("assault-light", gun);
}

}  // namespace units
