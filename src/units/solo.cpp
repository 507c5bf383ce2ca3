#include "units/solo.hpp"

#include <cmath>
#include <iterator>
#include <string>

#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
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
const rt::type_ref t_o_pause{"o_pause"};
const rt::type_ref t_o_noway{"o_noway"};
const rt::type_ref t_unit_wall{"unit_wall"};
const rt::type_ref t_o_zonebomb{"o_zonebomb"};

const rt::skeleton_ref skel_solo{"skel_solo"};
const rt::sound_ref click_snd{"click_snd"};
const rt::sound_ref step1{"step1"};

// The movement and action keys of the two keyboard layouts, by `game_logic.qwerty`.
struct layout_keys {
    int up, down, left, right, action;
};
constexpr layout_keys azerty_keys{'Z', 'S', 'Q', 'D', 'A'};
constexpr layout_keys qwerty_keys{'W', 'S', 'A', 'D', 'Q'};

// The skins by `game_logic.skin1`; any other code leaves the figure's default skin.
constexpr const char* skins[] = {"skin1", "skin2", "alan", "jhonn", "phil", "stan", "alison"};

constexpr double walk_speeder = 7, run_speeder = 11;
constexpr double key_intent = 8;      // one key's part of the keyboard intent
constexpr double pad_intent = 4;      // the left stick's axes are scaled by this
constexpr double probe_ahead = 8;     // the o_noway probe lies this far beyond the step
constexpr double max_turn = 20;       // degrees a frame on the gamepad

double flag(bool b) { return b ? 1 : 0; }
bool is_set(double v) { return rt::approx(v, 1); }

// Wraps 1 to 3: the three throwables.
double wrap_throwable(double t) { return t < 1 ? 3 : t > 3 ? 1 : t; }
}  // namespace

void kit_fields(rt::field_visitor& v, core::player_kit& k) {
    static const std::array<std::string, 15> names = core::kit_names("");
    core::kit_fields(v, names, k);
}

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
    speeder = walk_speeder;
    dir = 0;

    set_skeleton(skel_solo.id());
    set_animation("idle");
    if (g) {
        const auto skin = static_cast<long>(std::lround(g->skin1));
        if (rt::approx(g->skin1, static_cast<double>(skin)) && skin >= 0 && skin < static_cast<long>(std::size(skins)))
            skeleton()->set_skin(skins[skin]);
    }

    if (g) w().input().set_deadzone(g->pad1(), core::pad_dead_zone);

    w().create(t_cam_p1, x, y);
    w().create(t_leg_solo, 0, 0);  // they find player 1 in their own update

    varprev = 0;
    varnext = 0;
    if (g) kit = g->j1;
    else kit.set_starting();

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

void solo::on_room_end() {
    varprev = 0;
    varnext = 0;
    if (core::game_logic* g = core::controller(w())) g->j1 = kit;
}

// ---------------------------------------------------------------- the frame update

bool solo::held_by_screen() const {
    return w().exists(t_market_p1) || w().exists(t_turretmarket_p1) || core::paused(w());
}

