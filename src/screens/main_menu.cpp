#include "screens/main_menu.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/draw.hpp"
#include "runtime/world.hpp"
#include "screens/flow.hpp"

namespace screens {

namespace {
const rt::font_ref fontbig{"fontbig"};
const rt::font_ref font_txt{"font_txt"};

const core::text_key txt_tilt0{"tilt0"};
const core::text_key txt_tilt4{"tilt4"};
const core::text_key txt_mnu1{"mnu1"};
const core::text_key txt_mnu2{"mnu2"};
const core::text_key txt_mnu3{"mnu3"};
const core::text_key txt_mnu4{"mnu4"};
const core::text_key txt_mnu5{"mnu5"};
const core::text_key txt_gmod1{"gmod1"};
const core::text_key txt_gmod2{"gmod2"};
const core::text_key txt_gmod3{"gmod3"};
const core::text_key txt_mode0{"mode0"};
const core::text_key txt_mode0b{"mode0b"};
const core::text_key txt_mode0b2{"mode0b2"};
const rt::sprite_ref spr_play_story{"spr_play_story"};
const rt::sprite_ref spr_play_arena{"spr_play_arena"};

// The tunes the story leaves playing into the menus. The game makes only some of them so far;
// the others are passed over by name until their tunes exist.
const char* const story_tunes[] = {"supence", "bosstheme", "battlezik", "endtheme", "emotion"};

core::game_logic& logic(rt::world& w) { return *core::controller(w); }

// A gamepad on the first slot: what MULTIPLAYER needs, since player 2 plays on it.
bool pad_on_first_slot(rt::world& w) { return rt::approx(logic(w).onepad, 1); }

const entry_row main_entries[] = {
    {.type = "play_b", .focus = 1, .font = &core::font1, .text = key_text<txt_mnu1>,
     .act = [](rt::world& w) {
         logic(w).multi = 1;
         w.goto_room(game_type_menu);
     }},
    {.type = "multi_b", .focus = 2, .hover = 2, .font = &core::font4, .text = key_text<txt_mnu2>,
     .act = [](rt::world& w) {
         logic(w).multi = 2;
         w.goto_next_room();
     },
     .open = pad_on_first_slot,
     // Dim while it cannot be used, except on devices without a touch screen, where it always
     // reads full.
     .alpha = [](rt::world& w) {
         const core::game_logic& g = logic(w);
         return (pad_on_first_slot(w) && rt::approx(g.os, 1)) || rt::approx(g.os, 2) ? 1.0 : dim_alpha;
     }},
    {.type = "optin_b", .focus = 3, .font = &core::font1, .text = key_text<txt_mnu3>,
     .act = [](rt::world& w) { w.goto_room(options_menu); }},
    {.type = "credit_b", .focus = 4, .font = &core::font1, .text = key_text<txt_mnu4>,
     .act = [](rt::world& w) { w.goto_room(credits_room); }},
    {.type = "exit_b", .focus = 5, .font = &core::font1, .text = key_text<txt_mnu5>,
     .act = [](rt::world& w) { w.end_program(); }},
};

// Choosing a side shows nothing chosen again, as the room is left.
void leave_game_type(rt::world& w, const char* room) {
    if (menu_m* m = room_menu(w)) m->txt = omenu_deco::nothing_chosen;
    w.goto_room(room);
}

const entry_row game_type_entries[] = {
    {.type = "play_story", .kind = entry_row::picture, .focus = 1,
     .act = [](rt::world& w) {
         logic(w).story = 1;
         leave_game_type(w, episode_menu);
     },
     .sprite = &spr_play_story},
    {.type = "play_arena", .kind = entry_row::picture, .focus = 2,
     .act = [](rt::world& w) { leave_game_type(w, mission_type_menu); }, .sprite = &spr_play_arena},
};

const nav_rule main_nav{{1, 2, 3, 4, 5}, nav_rule::vertical, nav_rule::vertical, true, true};
const nav_rule game_type_nav{{1, 2}, nav_rule::horizontal, nav_rule::horizontal, true};

// The game-type screen's texts stand at fixed points of the room, their tops at the point.
void top_text(rt::canvas& c, const rt::font_ref& f, double x, double y, const std::string& s, double scale = 1) {
    c.set_font(f.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::top);
    c.text_coloured(x, y, s, scale, scale, 0, rt::c_white, 1);
}
}  // namespace

void gamemenu_m::on_create() {
    start_at(1);
    core::game_logic* g = core::controller(w());
    if (g) {
        g->run_reset();
        // What was bought in the last run goes; life and throwables stay.
        for (core::player_kit* k : {&g->j1, &g->j2}) {
            k->wapb.fill(0);
            k->wapb[0] = 999;
        }
    }
    auto& a = w().sound();
    for (const char* name : story_tunes)
        if (const rt::sound_info* s = rt::assets::global().sound(name); s && a.is_playing(s->id)) a.stop(s->id);
}

void gamemenu_m::on_step() { run_menu(main_nav, nullptr); }

void gamemenu_m::on_draw(rt::canvas& c) { draw_label(c, core::font4, x, y, core::text(w(), txt_tilt0), false); }

void omenu_deco::on_create() {
    if (core::game_logic* g = core::controller(w())) g->story = 0;
    start_at(nothing_chosen);
}

// The room holds no o_menup: the level line would stand under the mission label's focus marks.
// Escape leads where Backspace does, to the main menu.
void omenu_deco::on_step() {
    if (w().input().key_pressed(rt::key::escape)) {
        w().goto_room(main_menu);
        return;
    }
    run_menu(game_type_nav, main_menu);
}

void omenu_deco::on_draw(rt::canvas& c) {
    // Before the first episode is played through, the mission side reads its first-time texts.
    const bool first_time = rt::approx(logic(w()).episodelock, 0);
    const bool story_focused = rt::approx(txt, 1), mission_focused = rt::approx(txt, 2);
    const std::string story = core::text(w(), txt_gmod1);
    const std::string mission = core::text(w(), first_time ? txt_gmod3 : txt_gmod2);
    top_text(c, fontbig, 640, 10, core::text(w(), txt_tilt4));
    top_text(c, fontbig, 410, 580, story_focused ? with_marks(story) : story, story_focused ? focus_scale : 1);
    top_text(c, fontbig, 890, 580, mission_focused ? with_marks(mission) : mission, mission_focused ? focus_scale : 1);
    if (rt::approx(txt, nothing_chosen)) {
        top_text(c, font_txt, 410, 640, core::text(w(), txt_mode0));
        top_text(c, font_txt, 890, 640, core::text(w(), first_time ? txt_mode0b2 : txt_mode0b));
    }
}

void add_main_menus(rt::registry& r) {
    add_menu<gamemenu_m>(r, "gamemenu_m");
    add_entries(r, main_entries);
    add_menu<omenu_deco>(r, "omenu_deco");
    add_entries(r, game_type_entries);
}

}  // namespace screens
