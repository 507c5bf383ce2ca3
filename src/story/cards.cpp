#include "story/cards.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "core/unbuilt_types.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_fadeoutnoir{"fadeoutnoir"};
const rt::type_ref t_fadetostory{"fadetostory"};
const rt::type_ref t_fade_to_mission{"fade_to_mission"};
const rt::type_ref t_auto_save_ic{"auto_save_ic"};
const rt::sound_ref episodestart{"episodestart"};
const rt::sound_ref pistol{"pistol"};

constexpr int sound_priority = 5;
constexpr int fade_timer = 0, shot_timer = 1, hint_timer = 0;

void play_once(rt::world& w, const rt::sound_ref& s) { w.sound().play(s.id(), sound_priority, false); }

// Both players' carried kits back to the starting kit.
void starting_kits(rt::world& w) {
    if (core::game_logic* g = core::controller(w)) {
        g->j1.set_starting();
        g->j2.set_starting();
    }
}

// The mission rules by `mode`: the rule's name, its briefing, and how far above the card the
// text begins (the infection rule's briefing has a line more).
struct mission_rule {
    const char* name;
    const char* briefing;
    double rise;
};
constexpr mission_rule mission_rules[] = {
    {"mod1", "recap1", 100}, {"mod2", "recap3", 120}, {"mod3", "recap4", 100},
    {"mod4", "recap2", 100}, {"mod5", "recap5", 100},
};
}  // namespace

const text_card_kind text_cards[27] = {
    {"o_pres0_txt", "pres1", false},  {"o_pres1_txt", "pres3", false},     {"o_pres2_txt", "pres4", false},
    {"o_pres3_txt", "pres5", false},  {"o_pres4_txt", "pres6", false},     {"o_pres5_txt", "pres7", false},
    {"o_pres6_txt", "pres8", false},  {"o_pres7_txt", "pres9", false},     {"o_pres8_txt", "pres10", false},
    {"o_pres9_txt", "pres11", false}, {"o_pres10txt", "pres12", false},    {"o_tiltepis0", "tilepis0", true},
    {"o_tilepis1", "tilepis1", true}, {"o_tilepis2", "tilepis2", true},    {"o_tilepis3", "tilepis3", true},
    {"o_tilepis4", "tilepis4", true}, {"o_tilepis5", "tilepis5", true},    {"o_tilepis6", "tilepis6", true},
    {"o_tilepis7", "tilepis7", true}, {"o_tilepis8", "tilepis8", true},    {"o_tilepis9", "tilepis9", true},
    {"o_tilepis10", "tilepis10", true}, {"o_presend_txt", "pres2", false}, {"o_txt_jhondead", "gover6", false},
    {"o_txt_standead", "gover11", false}, {"o_txt_alisondead", "gover9", false}, {"o_txt_amydead", "gover10", false},
};

const episode_raise episode_raises[9] = {
    {"solo_pres_end0", 0, 1}, {"solo_pres_end", 1, 2},   {"solo_pres_end2", 2, 3},
    {"solo_pres_end3", 3, 4}, {"solo_pres_end4", 4, 5},  {"solo_pres_end5", 5, 6},
    {"solo_pres_end6", 6, 7}, {"solo_pres_end7", 7, 8},  {"solo_pres_end8", 8, 9},
};

void text_card::on_create() {
    const std::string& me = type_name();
    const auto* kind = std::find_if(std::begin(text_cards), std::end(text_cards),
                                    [&](const text_card_kind& k) { return me == k.type; });
    if (kind == std::end(text_cards)) throw std::logic_error("text_card serves no card '" + me + "'");
    key_ = kind->key;
    if (kind->title) play_once(w(), episodestart);
}

void text_card::on_draw(rt::canvas& c) { core::centred_text(c, core::font4, x, y - rise, core::text(w(), key_)); }

void o_tilteMISS::on_create() { play_once(w(), episodestart); }

