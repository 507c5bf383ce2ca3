/*
 * Drives the actors of the card rooms, which meet in the game controller: its mission rule and
 * language choose what is drawn, and its story flag, episode counter and starting values are
 * written here. A card that leads on only creates a fade actor, and the change of room is left to
 * that fade. Text cards take their content from a table keyed by type name, end cards from the
 * values their constructors pass. Without a controller, the methods that need one do nothing or
 * fall back on a default.
 */
#include "story/cards.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_fadeoutnoir{"fadeoutnoir"};
const rt::type_ref t_fadetostory{"fadetostory"};
const rt::type_ref t_fade_to_mission{"fade_to_mission"};
const rt::type_ref t_auto_save_ic{"auto_save_ic"};
const rt::type_ref t_notif_newepisode{"notif_newepisode"};
const core::text_key k_pres1{"pres1"};
const core::text_key k_pres3{"pres3"};
const core::text_key k_pres4{"pres4"};
const core::text_key k_pres5{"pres5"};
const core::text_key k_pres6{"pres6"};
const core::text_key k_pres7{"pres7"};
const core::text_key k_pres8{"pres8"};
const core::text_key k_pres9{"pres9"};
const core::text_key k_pres10{"pres10"};
const core::text_key k_pres11{"pres11"};
const core::text_key k_pres12{"pres12"};
const core::text_key k_tilepis0{"tilepis0"};
const core::text_key k_tilepis1{"tilepis1"};
const core::text_key k_tilepis2{"tilepis2"};
const core::text_key k_tilepis3{"tilepis3"};
const core::text_key k_tilepis4{"tilepis4"};
const core::text_key k_tilepis5{"tilepis5"};
const core::text_key k_tilepis6{"tilepis6"};
const core::text_key k_tilepis7{"tilepis7"};
const core::text_key k_tilepis8{"tilepis8"};
const core::text_key k_tilepis9{"tilepis9"};
const core::text_key k_tilepis10{"tilepis10"};
const core::text_key k_pres2{"pres2"};
const core::text_key k_gover6{"gover6"};
const core::text_key k_gover11{"gover11"};
const core::text_key k_gover9{"gover9"};
const core::text_key k_gover10{"gover10"};
const core::text_key k_mod1{"mod1"};
const core::text_key k_mod2{"mod2"};
const core::text_key k_mod3{"mod3"};
const core::text_key k_mod4{"mod4"};
const core::text_key k_mod5{"mod5"};
const core::text_key k_recap1{"recap1"};
const core::text_key k_recap2{"recap2"};
const core::text_key k_recap3{"recap3"};
const core::text_key k_recap4{"recap4"};
const core::text_key k_recap5{"recap5"};
const rt::sound_ref episodestart{"episodestart"};
const rt::sound_ref pistol{"pistol"};

constexpr int sound_priority = 5;
// Timer indices belong to one actor, so 0 can serve both the fade of an end card and the hint of
// the continue screen.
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
    const core::text_key& name;
    const core::text_key& briefing;
    double rise;
};
// Indexed by mode minus 1, so the order matters. The briefing keys do not run in step with the
// modes: mode 2 shows `recap3` and mode 4 shows `recap2`.
const mission_rule mission_rules[] = {
    {k_mod1, k_recap1, 100}, {k_mod2, k_recap3, 120}, {k_mod3, k_recap4, 100},
    {k_mod4, k_recap2, 100}, {k_mod5, k_recap5, 100},
};
}  // namespace

// Type names are matched letter for letter, so a spelling such as `o_pres10txt` must agree with
// the actor's type name. The size is repeated in the header and has to change with the list: a
// missing entry would leave its key reference with nothing to bind to.
const text_card_kind text_cards[27] = {
    {"o_pres0_txt", k_pres1, false},  {"o_pres1_txt", k_pres3, false},     {"o_pres2_txt", k_pres4, false},
    {"o_pres3_txt", k_pres5, false},  {"o_pres4_txt", k_pres6, false},     {"o_pres5_txt", k_pres7, false},
    {"o_pres6_txt", k_pres8, false},  {"o_pres7_txt", k_pres9, false},     {"o_pres8_txt", k_pres10, false},
    {"o_pres9_txt", k_pres11, false}, {"o_pres10txt", k_pres12, false},    {"o_tiltepis0", k_tilepis0, true},
    {"o_tilepis1", k_tilepis1, true}, {"o_tilepis2", k_tilepis2, true},    {"o_tilepis3", k_tilepis3, true},
    {"o_tilepis4", k_tilepis4, true}, {"o_tilepis5", k_tilepis5, true},    {"o_tilepis6", k_tilepis6, true},
    {"o_tilepis7", k_tilepis7, true}, {"o_tilepis8", k_tilepis8, true},    {"o_tilepis9", k_tilepis9, true},
    {"o_tilepis10", k_tilepis10, true}, {"o_presend_txt", k_pres2, false}, {"o_txt_jhondead", k_gover6, false},
    {"o_txt_standead", k_gover11, false}, {"o_txt_alisondead", k_gover9, false}, {"o_txt_amydead", k_gover10, false},
};

// Each room stands here once and raises by one, so no visit can skip an episode: in
// `solo_pres_end2` a counter of 2 becomes 3, while 1 or 5 stays as it is. Keep the size equal to
// the number of entries, since a spare one would have a null room name for the unlocker to
// compare.
const episode_raise episode_raises[9] = {
    {"solo_pres_end0", 0, 1}, {"solo_pres_end", 1, 2},   {"solo_pres_end2", 2, 3},
    {"solo_pres_end3", 3, 4}, {"solo_pres_end4", 4, 5},  {"solo_pres_end5", 5, 6},
    {"solo_pres_end6", 6, 7}, {"solo_pres_end7", 7, 8},  {"solo_pres_end8", 8, 9},
};

