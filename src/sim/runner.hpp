// The headless runner behind game_sim: options, the input script, and the JSON state dump.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/world.hpp"

namespace sim {

struct options {
    std::string room;
    long long frames = 1;
    std::uint64_t seed = 1;
    std::filesystem::path save_dir;   // empty: a fresh temporary folder
    std::filesystem::path script;
    std::filesystem::path dump;
};

// Parses the command line; throws usage_error with a one-line message.
struct usage_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
options parse_args(const std::vector<std::string>& args);

struct command {
    long long frame = 0;
    int line = 0;
    std::vector<std::string> words;
};

// Reads a script; throws usage_error naming the line of the first bad command.
std::vector<command> parse_script(std::istream& in, const std::string& name);

// Carries out one command before the input handlers of its frame; throws usage_error naming the
// line when it cannot be done (an unknown room, type or field).
void apply(rt::world& w, const command& c, bool& dump_now, bool& question_answer);

// One dump object: the world at the end of a frame, after drawing.
std::string dump_json(rt::world& w, const std::vector<rt::started_sound>& sounds);

// Runs the whole thing; returns the exit status (0, or 2 after a one-line message on `err`).
int run(const std::vector<std::string>& args, std::ostream& err);
// The same on a given room order (tests run it on tiny rooms of their own).
int run_rooms(const std::vector<std::string>& args, const rt::room_order& rooms, std::ostream& err);

}  // namespace sim
