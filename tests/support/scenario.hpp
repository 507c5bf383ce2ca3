// Scenario files: a game_sim script whose `# expect` lines say what the dump of a frame must show
// (tests/scenarios/README.md has the format). Reading checks every line and every type and sound
// name; a run is judged fact by fact.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "runtime/rooms.hpp"
#include "support/sim_run.hpp"

namespace support {

// A thing a dump shows: the room, a count of a type, a field of a type's oldest actor (or of each
// of its actors), how often an overlay text reads a string or a sound started.
struct fact {
    enum class kind { room, count, field, each, text, sound } k = kind::room;
    std::string type, name;  // the type and the field; the text or the sound's name
    long long frame = -1;    // in a comparison's value: its own frame (-1: the line's)
};

struct expectation {
    int line = 0;
    std::string text;  // as written after "expect"
    long long frame = 0;
    fact subject;
    std::string op;  // "" (the fact is not 0), "=", "!=", "<", "<=", ">", ">="
    // The value: a number, a text, or a fact (value_fact), plus `offset`, within `tolerance`.
    enum class value_kind { number, text, fact } vk = value_kind::number;
    double number = 0;
    std::string value_text;
    fact value_fact;
    double offset = 0;
    double tolerance = 1e-9;
};

struct scenario {
    std::string source;
    std::string script;              // the whole file: expect lines are comments to game_sim
    std::vector<std::string> args;   // from `# run` lines, --frames included
    std::vector<expectation> expects;
    std::vector<long long> dump_frames;  // every frame a fact reads
};

// Throws sim_error "SOURCE:LINE: problem" for the first bad expect or run line. With `rooms`, a
// room name compared with the room must be one of them.
scenario read_scenario(std::istream& in, const std::string& source, const rt::room_order* rooms = nullptr);

// Judges the facts against a run; one line per fact that does not hold:
// "SOURCE:LINE: expect TEXT: got ...".
std::vector<std::string> judge(const scenario& s, const sim_run& run);

// Runs game_sim on the scenario (its script, a dump at every frame a fact reads) and judges it.
// A run that fails is one line naming game_sim's message.
std::vector<std::string> check_scenario(const scenario& s, const rt::room_order* rooms = nullptr);

}  // namespace support
