/*
 * Runs what human players have in common, from gamepad input to wounds, animation and HUD. What
 * differs between players comes from `twin_`, partly as member pointers that pick a player's own
 * pad, skin and carried kit out of the controller. The input code leaves its results in flags such
 * as `walk`, `run` and `shoot`, which the timers, the animation events and the drawing read later.
 * The kit is taken from the controller by one method and handed back at the end of the room.
 */
#include "units/human_player.hpp"

#include <array>
#include <cmath>
#include <string>

#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "units/legs.hpp"

namespace units {

namespace {
const rt::type_ref t_o_market{"o_market"};
const rt::type_ref t_o_market_tuto{"o_market_tuto"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_o_pause{"o_pause"};
const rt::type_ref t_o_noway{"o_noway"};

const rt::sound_ref click_snd{"click_snd"};

constexpr double walk_speeder = 7, run_speeder = 11;
constexpr double pad_intent = 4;      // the left stick's axes are scaled by this
constexpr double probe_ahead = 8;     // the o_noway probe lies this far beyond the step
constexpr double max_turn = 20;       // degrees a frame on the gamepad
constexpr double walk_step_period = 15;
constexpr double infection_period = 30;
constexpr double shadow_dx = -6, shadow_dy = 6, shadow_alpha = 0.3;

// Flags are kept as doubles holding 0 or 1, which is why they are read through `is_set` and
// `approx`.
double flag(bool b) { return b ? 1 : 0; }
bool is_set(double v) { return rt::approx(v, 1); }

// Wraps 1 to 3: the three throwables.
double wrap_throwable(double t) { return t < 1 ? 3 : t > 3 ? 1 : t; }
}  // namespace

void kit_fields(rt::field_visitor& v, core::player_kit& k) {
    static const std::array<std::string, 15> names = core::kit_names("");
    core::kit_fields(v, names, k);
}

armed human_player::arms() {
    return armed{*this, twin_.number, wap, shoot, attack, run, gre, gretype, drawfire, varnext, varprev, kit};
}

// Calls the controller's method that `twin_` points to; without a controller the answer is pad 0.
int human_player::pad() const {
    const core::game_logic* g = core::controller(w());
    return g ? (g->*twin_.pad)() : 0;
}

// ---------------------------------------------------------------- creation and room end

void human_player::wear_figure() {
    const core::game_logic* g = core::controller(w());
    dress_figure(*this, g ? g->*twin_.skin : -1);
}

// The controller is tested first because `pad()` falls back to 0 without one, and pad 0 would then
// get the dead zone.
void human_player::set_stick_deadzone() {
    if (core::controller(w())) w().input().set_deadzone(pad(), core::pad_dead_zone);
}

// Counterpart of `on_room_end`, which writes the kit back to the same controller member. Changes
// made during a room thus reach the next one, and with no controller the player begins with the
// starting kit.
void human_player::take_carried_kit() {
    varprev = 0;
    varnext = 0;
    if (core::game_logic* g = core::controller(w())) kit = g->*twin_.carried;
    else kit.set_starting();
}

void human_player::on_room_end() {
    varprev = 0;
    varnext = 0;
    if (core::game_logic* g = core::controller(w())) g->*twin_.carried = kit;
}

// ---------------------------------------------------------------- moves

bool human_player::held_by_screen() const {
    return w().exists(twin_.market) || w().exists(twin_.turret_market) || core::paused(w());
}

// The order matters: `walk` is set before `run_when` reads it, `shoot` before the market and pause
// tests, and `speeder` before the step that uses it.
void human_player::gamepad_moves(int pad, bool opens_training_crate) {
    const auto& in = w().input();
    // Only the direction, the signs and a test for zero are taken from these two, so the scale
    // does not affect the length of a step.
    const double ix = in.pad_axis_value(pad, rt::pad_axis::lx) * pad_intent;
    const double iy = in.pad_axis_value(pad, rt::pad_axis::ly) * pad_intent;
    walk = flag(ix != 0 || iy != 0);

    const double rx = in.pad_axis_value(pad, rt::pad_axis::rx), ry = in.pad_axis_value(pad, rt::pad_axis::ry);
    if (rx != 0 || ry != 0) {
        const double turn = rt::angle_difference(rt::point_direction(0, 0, rx, ry), facing());
        // A difference of 50 degrees is cut to 20 this frame, while one of 12 is turned whole.
        // With the right stick at rest the angle stays as it is.
        image_angle += rt::clamp(turn, -max_turn, max_turn);
    }

    shoot = flag(in.pad_button_value(pad, rt::pad_button::rt) > 0);
    // `run` still holds the last frame's value here, as `run_when` comes further down. The trigger
    // is read as held, so the animation test keeps a kick under way from being started again each
    // frame.
    if (rt::approx(run, 0) && in.pad_button_value(pad, rt::pad_button::lt) > 0 && skeleton() &&
        skeleton()->animation() != "kick") {
        armed a = arms();
        start_kick(a);
    }

    const bool x_pressed = in.pad_pressed(pad, rt::pad_button::x);
    if (x_pressed) open_market_at(t_o_market, true);
    // A nonzero `gre` locks the choice of throwable; the end of the "launch" animation clears it.
    if (!w().exists(twin_.market) && rt::approx(gre, 0)) {
        if (in.pad_pressed(pad, rt::pad_button::dpad_up)) select_throwable(-1);
        if (in.pad_pressed(pad, rt::pad_button::dpad_down)) select_throwable(+1);
    }
    pause_when(in.pad_pressed(pad, rt::pad_button::start));
    if (x_pressed && opens_training_crate) open_market_at(t_o_market_tuto, false);
    // On the gamepad the run counts at once; any tilt past the dead zone is a full step.
    run_when(in.pad_held(pad, rt::pad_button::lb) || in.pad_held(pad, rt::pad_button::ls));
    if (ix != 0 || iy != 0) step_by_probe(ix, iy, speeder);
}

// Each axis is probed and moved on its own, so a player blocked on one still slides along the
// other. Pushed straight right at speed 7, he is probed at x + 15 and moves to x + 7. The vertical
// probe starts from the x already reached.
void human_player::step_by_probe(double intent_x, double intent_y, double length) {
    const double a = rt::point_direction(0, 0, intent_x, intent_y);
    const double dx = rt::lengthdir_x(length, a), dy = rt::lengthdir_y(length, a);
    if (!w().at_point(t_o_noway, x + dx + probe_ahead * rt::sign(intent_x), y)) x += dx;
    if (!w().at_point(t_o_noway, x, y + dy + probe_ahead * rt::sign(intent_y))) y += dy;
}

// Being near the crate is not enough: a market already up or a shot being fired refuses it, and so
// does a missing `next_wave_in` when `between_waves_only` is set. The training crate passes false
// and skips that last test.
void human_player::open_market_at(rt::type_id crate, bool between_waves_only) {
    if (w().gap_to(*this, crate) >= crate_reach || w().exists(twin_.market)) return;
    if (between_waves_only && !w().exists(t_next_wave_in)) return;
    if (!rt::approx(shoot, 0)) return;
    w().sound().play(click_snd.id(), 1, false);
    w().create(twin_.market, x, y);
}

// Stepping back from 1 gives 0, which wraps to 3; stepping on from 3 gives 4, which wraps to 1.
void human_player::select_throwable(double delta) { gretype = wrap_throwable(gretype + delta); }

// `pressrun` records the button alone, whereas `run` also needs movement: holding it while
// standing leaves the speed at 7.
void human_player::run_when(bool held) {
    pressrun = flag(held);
    const bool running = held && is_set(walk);
    run = flag(running);
    speeder = running ? run_speeder : walk_speeder;
}

// `bpause` records the press even when no pause follows, as happens while shooting or when the
// game is already paused.
void human_player::pause_when(bool pressed) {
    bpause = flag(pressed);
    if (pressed && !core::paused(w()) && rt::approx(shoot, 0)) w().create(t_o_pause, x, y);
}

// ---------------------------------------------------------------- hurt

// The death test comes before the contact damage: a blow that takes the last of the life removes
// the player in the next frame's end-of-frame update.
bool human_player::passes_death_test() { return survives(*this, kit.life); }

void human_player::contact_wounds() { contact_damage(*this, kit.life, twin_.hurt); }

void human_player::hit_by_blast(rt::actor& zone) { blast_damage(kit.life, zone); }

// ---------------------------------------------------------------- timers and figure

void human_player::on_timer(int index) {
    const bool walking = is_set(walk) || walked_by_update_;
    if (index == infection_timer) {
        // The tick runs on through the pause; only the loss waits for it.
        set_timer(infection_timer, infection_period);
        infection_damage(*this, kit.life);
    } else if (index == flash_timer) {
        armed a = arms();
        end_flash(a);
    } else if (index == melee_timer) {
        armed a = arms();
        launch_probe(a);
    } else if (index == walk_step_timer) {
        // Both footstep timers rearm whatever the player does, and `run` decides which of them may
        // sound, so walking and running steps never mix.
        set_timer(walk_step_timer, walk_step_period);
        if (walking && rt::approx(run, 0)) footstep(w(), twin_.step_gain);
    } else if (index == twin_.run_step_timer) {
        set_timer(twin_.run_step_timer, twin_.run_step_period);
        if (walking && is_set(run)) footstep(w(), twin_.step_gain);
    }
}

// The body shows only standing, running, the kick and the throw pose; the legs show the walk.
void human_player::on_animation_update() {
    const std::string& anim = skeleton()->animation();
    // While `attack` or `gre` is nonzero neither switch below happens, which lets a kick or throw
    // play out until `on_animation_end` clears its flag.
    const bool free = rt::approx(attack, 0) && rt::approx(gre, 0);
    if (anim != "idle" && free && rt::approx(run, 0)) start_animation(*this, "idle");
    if (anim != "running" && free && is_set(run)) start_animation(*this, "running");
}

void human_player::on_animation_end() {
    const std::string anim = skeleton()->animation();
    if (anim == "kick") {
        attack = 0;
        start_animation(*this, "idle");
    } else if (anim == "launch") {
        gre = 0;
        start_animation(*this, "launch");  // the next update turns it to standing or running
    } else if (anim == "running") {
        // Starting the same animation again rewinds it, so the run repeats from here for as long
        // as `run` is 1.
        start_animation(*this, is_set(run) ? "running" : "idle");
    }
}

void human_player::draw_figure(rt::canvas& c, bool with_shadow) {
    armed a = arms();
    // Drawn from the bottom up: what lies under the figure, its shadow, the body, then what goes
    // over it. The shadow is the same skeleton in black at 0.3 opacity, 6 px left and 6 px down,
    // turned with the body.
    draw_under_figure(a, c);
    if (with_shadow && skeleton())
        c.skeleton(*skeleton(), x + shadow_dx, y + shadow_dy, 1, 1, image_angle, rt::c_black, shadow_alpha);
    draw_self(c);
    // The figure freezes with the pause.
    image_speed = core::paused(w()) ? 0 : 1;
    draw_over_figure(a, c);
}

// ---------------------------------------------------------------- HUD and fields

void human_player::on_overlay(rt::canvas& c) {
    // The figure's `image_index` is passed as the HUD's frame, so it too stands still once the
    // pause sets `image_speed` to 0.
    draw_hud_main(c, w(), twin_.hud, {.kit = kit, .wap = wap, .gretype = gretype, .frame = image_index});
}

void human_player::on_overlay_end(rt::canvas& c) {
    draw_hud_end(c, w(), twin_.hud, {.kit = kit, .wap = wap, .gretype = gretype, .frame = image_index});
}

// The kit's fields follow the player's own, under names without a prefix. `pressrun` and `bpause`
// are not visited here.
void human_player::shared_fields(rt::field_visitor& v) {
    v.real("walk", walk);
    v.real("run", run);
    v.real("speeder", speeder);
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
}

}  // namespace units
