/*
 * Runs the boss fights as small state machines held in number fields. For the spider boss, timers
 * count toward the howl, on_step sets the flags for walking, howling, attacking and fleeing,
 * on_animation_update turns them into an animation, and on_animation_end clears them and so
 * releases the next state. The drive bosses share one step and timer routine fed by a table of
 * numbers, which start() must set before either runs. The dying boss waits to be shot down, then
 * leaves its body and gore behind.
 */
#include "world/bosses.hpp"

#include <cmath>

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "core/sound.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::skeleton_ref skel_spiderboss{"spiderboss"};
const rt::skeleton_ref skel_road{"spiderboss_road"};
const rt::skeleton_ref skel_bossdie{"bossdie"};
const rt::skeleton_ref skel_bossdead{"bossdead"};
const rt::sprite_ref s_bar{"sprite322"};
const rt::sound_ref spydercry{"spydercry"};
const rt::sound_ref supence{"supence"};
const rt::sound_ref endboss{"endboss"};

const rt::type_ref t_scroll_gestion_screen2{"scroll_gestion_screen2"};
const rt::type_ref t_car_player2{"car_player2"};
const rt::type_ref t_mission_logic6{"mission_logic6"};
const rt::type_ref t_spyder_scroll{"spyder_scroll"};
const rt::type_ref t_spider_bullet{"spider_bullet"};
const rt::type_ref t_unit_par{"unit_par"};
const rt::type_ref t_tankbase{"tankbase"};
const rt::type_ref t_exit4spiderboss{"exit4spiderboss"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_IA_2{"IA_2"};
const rt::type_ref t_wall{"wall"};
const rt::type_ref t_spider1{"spider1"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_bloodbeamgre{"bloodbeamgre"};
const rt::type_ref t_bloodgre{"bloodgre"};
const rt::type_ref t_bullet_killerboss{"bullet_killerboss"};
const rt::type_ref t_bullet_boss{"bullet_boss"};
const rt::type_ref t_cam_choc{"cam_choc"};
const rt::type_ref t_cam_p1{"cam_p1"};
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_bossdead{"bossdead"};
const rt::type_ref t_o_spiexplo{"o_spiexplo"};
const rt::type_ref t_berk_zone{"berk_zone"};
const rt::type_ref t_o_infiniblood{"o_infiniblood"};

constexpr int cry_priority = 5;
// The spider boss's `sec` drops by one per period, so the first howl comes after 5 x 30 = 150
// frames and later ones 300 frames apart.
constexpr double count_period = 30;
constexpr double first_howl = 5, howl_period = 10;
constexpr double turn_rate = 15;
constexpr double bar_x = 384, bar_y = 679, bar_width = 17, bar_per_life = 1.7;
constexpr double shadow_dx = -6, shadow_dy = 6, shadow_alpha = 0.3;
constexpr double road_step = 4;
constexpr double spit_reach = 70;
constexpr double dying_bar_reach = 1000;

bool paused(const rt::actor& a) { return core::paused(a.w()); }
bool in_room(const rt::actor& a, const char* name) { return a.w().room_name() == name; }
void cry(rt::world& w) { w.sound().play(spydercry.id(), cry_priority, false); }

// Green droplets thrown back from the boss, more of them at the high detail level.
void bleed_green(rt::actor& boss, int high, int medium) {
    spray(boss, t_bloodgre, high_detail(boss.w()) ? high : medium, spray_form::hit);
}
}  // namespace

// ---------------------------------------------------------------- what every boss shares

void boss::on_draw(rt::canvas& c) {
    if (rt::skeleton_state* s = skeleton())
        c.skeleton(*s, x + shadow_dx, y + shadow_dy, 1, 1, image_angle, rt::c_black, shadow_alpha);
    draw_self(c);
}

// One scale for every boss: 300 life fills 510 units.
void boss::on_overlay(rt::canvas& c) {
    if (life <= 0 || !shows_bar()) return;
    c.sprite(s_bar.id(), 0, 640, 680);
    c.set_colour(rt::make_colour(255, 0, 0));
    c.set_alpha(1);
    // Rounded down to whole units: 299 life gives 508.3, drawn as 508. The dying boss starts at
    // 100 life and so shows 170 units, a third of the full bar.
    c.line(bar_x, bar_y, bar_x + std::floor(life * bar_per_life), bar_y, bar_width);
    c.set_colour(rt::c_white);
}

void boss::take_bullet(rt::actor& bullet, double damage) {
    // The place is copied before the bullet is removed, so the burst does not depend on an actor
    // that is already gone.
    const double bx = bullet.x, by = bullet.y;
    bullet.remove();
    life -= damage;
    create(t_bloodbeamgre, bx, by);
}

void boss::step_toward(double gx, double gy, double step) { w().potential_step(*this, gx, gy, step, t_wall); }

// ---------------------------------------------------------------- the spider boss

void spiderboss::on_create() {
    set_skeleton(skel_spiderboss.id());
    const core::game_logic* g = core::controller(w());
    life = 300;
    // Difficulty 1 gives the faster walk; any other, or a world with no controller, gives 4.
    spd = g && rt::approx(g->difficulty, 1) ? 6 : 4;
    sec = first_howl;
    walk = hurle = attack = fuis = 0;
    dead = shooted = 0;
    iadir = 0;
    skeleton()->set_animation("idel");
    create(t_cam_choc, x, y);
    cry(w());
    set_timer(count_timer, count_period);
}

// The count toward the next howl stands still through the pause.
void spiderboss::on_timer(int index) {
    if (index != count_timer) return;
    // Armed again before the pause is checked: returning early without this would end the count
    // for good.
    set_timer(count_timer, count_period);
    if (!paused(*this)) sec -= 1;
}

// Eases the heading toward `dir` by a share of the sine of the difference: 90 degrees off turns it
// 15 in a step, 30 degrees off only 7.5. The sine also takes the short way round past 0 and 360,
// so neither angle needs wrapping. The figure stands unrotated at a heading of 90.
void spiderboss::turn() {
    iadir += turn_rate * rt::dsin(dir - iadir);
    image_angle = iadir - 90;
}

void spiderboss::chase() {
    rt::world& wd = w();
    rt::actor* t = wd.nearest(t_unit_par, x, y);
    if (!t) t = wd.nearest(t_tankbase, x, y);
    // Recorded before the flags are looked at, so `target` stays current even while a howl, an
    // attack or the flight keeps the boss from walking.
    target = t;
    if (!t || !rt::approx(hurle, 0) || !rt::approx(attack, 0) || !rt::approx(fuis, 0)) return;
    step_toward(t->x, t->y, spd);
    dir = rt::point_direction(x, y, t->x, t->y);
    walk = 1;
    turn();
}

// Setting fuis does two jobs: it keeps chase() from pulling the boss back toward a unit in later
// steps, and it selects the fleeing animation. With no exit in the room nothing is changed and the
// boss does not move.
void spiderboss::flee() {
    rt::actor* exit = w().nearest(t_exit4spiderboss, x, y);
    exitos = exit;
    if (!exit) return;
    step_toward(exit->x, exit->y, spd);
    dir = rt::point_direction(x, y, exit->x, exit->y);
    fuis = 1;
    walk = attack = hurle = 0;
    turn();
}

// Beaten beside the players' companion, it backs off from whoever stands by them and fires its one
// killer shot; the mate is aimed at before player 2, and player 1 only when both are gone.
void spiderboss::beaten_in_the_first_boss_room() {
    rt::world& wd = w();
    rt::actor* t = wd.first(t_solo2);
    if (rt::actor* mate = wd.first(t_IA_2)) t = mate;
    if (!t) t = wd.first(t_solo);
    target = t;
    // Set again on every step until the attack animation ends; on_animation_end then sets `dead`,
    // which sends on_step to flee() instead of here.
    attack = 1;
    hurle = fuis = walk = 0;
    if (t) {
        // The negative step moves it away from the target while `dir` still points at it, so it
        // retreats facing its victim.
        step_toward(t->x, t->y, -spd);
        dir = rt::point_direction(x, y, t->x, t->y);
        turn();
    }
    // This method runs once per step for as long as the attack lasts; the flag limits it to one
    // shot.
    if (rt::approx(shooted, 0)) {
        create(t_bullet_killerboss, x, y);
        shooted = 1;
    }
}

// While hurle is 1, chase() does not move the boss; the end of the howl animation gives the walk
// back. Resetting `sec` here keeps the next step from howling again.
void spiderboss::howl() {
    attack = fuis = walk = 0;
    hurle = 1;
    cry(w());
    create(t_spider1, x, y);
    sec = howl_period;
}

// The order matters: chase() may set the walk flag first, then the beaten states or the howl
// overwrite it in the same step, so the animation shows the later choice.
void spiderboss::on_step() {
    const bool still = paused(*this);
    if (!still) chase();
    // Beaten, it goes on backing off or fleeing through the pause.
    if (life <= 0 && rt::approx(dead, 1)) {
        flee();
    } else if (life <= 0) {
        // In the last level `dead` is set at once, with no shot, and the flight starts on the next
        // step because the test for it comes first.
        if (in_room(*this, "solo_lvl3B")) beaten_in_the_first_boss_room();
        else if (in_room(*this, "solo_lvl10a")) dead = 1;
    }
    if (sec <= 0 && life > 0 && !still) howl();
    image_speed = still ? 0 : 1;
}

// Bullets take 1 life and blasts 10, so from 300 life it falls to 300 bullets or 30 blasts. Both
// are removed on contact, which keeps one of them from hurting again on the next step.
void spiderboss::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) {
        take_bullet(other, 1);
        bleed_green(*this, 3, 1);
    } else if (with == t_explo_zone) {
        // The blast is spent on the boss: what stands beyond it is not reached.
        life -= 10;
        create(t_bloodbeamgre, other.x, other.y);
        other.remove();
        bleed_green(*this, 10, 5);
    }
}

