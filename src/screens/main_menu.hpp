// The main menu `r_menu` and the game-type screen `r_menugametype` after it. Entering the main
// menu gives the last run up: the run reset, the ammunition bought in it and the tunes the story
// left playing. PLAY and MULTIPLAYER lead to the game-type screen, which chooses between the
// story and the missions.
#pragma once

#include "runtime/registry.hpp"
#include "screens/menu.hpp"

namespace screens {

class gamemenu_m : public menu_m {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

// Its focus 3 names neither side: both descriptions show and the title figures are lit.
class omenu_deco : public menu_m {
public:
    static constexpr double nothing_chosen = 3;

    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

void add_main_menus(rt::registry& r);

}  // namespace screens
