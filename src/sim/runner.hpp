// The headless runner behind game_sim: options, the input script, and the JSON state dump.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/world.hpp"

namespace sim {

struct options {
    std::string room;
    long long frames = 1;
    std::uint64_t seed = 1;
    std::filesystem::path save_dir;   // empty: a fresh temporary folder, removed at exit
    std::filesystem::path script;
    std::filesystem::path dump;
};

// A bad argument or script line; the message is one line.
struct usage_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the command line; throws usage_error.
options parse_args(const std::vector<std::string>& args);

// One script line, checked against its command's form. `words` are the line's words after the
// frame number; `values` hold what the form read from them (a key code, a slot, a number).
struct command {
    long long frame = 0;
    int line = 0;
    std::vector<std::string> words;
    std::vector<double> values;  // one per word
    int row = -1;                // the command's form in the table
};

struct script {
    std::string source;             // the name errors give, "FILE:LINE: ..."
    std::vector<command> commands;  // in frame order; the lines of one frame keep theirs
};

// Reads a script; throws usage_error "SOURCE:LINE: problem (form)" for the first bad line. With
// `rooms`, a `goto` to a room they lack is a bad line too.
script parse_script(std::istream& in, const std::string& source, const rt::room_order* rooms = nullptr);
// The same from a file; a folder or an unreadable file is a usage_error.
script read_script(const std::filesystem::path& file, const rt::room_order* rooms = nullptr);

// Plays a script into a world: each command acts before the input handlers of its frame.
class script_player {
public:
    explicit script_player(script s) : s_(std::move(s)) {}
    // Carries out the commands due by the world's current frame; throws usage_error in the
    // script's format when one cannot be done (a type without the field it sets).
    void feed(rt::world& w);
    // Whether a `dump` command acted since the last call.
    bool take_dump_request() {
        bool d = dump_;
        dump_ = false;
        return d;
    }
    bool answer() const { return answer_; }  // what the yes/no question gets

private:
    script s_;
    std::size_t next_ = 0;
    bool dump_ = false;
    bool answer_ = false;
};

// Every command's form as the help and the README give it, one per line.
std::string command_forms();

// One dump object: the world at the end of a frame, after drawing.
std::string dump_json(rt::world& w, const std::vector<rt::started_sound>& sounds);

// Runs the whole thing; returns the exit status (0, or 2 after a one-line message on `err`).
int run(const std::vector<std::string>& args, std::ostream& err);
// The same on a given room order (tests run it on tiny rooms of their own).
int run_rooms(const std::vector<std::string>& args, const rt::room_order& rooms, std::ostream& err);

// A fresh folder PREFIX.XXXXXX in the system's temporary folder, removed with all it holds when
// the object goes: the save folder of a run that was given none.
struct temporary_folder {
    explicit temporary_folder(const std::string& prefix);
    ~temporary_folder();
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;
    std::filesystem::path path;
};

// Set by game_sim's signal handler to the signal's number: the run stops after its current frame,
// cleans up as at its end and returns 128 + the number.
extern std::atomic<int> stop_signal;

}  // namespace sim
