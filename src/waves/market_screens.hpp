// The market screens. A screen stands only while it is open; while it does, its player's own
// update is off and the screen holds the player still. Player 1's screens stand on the left of the
// overlay, player 2's mirror them on the right. Every screen is a member of `o_market_par`, whose
// existence freezes player 1's touch sticks.
//
// A weapon market shows one item of its catalogue at a time, steps through it with wrap-around,
// and buys the shown item from the shared money (markets.hpp). The turret markets are in
// turret_markets.hpp. Player 1 works its screens by keyboard, the four market touch keys or its
// gamepad; player 2 by its gamepad only.
#pragma once

#include <span>
#include <string>

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/input.hpp"
#include "waves/markets.hpp"

namespace waves {

// A screen's presses of this frame.
struct market_presses {
    bool previous = false, next = false, close = false, buy = false;
};
// Player 1's: the keyboard by layout, the four touch keys as their pictures show, and player 1's
// pad, where Back also closes when `back_closes`.
market_presses player1_market_presses(rt::world& w, int pad, bool back_closes);
// Player 2's, on its pad only.
market_presses player2_market_presses(rt::world& w, int pad, bool back_closes);
// Player 1's screens bring the four market touch keys and take them away.
void add_market_keys(rt::world& w);
void remove_market_keys(rt::world& w);

// What every market screen shares: the shown item, the held stick's repeat, the presses of its
// player's keys and buttons, and the panel on its player's side of the overlay.
class market_screen : public rt::actor {
public:
    // A held stick steps once as it is pushed, then once every this many frames.
    static constexpr double stick_repeat = 10;

    double obj = 0;        // the shown item
    double ljoystate = 0;  // frames the stick has been held toward previous, modulo the repeat
    double rjoystate = 0;  // the same toward next

    void on_draw(rt::canvas&) override {}
    void fields(rt::field_visitor& v) override;

protected:
    using presses = market_presses;
    explicit market_screen(bool mirrored) : mirrored_(mirrored) {}

    // Back to the first item with idle sticks: every opening starts afresh.
    void reset_browsing();
    // The held stick's steps of this frame, added to the presses.
    void add_stick(presses& p, int pad);

    // Drawing on the panel, at player 1's place (player 2's mirrors it): a line of text in font 2,
    // aligned to the panel's outer edge, and a sprite.
    double panel_x(double x) const { return mirrored_ ? rt::overlay_w - x : x; }
    void draw_text(rt::canvas& c, double x, double y, const std::string& s) const;
    // Player 2's gamepad help, the same in every language.
    void draw_player2_help(rt::canvas& c) const;

private:
    bool mirrored_;
};

// Player 1's panel on the overlay; player 2's mirrors it.
namespace panel {
constexpr double instructions_x = 10, instructions_y = 480;
constexpr double picture_x = 10, picture_y = 540;
constexpr double price_x = 26, price_y = 552;
constexpr double label_x = 200, label_y = 554;
constexpr double stat_x = 200;
constexpr double stat_y[] = {603, 642, 681};
}  // namespace panel

class weapon_market : public market_screen {
public:
    double alphax = 1;  // the picture's opacity: dimmed while the shown item is full

    void on_create() override;
    void on_step() override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    const market_item& shown() const;

protected:
    struct look {
        std::span<const market_item* const> items;
        const buyer_side& side;
        const rt::sprite_ref& picture;
        bool mirrored;  // player 2's: x becomes 1280 - x and the texts align right
    };
    explicit weapon_market(const look& l) : market_screen(l.mirrored), look_(l) {}

    // This frame's presses of the screen's keys and buttons, the stick aside.
    virtual presses read_presses(int pad) = 0;
    virtual int pad_slot() const = 0;
    virtual void hold_player() = 0;
    virtual void draw_instructions(rt::canvas& c) = 0;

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

}  // namespace waves
