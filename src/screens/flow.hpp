// Room-flow actors that rooms hold, or that raise an end screen: the timers that move the room
// sequence on or bring a screen 100 frames after they were made, the tap that moves on, and the
// sad moment that waits for its tune.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace rt { class world; }

namespace screens {

// The menu rooms that the screens lead to by name.
inline constexpr const char* main_menu = "r_menu";
inline constexpr const char* game_type_menu = "r_menugametype";
inline constexpr const char* episode_menu = "r_menustory";
inline constexpr const char* mission_type_menu = "r_menumode";
inline constexpr const char* area_menu = "r_menuarea";
inline constexpr const char* options_menu = "r_option";
inline constexpr const char* reset_screen = "resetdata";
inline constexpr const char* credits_room = "r_credit";

// Backspace, or the Back button of either player's gamepad: what gives a run up from the pause
// and the end screens.
bool quit_pressed(rt::world& w);
// Goes to a menu room. While the room order has no such room yet, the main menu stands in.
void go_to_menu(rt::world& w, const char* room);
// A screen that gives the run up, the pause or an end screen: the run reset, then the room again
// or the main menu. The reset comes again as the room ends: an enemy that dies later in the same
// frame still pays, and its pay must not be carried into the next run.
class run_screen : public rt::actor {
public:
    void on_room_end() override;

protected:
    void retry_run();
    void quit_run();

private:
    bool leaving_ = false;
};

// Acts 100 frames after its creation, then stays until the room ends, so whoever made it sees
// it still there and makes no second one.
class after_100 : public rt::actor {
public:
    static constexpr double delay = 100;
    void on_create() override { set_timer(0, delay); }
    void on_timer(int index) override;

protected:
    virtual void act() = 0;
};

// The next room of the order, at once.
class next_to_100 : public after_100 { void act() override; };
// A fade to the next room.
class next_100 : public after_100 { void act() override; };
// A fade back to the episode menu.
class story_in100 : public after_100 { void act() override; };
// The economic goal reached: the win screen follows.
class win_in100 : public after_100 { void act() override; };
// The tenth wave survived: the mission-complete screen follows.
class mission_in100 : public after_100 { void act() override; };

// The end of a tap, a left release anywhere, or space: the next room.
class nxt_to_click : public rt::actor {
public:
    void on_input() override;
};

// Plays the sad tune once and fades to the next room when it has ended; the ambience stays
// silent meanwhile.
class sadmoment : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_room_end() override;

private:
    bool faded_ = false;
};

}  // namespace screens
