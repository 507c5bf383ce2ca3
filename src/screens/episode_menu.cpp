/*
 * Turns one table of episodes into the rows of a menu. Row functions are stamped out by table
 * position, so the name shown, the picture frame and the action all read the same table entry. The
 * lock has a single source: `episode_open` decides it, and the rows reach it through `open_at`.
 * The finished rows are registered together with the menu actor, which then only sets the starting
 * state, runs the navigation and draws the title.
 */
#include "screens/episode_menu.hpp"

#include <array>
#include <utility>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "screens/flow.hpp"

namespace screens {

namespace {
const rt::font_ref font_txt{"font_txt"};
const core::text_key txt_tilt3{"tilt3"};
const core::text_key txt_lock{"icotilepislock"};
const core::text_key txt_tilepis10{"tilepis10"};
const core::text_key txt_tilepis10b{"tilepis10b"};
const core::text_key icon_names[] = {
    core::text_key{"icotilepis0"}, core::text_key{"icotilepis1"}, core::text_key{"icotilepis2"},
    core::text_key{"icotilepis3"}, core::text_key{"icotilepis4"}, core::text_key{"icotilepis5"},
    core::text_key{"icotilepis6"}, core::text_key{"icotilepis7"}, core::text_key{"icotilepis8"},
    core::text_key{"icotilepis9"},
};
const rt::sprite_ref icons[] = {
    rt::sprite_ref{"spr_episode0"}, rt::sprite_ref{"spr_episode1"}, rt::sprite_ref{"spr_episode2"},
    rt::sprite_ref{"spr_episode3"}, rt::sprite_ref{"spr_episode4"}, rt::sprite_ref{"spr_episode5"},
    rt::sprite_ref{"spr_episode6"}, rt::sprite_ref{"spr_episode7"}, rt::sprite_ref{"spr_episode8"},
    rt::sprite_ref{"spr_episode9"},
};

// The secret episode opens one step after the story's end raises the counter to 10.
const story_episode episode_table[] = {
    {"mission0", 0, 0, "solo_pres0"}, {"mission1", 1, 1, "solo_pres1"}, {"mission2", 2, 2, "solo_pres2"},
    {"mission3", 3, 3, "solo_pres3"}, {"mission4", 4, 4, "solo_pres4"}, {"mission5", 5, 5, "solo_pres5"},
    {"mission6", 6, 6, "solo_pres6"}, {"mission7", 7, 7, "solo_pres7"}, {"mission8", 8, 8, "solo_pres8"},
    {"mission9", 9, 9, "solo_pres9"}, {"mission10", 10, 11, "solo_pres10"},
};
// A position in the table, not a counter value. It is also the number of icon rows: the sequence
// made from it runs from 0 to 9, exactly as far as `icon_names` and `icons` reach.
constexpr std::size_t secret = 10;

// The position is a template argument, so each instance needs only the world and a row has no
// captured data to carry.
template <std::size_t I>
bool open_at(rt::world& w) {
    return episode_open(w, episode_table[I]);
}

// Looks at no lock itself; the row carries that test separately in `open`.
template <std::size_t I>
void play(rt::world& w) {
    w.goto_room(episode_table[I].room);
}

// A locked row shows the lock text and frame 0, an open one its own name and frame 1. The row
// keeps the addresses of `font_txt` and `icons[I]`, so both must outlive it.
template <std::size_t I>
entry_row icon_row() {
    return {.type = episode_table[I].type,
            .kind = entry_row::icon,
            .focus = episode_table[I].index,
            .hover = episode_table[I].index,
            .font = &font_txt,
            .text = [](rt::world& w) { return core::text(w, open_at<I>(w) ? icon_names[I] : txt_lock); },
            .act = play<I>,
            .open = open_at<I>,
            .alpha = [](rt::world&) { return 1.0; },
            .sprite = &icons[I],
            .frame = [](rt::world& w) { return open_at<I>(w) ? 1.0 : 0.0; }};
}

// The pack expands in table order and the text row follows: positions 0 to 9 give ten icons, and
// the extra element makes eleven.
template <std::size_t... I>
std::array<entry_row, sizeof...(I) + 1> rows(std::index_sequence<I...>) {
    return {icon_row<I>()...,
            entry_row{.type = episode_table[secret].type,
                      .focus = episode_table[secret].index,
                      .hover = episode_table[secret].index,
                      .font = &core::font3,
                      .text = [](rt::world& w) {
                          return core::text(w, open_at<secret>(w) ? txt_tilepis10 : txt_tilepis10b);
                      },
                      .act = play<secret>,
                      .open = open_at<secret>}};
}

const auto entries = rows(std::make_index_sequence<secret>{});

// Icons stand in two rows of five, so the pad steps along both axes in reading order.
const nav_rule episode_nav{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, nav_rule::both, nav_rule::both, true};
}  // namespace

const std::span<const story_episode> story_episodes{episode_table};

// Without a controller nothing is open. With the counter at 10, episodes 0 to 9 pass if their
// rooms exist, while the secret one asks for 11 and stays locked.
bool episode_open(rt::world& w, const story_episode& e) {
    core::game_logic* g = core::controller(w);
    return g && rt::approx_ge(g->episodelock, e.counter) && w.rooms().find(e.room) != nullptr;
}

// An episode opened from here plays under the first rule, whatever the menu before wrote.
void storymenu_m::on_create() {
    start_at(0);
    if (core::game_logic* g = core::controller(w())) g->mode = 1;
}

void storymenu_m::on_step() { run_menu(episode_nav, game_type_menu); }

void storymenu_m::on_draw(rt::canvas& c) { draw_label(c, core::font4, x, y, core::text(w(), txt_tilt3), false); }

void add_episode_menu(rt::registry& r) {
    add_menu<storymenu_m>(r, "storymenu_m");
    add_entries(r, entries);
}

}  // namespace screens
