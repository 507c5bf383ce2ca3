// The mission-type menu `r_menumode` (the five rules, and a second way into the story) and the
// area menu `r_menuarea` after it. Rules and areas open with the player's level.
#pragma once

#include <span>

#include "runtime/registry.hpp"
#include "screens/menu.hpp"

namespace screens {

// A mission rule: `mode` 1 to 5, open from a player level.
struct mission_rule {
    const char* type;
    double mode;
    double level;
};
extern const std::span<const mission_rule> mission_rules;

// An area of the mission mode and the room its mission starts in. An area whose room the game
// does not hold yet stays closed whatever the level: adding the room to the room order opens it.
struct mission_area {
    const char* type;
    const char* label;  // the same in both languages
    double level;
    const char* room;
};
extern const std::span<const mission_area> mission_areas;

class gamemode_m : public menu_m {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

class gamemap_m : public menu_m {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

void add_mission_menus(rt::registry& r);

}  // namespace screens
