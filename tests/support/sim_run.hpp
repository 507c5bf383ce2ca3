// One way for tests to run game_sim and read its dump: a script in, the dump objects out, with
// the questions tests ask of them (the actors of a type, the controller's fields, the sounds
// started and the texts shown in a frame).
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/rooms.hpp"

namespace support {

// One dump object: the world at the end of a frame, after drawing.
struct sim_frame {
    nlohmann::json j;

    long long frame() const { return j.at("frame").get<long long>(); }
    std::string room() const { return j.at("room").get<std::string>(); }
    // The actors of a type, or of every member of a group type, oldest first. An unknown type
    // name throws: a typo must not read as "none".
    std::vector<const nlohmann::json*> actors(const std::string& type) const;
    int count(const std::string& type) const { return static_cast<int>(actors(type).size()); }
    // The oldest actor of the type; throws when there is none.
    const nlohmann::json& first(const std::string& type) const;
    // A real field of the oldest actor of the type (x, y and id too); throws when it lacks it.
    double field(const std::string& type, const std::string& name) const;
    double logic(const std::string& name) const { return field("game_logic", name); }
    int sounds(const std::string& name) const;  // times it started in this frame
    int texts(const std::string& text) const;   // overlay texts of this frame reading it
};

// A field of a dumped actor, the built-in x, y and id included; null when it lacks it.
const nlohmann::json* actor_field(const nlohmann::json& actor, const std::string& name);

struct sim_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct sim_run {
    std::vector<sim_frame> dumps;  // as written: one per `dump`, then the last frame's

    // The dump of a frame; throws sim_error when the run wrote none for it.
    const sim_frame& at(long long frame) const;
    const sim_frame& last() const { return dumps.back(); }
};

// Runs game_sim with `script` as its script (when not empty; game_sim's messages name it
// `script_name`) and `args` (a fresh save folder unless they name one), on the game's rooms or on
// `rooms`. Throws sim_error with game_sim's message when it does not exit 0.
sim_run run_sim(const std::string& script, std::vector<std::string> args = {},
                const rt::room_order* rooms = nullptr, const std::string& script_name = "run.sim");

}  // namespace support
