// The controller: the one persistent actor that every part of the game reads and writes by
// field. It holds the settings and stored progress, the current game, both players' carried
// kits, the pad slots and the key labels, and runs the wave cycle's end-of-wave test, the
// level-ups, the gamepad prompts, the money bonus and the game-over timer.
#pragma once

#include <array>
#include <string>

#include "runtime/actor.hpp"

namespace core {

// A player's gamepad stick reads as centred while it leans less than this.
constexpr double pad_dead_zone = 0.4;

// What a player carries from room to room: the live copy belongs to the player actor, this one
// to the controller.
struct player_kit {
    double life = 0;
    std::array<double, 11> wapb{};  // wapb[n - 1]: ammunition of weapon n (wap1b to wap11b)
    double frag = 0, mine = 0, gaz = 0;

    // Life 100, the endless rifle's 999 rounds, nothing else but five grenades.
    void set_starting();
};

// A kit's fifteen field names under a prefix: "j1life" ... "j1gaz" for a carried kit, "life" ...
// "gaz" for a player's live one.
std::array<std::string, 15> kit_names(const std::string& prefix);
// Lists a kit's fields under those names.
void kit_fields(rt::field_visitor& v, const std::array<std::string, 15>& names, player_kit& k);

class game_logic : public rt::actor {
public:
    static constexpr int bonus_timer = 0;
    static constexpr int game_over_timer = 4;
    static constexpr double bonus_period = 2000;
    // The money that wins the economic mode.
    static constexpr double economic_goal = 150000;
    // The big spiders the mission mode counts toward the secret mission. The last episode opens
    // once the story's end has raised the episode counter to 10 and the count has reached them.
    static constexpr double spiders_for_the_secret = 25;
    static constexpr double story_finished = 10, secret_open = 11;

    // Settings (saved).
    double control = 1;     // 1 keyboard and mouse or touch, 2 gamepad
    double langue = 1;      // 1 English, 2 French
    double qwerty = 0;      // 0 AZERTY, 1 QWERTY
    double music = 1;
    double details = 0;     // 1 high, 0 medium
    double difficulty = 0;  // 1 hard
    double scanlines = 0;
    double settingup = 1;   // 1: the first-run set-up is done

    // Progress (saved).
    double level = 1, xp = 0, episodelock = 0, spyderk = 30, scoresurv = 0, rate = 0, pres = 0, tuto = 0;

    // The current game.
    double mode = 1;        // 1 survival, 2 infection, 3 protection, 4 economy, 5 alone
    double multi = 1;       // 1 with the AI mate, 2 with player 2
    double story = 0;
    double wave = 0, money = 5000, zombkill = 0, point = 0;
    double skin1 = 0, skin2 = 1;

    player_kit j1, j2;

    // Pads and platform.
    double os = 1;          // 1 touch-screen device, 2 other device
    double onepad = 0;
    double gampadj1 = 3, gampadj2 = 0;
    double audi = 1;        // gain of player 2's weapon sounds

    // Key labels: how the controls are named in the current scheme, layout and language.
    std::string gmactionb, gmbuyb, gmbackb, gmshootb, gmcrossb, gmgreb, gmexitb, gmpauseb, gmwaveb,
        gmrunb, gmrestart, gmmove, gmaim, gmstartg, gmtxtpst, gmwapch, gmgrech, gmrtrnb;

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_end_step() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;  // the HUD lines
    void fields(rt::field_visitor& v) override;

    // The pad slots of both players follow the control scheme; any other scheme value leaves them.
    void set_pad_slots();
    int pad1() const { return static_cast<int>(gampadj1); }
    int pad2() const { return static_cast<int>(gampadj2); }
    // The run reset of the end screens, the pause and the story: money 5000, kills, score, wave 0.
    void run_reset();

private:
    void set_deadzones();
    void update_audi();
    void end_of_wave_test();
    void level_up();
};

// The controller of the running world, or none (tests on tiny rooms).
game_logic* controller(rt::world& w);

}  // namespace core
