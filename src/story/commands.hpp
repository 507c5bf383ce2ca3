// The small commands that the story's data writes for what a page, a stop or a card does to the
// world: make an actor, remove one, set a field, play a sound, switch a figure's animation, the
// run reset, the feedback question, and a test on a field. They are read and checked when the data loads (the types,
// fields and sounds they name must exist), so a misspelt name stops the game at start-up with
// the file and the place, never in the middle of a scene.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/registry.hpp"

namespace rt { class world; }

namespace story {

struct command {
    enum class kind { create, create_at, remove, set, play, animation, run_reset, run_rateordie, when };
    kind what = kind::create;
    std::string text;           // as the data writes it, for messages and tests
    rt::type_id type = -1;      // the actors it makes, removes, sets, switches or tests
    rt::type_id at = -1;        // create_at: the actor whose place the new one takes
    double x = 0, y = 0;        // create: the place
    std::string field;          // set, when
    double value = 0;           // set, when (the value tested)
    int sound = -1;             // play
    bool unless_playing = false;
    double gain = -1, pitch = -1;  // play: set at once before the sound starts, where given
    std::string animation;      // animation
    std::vector<command> then;  // when: run while the field holds the value
};

// Reads one command: a string such as "create fadein", "create flash_gun_end at civil_alison_end",
// "remove civil_amy", "set car_cine.yy -100", "play helpcri unless playing", "play endtheme unless
// playing pitch 1 gain 0.5", "animation civil_alison_end vise", "run reset", "run rateordie" (the
// once-only feedback question at the end of the story), or an object
// {"if": "game_logic.episodelock = 9", "then": [...]}. Throws std::runtime_error naming `file`
// and `where`.
command read_command(const nlohmann::json& j, const std::filesystem::path& file, const std::string& where);
std::vector<command> read_commands(const nlohmann::json& j, const std::filesystem::path& file,
                                   const std::string& where);

// Runs the commands in order. Sounds play once at priority 5.
void run(rt::world& w, const std::vector<command>& cmds);

// True when some command of the list (or of a test's branch) makes an actor of the type.
bool makes(const std::vector<command>& cmds, rt::type_id type);

}  // namespace story
