// The prologue's training course. An instructor stands in each training room and shows the
// lesson of his step `txt` as a line on the overlay; when a room's last lesson is done he fades
// to the next room, which leads through a scene of the colonel to the next training room, where a
// new instructor takes over at the step its start code gives. The props exist only for the
// lessons: move markers, the green box that gives exactly the money of the next purchase, the
// tutorial weapon crate (open at any time), the tutorial turret pad, and the grenade lesson's
// marker. While a tutorial pad stands, no wave starts and no money drops (the controller's rule),
// so every training room holds one, out of reach where its lesson needs none.
#pragma once

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace story {

class colo_tuto : public rt::actor {
public:
    static constexpr double scale = 1.1;
    static constexpr double line_x = 650, line_y = 560, line_y_market = 360;
    static constexpr double money_x = 640, money_y = 680;

    double txt = 1;  // the training step, 1 to 9

    void on_create() override;
    void on_step() override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    // The text key of each step's line, 1 to 9.
    static const core::text_key* line_key(double step);

private:
    void close_markets();
};

// Move markers: touching any one moves the lesson on, and they all go.
class tuto_move_nxt : public rt::actor {
public:
    void on_create() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
};

// The green box: walked onto, it gives exactly the price of the lesson's purchase (set, not
// added) and moves the lesson on.
class tuo_crate_next : public rt::actor {
public:
    static constexpr double assault_medium_price = 1500, turret_shotgun_price = 5000;
    void on_create() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
};

// The tutorial weapon crate: player 1 opens the weapon market at it at any time (the player's
// own rule). It leaves its inert picture when the weapon lesson is done.
class o_market_tuto : public rt::actor {
public:
    void on_create() override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
};

class o_market_tuto2 : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

// The tutorial turret pad: player 1 at it, not firing, opens the turret market with the action
// input; a turret built on it ends it. It holds still through a pause.
class turret_zone_tuto : public rt::actor {
public:
    static constexpr double hint_reach = 48;
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
};

// While exactly one stands, player 1's grenade ends the room as it explodes.
class lets_frag_tuto : public rt::actor {
public:
    void on_draw(rt::canvas&) override {}
};

// The start codes of the training rooms: the instructor's first step, and in the grenade room one
// grenade for player 1 (who must be placed before the instructor, whose creation takes them all).
void register_training_codes(rt::registry& r);

}  // namespace story
