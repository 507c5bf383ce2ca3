/*
 * Runs the player's car: the step reads the inputs into fields, steers from them, may open the
 * pause and then checks `life`, but only while the road is at full speed and the game is not
 * paused. The self-drive, the end of the drive and the tilt's return follow, each with its own
 * conditions. Timers count `sec` down and collisions lower `life`; the step turns `sec` at 0 into
 * the end of the drive and `life` at 0 into the wreck.
 */
#include "story/cars.hpp"

#include <cmath>
#include <cstdio>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/sound.hpp"
#include "core/sound_actors.hpp"
#include "runtime/draw.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"
#include "story/road.hpp"
#include "units/obstacles.hpp"

namespace story {

namespace {
const rt::type_ref t_o_noway{"o_noway"};
const rt::type_ref t_unit_wall{"unit_wall"};
const rt::type_ref t_o_pause{"o_pause"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_cam_p1{"cam_p1"};
const rt::type_ref t_cam_choc{"cam_choc"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_o_vibrap1b{"o_vibrap1b"};
const rt::type_ref t_o_vibrap2b{"o_vibrap2b"};
const rt::type_ref t_o_stick_Lcar1{"o_stick_Lcar1"};
const rt::type_ref t_o_smocar{"o_smocar"};
const rt::type_ref t_o_smoke{"o_smoke"};
const rt::type_ref t_scroll_gestion_screen0{"scroll_gestion_screen0"};
const rt::type_ref t_cre_obj_scroll{"cre_obj_scroll"};
const rt::type_ref t_arbre_scroll{"arbre_scroll"};
const rt::type_ref t_barrel_scroll{"barrel_scroll"};
const rt::type_ref t_zomb_scroll{"zomb_scroll"};
const rt::type_ref t_explo_scroll{"explo_scroll"};
const rt::type_ref t_treedie{"treedie"};
const rt::type_ref t_bloodbeam{"bloodbeam"};
const rt::type_ref t_bloodscroll{"bloodscroll"};

const rt::sound_ref a_carengine{"carengine"};
const rt::sound_ref a_klaxon{"klaxon"};
const rt::sound_ref a_explo_snd{"explo_snd"};
const rt::sound_ref a_carchocsnd{"carchocsnd"};

const rt::sprite_ref s_car_player{"spr_car_player"};
const rt::sprite_ref s_car_lights{"sprite400"};
const rt::sprite_ref s_athss1{"spr_athss1"};
const rt::sprite_ref s_athcar{"athcar"};

const core::text_key k_tipscar{"tipscar"};

constexpr int sound_priority = 5;
constexpr double car_speed_shown = 4;     // the road's pixels a frame, as KMH
// Three lives draw a bar 330 long, from x 25 to 355, and each life lost takes 110 off its right
// end.
constexpr double life_bar_x = 25, life_bar_y = 40, life_bar_per_life = 110, life_bar_width = 30;
constexpr double speed_x = 1200, speed_y = 640;
constexpr double tip_x = 640, tip_y = 100, tip_alpha = 0.3;
constexpr double tree_crash_gain = 0.8;
constexpr double splat_below = 40;
constexpr double dust_road_speed = 8;
constexpr rt::colour red = 255;

void play(rt::world& w, const rt::sound_ref& s, bool loops = false) { w.sound().play(s.id(), sound_priority, loops); }
}  // namespace

// ---------------------------------------------------------------- what every car shares

bool driving_car::driving() const { return !core::paused(w()) && road_speed(w()) >= full_road_speed; }

// The engine sound loops until it is stopped, which is why both `on_room_end` and `on_destroy`
// stop it.
void driving_car::start_engine() {
    image_speed = 0.5;
    image_angle = 0;
    life = lives;
    help = 1;
    play(w(), a_carengine, true);
}

// Keys and gamepad count whatever the control scheme is.
void driving_car::read_inputs() {
    const rt::input_state& in = w().input();
    core::game_logic* g = core::controller(w());
    const int pad1 = g ? g->pad1() : 0, pad2 = g ? g->pad2() : 1;
    const bool qwerty = g && rt::approx(g->qwerty, 1);
    const double lx = in.pad_axis_value(pad1, rt::pad_axis::lx);
    // Each input becomes 1 or 0 in a field for the methods after this one to test. A stick value
    // other than 0 counts as fully held, so a push of 0.1 steers as hard as 1.
    turnleft = in.pad_held(pad1, rt::pad_button::dpad_left) || lx < 0 || in.key_held(qwerty ? 'A' : 'Q');
    turnright = in.pad_held(pad1, rt::pad_button::dpad_right) || lx > 0 || in.key_held('D');
    pause = in.pad_pressed(pad1, rt::pad_button::start) || in.key_held(rt::key::backspace);
    klax = in.pad_pressed(pad1, rt::pad_button::a) || in.pad_pressed(pad2, rt::pad_button::a);
}

// Tilt and step are tested apart, the tilt against a spot 50 px to the side and the step against
// one 40 px away. Near an obstacle the car can therefore stop leaning and still slide 12 px a
// frame until the nearer probe is blocked. With both sides held and free, the two steps cancel
// out.
void driving_car::steer() {
    rt::world& wd = w();
    const bool left = rt::approx(turnleft, 1), right = rt::approx(turnright, 1);
    if (left && image_angle < tilt_limit_ && !wd.would_overlap(*this, x - turn_probe, y, t_o_noway)) image_angle += tilt_step;
    if (right && image_angle > -tilt_limit_ && !wd.would_overlap(*this, x + turn_probe, y, t_o_noway)) image_angle -= tilt_step;
    if (left && !wd.would_overlap(*this, x - step_probe, y, t_o_noway)) x -= steer_step;
    if (right && !wd.would_overlap(*this, x + step_probe, y, t_o_noway)) x += steer_step;
}

void driving_car::open_pause_if_asked() {
    if (rt::approx(pause, 1) && !core::paused(w())) w().create(t_o_pause, 0, 0);
}

void driving_car::honk_if_asked() {
    if (rt::approx(klax, 1) && !w().sound().is_playing(a_klaxon.id())) play(w(), a_klaxon);
}

void driving_car::self_drive() {
    // The speed test is the opposite of the one in `driving`, so the player and the self-drive do
    // not both move the car.
    if (!core::paused(w()) && road_speed(w()) < full_road_speed)
        w().potential_step(*this, road_middle, y, self_drive_step, t_unit_wall);
}

void driving_car::settle() {
    // Runs after `steer` in the same frame, so holding left from upright gives 3 - 2.7 = 0.3, then
    // 0.6: the lean builds by 0.3 a frame, not by 3.
    if (image_angle < 0) image_angle += tilt_return;
    if (image_angle > 0) image_angle -= tilt_return;
    rt::audio& a = w().sound();
    if (core::paused(w())) a.pause(a_carengine.id());
    else a.resume(a_carengine.id());
}

void driving_car::rumble() {
    w().create(t_o_vibrap1b, 0, 0);
    w().create(t_o_vibrap2b, 0, 0);
}

// A walker's cry under the wheels; one already crying is not cried over again.
void driving_car::crash_sound() {
    rt::world& wd = w();
    const rt::sound_ref* s = core::pick(wd.rng(), core::zombie_crash_sounds());
    // Only the sound just picked is checked: if it is busy the hit stays without a cry, and no
    // other sound is drawn.
    if (wd.sound().is_playing(s->id())) return;
    wd.sound().set_pitch(s->id(), wd.rng().choose({0.9, 1.0, 1.1}));
    wd.sound().set_gain(s->id(), wd.rng().choose({1.2, 1.0, 1.1}));
    play(wd, *s);
}

void driving_car::draw_life(rt::canvas& c) {
    c.sprite(s_athss1.id(), image_index, 0, 0);
    c.set_colour(red);
    c.line(life_bar_x, life_bar_y, life_bar_x + std::floor(life * life_bar_per_life), life_bar_y, life_bar_width);
    c.set_colour(rt::c_white);
}

void driving_car::draw_speed(rt::canvas& c) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%3.0f KMH", road_speed(w()) * car_speed_shown);
    c.set_font(core::font4.id());
    c.set_halign(rt::halign::right);
    c.set_valign(rt::valign::top);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
    c.text(speed_x, speed_y, shown);
    c.set_halign(rt::halign::left);
}

void driving_car::draw_frame(rt::canvas& c) { c.sprite(s_athcar.id(), 0, 0, 0); }

void driving_car::draw_tip(rt::canvas& c, const core::text_key& tip) {
    if (!rt::approx(help, 1)) return;
    core::centred_text(c, core::font2, tip_x, tip_y, core::text(w(), tip), 1, rt::c_white, tip_alpha);
}

void driving_car::on_room_end() { w().sound().stop(a_carengine.id()); }

void driving_car::fields(rt::field_visitor& v) {
    v.real("life", life);
    v.real("tilt", image_angle);
    v.real("help", help);
    v.real("turnleft", turnleft);
    v.real("turnright", turnright);
    v.real("pause", pause);
    v.real("klax", klax);
}

// ---------------------------------------------------------------- the steering car

void car_player::on_create() {
    set_sprite(s_car_player.id());
    start_engine();
    sec = drive_ticks;
    // With no pause, 45 ticks of 30 frames each make a drive of 1350 frames.
    set_timer(drive_timer, tick_frames);
    set_timer(dust_timer, 4);
    set_timer(smoke_timer, smoke_every);
    set_timer(tip_timer, tip_frames);
    w().create(t_o_stick_Lcar1, 0, 0);
}

// The timers run on in a pause, but their effects wait for the game.
void car_player::on_timer(int index) {
    rt::world& wd = w();
    const bool paused = core::paused(wd);
    switch (index) {
        case drive_timer:
            // Armed again before the pause is looked at, otherwise one tick falling in a pause
            // would stop the count for good. Only a pause in force at the tick itself holds `sec`
            // back.
            set_timer(drive_timer, tick_frames);
            if (!paused) sec -= 1;
            break;
        case dust_timer:
            set_timer(dust_timer, dust_every);
            if (!paused && road_speed(wd) >= dust_road_speed) {
                create(t_o_smocar, x - dust_side, y);
                create(t_o_smocar, x + dust_side, y);
            }
            break;
        case smoke_timer:
            set_timer(smoke_timer, smoke_every);
            if (!paused && sec <= 0) {
                const double dx = wd.rng().choose({-50.0, -25.0, 0.0, 25.0, 50.0});
                const double dy = wd.rng().choose({-100.0, -90.0, -80.0, -70.0, -60.0, -50.0});
                create(t_o_smoke, x + dx, y + dy);
            }
            break;
        case tip_timer: help = 0; break;
        default: break;
    }
}

void car_player::on_step() {
    rt::world& wd = w();
    if (driving()) {
        create(t_cam_choc, 0, 0);
        read_inputs();
        steer();
        open_pause_if_asked();
        // Asked a second time because `open_pause_if_asked` may just have paused the game, and the
        // honk and camera then wait.
        if (!core::paused(wd)) {
            if (life <= 0) {
                remove();
                set_road_speed(wd, 0);
                // Leaves at once: the calls below would go on driving a removed car, and `settle`
                // would ask for its engine sound to resume.
                return;
            }
            honk_if_asked();
            y = road_y;
            // While an `explo_zone` exists the camera's height is left alone, so the car does not
            // overwrite it.
            if (!wd.exists(t_explo_zone))
                if (rt::actor* cam = wd.first(t_cam_p1)) cam->y = y;
        }
    }
    self_drive();
    end_drive_if_due();
    settle();
}

// The first unpaused frame with the ticks at 0 ends the drive: the road runs down and the next
// room follows the fade. Without exactly one road controller of the first drive the car drives on.
void car_player::end_drive_if_due() {
    rt::world& wd = w();
    // `sec` stays at 0 until the next unpaused tick takes it to -1, so this can pass on many
    // frames in a row. The steps below bear repeating: `finish` gets the same value, and the fade
    // is made only if there is none. The count of 1 also means `first` has an actor to give.
    if (!rt::approx(sec, 0) || core::paused(wd) || wd.count(t_scroll_gestion_screen0) != 1) return;
    rt::set_field(*wd.first(t_scroll_gestion_screen0), "finish", 1);
    wd.for_each(t_cre_obj_scroll, [](rt::actor& a) { a.remove(); });
    if (!wd.exists(t_fadein)) wd.create(t_fadein, 0, 0);
}

// A struck obstacle or walker is removed last, after its place has been read for the effect. A
// barrel or tree costs a life only while `sec` is above 0: with 3 lives, a hit at 10 ticks leaves
// 2, a hit at 0 ticks leaves 3. A walker costs none. The wreck is not handled here; the next
// driven step finds `life` at 0 and removes the car.
void car_player::on_collision(rt::type_id with, rt::actor& other) {
    rt::world& wd = w();
    if (with == t_unit_wall) {
        units::smooth_collision(*this, other);
    } else if (with == t_barrel_scroll) {
        rumble();
        play(wd, a_explo_snd);
        wd.create(t_explo_scroll, other.x, other.y);
        if (hits_cost()) life -= 1;
        other.remove();
    } else if (with == t_arbre_scroll) {
        rumble();
        wd.create(t_treedie, other.x, other.y);
        wd.sound().set_gain(a_carchocsnd.id(), tree_crash_gain);
        play(wd, a_carchocsnd);
        if (hits_cost()) life -= 1;
        other.remove();
    } else if (with == t_zomb_scroll) {
        rumble();
        wd.create(t_bloodbeam, other.x, other.y + splat_below);
        wd.create(t_bloodscroll, other.x, other.y + splat_below);
        crash_sound();
        other.remove();
    }
}

// Wrecked: the game is over; what is still coming down the road goes, the walkers and the
// trash stay.
void car_player::on_destroy() {
    rt::world& wd = w();
    wd.sound().stop(a_carengine.id());
    play(wd, a_explo_snd);
    // The step sets this too, but a car removed in some other way has to stop the road as well.
    set_road_speed(wd, 0);
    wd.create(t_o_dead_txt, 0, 0);
    for (const rt::type_ref* t : {&t_cre_obj_scroll, &t_arbre_scroll, &t_barrel_scroll})
        wd.for_each(*t, [](rt::actor& a) { a.remove(); });
}

void car_player::on_draw(rt::canvas& c) {
    c.sprite(sprite_index, image_index, x, y, 1, 1, image_angle);
    c.sprite(s_car_lights.id(), 0, x, y, 1, 1, image_angle);
}

// Paused or not.
void car_player::on_overlay(rt::canvas& c) {
    // The order decides what lies on top: the frame goes over the bar and the speed, and the tip
    // over the frame.
    draw_life(c);
    draw_speed(c);
    draw_frame(c);
    draw_tip(c, k_tipscar);
}

void car_player::fields(rt::field_visitor& v) {
    driving_car::fields(v);
    v.real("sec", sec);
}

}  // namespace story
