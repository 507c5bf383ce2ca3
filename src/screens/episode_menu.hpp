// The episode menu `r_menustory`: the eleven story episodes, opened by the episode counter, each
// leading to its presentation room. An episode whose room the game does not hold yet stays
// locked whatever the counter says.
#pragma once

#include <span>

#include "runtime/registry.hpp"
#include "screens/menu.hpp"

namespace screens {

struct story_episode {
    const char* type;
    double index;
    double counter;  // the episode counter that opens it
    const char* room;
};
extern const std::span<const story_episode> story_episodes;

// Whether episode `index` is open: by the counter, and only once its room exists.
bool episode_open(rt::world& w, const story_episode& e);

class storymenu_m : public menu_m {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

void add_episode_menu(rt::registry& r);

}  // namespace screens
