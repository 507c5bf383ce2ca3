// The main menu `r_menu` as far as the game has it so far: entering it gives the last run up,
// and its one entry, PLAY, starts a mission in the forest with the AI mate. The game-type,
// mission-type and area menus, and the other entries, come between and beside it later.
#pragma once

#include "runtime/actor.hpp"

namespace screens {

// The main menu's controller: the focus and the title, and the run reset as the room opens.
class gamemenu_m : public rt::actor {
public:
    double txt = 1;  // the focused entry
    double ljoystate = 0, rjoystate = 0;

    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

// PLAY: a left release over its label (the end of a tap) plays with the AI mate.
class play_b : public rt::actor {
public:
    void on_input() override;
    void on_draw(rt::canvas& c) override;
};

}  // namespace screens
