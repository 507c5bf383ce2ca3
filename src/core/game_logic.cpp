/*
 * Sets the shared game state to defaults, lets the stored save replace them, then advances it each
 * frame. The step refreshes pads and weapon gain and tests for a finished wave and a new level;
 * the end step reacts to what the frame left behind, such as an emptied level or a lost pad.
 * Results are often handed on by creating another actor, and a test that this actor is not there
 * yet keeps a lasting condition from creating it every frame. Leaving a room writes the save.
 */
#include "core/game_logic.hpp"

#include <initializer_list>

#include "core/hud_lines.hpp"
#include "core/key_labels.hpp"
#include "core/settings_file.hpp"
#include "core/sound.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {

const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_zomb_gen{"zomb_gen"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_turret_zone_tuto{"turret_zone_tuto"};
const rt::type_ref t_stop_snd_endwave{"stop_snd_endwave"};
const rt::type_ref t_red_barrel{"red_barrel"};
const rt::type_ref t_bonus_money{"bonus_money"};
const rt::type_ref t_lvlup_notif{"lvlup_notif"};
const rt::type_ref t_lvlup_guns{"lvlup_guns"};
const rt::type_ref t_lvlup_level{"lvlup_level"};
const rt::type_ref t_lvlup_mode{"lvlup_mode"};
const rt::type_ref t_lvlscr_notif{"lvlscr_notif"};
const rt::type_ref t_win_in100{"win_in100"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_o_help_gamepad{"o_help_gamepad"};
const rt::type_ref t_o_disco_gamepad{"o_disco_gamepad"};

const rt::sound_ref snd_wavend{"wavend"};

constexpr double max_level = 30;
constexpr double xp_per_level = 30000;
// The two slots the players' gamepads sit on, whatever the scheme (slot 3 of the keyboard
// scheme holds no pad).
constexpr int player_pad_slots[] = {0, 1};

// The unlock notice a new level brings; at most one per level.
struct unlock_notice {
    const rt::type_ref* type;
    // Backed by arrays that live as long as the static table below; a list assigned at run time
    // would dangle.
    std::initializer_list<int> levels;
};
const unlock_notice unlock_notices[] = {
    {&t_lvlup_guns, {2, 4, 7, 10, 20}},
    {&t_lvlup_level, {3, 9, 15, 21, 27, 30}},
    {&t_lvlup_mode, {6, 12, 18, 24}},
};

}  // namespace

// kit_fields reads the names by these same positions, so both change together: 0 life, 1 to 11 the
// weapons, 12 to 14 the rest. With prefix "j1", i = 2 gives n[3] = "j1wap3b".
std::array<std::string, 15> kit_names(const std::string& prefix) {
    std::array<std::string, 15> n;
    n[0] = prefix + "life";
    for (int i = 0; i < 11; ++i) n[static_cast<std::size_t>(1 + i)] = prefix + "wap" + std::to_string(i + 1) + "b";
    n[12] = prefix + "frag";
    n[13] = prefix + "mine";
    n[14] = prefix + "gaz";
    return n;
}

void kit_fields(rt::field_visitor& v, const std::array<std::string, 15>& names, player_kit& k) {
    v.real(names[0].c_str(), k.life);
    for (std::size_t i = 0; i < k.wapb.size(); ++i) v.real(names[1 + i].c_str(), k.wapb[i]);
    v.real(names[12].c_str(), k.frag);
    v.real(names[13].c_str(), k.mine);
    v.real(names[14].c_str(), k.gaz);
}

void player_kit::set_starting() {
    life = 100;
    wapb.fill(0);
    // Must follow the fill, which would wipe it.
    wapb[0] = 999;
    frag = 5;
    mine = 0;
    gaz = 0;
}

game_logic* controller(rt::world& w) { return w.one<game_logic>(); }

// Scheme 1 leaves slot 0 to player 2; scheme 2 gives it to player 1 and moves player 2 to slot 1.
// on_step repeats this, so a scheme changed during play takes effect without a further call.
void game_logic::set_pad_slots() {
    if (rt::approx(control, 1)) {
        gampadj1 = 3;
        gampadj2 = 0;
    } else if (rt::approx(control, 2)) {
        gampadj1 = 0;
        gampadj2 = 1;
    }
}

void game_logic::set_deadzones() {
    for (int slot : player_pad_slots) w().input().set_deadzone(slot, pad_dead_zone);
}

// Touches the run's counters only: kits, mode, level and xp survive it, so a caller that also
// wants the starting weapons has to call set_starting on the kits.
void game_logic::run_reset() {
    money = 5000;
    zombkill = 0;
    point = 0;
    wave = 0;
}

void game_logic::on_create() {
    os = 1;
    rate = 0;
    pres = 0;
    w().system().set_screen_saver(false);
    w().input().warp_pointer(0, 0);
    j1.set_starting();
    j2.set_starting();
    qwerty = 0;
    money = 5000;
    level = 1;
    xp = 0;
    wave = 0;
    zombkill = 0;
    spyderk = 30;
    point = 0;
    scoresurv = 0;
    control = 1;
    set_pad_slots();
    mode = 1;
    multi = 1;
    skin1 = 0;
    skin2 = 1;
    tuto = 0;
    story = 0;
    settingup = 1;
    audi = 1;
    onepad = w().input().pad_connected(0) ? 1 : 0;
    langue = 1;
    set_timer(bonus_timer, bonus_period);
    set_deadzones();
    music = 1;
    episodelock = 0;
    details = 0;
    scanlines = 0;
    difficulty = 0;
    // Comes after the defaults, which would otherwise overwrite the stored values, and before the
    // labels, which depend on the loaded scheme, layout and language. Pad slots catch up with a
    // loaded scheme in the first on_step.
    load_game(*this, w().storage());
    build_key_labels(*this);
}

void game_logic::update_audi() {
    rt::actor* p2 = w().first(t_solo2);
    // audi keeps its last value here; it matters only for player 2's sounds.
    if (!p2) return;
    rt::actor* p1 = w().first(t_solo);
    if (!p1) {
        audi = 0.9;
        return;
    }
    // Both guns firing the same sound at once would double it: player 2's goes quieter.
    bool same_gun = rt::approx(rt::field_or(*p2, "wap", 0), rt::field_or(*p1, "wap", 0));
    // Player 2's own shoot flag is not needed, since the gain counts only when that player's
    // weapon sounds. Both on weapon 3 with player 1's shoot at 1 gives 0.3; different weapons give
    // 0.8.
    audi = same_gun && rt::approx(rt::field_or(*p1, "shoot", 0), 1) ? 0.3 : 0.8;
}

// A wave is over when no generator, monster or countdown is left. The countdown created here
// closes the test again, so whatever ends next_wave_in must leave a zomb_gen or o_monster behind,
// or the test passes once more.
void game_logic::end_of_wave_test() {
    auto& wd = w();
    if (wd.exists(t_zomb_gen) || wd.exists(t_o_monster) || wd.exists(t_next_wave_in)) return;
    if (!wd.exists(t_o_players) || wd.exists(t_turret_zone_tuto)) return;
    if (!wd.exists(t_stop_snd_endwave)) play_unless_playing(wd.sound(), snd_wavend.id(), 1, 0.5, 5);
    wd.create(t_next_wave_in, 0, 0);
    // Barrels come in threes: with 2 left the level gets 5, with 3 left it gets none. Each
    // coordinate falls in [200, 1300).
    if (wd.count(t_red_barrel) < 3) {
        for (int i = 0; i < 3; ++i) {
            double bx = 200 + wd.rng().below(1100);
            double by = 200 + wd.rng().below(1100);
            wd.create(t_red_barrel, bx, by);
        }
    }
}

void game_logic::level_up() {
    if (level >= max_level) level = max_level;
    // While an earlier notice still shows, the level-up waits and xp is kept, so it happens on the
    // first step after the notice is gone.
    if (level >= max_level || w().exists(t_lvlup_notif) || !rt::approx_ge(xp, xp_per_level)) return;
    level += 1;
    // From level 5 with 30500 xp the level becomes 6, which creates lvlup_mode and lvlup_notif and
    // drops the spare 500. Level 5 itself stands in no row and brings lvlup_notif alone.
    for (const unlock_notice& n : unlock_notices)
        for (int l : n.levels)
            if (rt::approx(level, l)) w().create(*n.type, 0, 0);
    w().create(t_lvlup_notif, 0, 0);
    xp = 0;  // what was earned beyond the level is not carried over
}

void game_logic::on_step() {
    auto& in = w().input();
    set_deadzones();
    update_audi();
    end_of_wave_test();
    set_pad_slots();
    // Other values of os keep what on_create or the save put there.
    if (rt::approx(os, 1)) onepad = in.pad_connected(0) ? 1 : 0;
    if (w().count(t_solo) == 1) {
        in.set_cursor_visible(false);
        // Repeated each frame, so a nudged mouse cannot move the pointer away during gamepad play.
        if (rt::approx(control, 2)) in.warp_pointer(50, 50);
    } else {
        in.set_cursor_visible(true);
    }
    level_up();
}

void game_logic::on_end_step() {
    auto& wd = w();
    auto& in = wd.input();
    // A level that lost its last human player spawns nothing more.
    if (!wd.exists(t_o_players))
        wd.for_each(t_zomb_gen, [](rt::actor& a) { a.remove(); });
    // Start on player 2's pad asks whether player 1 wants that pad only while player 1 plays alone:
    // once player 2 stands in the level (it has just joined, or pauses), the press was its own.
    if (in.pad_pressed(pad2(), rt::pad_button::start) && rt::approx(control, 1) && rt::approx(multi, 1) &&
        !wd.exists(t_solo2) && !wd.exists(t_o_help_gamepad))
        wd.create(t_o_help_gamepad, 0, 0);
    // Without player 1 in the room a lost pad simply puts the scheme back to 1. With player 1
    // there the scheme stays 2, and the next test raises a prompt instead.
    if (rt::approx(os, 1) && !in.pad_connected(0) && !wd.exists(t_solo)) control = 1;
    if (!in.pad_connected(0) && wd.exists(t_solo) && rt::approx(control, 2) && !wd.exists(t_o_disco_gamepad))
        wd.create(t_o_disco_gamepad, 0, 0);
    // Either may come first: the count reached in the missions before the story's end, or the end
    // reached by a player who has the spiders already (a new profile starts with 30).
    if (rt::approx(episodelock, story_finished) && rt::approx_ge(spyderk, spiders_for_the_secret))
        episodelock = secret_open;
    if (rt::approx(spyderk, spiders_for_the_secret)) {
        // Moving the count on to 26 keeps the notice from coming again next frame, and 26 still
        // passes the "25 or more" test above.
        spyderk = spiders_for_the_secret + 1;
        wd.create(t_lvlscr_notif, 0, 0);
    }
    if (rt::approx(mode, 4) && money >= economic_goal && !wd.exists(t_win_in100)) wd.create(t_win_in100, 0, 0);
}

void game_logic::on_timer(int index) {
    auto& wd = w();
    if (index == bonus_timer) {
        // Rearmed before the conditions are looked at, so a period in which no bonus may appear
        // skips that bonus and does not end the cycle.
        set_timer(bonus_timer, bonus_period);
        if (!wd.exists(t_bonus_money) && wd.exists(t_o_players) && !wd.exists(t_turret_zone_tuto)) {
            double bx = 50 + wd.rng().below(1400);
            double by = 50 + wd.rng().below(1400);
            wd.create(t_bonus_money, bx, by);
        }
    } else if (index == game_over_timer) {
        wd.create(t_o_dead_txt, 0, 0);
    }
}

// Pictures are filtered linearly at every detail level. The switch is a drawing state, so it is
// given where the controller draws; it holds for everything drawn after it.
void game_logic::on_draw(rt::canvas& c) { c.set_filter(true); }

void game_logic::on_overlay(rt::canvas& c) { draw_hud_lines(*this, c); }

void game_logic::on_room_start() { build_key_labels(*this); }

void game_logic::on_room_end() {
    set_deadzones();
    save_game(*this, w().storage());
    // Brings the full labels back in case a gamepad prompt left the short set.
    build_key_labels(*this);
    // Vibration lasts until it is set again, so one begun in this room would carry on into the
    // next.
    for (int slot : player_pad_slots) w().input().set_vibration(slot, 0, 0);
}

// Other actors reach these members by string, as cam_choc does with a camera's "intensity", so a
// changed string breaks them without a compile error.
void game_logic::fields(rt::field_visitor& v) {
    // Static, so the names are built once and the character pointers passed to the visitor stay
    // valid after the call.
    static const std::array<std::string, 15> j1_names = kit_names("j1"), j2_names = kit_names("j2");
    v.real("control", control);
    v.real("langue", langue);
    v.real("qwerty", qwerty);
    v.real("music", music);
    v.real("details", details);
    v.real("difficulty", difficulty);
    v.real("scanlines", scanlines);
    v.real("settingup", settingup);
    v.real("level", level);
    v.real("xp", xp);
    v.real("episodelock", episodelock);
    v.real("spyderk", spyderk);
    v.real("scoresurv", scoresurv);
    v.real("rate", rate);
    v.real("pres", pres);
    v.real("tuto", tuto);
    v.real("mode", mode);
    v.real("multi", multi);
    v.real("story", story);
    v.real("wave", wave);
    v.real("money", money);
    v.real("zombkill", zombkill);
    v.real("point", point);
    v.real("skin1", skin1);
    v.real("skin2", skin2);
    kit_fields(v, j1_names, j1);
    kit_fields(v, j2_names, j2);
    v.real("os", os);
    v.real("onepad", onepad);
    v.real("gampadj1", gampadj1);
    v.real("gampadj2", gampadj2);
    v.real("audi", audi);
    for (const label_field& f : label_fields) v.text(f.name, this->*f.member);
}

}  // namespace core