// The last flag set wins: a howl shows over a walk.
void spiderboss::on_animation_update() {
    rt::skeleton_state* s = skeleton();
    if (!s) return;
    const struct { const double& flag; const char* name; } moves[] = {
        {walk, "walk"}, {fuis, "walkcry"}, {attack, "attack"}, {hurle, "hurle"}};
    // Walked from first to last, so a later flag overrides an earlier one. The name check leaves
    // an animation that is already running alone instead of setting it afresh at each update.
    for (const auto& m : moves)
        if (rt::approx(m.flag, 1) && s->animation() != m.name) s->set_animation(m.name);
}

void spiderboss::on_animation_end() {
    rt::skeleton_state* s = skeleton();
    if (!s) return;
    if (s->animation() == "attack") {
        attack = hurle = walk = 0;
        // The attack flag is set only on a beaten boss, so its animation ending is the moment the
        // boss may flee.
        dead = 1;
    } else if (s->animation() == "hurle") {
        attack = hurle = 0;
        walk = 1;
    }
}

// Only the beaten boss on its way out leaves the room; a boss standing on the edge stays.
void spiderboss::on_outside_room() {
    if (life <= 0 && rt::approx(dead, 1)) remove();
}

void spiderboss::on_destroy() {
    cry(w());
    // Takes every spider of this type in the world, not only those this boss called.
    w().for_each(t_spider1, [](rt::actor& a) { a.remove(); });
}

