/*
 * Runs the spiders of the driving room. The giant one follows the car, spits on a timer and loses
 * life to bullets; its step notices spent life and removes it. What follows its end sits in
 * on_destroy, so a giant that reaches the bottom marker leaves the same brood and brings back the
 * same boss as one shot dead. The giant and the small spiders read the road speed once, at
 * creation, while spider_bullet refreshes it each step through road_rider.
 */
#include "story/road_spiders.hpp"

#include "core/pause.hpp"
#include "core/sound.hpp"
#include "core/sound_actors.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_car_player2{"car_player2"};
const rt::type_ref t_scroll_end{"scroll_end"};
const rt::type_ref t_barrel_scroll{"barrel_scroll"};
const rt::type_ref t_zomb_scroll{"zomb_scroll"};
const rt::type_ref t_mini_spyder_scroll{"mini_spyder_scroll"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_bullet_boss{"bullet_boss"};
const rt::type_ref t_bloodbeamgre{"bloodbeamgre"};
const rt::type_ref t_greesplash{"greesplash"};
const rt::type_ref t_cam_choc{"cam_choc"};
const rt::type_ref t_spiderboss2{"spiderboss2"};
const rt::type_ref t_mission_logic6{"mission_logic6"};
const rt::type_ref t_wall{"wall"};
const rt::skeleton_ref skel_giant{"spider_old"};
const rt::skeleton_ref skel_small{"spider1"};
const rt::sprite_ref s_greesplash{"spr_greesplash"};

constexpr double straight_down = 270;
constexpr double spit_down = -90;
// The spiders' figures look up the screen when unturned: turned half round, down the road.
constexpr double facing_down = 180;
constexpr int sound_priority = 5;

// Outside a pause this writes 1 each time, so another image_speed on the same actor would not
// last.
void freeze_when_paused(rt::actor& a) { a.image_speed = core::paused(a.w()) ? 0 : 1; }

// A standard bullet's hit on a spider: the bullet is spent, green blood where it struck.
void bleed_at(rt::actor& spider, rt::actor& bullet) {
    // The place is read before the bullet is removed, so the blood does not depend on a spent
    // actor.
    const double bx = bullet.x, by = bullet.y;
    bullet.remove();
    spider.create(t_bloodbeamgre, bx, by);
}
}  // namespace

void spider_sound(rt::world& w) {
    const rt::sound_ref* s = core::pick(w.rng(), core::spider_sounds());
    w.sound().set_pitch(s->id(), w.rng().choose({0.9, 1.0, 1.1}));
    w.sound().set_gain(s->id(), w.rng().choose({1.2, 1.0, 1.1}));
    w.sound().play(s->id(), sound_priority, false);
}

// ---------------------------------------------------------------- the giant road spider

void spyder_scroll::on_create() {
    spider_sound(w());
    life = start_life;
    direction = straight_down;
    speed = road_speed(w()) - slower_than_road;
    set_skeleton(skel_giant.id());
    skeleton()->set_animation("idel");
    image_angle = facing_down;
    image_xscale = image_yscale = scale;
    yy = row;
    set_timer(shot_timer, first_shot);
}

// It keeps its own pace down the road whatever the road does; above the car it holds its row.
void spyder_scroll::on_step() {
    freeze_when_paused(*this);
    if (core::paused(w())) return;
    // The step heads for the car's x on the row yy, going round walls, at most follow_step at a
    // time.
    if (const rt::actor* car = w().first(t_car_player2)) w().potential_step(*this, car->x, yy, follow_step, t_wall);
    // Life is tested here and not at the hit, so several bullets in one frame still lead to one
    // removal.
    if (life <= 0) remove();
}

void spyder_scroll::on_timer(int index) {
    if (index != shot_timer) return;
    // Set again before the pause test: a pause then skips a shot and does not end the shooting.
    set_timer(shot_timer, shot_every);
    if (core::paused(w())) return;
    // The spit is aimed only if it was made and is still alive; -90 points the same way as 270,
    // down the road.
    if (rt::actor* spit = create(t_bullet_boss, x, y); spit && spit->alive()) {
        spit->direction = spit_down;
        spit->image_angle = spit_down;
    }
    create(t_cam_choc, 0, 0);
}

void spyder_scroll::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) {
        bleed_at(*this, other);
        life -= bullet_damage;
    } else if (with == t_barrel_scroll || with == t_zomb_scroll) {
        push_off(*this, other);
    } else if (with == t_scroll_end) {
        remove();
    }
}

// However it dies, the drive boss comes back up the road behind the car, and no second giant
// spider will follow it.
void spyder_scroll::on_destroy() {
    rt::world& wd = w();
    wd.create(t_spiderboss2, boss_back_x, boss_back_y);
    wd.for_each(t_mission_logic6, [](rt::actor& l) { rt::set_field(l, "midarak", 0); });
    create(t_bloodbeamgre, x, y);
    create(t_greesplash, x, y);
    // The brood starts on one spot; the small spiders' own collisions then spread them through
    // push_off.
    for (int i = 0; i < brood; ++i) create(t_mini_spyder_scroll, x, y);
    spider_sound(wd);
}

void spyder_scroll::fields(rt::field_visitor& v) {
    v.real("life", life);
    v.real("yy", yy);
}

// ---------------------------------------------------------------- the small spiders

void mini_spyder_scroll::on_create() {
    direction = straight_down;
    speed = road_speed(w());
    set_skeleton(skel_small.id());
    skeleton()->set_animation("idel");
    image_angle = facing_down;
    image_xscale = image_yscale = scale;
    // Its on_collision ignores the bottom marker, so this timer is what ends a small spider that
    // is not shot.
    set_timer(life_timer, lasts);
}

void mini_spyder_scroll::on_step() { freeze_when_paused(*this); }

void mini_spyder_scroll::on_timer(int index) {
    if (index == life_timer) remove();
}

void mini_spyder_scroll::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) {
        bleed_at(*this, other);
        remove();
    } else if (with == t_mini_spyder_scroll) {
        push_off(*this, other);
    }
}

// ---------------------------------------------------------------- spit on the road

void spider_bullet::on_create() {
    road_rider::on_create();
    spider_sound(w());
    set_skeleton(skel_small.id());
    skeleton()->set_animation("idel");
    image_angle = facing_down;
}

void spider_bullet::on_step() {
    // The base step has to run, or the spit would keep its first speed when the road slows or
    // stops.
    road_rider::on_step();
    freeze_when_paused(*this);
}

void greesplash::on_create() {
    set_sprite(s_greesplash.id());
    // One still frame, turned at random so that splashes do not look alike.
    image_speed = 0;
    image_angle = w().visual_rng().below(360);
}

}  // namespace story