void o_tilteMISS::on_step() {
    if (core::game_logic* g = core::controller(w())) g->story = 0;
}

void o_tilteMISS::on_room_end() { on_step(); }

void o_tilteMISS::on_draw(rt::canvas& c) {
    core::game_logic* g = core::controller(w());
    if (!g) return;
    for (int mode = 1; mode <= 5; ++mode) {
        if (!rt::approx(g->mode, mode)) continue;
        const mission_rule& r = mission_rules[mode - 1];
        std::string s = "MISSION: " + core::text(w(), r.name) + "\r\n\r\n" + core::text(w(), r.briefing);
        core::centred_text(c, core::font4, x, y - r.rise, s);
    }
}

void end_card::on_create() {
    set_sprite(rt::sprite_id(look_.picture));
    image_speed = look_.speed;
    if (look_.saves) w().create(t_auto_save_ic, 0, 0);
    w().create(t_fadeoutnoir, 0, 0);
    set_timer(fade_timer, look_.fade_at);
    if (look_.shot_at > 0) set_timer(shot_timer, look_.shot_at);
}

void end_card::on_timer(int index) {
    if (index == fade_timer) w().create(t_fadein, 0, 0);
    if (index == shot_timer) play_once(w(), pistol);
}

o_tilteend::o_tilteend() : end_card({"spr_tilteend", 0.4, false, 100}) {}
end_dead::end_dead() : end_card({"spr_end_dead", 0.02, true, 50}) {}
end_suicide::end_suicide() : end_card({"spr_end_suicide", 0.02, false, 150, 100}) {}

void story_wantcontinue::on_create() {
    visi = 0;
    set_timer(hint_timer, hint_after);
    starting_kits(w());
}

void story_wantcontinue::on_timer(int index) {
    if (index == hint_timer) visi = 1;
}

// Input acts from the first frame, before the hint shows; every release and every Backspace
// makes one more fade, and the first to reach black takes the room.
void story_wantcontinue::on_step() {
    const rt::input_state& in = w().input();
    core::game_logic* g = core::controller(w());
    if (in.mouse_released(rt::mouse_button::left)) {
        w().create(t_fadein, 0, 0);
        if (g) g->story = 1;
        visi = 0;
    }
    if (in.key_pressed(rt::key::backspace)) {
        bool story_mode = g && rt::approx(g->story, 1);
        w().create(story_mode ? t_fadetostory : t_fade_to_mission, 0, 0);
        visi = 0;
    }
}

void story_wantcontinue::on_draw(rt::canvas& c) {
    if (!rt::approx(visi, 1)) return;
    core::game_logic* g = core::controller(w());
    const bool french = g && rt::approx(g->langue, 2);
    c.set_font(core::font3.id());
    c.set_halign(rt::halign::right);
    c.set_valign(rt::valign::top);
    c.set_colour(rt::c_white);
    c.set_alpha(0.3);
    c.text(1240, 680, french ? "Continuer [ TOUCHE L'ECRAN ], Quitter [ BACK ]"
                             : "Continuer [ TOUCH THE SCREEN ], Retour press [ BACK ]");
    c.set_alpha(1);
}

void story_wantcontinue::fields(rt::field_visitor& v) { v.real("visi", visi); }

void episode_unlocker::on_create() {
    w().create(t_auto_save_ic, 0, 0);
    core::game_logic* g = core::controller(w());
    if (!g) return;
    for (const episode_raise& r : episode_raises) {
        if (w().room_name() != r.room || !rt::approx(g->episodelock, r.from)) continue;
        g->episodelock = r.to;
        core::unbuilt::notif_newepisode.create(w(), 0, 0);
        break;
    }
}

void story_rules::on_create() {
    core::game_logic* g = core::controller(w());
    if (!g) return;
    g->skin1 = 2;
    g->skin2 = 3;
    g->money = 14000;
    g->wave = 3;
    g->zombkill = 0;
}

}  // namespace story