void spiderboss::fields(rt::field_visitor& v) {
    boss::fields(v);
    v.real("spd", spd);
    v.real("sec", sec);
    v.real("walk", walk);
    v.real("hurle", hurle);
    v.real("attack", attack);
    v.real("fuis", fuis);
    v.real("dead", dead);
    v.real("shooted", shooted);
    v.real("dir", dir);
    v.real("iadir", iadir);
    // The handle is offered as a plain number, 0 for none, through a local copy; a value written
    // back to it would not change the target.
    double t = target ? static_cast<double>(target.id()) : 0;
    v.real("target", t);
}

// ---------------------------------------------------------------- the drive bosses

void drive_boss::start(const numbers& n) {
    // Only the address is kept, so the table must outlive the boss. on_step and on_timer read
    // through it unchecked, which is why start() belongs in on_create of each drive boss.
    n_ = &n;
    set_skeleton(skel_road.id());
    skeleton()->set_skin(n.skin);
    skeleton()->set_animation("walkick");
    life = 300;
    die = 0;
    yy = n.row;
    cry(w());
    create(t_cam_choc, x, y);
    set_timer(fire_timer, n.first_fire);
}

void drive_boss::on_step() {
    const bool still = paused(*this);
    if (life <= 0) {
        // Beaten, it walks off the road, through the pause too.
        die = 1;
        // The goal is measured from where the boss stands now, so it stays the full exit_dy ahead
        // and is never reached; the boss keeps walking until it is outside the room.
        step_toward(x, y + n_->exit_dy, n_->exit_speed);
        walk_off();
    } else if (!still) {
        rt::actor* car = w().first(t_car_player2);
        // Without a car it takes itself as target: its x goal is then where it already is, and it
        // only moves back to its row.
        rt::actor* t = car ? car : this;
        target = t;
        // It follows the car's x but keeps to its own row, while `dir` points at the car itself,
        // so the shots go toward the car and not along the row.
        step_toward(t->x, yy, road_step);
        dir = rt::point_direction(x, y, t->x, t->y);
    }
    image_speed = still ? 0 : 1;
}

