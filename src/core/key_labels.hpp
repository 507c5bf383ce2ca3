// The key labels: how each control is named for the current control scheme, keyboard layout
// and language ("[SPACE]", "[MENU]", ...). The table lives in data/text/key_labels.json.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/game_logic.hpp"

namespace core {

// The controller's eighteen label fields, in the order of the table.
struct label_field {
    const char* name;
    std::string game_logic::*member;
};
extern const std::array<label_field, 18> label_fields;

enum class label_column { gamepad = 0, azerty = 1, qwerty = 2 };

struct key_label_table {
    // full[i][column][language]: language 0 English, 1 French.
    std::array<std::array<std::array<std::string, 2>, 3>, 18> full;
    // The language-free short set of the gamepad prompts, for the first fifteen labels.
    static constexpr std::size_t short_count = 15;
    std::array<std::array<std::string, 3>, short_count> short_set;

    // Reads the table; throws std::runtime_error naming the file and the fault.
    static key_label_table load(const std::filesystem::path& file);
    // The game's table, read once from the data folder.
    static const key_label_table& game();
};

// The column for a control scheme and layout: the gamepad ignores the layout.
label_column column_for(double control, double qwerty);

// Sets all eighteen labels for the controller's language, scheme and layout. A language other
// than English or French leaves them as they are.
void build_key_labels(game_logic& g);
// The short set the gamepad prompts leave behind; the last three labels stay.
void write_short_key_labels(game_logic& g);

}  // namespace core
