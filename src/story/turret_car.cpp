/*
 * Drives the player's car with a gunner on it: while driving() holds, on_step reads the inputs,
 * moves the car, fires and watches the heat. Shots add to chauffe and the cooling timer takes it
 * away; surchauffe locks the gun from the moment the heat reaches its limit until it is back at
 * zero. Collisions lower life, and on_step removes the car when none is left, which leads to
 * on_destroy and the end of the game. direx is the gun's aim, shared by the bullets, the gunner's
 * figure and the flash.
 */
#include "story/turret_car.hpp"

#include <cmath>

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"
#include "story/road.hpp"
#include "units/obstacles.hpp"

namespace story {

namespace {
const rt::type_ref t_o_noway{"o_noway"};
const rt::type_ref t_unit_wall{"unit_wall"};
const rt::type_ref t_cam_choc{"cam_choc"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_mission_logic10{"mission_logic10"};
const rt::type_ref t_o_stick_Rcar{"o_stick_Rcar"};
const rt::type_ref t_o_stick_Lcar{"o_stick_Lcar"};
const rt::type_ref t_o_smocar{"o_smocar"};
const rt::type_ref t_o_smoke{"o_smoke"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_bullet_boss{"bullet_boss"};
const rt::type_ref t_barrel_scroll{"barrel_scroll"};
const rt::type_ref t_spyder_scroll{"spyder_scroll"};
const rt::type_ref t_mini_spyder_scroll{"mini_spyder_scroll"};
const rt::type_ref t_spider_bullet{"spider_bullet"};
const rt::type_ref t_zomb_scroll{"zomb_scroll"};
const rt::type_ref t_cre_obj_scroll2{"cre_obj_scroll2"};
const rt::type_ref t_explo_scroll{"explo_scroll"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_shockcar{"shockcar"};
const rt::type_ref t_fire_croll{"fire_croll"};
const rt::type_ref t_bloodbeam{"bloodbeam"};
const rt::type_ref t_bloodbeamgre{"bloodbeamgre"};

const rt::sound_ref a_carengine{"carengine"};
const rt::sound_ref a_explo_snd{"explo_snd"};
const rt::sound_ref a_m4a1_snd{"m4a1_snd"};

const rt::sprite_ref s_car{"spr_car_player2"};
const rt::sprite_ref s_car_lights{"sprite400"};
const rt::sprite_ref s_gunner_alan{"spr_gunner_alan"};
const rt::sprite_ref s_gunner_soldier{"spr_gunner_soldier"};
const rt::sprite_ref s_flash{"spr_flashcartur"};
const rt::sprite_ref s_athss2{"spr_athss2"};
const rt::sprite_ref s_heat_frame{"sprite324"};

const core::text_key k_tipscar2{"tipscar2"};

constexpr int sound_priority = 5, shot_priority = 1;
constexpr double dust_road_speed = 8;
constexpr double heat_x = 1255, heat_y = 40, heat_per_unit = 3.4, heat_width = 30;
// The lowest byte is red and the third is blue: 255 is pure red, and 255 * 65536 = 16711680 is
// pure blue.
constexpr rt::colour blue = 16711680, red = 255;
constexpr int barrel_fires = 5, zombie_bursts = 3;
constexpr double burst_spread = 40;
// The gunner's figure looks up the road when unturned.
constexpr double gunner_turn = 90;

void play(rt::world& w, const rt::sound_ref& s) { w.sound().play(s.id(), sound_priority, false); }
}  // namespace

void car_player2::on_create() {
    set_sprite(s_car.id());
    start_engine();
    direx = 90;
    shoot = drawfire = chauffe = surchauffe = 0;
    // The cooling, dust and smoke timers start themselves again in on_timer, so they are set here
    // once. The tip timer runs a single time and ends the help text.
    set_timer(cooling_timer, first_cooling);
    set_timer(dust_timer, dust_every);
    set_timer(smoke_timer, smoke_every);
    w().create(t_o_stick_Rcar, 0, 0);
    w().create(t_o_stick_Lcar, 0, 0);
    set_timer(tip_timer, tip_frames);
}

// The timers run on in a pause; their effects wait for the game.
void car_player2::on_timer(int index) {
    rt::world& wd = w();
    const bool paused = core::paused(wd);
    switch (index) {
        case dust_timer:
            // Set again before the pause test, here and in the two cases like it; otherwise a
            // single tick during a pause would end the effect for good.
            set_timer(dust_timer, dust_every);
            if (!paused && road_speed(wd) >= dust_road_speed) {
                create(t_o_smocar, x - dust_side, y + dust_behind);
                create(t_o_smocar, x + dust_side, y + dust_behind);
            }
            break;
        case smoke_timer:
            set_timer(smoke_timer, smoke_every);
            // Dust and smoke exclude each other: from road speed 8 upwards the car throws up a
            // pair of dust clouds, below it smokes.
            if (!paused && road_speed(wd) < dust_road_speed) {
                const double dx = wd.rng().choose({-50.0, -25.0, 0.0, 25.0, 50.0});
                const double dy = wd.rng().choose({-100.0, -90.0, -80.0, -70.0, -60.0, -50.0});
                create(t_o_smoke, x + dx, y + dy);
            }
            break;
        case flash_timer: drawfire = 0; break;
        case cooling_timer:
            set_timer(cooling_timer, cooling_every);
            if (!paused && chauffe > 0) chauffe -= cooling_step;
            // The lock opens at zero heat, not just below the limit. If a cooling step carries
            // chauffe under zero, on_step lifts it to 0 and the lock opens at the next tick.
            if (!paused && rt::approx(surchauffe, 1) && rt::approx(chauffe, 0)) surchauffe = 0;
            break;
        case tip_timer: help = 0; break;
        default: break;
    }
}

void car_player2::read_climb() {
    const rt::input_state& in = w().input();
    core::game_logic* g = core::controller(w());
    // With no game controller the car listens to pad 0 and to the Z key for up.
    const int pad1 = g ? g->pad1() : 0;
    const bool qwerty = g && rt::approx(g->qwerty, 1);
    const double ly = in.pad_axis_value(pad1, rt::pad_axis::ly);
    // W and Z sit in the same place on QWERTY and AZERTY keyboards. Any tilt of the stick counts,
    // as no dead zone is applied here.
    upbut = in.pad_held(pad1, rt::pad_button::dpad_up) || ly < 0 || in.key_held(qwerty ? 'W' : 'Z');
    dnbut = in.pad_held(pad1, rt::pad_button::dpad_down) || ly > 0 || in.key_held('S');
}

// The probe looks for an o_noway at climb_probe, while the car moves by climb_step. With up and
// down held together and both ways free, the two moves cancel out.
void car_player2::climb() {
    rt::world& wd = w();
    if (rt::approx(upbut, 1) && !wd.would_overlap(*this, x, y - climb_probe, t_o_noway)) y -= climb_step;
    if (rt::approx(dnbut, 1) && !wd.would_overlap(*this, x, y + climb_probe, t_o_noway)) y += climb_step;
}

void car_player2::on_step() {
    rt::world& wd = w();
    if (driving()) {
        create(t_cam_choc, 0, 0);
        read_inputs();
        read_climb();
        steer();
        climb();
        open_pause_if_asked();
        // Hits only lower life, so several in one step still wreck the car once. The return skips
        // the driving and settling below for a car that has been removed.
        if (life <= 0) {
            remove();
            set_road_speed(wd, 0);
            return;
        }
        honk_if_asked();
        fire_if_asked();
        // Tested after firing, so the pair of shots that reaches the limit still leaves the gun;
        // the lock holds from the next step on.
        if (rt::approx(surchauffe, 0) && chauffe >= overheat) surchauffe = 1;
        if (chauffe < 0) chauffe = 0;
    }
    // The touch stick's motion would carry the car on under the pause: it holds still, and the
    // stick gives the motion back when the game goes on.
    if (core::paused(wd)) speed = 0;
    self_drive();
    settle();
}

void car_player2::fire_if_asked() {
    // The cooldown is tested once for the pair. fire_one sets it again, so a test inside fire_one
    // would hold back the second shot.
    if (timer[cooldown_timer] > 0 || !rt::approx(surchauffe, 0) || !rt::approx(shoot, 1)) return;
    fire_one();
    fire_one();
}

void car_player2::fire_one() {
    rt::world& wd = w();
    rt::random& r = wd.rng();
    if (rt::actor* b = wd.create(t_bulletplay_niv1, x, y + gun_behind); b && b->alive()) {
        // Taking off half the spread centres the random angle on direx. The picture is then turned
        // to the angle drawn, not to the aim.
        b->direction = direx - spread / 2 + r.below(spread);
        b->image_angle = b->direction;
        b->speed += -1 + r.below(4);
    }
    // Lights the flash for one tick: on_timer puts drawfire back to 0.
    set_timer(flash_timer, 1);
    wd.sound().set_gain(a_m4a1_snd.id(), shot_gain);
    wd.sound().play(a_m4a1_snd.id(), shot_priority, false);
    drawfire = 1;
    // Each pull of the trigger heats the gun by twice this amount, as the shots go out in pairs.
    chauffe += heat_per_shot;
    set_timer(cooldown_timer, shot_cooldown);
}

// Takes one life and removes what was hit, so the same thing cannot strike again in the next step.
// The crash sound is left to the caller's choice: a bullet_boss goes without it.
void car_player2::blown(rt::actor& other, bool crash) {
    rumble();
    w().create(t_explo_scroll, x, y);
    play(w(), a_explo_snd);
    life -= 1;
    other.remove();
    if (crash) crash_sound();
}

// Walls push the car back and cost nothing. Boss bullets, spyder_scroll, spider bullets and
// barrels take a life each, while zombies and the small spiders are run over for free.
void car_player2::on_collision(rt::type_id with, rt::actor& other) {
    rt::world& wd = w();
    rt::random& r = wd.rng();
    if (with == t_unit_wall) {
        units::smooth_collision(*this, other);
    } else if (with == t_bullet_boss) {
        blown(other, false);
    } else if (with == t_spyder_scroll || with == t_spider_bullet) {
        blown(other, true);
    } else if (with == t_barrel_scroll) {
        rumble();
        wd.create(t_shockcar, other.x, other.y);
        // The effects use the other actor's position, so it is removed after them.
        for (int i = 0; i < barrel_fires; ++i) wd.create(t_fire_croll, other.x, other.y);
        life -= 1;
        other.remove();
    } else if (with == t_zomb_scroll) {
        rumble();
        // Each of the three bursts draws its own place, starting from 20 left of the zombie, half
        // of the 40 wide spread.
        for (int i = 0; i < zombie_bursts; ++i)
            wd.create(t_bloodbeam, other.x - burst_spread / 2 + r.below(burst_spread), other.y);
        other.remove();
        crash_sound();
    } else if (with == t_mini_spyder_scroll) {
        rumble();
        wd.create(t_bloodbeamgre, other.x - burst_spread / 2 + r.below(burst_spread), other.y);
        other.remove();
        crash_sound();
    }
}

// Wrecked: the game is over; the trash stops coming, and the spiders on the road go with the car
// (the giant one's fall still brings the boss back).
void car_player2::on_destroy() {
    rt::world& wd = w();
    // Ends the engine sound that on_create started; the wreck's explosion is played after it.
    wd.sound().stop(a_carengine.id());
    play(wd, a_explo_snd);
    set_road_speed(wd, 0);
    wd.create(t_explo_zone, x, y);
    for (const rt::type_ref* t : {&t_cre_obj_scroll2, &t_spyder_scroll, &t_mini_spyder_scroll})
        wd.for_each(*t, [](rt::actor& a) { a.remove(); });
    wd.create(t_o_dead_txt, 0, 0);
}

void car_player2::on_draw(rt::canvas& c) {
    depth = -10;
    c.sprite(sprite_index, image_index, x, y, 1, 1, image_angle);
    c.sprite(s_car_lights.id(), 0, x, y, 1, 1, image_angle);
    // The gunner's picture depends on the mission: a soldier while mission_logic10 exists, Alan
    // otherwise.
    const rt::sprite_ref& gunner = w().exists(t_mission_logic10) ? s_gunner_soldier : s_gunner_alan;
    // The figure is turned by direx less 90, so the starting aim of 90 draws it unturned. The
    // flash takes direx as it is.
    c.sprite(gunner.id(), 0, x, y + gun_behind, 1, 1, direx - gunner_turn);
    if (rt::approx(drawfire, 1)) c.sprite(s_flash.id(), 0, x, y + gun_behind, 1, 1, direx);
}

// Paused or not: lives, heat and speed.
void car_player2::on_overlay(rt::canvas& c) {
    draw_life(c);
    draw_frame(c);
    c.sprite(s_athss2.id(), image_index, 1280, 0);
    c.set_colour(rt::approx(surchauffe, 0) ? blue : red);
    // The bar grows to the left from 1255: a heat of 50 gives floor(50 * 3.4) = 170, so it ends at
    // 1085. It is blue in normal use and red while the gun is locked.
    c.line(heat_x, heat_y, heat_x - std::floor(chauffe * heat_per_unit), heat_y, heat_width);
    // The colour is put back to white after the bar, so that blue or red does not carry over into
    // what is drawn next. The frame comes after the bar and lies over it.
    c.set_colour(rt::c_white);
    c.sprite(s_heat_frame.id(), 0, 1280, 0);
    draw_speed(c);
    draw_tip(c, k_tipscar2);
}

void car_player2::fields(rt::field_visitor& v) {
    // The base adds its own fields first; without this call the visitor would not see them on this
    // car.
    driving_car::fields(v);
    v.real("upbut", upbut);
    v.real("dnbut", dnbut);
    v.real("direx", direx);
    v.real("shoot", shoot);
    v.real("drawfire", drawfire);
    v.real("chauffe", chauffe);
    v.real("surchauffe", surchauffe);
}

}  // namespace story
