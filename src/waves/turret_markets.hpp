// The turret markets. A free pad opens its player's screen there between waves (turrets.hpp); the
// screen offers the three turrets, builds the one bought on that pad and closes. It stands only
// while its player stays near a pad it serves. It browses, holds its player and draws its panel
// as the weapon markets do (market_screens.hpp), with these differences: the selection stops at
// the ends, gamepad Back does nothing, nothing needs a level and nothing is ever full.
#pragma once

#include <array>

#include "runtime/registry.hpp"
#include "waves/market_screens.hpp"

namespace waves {

// The same in the mission and the story mode, at every level.
struct turret_offer {
    const char* label;  // drawn as it stands, in every language
    double price;
    const rt::type_ref& builds;
};
extern const std::array<turret_offer, 3> turret_catalogue;

class turret_market : public market_screen {
public:
    void on_create() override;
    void on_step() override;
    void on_overlay(rt::canvas& c) override;

    const turret_offer& shown() const;

protected:
    struct look {
        const rt::type_ref& player;
        const rt::type_ref& weapon_market;  // its player's weapon screen, which this one replaces
        const rt::type_ref& no_money;       // its player's money notice
        const rt::sprite_ref& picture;
        bool mirrored;
    };
    explicit turret_market(const look& l) : market_screen(l.mirrored), look_(l) {}

    virtual int pad_slot() const = 0;
    // This frame's presses of the screen's keys and buttons, the stick aside.
    virtual presses read_presses(int pad) = 0;
    // Player 1's arrow keys also step, without a sound.
    virtual void quiet_steps() {}
    virtual void close() = 0;
    virtual void hold_player() = 0;
    // Whether its player has walked out of reach of every pad the screen serves. A screen whose
    // player is gone measures nothing: the player's removal takes its screens with it.
    virtual bool too_far() const;
    virtual void draw_instructions(rt::canvas& c) = 0;
    virtual void draw_stats(rt::canvas& c) = 0;

    void step(double by, bool with_sound);

private:
    void buy();
    look look_;
};

// Player 1's, on the keyboard, the touch keys or player 1's pad. Its close waits 5 frames, so the
// action key that closes it cannot open it again at once, and a buy in between still goes
// through. It serves the tutorial pad while one stands, else the mission's pads.
class turretmarket_p1 : public turret_market {
public:
    static constexpr int closing_timer = 0;
    static constexpr double closing_delay = 5;

    turretmarket_p1();
    void on_create() override;
    void on_destroy() override;
    void on_timer(int index) override;

protected:
    int pad_slot() const override;
    presses read_presses(int pad) override;
    void quiet_steps() override;
    void close() override;
    void hold_player() override;
    bool too_far() const override;
    void draw_instructions(rt::canvas& c) override;
    void draw_stats(rt::canvas& c) override;
};

// Player 2's, on player 2's pad only; its close is at once.
class turretmarket_p2 : public turret_market {
public:
    turretmarket_p2();

protected:
    int pad_slot() const override;
    presses read_presses(int pad) override;
    void close() override;
    void hold_player() override;
    void draw_instructions(rt::canvas& c) override;
    void draw_stats(rt::canvas& c) override;
};

}  // namespace waves
