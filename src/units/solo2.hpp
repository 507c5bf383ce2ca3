// Player 2 (`solo2`), the second human player, always on its own gamepad (the controller's second
// pad slot). It is player 1 on the gamepad scheme with a handful of differences: its weapon
// column, its throws of grenades, mines and gas on RB, a closer contact before it is hurt, a
// shadow under its figure, its steps, and its HUD mirrored on the right edge. It has no camera,
// sticks or crosshair of its own, ignores `unit_wall` and may walk out of the room. For its first
// 20 frames it pushes itself out of any `wall` block it was made in.
//
// A frame of player 2:
//   timers       9 and 10 the footsteps, 11 the end of `crea` (and the shared 0, 4, 7, 8)
//   frame update nothing while its market screens or the pause are up; else the gamepad moves,
//                the throws, firing and weapon switching
//   collisions   blast zones; `wall` blocks while `crea` is 1
//   end of frame the death test, the firing rumble, contact damage
#pragma once

#include "units/human_player.hpp"

namespace units {

class solo2 : public human_player {
public:
    static constexpr int run_step_timer = 9, crea_timer = 11;

    solo2();

    double crea = 1;  // 1 during its first 20 frames

    void on_create() override;
    void on_destroy() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_end_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

// Holds player 2 still while a screen stands over the game: no walking or running, and its legs
// stop stepping.
void hold_solo2(rt::world& w);

}  // namespace units
