// The settings file: the sixteen values of the controller that outlive the program (settings
// and progress), INI text with sections "A1" to "A16" holding one key "B1" to "B16" each.
#pragma once

#include <array>

#include "core/game_logic.hpp"
#include "runtime/storage.hpp"

namespace core {

inline constexpr const char* settings_file_name = "DATAdemo.SAV";

struct saved_value {
    double game_logic::*field;
    double read_default;  // taken when the file exists but lacks the value
};
// Value n + 1 of the file, in the order it is written.
extern const std::array<saved_value, 16> saved_values;

// Reads the file when it exists; each missing or unreadable value takes its read default. A
// file that is there but cannot be read leaves the creation values, said once on stderr. Without
// a file to read, the first-run set-up is asked for (once a run for an unreadable one).
void load_game(game_logic& g, rt::ini_store& store);
// Writes all sixteen values. The old file stands until the new one is whole; false (with a
// message) when it could not be written, and false without writing over a file that could not
// be read.
bool save_game(game_logic& g, rt::ini_store& store);

}  // namespace core
