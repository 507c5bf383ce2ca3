// The enemy family's template. Every kind of the group `o_monster` chases the nearest friendly
// unit, steps around `wall` blocks, backs off when hit, dies to bullets, kicks, flames and zones,
// and pays its kill into the controller when it is removed. The walker `zomb` is this template
// with its own numbers; another kind gives its numbers and overrides only what it does otherwise.
#pragma once

#include <initializer_list>
#include <string>

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace world {

// The numbers that set one kind apart from another.
struct enemy_numbers {
    // Life at creation: the base for the difficulty plus `wave` / wave_divisor.
    double life_hard = 0, life_normal = 0, wave_divisor = 9;
    double spd_hard = 0, spd_normal = 0;   // chase step, px per frame
    double knock_step = 0;                 // step while knocked back (negative: away)
    double bullet_knock = 0, probe_knock = 0;  // timer 5 after a bullet, after a melee probe
    double close_distance = 30;            // the attack animation plays under this gap
    bool close_inclusive = false;          // ... or at it
    const char* rest = "idle";
    const char* attack = "kick";
    const char* hit = "touch";
    double view_margin = 0;                // the box widened by this against the view
    bool drawn_anywhere = false;           // drawn without a view test at all
};

// What a kill pays into the controller. Experience is paid only outside the story mode; the
// score and the career kills too unless the kind pays them in every mode.
struct kill_pay {
    double zombkill = 1;
    double money_one = 0, money_more = 0;  // `multi` 1, any other value
    double xp = 0, point = 0, scoresurv = 1;
    bool point_every_mode = false;
    bool scoresurv_every_mode = false;
    bool coin = true;                      // a coin pick-up in the economic mode
};

class enemy : public rt::actor {
public:
    static constexpr int knock_timer = 5;

    double life = 0;
    double spd = 0;
    double touched = 0;
    rt::handle<> target;
    double dir = 0;

    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_animation_update() override;
    void on_animation_end() override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

protected:
    virtual const enemy_numbers& numbers() const = 0;
    virtual const kill_pay& pay() const = 0;
    virtual const char* skeleton_name() const = 0;

    // Puts on the kind's figure: its skeleton, by default.
    virtual void dress();
    // Creation after the shared fields are set: the growl and the like.
    virtual void born() {}
    // The frame update's tail that each kind adds, after the chase and the removal test.
    virtual void after_step() {}
    // What the chase steps around.
    virtual rt::type_id chase_obstacle() const;

    // Reactions; the defaults are the walker's.
    virtual void hit_by_bullet(rt::actor& bullet);
    virtual void hit_by_probe(rt::actor& probe, int player);
    virtual void hit_by_flame(rt::actor& puff);
    virtual void hit_by_explosion(rt::actor& zone);
    virtual void hit_by_gas(rt::actor& zone);
    virtual void hit_by_electric(rt::actor& zone);
    virtual void hit_wall(rt::actor& block);
    // Whose melee probe makes the hit cry (1 for player 1's, 2 for player 2's).
    virtual bool cries_when_probed_by(int player) const { return player == 1; }
    // The removal handler: the death sound and visual, then the pay.
    virtual void die();
    virtual void death_visuals();
    // The figure itself, once the view test has passed.
    virtual void draw_figure(rt::canvas& c);

    // Pieces for the kinds.
    void pick_target();
    double target_gap() const;           // a huge value without a target
    void chase();
    void knock_back(double frames);
    void animate(const char* name);      // only when it is not the current animation
    bool animation_is(const char* name) const;
    void pay_kill();
    void bleed(rt::type_id droplet, int n);  // a hit spray along the motion direction
    // A bullet spent on this enemy: it is gone, it took 1 life and left a burst where it struck.
    void take_bullet(rt::actor& bullet, rt::type_id burst);
    // The electric chain: a new zone and three sparks here, then death.
    void pass_the_charge();
    void draw_shadow(rt::canvas& c);
};

// Registers an enemy kind in the group `o_monster` with the walker's reactions: bullets, melee
// probes, the three zones and the push-out from walls (the group adds flames and relocations). A
// kind that ignores some of them names its own list.
template <class T>
rt::type_builder add_enemy(rt::registry& r, const std::string& name,
                           std::initializer_list<const char*> reactions = {"bulletplay_niv1", "o_cross", "o_cross2",
                                                                           "explo_zone", "gaz_zone", "electro_zone",
                                                                           "wall"}) {
    return r.add<T>(name, {"o_monster"}).collides(reactions);
}

}  // namespace world