// With no turret car to shoot at it holds its fire.
void drive_boss::on_timer(int index) {
    rt::world& wd = w();
    if (index == fire_timer) {
        set_timer(fire_timer, n_->fire_period);
        if (wd.count(t_car_player2) != 1 || paused(*this) || !rt::approx(die, 0)) return;
        // The shot starts 70 px out along the line of aim, so at a `dir` of 0 it appears 70 px to
        // the right of the boss's origin.
        rt::actor* shot = create(t_bullet_boss, x + rt::lengthdir_x(spit_reach, dir), y + rt::lengthdir_y(spit_reach, dir));
        if (shot && shot->alive()) {
            // The shot sets its own speed but no course. `direction` steers it and `image_angle`
            // turns its picture, so both are needed.
            shot->direction = dir;
            shot->image_angle = dir;
        }
        create(t_cam_choc, x, y);
    } else if (index == spit_timer) {
        spit();
    }
}

// At 1.5 life a bullet, the 300 life last for 200 hits.
void drive_boss::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) take_bullet(other, 1.5);
}

void drive_boss::on_animation_update() {
    rt::skeleton_state* s = skeleton();
    const char* wanted = rt::approx(die, 0) ? "walkick" : "walkcry";
    if (s && s->animation() != wanted) s->set_animation(wanted);
}

void drive_boss::fields(rt::field_visitor& v) {
    boss::fields(v);
    v.real("die", die);
    v.real("yy", yy);
    v.real("dir", dir);
    double t = target ? static_cast<double>(target.id()) : 0;
    v.real("target", t);
}

namespace {
// The first chases the car from below and walks off downward; the last waits ahead and climbs away.
const drive_boss::numbers boss2_numbers{"brown", 720, 800, 3, 100, 50};
// In the order of the struct: row 200, a walk of 800 upward at 5 a step, the first shot after 300
// frames and then one every 200.
const drive_boss::numbers boss3_numbers{"pale", 200, -800, 5, 300, 200};
constexpr double first_spit = 100, spit_period = 50;
}  // namespace

void spiderboss2::on_create() { start(boss2_numbers); }

