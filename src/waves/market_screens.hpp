// The market screens. A screen stands only while it is open; while it does, its player's own
// update is off and the screen holds the player still. Player 1's screens stand on the left of the
// overlay, player 2's mirror them on the right. Every screen is a member of `o_market_par`, whose
// existence freezes player 1's touch sticks.
//
// A weapon market shows one item of its catalogue at a time, steps through it with wrap-around,
// and buys the shown item from the shared money (markets.hpp). Player 1 works its screen by
// keyboard, the four market touch keys or its gamepad; player 2 by its gamepad only.
#pragma once

#include <span>

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "waves/markets.hpp"

namespace waves {

class weapon_market : public rt::actor {
public:
    // A held stick steps once as it is pushed, then once every this many frames.
    static constexpr double stick_repeat = 10;

    double obj = 0;        // the shown item
    double alphax = 1;     // the picture's opacity: dimmed while the shown item is full
    double ljoystate = 0;  // frames the stick has been held toward previous, modulo the repeat
    double rjoystate = 0;  // the same toward next

    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    const market_item& shown() const;

protected:
    struct presses {
        bool previous = false, next = false, close = false, buy = false;
    };
    struct look {
        std::span<const market_item* const> items;
        const buyer_side& side;
        const rt::sprite_ref& picture;
        bool mirrored;  // player 2's: x becomes 1280 - x and the texts align right
    };
    explicit weapon_market(const look& l) : look_(l) {}

    // This frame's presses of the screen's keys and buttons, the stick aside.
    virtual presses read_presses(int pad) = 0;
    virtual int pad_slot() const = 0;
    virtual void hold_player() = 0;
    virtual void draw_instructions(rt::canvas& c) = 0;

    void draw_text(rt::canvas& c, double x, double y, const std::string& s) const;

private:
    void step(double by);
    look look_;
};

// Player 1's weapon market. It brings the four market touch keys and takes them away.
class market_p1 : public weapon_market {
public:
    market_p1();
    void on_create() override;
    void on_destroy() override;

protected:
    presses read_presses(int pad) override;
    int pad_slot() const override;
    void hold_player() override;
    void draw_instructions(rt::canvas& c) override;
};

// Player 2's weapon market, the whole catalogue, on player 2's gamepad.
class marketp2 : public weapon_market {
public:
    marketp2();

protected:
    presses read_presses(int pad) override;
    int pad_slot() const override;
    void hold_player() override;
    void draw_instructions(rt::canvas& c) override;
};

// The turret markets as far as the rest of the game meets them: while one stands its player's own
// update is off and the touch sticks hold still; player 2's also holds player 2. At the training
// course's pad player 1's screen sells the TURRET SHOTGUN, the lesson's (turret_lesson.cpp);
// choosing among the three turrets and the mission's pads come with the turrets themselves.
class turretmarket_p1 : public rt::actor {
public:
    double obj = 0;  // the shown turret

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

class turretmarket_p2 : public rt::actor {
public:
    void on_step() override;
    void on_draw(rt::canvas&) override {}
};

}  // namespace waves
