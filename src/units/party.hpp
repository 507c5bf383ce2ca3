// The actors that gather the party at the start of a level, and the region that bounces player 1.
//
//   gen_bots_or_friend    placed in a level: at its creation it adds the AI mate (one player)
//                         or player 2 (two players) at its own spot, but nobody in the alone
//                         mode, and goes
//   o_player_press_start  placed in a level: a blinking "press to play" in the top right corner;
//                         Start on player 2's pad puts player 2 in the AI mate's place. The
//                         mate falls as in a death, so story rooms hold none: there its fall
//                         would end the story game right after the join
//   o_move_Zomb_left      a placed region: player 1's touch-stick motion bounces off the
//                         players' walls (`unit_wall`) while player 1 stands in it
#pragma once

#include "runtime/actor.hpp"

namespace units {

class gen_bots_or_friend : public rt::actor {
public:
    void on_create() override;
};

class o_player_press_start : public rt::actor {
public:
    static constexpr int blink_timer = 0;

    double visi = 1;  // 1 the text hidden, 2 shown

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

class o_move_Zomb_left : public rt::actor {
public:
    o_move_Zomb_left();
    void on_step() override;
    void on_draw(rt::canvas&) override {}
};

// Reflects `unit`'s built-in motion off the actors of `solid` its next step would meet: the axis
// that would enter one turns back, the speed stays. Without such an actor nothing changes.
void bounce_off(rt::actor& unit, rt::type_id solid);

}  // namespace units
