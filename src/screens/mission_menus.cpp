/*
 * Builds the mission-type and area menus from two tables and lets their controllers run them.
 * Templates turn each table line into an entry row at its index, and those rows are registered
 * with the shared menu code, which does the navigation and choosing. A chosen rule leaves its mode
 * in the game controller before the room changes, and an area then leads to its mission's room.
 * The player's level decides which rows are open.
 */
#include "screens/mission_menus.hpp"

#include <array>
#include <utility>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "screens/flow.hpp"

namespace screens {

namespace {
const core::text_key txt_tilt1{"tilt1"};
const core::text_key txt_tilt2{"tilt2"};
const core::text_key txt_mod0{"mod0"};
const core::text_key txt_mod1{"mod1"};
const core::text_key txt_mod2{"mod2"};
const core::text_key txt_mod3{"mod3"};
const core::text_key txt_mod4{"mod4"};
const core::text_key txt_mod5{"mod5"};

// Type, mode and opening level. At level 6 survie_b and infec_b are open, while protec_b waits for
// 12.
const mission_rule rule_table[] = {
    {"survie_b", 1, 1}, {"infec_b", 2, 6}, {"protec_b", 3, 12}, {"eco_b", 4, 18}, {"inthedark_b", 5, 24},
};
// Matched to rule_table by index, so both lists must keep the same order and length.
const core::text_key* const rule_names[] = {&txt_mod1, &txt_mod2, &txt_mod3, &txt_mod4, &txt_mod5};

// One line each: the area, its name, the level that opens it, and the room its mission starts in.
const mission_area area_table[] = {
    {"forest_m", "FOREST", 1, "mission_title_forest"},
    {"city_m", "CITY", 3, "mission_title_city"},
    {"warehous_m", "WAREHOUSE", 9, "mission_title_warehouse"},
    {"rail_m", "RAILROAD", 15, "mission_title_railroad"},
    {"supermarket_m", "SUPERMARKET", 21, "mission_title_supermarket"},
    {"scrapyard_m", "SCRAPYARD", 27, "mission_title_scrapyard"},
    {"highway_m", "HIGHWAY", 30, "mission_title_highway"},
    {"military_m", "MILITARY BASE", 30, "mission_title_military"},
};

// Dereferences the controller untested, so the row actions need one to exist; the on_create
// methods below test for it themselves.
core::game_logic& logic(rt::world& w) { return *core::controller(w); }
bool level_reached(rt::world& w, double level) { return rt::approx_ge(logic(w).level, level); }

// The index is a template parameter because a row holds plain function pointers, and a lambda that
// captured it could not become one.
template <std::size_t I>
entry_row rule_row() {
    return {.type = rule_table[I].type,
            .focus = rule_table[I].mode,
            .font = &core::font1,
            .text = [](rt::world& w) { return core::text(w, *rule_names[I]); },
            .act = [](rt::world& w) {
                logic(w).mode = rule_table[I].mode;
                w.goto_next_room();
            },
            .open = [](rt::world& w) { return level_reached(w, rule_table[I].level); }};
}

template <std::size_t I>
entry_row area_row() {
    // The focus is the index plus one: forest_m gets 1 and military_m gets 8, matching the stops
    // of area_nav.
    return {.type = area_table[I].type,
            .focus = static_cast<double>(I + 1),
            .font = &core::font1,
            .text = [](rt::world&) { return std::string(area_table[I].label); },
            // The mode, the players and the skins chosen on the way stay in the controller.
            .act = [](rt::world& w) { w.goto_room(area_table[I].room); },
            .open = [](rt::world& w) {
                // Both tests must pass: at level 30 an area whose room is not found is still
                // locked.
                return level_reached(w, area_table[I].level) && w.rooms().find(area_table[I].room) != nullptr;
            },
            // The first area reads dim at every level, though it is always open.
            .alpha = I == 0 ? [](rt::world&) { return dim_alpha; }
                            : static_cast<double (*)(rt::world&)>(nullptr)};
}

template <std::size_t... I>
std::array<entry_row, 1 + sizeof...(I)> mode_rows(std::index_sequence<I...>) {
    return {entry_row{.type = "story_b",
                      .focus = 0,
                      .hover = 0,
                      .font = &core::font4,
                      .text = key_text<txt_mod0>,
                      .act = [](rt::world& w) {
                          // Undoes what the room set on opening: gamemode_m cleared `story`, and a
                          // mode chosen on an earlier visit may still be stored.
                          logic(w).mode = 0;
                          logic(w).story = 1;
                          w.goto_room(episode_menu);
                      }},
            rule_row<I>()...};
}

template <std::size_t... I>
std::array<entry_row, sizeof...(I)> area_rows(std::index_sequence<I...>) {
    return {area_row<I>()...};
}

// These arrays live for the whole run, as they must, because add_entries keeps pointers to their
// rows.
const auto mode_entries = mode_rows(std::make_index_sequence<std::size(rule_table)>{});
const auto area_entries = area_rows(std::make_index_sequence<std::size(area_table)>{});

// Stop 0 is the story entry and 1 to 5 are the modes in rule_table; a new rule needs its own stop
// here to be reached by keys or pads.
const nav_rule mode_nav{{0, 1, 2, 3, 4, 5}, nav_rule::vertical, nav_rule::vertical, true, true};
const nav_rule area_nav{{1, 2, 3, 4, 5, 6, 7, 8}, nav_rule::vertical, nav_rule::vertical, true, true};

}  // namespace

const std::span<const mission_rule> mission_rules{rule_table};
const std::span<const mission_area> mission_areas{area_table};

// The story entry marks the run as a mission run as the room opens.
void gamemode_m::on_create() {
    // 99 matches no entry, so nothing is marked and choosing does nothing. It also lies past the
    // last stop: the first step back lands on 5, and the first step forward on 0.
    start_at(99);
    if (core::game_logic* g = core::controller(w())) g->story = 0;
}

void gamemode_m::on_step() { run_menu(mode_nav, game_type_menu); }

void gamemode_m::on_draw(rt::canvas& c) { draw_label(c, core::font4, x, y, core::text(w(), txt_tilt1), false); }

// The players start a mission in their own clothes.
void gamemap_m::on_create() {
    // As in the mission-type menu, no area is focused at first: back enters at 8, forward at 1.
    start_at(99);
    if (core::game_logic* g = core::controller(w())) {
        // Set each time the room opens, replacing whatever skins the controller held before.
        g->skin1 = 0;
        g->skin2 = 1;
    }
}

void gamemap_m::on_step() { run_menu(area_nav, mission_type_menu); }

void gamemap_m::on_draw(rt::canvas& c) { draw_label(c, core::font4, x, y, core::text(w(), txt_tilt2), false); }

void add_mission_menus(rt::registry& r) {
    add_menu<gamemode_m>(r, "gamemode_m");
    add_entries(r, mode_entries);
    add_menu<gamemap_m>(r, "gamemap_m");
    add_entries(r, area_entries);
}

}  // namespace screens