void solo::on_step() {
    if (held_by_screen()) {
        walked_by_update_ = false;
        return;
    }
    core::game_logic* g = core::controller(w());
    const int pad = g ? g->pad1() : 0;
    read_inputs(pad);
    if (rt::approx(control, 1)) keyboard_scheme();
    else if (rt::approx(control, 2)) gamepad_scheme(pad);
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

void solo::gamepad_scheme(int pad) {
    const auto& in = w().input();
    const double ix = in.pad_axis_value(pad, rt::pad_axis::lx) * pad_intent;
    const double iy = in.pad_axis_value(pad, rt::pad_axis::ly) * pad_intent;
    walk = flag(ix != 0 || iy != 0);

    const double rx = in.pad_axis_value(pad, rt::pad_axis::rx), ry = in.pad_axis_value(pad, rt::pad_axis::ry);
    if (rx != 0 || ry != 0) {
        const double turn = rt::angle_difference(rt::point_direction(0, 0, rx, ry), facing());
        image_angle += rt::clamp(turn, -max_turn, max_turn);
    }

    shoot = flag(in.pad_button_value(pad, rt::pad_button::rt) > 0);
    if (rt::approx(run, 0) && in.pad_button_value(pad, rt::pad_button::lt) > 0 && skeleton() &&
        skeleton()->animation() != "kick") {
        armed a = arms();
        start_kick(a);
    }

    const bool x_pressed = in.pad_pressed(pad, rt::pad_button::x);
    if (x_pressed) open_market_at(t_o_market, true);
    if (!w().exists(t_market_p1) && rt::approx(gre, 0)) {
        if (in.pad_pressed(pad, rt::pad_button::dpad_up)) select_throwable(-1);
        if (in.pad_pressed(pad, rt::pad_button::dpad_down)) select_throwable(+1);
    }
    pause_when(in.pad_pressed(pad, rt::pad_button::start));
    if (x_pressed) open_market_at(t_o_market_tuto, false);
    // On the gamepad the run counts at once; any tilt past the dead zone is a full step.
    run_when(in.pad_held(pad, rt::pad_button::lb) || in.pad_held(pad, rt::pad_button::ls));
    if (ix != 0 || iy != 0) step_by_probe(ix, iy, speeder);
}

// One step along the intent's direction, each axis taken only where a point 8 px beyond it lies
// on no `o_noway`: a blocked axis does not stop the other, so player 1 slides along their edges.
void solo::step_by_probe(double intent_x, double intent_y, double length) {
    const double a = rt::point_direction(0, 0, intent_x, intent_y);
    const double dx = rt::lengthdir_x(length, a), dy = rt::lengthdir_y(length, a);
    if (!w().at_point(t_o_noway, x + dx + probe_ahead * rt::sign(intent_x), y)) x += dx;
    if (!w().at_point(t_o_noway, x, y + dy + probe_ahead * rt::sign(intent_y))) y += dy;
}

void solo::open_market_at(rt::type_id crate, bool between_waves_only) {
    if (w().gap_to(*this, crate) >= crate_reach || w().exists(t_market_p1)) return;
    if (between_waves_only && !w().exists(t_next_wave_in)) return;
    if (!rt::approx(shoot, 0)) return;
    w().sound().play(click_snd.id(), 1, false);
    w().create(t_market_p1, x, y);
}

void solo::select_throwable(double delta) { gretype = wrap_throwable(gretype + delta); }

void solo::run_when(bool held) {
    pressrun = flag(held);
    const bool running = held && is_set(walk);
    run = flag(running);
    speeder = running ? run_speeder : walk_speeder;
}

void solo::pause_when(bool pressed) {
    bpause = flag(pressed);
    if (pressed && !core::paused(w()) && rt::approx(shoot, 0)) w().create(t_o_pause, x, y);
}

// ---------------------------------------------------------------- weapons

armed solo::arms() {
    return armed{*this, 1, wap, shoot, attack, run, gre, gretype, drawfire, varnext, varprev, kit};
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
    if (!survive_end_of_frame()) return;
    armed a = arms();
    rumble_while_flashing(a, control);
    hold_weapon_in_hand(a);
}

// ---------------------------------------------------------------- collisions, figure, footsteps

void solo::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_unit_wall) smooth_collision(*this, other);
    else if (with == t_o_zonebomb) hit_by_blast(other);
}

void solo::set_animation(const char* name) { start_animation(*this, name); }

// The body shows only standing, running, the kick and the throw pose; the legs show the walk.
void solo::on_animation_update() {
    const std::string& anim = skeleton()->animation();
    const bool free = rt::approx(attack, 0) && rt::approx(gre, 0);
    if (anim != "idle" && free && rt::approx(run, 0)) set_animation("idle");
    if (anim != "running" && free && is_set(run)) set_animation("running");
}

void solo::on_animation_end() {
    const std::string anim = skeleton()->animation();
    if (anim == "kick") {
        attack = 0;
        set_animation("idle");
    } else if (anim == "launch") {
        gre = 0;
        set_animation("launch");  // the next update turns it to standing or running
    } else if (anim == "running") {
        set_animation(is_set(run) ? "running" : "idle");
    }
}

void solo::on_draw(rt::canvas& c) {
    armed a = arms();
    draw_under_figure(a, c);
    draw_self(c);
    // The figure freezes with the pause.
    image_speed = core::paused(w()) ? 0 : 1;
    draw_over_figure(a, c);
}

void solo::on_timer(int index) {
    if (index == infection_timer) infection_tick();
    const bool walking = is_set(walk) || walked_by_update_;
    if (index == flash_timer) {
        armed a = arms();
        end_flash(a);
    } else if (index == melee_timer) {
        armed a = arms();
        launch_probe(a);
    } else if (index == walk_step_timer) {
        set_timer(walk_step_timer, 15);
        if (walking && rt::approx(run, 0)) footstep();
    } else if (index == run_step_timer) {
        set_timer(run_step_timer, 10);
        if (walking && is_set(run)) footstep();
    }
}

void solo::footstep() {
    auto& snd = w().sound();
    snd.set_pitch(step1.id(), w().rng().choose({0.6, 0.8, 1.0, 1.2, 1.4}));
    snd.set_gain(step1.id(), 0.3);
    snd.play(step1.id(), 5, false);
}

void solo::fields(rt::field_visitor& v) {
    v.real("control", control);
    v.real("walk", walk);
    v.real("run", run);
    v.real("speeder", speeder);
    v.real("direx", direx);
    v.real("shoot", shoot);
    v.real("attack", attack);
    v.real("gre", gre);
    v.real("gretype", gretype);
    v.real("wap", wap);
    v.real("varnext", varnext);
    v.real("varprev", varprev);
    v.real("drawfire", drawfire);
    v.real("dir", dir);
    kit_fields(v, kit);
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

void solo2::fields(rt::field_visitor& v) {
    v.real("wap", wap);
    v.real("shoot", shoot);
}

}  // namespace units