// The first boss of the chase brings the road spider; each one's fall is counted by the level.
void spiderboss2::on_destroy() {
    rt::world& wd = w();
    cry(wd);
    rt::actor* level = wd.first(t_mission_logic6);
    if (!level) return;
    // midarak is read before bigarak is lowered, and a level without the field counts as 0, so no
    // road spider comes. The spider starts at y -100, above the top edge of the room.
    if (rt::approx(rt::field_or(*level, "midarak", 0), 1)) wd.create(t_spyder_scroll, 300, -100);
    wd.for_each(t_mission_logic6, [](rt::actor& l) {
        rt::set_field(l, "bigarak", rt::field_or(l, "bigarak", 0) - 1);
    });
}

void spiderboss3::on_create() {
    start(boss3_numbers);
    image_angle = 180;  // it faces the car coming up the road
    set_timer(spit_timer, first_spit);
}

// Called on every step of the beaten boss; it writes the same 1 each time, so repeating it changes
// nothing. The count is checked first because first() is dereferenced directly.
void spiderboss3::walk_off() {
    rt::world& wd = w();
    if (wd.count(t_scroll_gestion_screen2) == 1) rt::set_field(*wd.first(t_scroll_gestion_screen2), "finish", 1);
}

void spiderboss3::spit() {
    // Armed before the checks, so a pause skips a spit but does not stop the series: the first
    // comes after 100 frames, then one every 50.
    set_timer(spit_timer, spit_period);
    if (!paused(*this) && rt::approx(die, 0)) create(t_spider_bullet, x, y);
}

// This replaces the base handler, so it has to remove the boss itself; that removal leads on to
// the cry and the fade in on_destroy.
void spiderboss3::on_outside_room() {
    if (in_room(*this, "solo_lvl10b")) core::play_unless_playing(w().sound(), endboss.id(), 1, 1.5, cry_priority);
    remove();
}

void spiderboss3::on_destroy() {
    cry(w());
    create(t_fadein, x, y);
}

// ---------------------------------------------------------------- the dying boss

void bossdie::on_create() {
    set_skeleton(skel_bossdie.id());
    skeleton()->set_animation("die");
    // Bullets take 2 life here, so 50 of them finish it.
    life = 100;
    // In a fight the blood bakes nowhere: a decal surface left over from a scene is let go.
    if (w().count(t_cam_p1) == 1) w().for_each(t_o_infiniblood, [](rt::actor& a) { a.remove(); });
}

void bossdie::on_step() {
    rt::audio& a = w().sound();
    // Started again whenever it is found silent, so the sound lasts as long as the boss does; the
    // body created at its end stops it.
    if (!a.is_playing(supence.id())) a.play(supence.id(), cry_priority, false);
    if (life <= 0) remove();
}

void bossdie::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) take_bullet(other, 2);
}

// The bar shows only while a friendly unit is less than 1000 away, so a boss far off does not put
// its bar on the screen.
bool bossdie::shows_bar() const { return w().gap_to(*this, t_unit_par) < dying_bar_reach; }

void bossdie::on_destroy() {
    create(t_fadein, x, y);
    create(t_bossdead, x, y);
    for (int i = 0; i < 10; ++i) create(t_o_spiexplo, x, y);
    for (int i = 0; i < 5; ++i) create(t_berk_zone, x, y);
    spray(*this, t_bloodgre, 20, spray_form::death);
}

void bossdead::on_create() {
    set_skeleton(skel_bossdead.id());
    w().sound().stop(supence.id());
    skeleton()->set_animation("explo");
    image_angle = 130;
}

// The burst plays once and then gives way to the torn-open body, which is simply set again each
// time its own animation ends.
void bossdead::on_animation_end() {
    if (rt::skeleton_state* s = skeleton()) s->set_animation("exploded");
}

// Draws the body alone, without the shadow the living bosses have.
void bossdead::on_draw(rt::canvas& c) { draw_self(c); }

}  // namespace world
