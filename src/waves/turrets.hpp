// The turrets and the pads they stand on. A mission level holds free pads; between waves a player
// at one opens a turret market (turret_markets.hpp), and a purchase builds the turret there. A
// turret fights by itself: it turns toward the nearest enemy, fires at it while it is close and
// no wall stands between them, and spends a round of its life with every shot. Used up, it
// explodes and a free pad takes its place. Each bought turret stands on a base of its own kind,
// which goes with it. The story's turret fights the same way and never runs out.
//
// A frame of a turret: nothing while the game is paused (its cooldown still counts); else used
// up, then fire, then choose the target, then turn. It fires with what the frame before chose.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/registry.hpp"

namespace waves {

// How one kind of turret tells itself from the others.
struct turret_kind {
    double rounds;              // its life at creation
    const rt::type_ref* base;   // the base it stands on; none for the story's turret
    const rt::type_ref& shot;   // the projectile
    int per_shot;               // projectiles a shot makes at once
    double ahead;               // they start this far out along the aim
    double spread;              // each flies within this many degrees either side of the aim
    double spent;               // rounds a shot costs
    double cooldown;            // frames between shots
    const rt::type_ref& sound;  // the sound actor made at each shot
    const rt::sprite_ref& picture;
    const rt::sprite_ref* worn;  // shown at 200 rounds or fewer; none for the story's turret
    bool casing;                 // a shell casing drops at each shot
};

class turret : public rt::actor {
public:
    static constexpr int cooldown_timer = 0;
    // Enemies are shot under this gap, and the barrel follows them under the turn reach.
    static constexpr double fire_reach = 200, turn_reach = 500;
    // The barrel turns by this times the sine of the angle it is off: 15 degrees a frame at most.
    static constexpr double turn_rate = 15;
    static constexpr double worn_below = 200;

    double life = 0;   // rounds left
    double shoot = 0;  // 1 while it has a target to fire at
    double dir = 0;    // the exact direction to the target
    double iadir = 0;  // where the barrel points; the picture turns with it

    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    const turret_kind& kind() const { return kind_; }

protected:
    explicit turret(const turret_kind& k) : kind_(k) {}
    // Whether the muzzle glow and flash show in this frame.
    virtual bool flashing() const;
    // The story's turret is never used up.
    virtual bool spends() const { return true; }
    // What follows a shot; the shotgun turret lights its flash.
    virtual void after_shot() {}

private:
    void fire();
    void take_aim();
    const turret_kind& kind_;
};

// A bought turret's removal, its rounds used up: fire thrown about and an explosion that kills
// the enemies around it and hurts the first player to touch its blast.
class bought_turret : public turret {
public:
    void on_destroy() override;

protected:
    using turret::turret;
};

// Five bullets a volley, every 30 frames, 800 rounds at 10 a volley.
class tower_pomp : public bought_turret {
public:
    static constexpr int flash_timer = 7;
    double drawfire = 0;  // 1 for the two frames its flash shows after a volley

    tower_pomp();
    void on_timer(int index) override;
    void fields(rt::field_visitor& v) override;

protected:
    bool flashing() const override { return rt::approx(drawfire, 1); }
    void after_shot() override;
};

// One bullet every 2 frames, 850 rounds.
class tower_ia : public bought_turret {
public:
    tower_ia();
};

// One flame puff every 6 frames, straight along the aim, 700 rounds.
class tower_fire : public bought_turret {
public:
    tower_fire();

protected:
    bool flashing() const override { return false; }
};

// The story's turret: the assault turret's fire and a shell casing, on and on.
class turret_alis : public turret {
public:
    turret_alis();

protected:
    bool spends() const override { return false; }
};

// A base: a picture under its turret, gone once no turret of its kind stands on it.
class turret_base : public rt::actor {
public:
    void on_create() override;
    void on_step() override;

protected:
    turret_base(const rt::type_ref& turret, const rt::sprite_ref& picture) : turret_(turret), picture_(picture) {}

private:
    const rt::type_ref& turret_;
    const rt::sprite_ref& picture_;
};

class pied_tourrel1 : public turret_base { public: pied_tourrel1(); };
class pied_tourrel2 : public turret_base { public: pied_tourrel2(); };
class pied_tourrel3 : public turret_base { public: pied_tourrel3(); };

// The slab a pad lies on; it stays when the pad goes.
class o_pied_turret : public rt::actor {
public:
    void on_create() override;
};

// A free turret pad of a mission level. Between waves (no enemy and no spawner alive) a player at
// it who is not firing opens that player's turret market with the action input; a turret built
// on it ends it.
class turret_zone : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
};

// Whether one of the three bought turrets stands on the actor.
bool turret_on(const rt::actor& pad);

// The rings that light a pad on the side of whoever stands at it: blue for player 2, yellow for
// player 1, white for both.
void draw_pad_rings(rt::canvas& c, const rt::actor& pad);

// Player 1's action input of this frame, by player 1's own scheme: X on its pad slot on the
// gamepad scheme, else the layout's action key (the action touch key presses A).
bool player1_action_pressed(rt::world& w);

}  // namespace waves