void text_card::on_create() {
    const std::string& me = type_name();
    const auto* kind = std::find_if(std::begin(text_cards), std::end(text_cards),
                                    [&](const text_card_kind& k) { return me == k.type; });
    // A type missing from the table fails here by name, before `on_draw` could follow a null
    // `key_`. The pointer set below stays valid because the table lasts as long as the program.
    if (kind == std::end(text_cards)) throw std::logic_error("text_card serves no card '" + me + "'");
    key_ = &kind->key;
    if (kind->title) play_once(w(), episodestart);
}

void text_card::on_draw(rt::canvas& c) { core::centred_text(c, core::font4, x, y - rise, core::text(w(), *key_)); }

void o_tilteMISS::on_create() { play_once(w(), episodestart); }

void o_tilteMISS::on_step() {
    if (core::game_logic* g = core::controller(w())) g->story = 0;
}

void o_tilteMISS::on_room_end() { on_step(); }

void o_tilteMISS::on_draw(rt::canvas& c) {
    core::game_logic* g = core::controller(w());
    if (!g) return;
    for (int mode = 1; mode <= 5; ++mode) {
        // A mode outside 1 to 5 matches no pass and draws nothing. Mode 2 takes entry 1, so its
        // text begins 120 units above y.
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
    // A card that leaves `shot_at` at its default of 0 gets no shot timer, so its `on_timer` only
    // ever makes the fade.
    if (look_.shot_at > 0) set_timer(shot_timer, look_.shot_at);
}

void end_card::on_timer(int index) {
    if (index == fade_timer) w().create(t_fadein, 0, 0);
    if (index == shot_timer) play_once(w(), pistol);
}

// At 0.4 picture frames per frame, the 100 frames before the fade move the picture on by 40.
o_tilteend::o_tilteend() : end_card({"spr_tilteend", 0.4, false, 100}) {}
end_dead::end_dead() : end_card({"spr_end_dead", 0.02, true, 50}) {}
// At this speed a picture frame lasts 50 frames: the shot at 100 comes two picture frames in, and
// the fade starts one later, at 150.
end_suicide::end_suicide() : end_card({"spr_end_suicide", 0.02, false, 150, 100}) {}

void story_wantcontinue::on_create() {
    visi = 0;
    set_timer(hint_timer, hint_after);
    // Done as the screen opens, so the kits are reset whichever way the player leaves it.
    starting_kits(w());
}

void story_wantcontinue::on_timer(int index) {
    if (index == hint_timer) visi = 1;
}

// Input acts from the first frame, before the hint shows; every release and every Backspace
// makes one more fade, and the first to reach black takes the room. Enter or Space, and A on
// player 1's gamepad, go on as a tap does; B there goes back as Backspace does.
void story_wantcontinue::on_step() {
    const rt::input_state& in = w().input();
    core::game_logic* g = core::controller(w());
    // With no controller to name player 1's gamepad, pad 0 is read instead.
    const int pad = g ? g->pad1() : 0;
    const bool go_on = in.mouse_released(rt::mouse_button::left) || in.key_pressed(rt::key::enter) ||
                       in.key_pressed(rt::key::space) || in.pad_pressed(pad, rt::pad_button::a);
    if (go_on) {
        w().create(t_fadein, 0, 0);
        // Set before the Backspace test below, which reads it: when both inputs come in one frame,
        // the second fade is `fadetostory`.
        if (g) g->story = 1;
        visi = 0;
    }
    if (in.key_pressed(rt::key::backspace) || in.pad_pressed(pad, rt::pad_button::b)) {
        bool story_mode = g && rt::approx(g->story, 1);
        w().create(story_mode ? t_fadetostory : t_fade_to_mission, 0, 0);
        visi = 0;
    }
}

void story_wantcontinue::on_draw(rt::canvas& c) {
    if (!rt::approx(visi, 1)) return;
    core::game_logic* g = core::controller(w());
    // Only `langue` 2 picks the first string; another value, or no controller, gives the second.
    const bool french = g && rt::approx(g->langue, 2);
    c.set_font(core::font3.id());
    c.set_halign(rt::halign::right);
    c.set_valign(rt::valign::top);
    c.set_colour(rt::c_white);
    c.set_alpha(0.3);
    // With right alignment, x 1240 is where the line ends, so either string grows to the left.
    c.text(1240, 680, french ? "Continuer [ TOUCHE L'ECRAN ], Quitter [ BACK ]"
                             : "Continuer [ TOUCH THE SCREEN ], Retour press [ BACK ]");
    // The alpha stays with the canvas, so it goes back to 1 or later drawing would come out faint
    // too.
    c.set_alpha(1);
}

void story_wantcontinue::fields(rt::field_visitor& v) { v.real("visi", visi); }

void episode_unlocker::on_create() {
    // The saving icon appears on every visit, even when the counter does not move.
    w().create(t_auto_save_ic, 0, 0);
    core::game_logic* g = core::controller(w());
    if (!g) return;
    for (const episode_raise& r : episode_raises) {
        // Room and counter must both match, which is what keeps a replay from raising or lowering
        // the counter.
        if (w().room_name() != r.room || !rt::approx(g->episodelock, r.from)) continue;
        g->episodelock = r.to;
        w().create(t_notif_newepisode, 0, 0);
        break;
    }
}

// The values are assigned, not added, so nothing carries over from earlier play: arriving with
// 20000 in `money` still leaves 14000.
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
