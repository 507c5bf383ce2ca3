#include "units/solo.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/legs.hpp"
#include "units/obstacles.hpp"

namespace units {

namespace {
const rt::type_ref t_cam_p1{"cam_p1"};
const rt::type_ref t_leg_solo{"leg_solo"};
const rt::type_ref t_guncursor{"guncursor"};
const rt::type_ref t_o_stick_L{"o_stick_L"};
const rt::type_ref t_o_stick_R{"o_stick_R"};
const rt::type_ref t_o_butt_market{"o_butt_market"};
const rt::type_ref t_o_change_wap{"o_change_wap"};
const rt::type_ref t_o_skip_wave{"o_skip_wave"};
const rt::type_ref t_o_market{"o_market"};
const rt::type_ref t_o_market_tuto{"o_market_tuto"};
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
const rt::type_ref t_turret_zone{"turret_zone"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_unit_wall{"unit_wall"};
const rt::type_ref t_o_zonebomb{"o_zonebomb"};
const rt::type_ref t_o_vibrap1b{"o_vibrap1b"};

const rt::sprite_ref spr_athss1{"spr_athss1"};
const rt::sprite_ref spr_ath1{"spr_ath1"};
const rt::sprite_ref spr_hud_weapons1{"spr_hud_weapons1"};

// Player 1 is hurt from a wider gap than player 2.
const hurt_rules solo_hurt{.contact_gap = 10, .rumble = t_o_vibrap1b};

// Player 1's corner: the top left of the overlay.
const hud_layout solo_hud{.frame = spr_athss1, .frame_x = 0,
                          .bar_x = 25, .bar_per_life = 3.28, .bar_leftward = false,
                          .throwables = spr_ath1, .throwables_x = 0,
                          .weapons = spr_hud_weapons1, .weapons_x = 91,
                          .ammo_x = 110, .ammo_align = rt::halign::left,
                          .count_x = 75, .count_align = rt::halign::right,
                          .level_line = true, .mate_portrait = false};

const twin player_1{.number = 1, .market = t_market_p1, .turret_market = t_turretmarket_p1,
                    .skin = &core::game_logic::skin1, .carried = &core::game_logic::j1,
                    .pad = &core::game_logic::pad1, .hurt = solo_hurt, .hud = solo_hud,
                    .run_step_timer = solo::run_step_timer, .run_step_period = 10, .step_gain = 0.3};

// The movement and action keys of the two keyboard layouts, by `game_logic.qwerty`.
struct layout_keys {
    int up, down, left, right, action;
};
constexpr layout_keys azerty_keys{'Z', 'S', 'Q', 'D', 'A'};
constexpr layout_keys qwerty_keys{'W', 'S', 'A', 'D', 'Q'};

constexpr double key_intent = 8;      // one key's part of the keyboard intent

double flag(bool b) { return b ? 1 : 0; }
bool is_set(double v) { return rt::approx(v, 1); }
}  // namespace

solo::solo() : human_player(player_1) {}

void hold_solo(rt::world& w) {
    w.for_each_of<solo>([](solo& p) {
        p.walk = 0;
        p.run = 0;
        p.speed = 0;
    });
    w.for_each_of<leg_solo>([](leg_solo& l) { l.image_speed = 0; });
}

// ---------------------------------------------------------------- creation and removal

void solo::on_create() {
    core::game_logic* g = core::controller(w());
    direx = 90;
    if (g) control = g->control;
    set_timer(infection_timer, 30);
    wap = 1;
    shoot = 0;
    attack = 0;
    gre = 0;
    gretype = 1;
    drawfire = 0;
    walk = 0;
    run = 0;
    speeder = 7;
    dir = 0;

    wear_figure();
    set_stick_deadzone();

    w().create(t_cam_p1, x, y);
    w().create(t_leg_solo, 0, 0);  // they find player 1 in their own update

    take_carried_kit();

    set_timer(walk_step_timer, 10);
    set_timer(run_step_timer, 5);

    w().create<stop_snd_endwave>(0, 0);
    if (g && rt::approx(g->control, 1)) w().create(t_guncursor, w().mouse_room_x(), w().mouse_room_y());

    w().create(t_o_stick_R, 0, 0);
    w().create(t_o_stick_L, 0, 0);
    w().create(t_o_butt_market, 1056, 96);
    w().create(t_o_change_wap, 118, 47);
    w().create(t_o_skip_wave, 640, 320);
}

// Wholly outside the room: player 1 is lost as in a death, and the wave cycle with it.
void solo::on_outside_room() {
    w().for_each(t_next_wave_in, [](rt::actor& a) { a.remove(); });
    w().for_each(t_turret_zone, [](rt::actor& a) { a.remove(); });
    remove();
}

// ---------------------------------------------------------------- the frame update

void solo::on_step() {
    if (held_by_screen()) {
        walked_by_update_ = false;
        return;
    }
    const int slot = pad();
    read_inputs(slot);
    if (rt::approx(control, 1)) keyboard_scheme();
    else if (rt::approx(control, 2)) gamepad_moves(slot, true);
    weapons_step();
    walked_by_update_ = is_set(walk);
}

void solo::read_inputs(int pad) {
    const auto& in = w().input();
    core::game_logic* g = core::controller(w());
    const layout_keys& k = g && rt::approx(g->qwerty, 1) ? qwerty_keys : azerty_keys;
    kup = flag(in.key_held(k.up));
    kdwn = flag(in.key_held(k.down));
    klft = flag(in.key_held(k.left));
    krgt = flag(in.key_held(k.right));
    kaction = flag(in.key_pressed(k.action));
    l2_trig = flag(in.mouse_pressed(rt::mouse_button::right));
    next = flag(in.key_pressed('L'));
    prev = flag(in.wheel_down() || in.pad_pressed(pad, rt::pad_button::dpad_left));
}

void solo::keyboard_scheme() {
    const auto& in = w().input();
    // The right stick writes `direx`; the figure turns to it.
    set_facing(direx);

    double ix = 0, iy = 0;
    if (is_set(kup)) iy -= key_intent;
    if (is_set(kdwn)) iy += key_intent;
    if (is_set(klft)) ix -= key_intent;
    if (is_set(krgt)) ix += key_intent;
    // Opposite keys cancel the move but still count as walking.
    walk = flag(is_set(kup) || is_set(kdwn) || is_set(klft) || is_set(krgt));
    // The step is as long as the last frame left `speeder`: Shift counts from the next frame.
    if (ix != 0 || iy != 0) step_by_probe(ix, iy, speeder);

    if (is_set(kaction)) {
        open_market_at(t_o_market, true);
        open_market_at(t_o_market_tuto, false);
    }
    if (!w().exists(t_market_p1) && rt::approx(gre, 0)) {
        if (in.key_pressed('X') || in.key_pressed(rt::key::tab)) select_throwable(-1);
        if (in.key_pressed('C')) select_throwable(+1);
    }
    run_when(in.key_held(rt::key::shift));
    pause_when(in.key_pressed('P') || in.key_pressed(rt::key::backspace));
}

// In both schemes: the grenade at the pointer, then a shot, then the weapon change (its last step
// clamps the ammunition).
void solo::weapons_step() {
    armed a = arms();
    throw_grenade_at_pointer(a, direx, is_set(l2_trig), is_set(walk), w().mouse_room_x(), w().mouse_room_y());
    fire(a);
    switch_weapons(a, is_set(next), is_set(prev));
}

// The death test and contact damage, then the firing rumble and the gun in hand.
void solo::on_end_step() {
    if (!passes_death_test()) return;
    contact_wounds();
    armed a = arms();
    rumble_while_flashing(a, control);
    hold_weapon_in_hand(a);
}

// ---------------------------------------------------------------- collisions and figure

void solo::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_unit_wall) smooth_collision(*this, other);
    else if (with == t_o_zonebomb) hit_by_blast(other);
}

// Player 1 draws no shadow of its own.
void solo::on_draw(rt::canvas& c) { draw_figure(c, false); }

void solo::fields(rt::field_visitor& v) {
    v.real("control", control);
    v.real("direx", direx);
    shared_fields(v);
    v.real("kup", kup);
    v.real("kdwn", kdwn);
    v.real("klft", klft);
    v.real("krgt", krgt);
    v.real("kaction", kaction);
    v.real("pressrun", pressrun);
    v.real("bpause", bpause);
    v.real("l2_trig", l2_trig);
    v.real("next", next);
    v.real("prev", prev);
}

}  // namespace units
