/*
 * Loads a table of control names and copies one column of it into the controller's label strings.
 * Loading checks the table's whole shape first, so the copying functions can index it without
 * tests. The full set depends on scheme, layout and language, the short set on scheme and layout
 * alone, and whichever was written last is what the game shows.
 */
#include "core/key_labels.hpp"

#include "core/data_file.hpp"
#include "runtime/assets.hpp"

namespace core {

// Position matters: the first fifteen entries are the ones with a short label, so a new label
// without one goes at the end. The file is read by name, so its own order is free.
const std::array<label_field, 18> label_fields = {{
    {"gmactionb", &game_logic::gmactionb},
    {"gmbuyb", &game_logic::gmbuyb},
    {"gmbackb", &game_logic::gmbackb},
    {"gmshootb", &game_logic::gmshootb},
    {"gmcrossb", &game_logic::gmcrossb},
    {"gmgreb", &game_logic::gmgreb},
    {"gmexitb", &game_logic::gmexitb},
    {"gmpauseb", &game_logic::gmpauseb},
    {"gmwaveb", &game_logic::gmwaveb},
    {"gmrunb", &game_logic::gmrunb},
    {"gmrestart", &game_logic::gmrestart},
    {"gmmove", &game_logic::gmmove},
    {"gmaim", &game_logic::gmaim},
    {"gmstartg", &game_logic::gmstartg},
    {"gmtxtpst", &game_logic::gmtxtpst},
    {"gmwapch", &game_logic::gmwapch},
    {"gmgrech", &game_logic::gmgrech},
    {"gmrtrnb", &game_logic::gmrtrnb},
}};

namespace {
// In the order of label_column's values, because column_for's result indexes what load stored by
// this position.
const char* const column_names[] = {"gamepad", "azerty", "qwerty"};
const char* const language_names[] = {"en", "fr"};

const nlohmann::json& member(const std::filesystem::path& file, const nlohmann::json& j, const std::string& key,
                             const std::string& where) {
    // The test must come first: the const operator[] of the JSON library has no defined result for
    // a missing key.
    if (!j.is_object() || !j.contains(key)) data_error(file, where + " lacks '" + key + "'");
    return j[key];
}
}  // namespace

key_label_table key_label_table::load(const std::filesystem::path& file) {
    nlohmann::json j = read_data_file(file);
    const nlohmann::json& full = member(file, j, "full", "the table");
    const nlohmann::json& brief = member(file, j, "short", "the table");
    // The right size together with every name being found below means the file holds no unknown or
    // misspelt label.
    if (full.size() != label_fields.size())
        data_error(file, "'full' must hold the " + std::to_string(label_fields.size()) + " labels");
    if (brief.size() != short_count)
        data_error(file, "'short' must hold the " + std::to_string(short_count) + " labels");
    key_label_table t;
    for (std::size_t i = 0; i < label_fields.size(); ++i) {
        const std::string name = label_fields[i].name;
        const nlohmann::json& cells = member(file, full, name, "'full'");
        for (int c = 0; c < 3; ++c) {
            const nlohmann::json& cell = member(file, cells, column_names[c], "'full." + name + "'");
            for (int l = 0; l < 2; ++l)
                t.full[i][static_cast<std::size_t>(c)][static_cast<std::size_t>(l)] =
                    data_string(file, cell, language_names[l], "'full." + name + "." + column_names[c] + "'");
        }
        // The last three labels have no short form, and short_set has no room for them.
        if (i >= short_count) continue;
        const nlohmann::json& short_cells = member(file, brief, name, "'short'");
        for (int c = 0; c < 3; ++c)
            t.short_set[i][static_cast<std::size_t>(c)] = data_string(file, short_cells, column_names[c], "'short." + name + "'");
    }
    return t;
}

const key_label_table& key_label_table::game() {
    // Loaded on the first call. If load throws, the static stays unset and the next call reads the
    // file again.
    static const key_label_table t = load(rt::assets::data_dir() / "text" / "key_labels.json");
    return t;
}

label_column column_for(double control, double qwerty) {
    if (rt::approx(control, 2)) return label_column::gamepad;
    return rt::approx(qwerty, 0) ? label_column::azerty : label_column::qwerty;
}

void build_key_labels(game_logic& g) {
    const key_label_table& t = key_label_table::game();
    auto set = [&](std::size_t language) {
        // Scheme 1 with qwerty 0 gives column 1, azerty; scheme 2 gives column 0 whatever the
        // layout.
        auto c = static_cast<std::size_t>(column_for(g.control, g.qwerty));
        for (std::size_t i = 0; i < label_fields.size(); ++i) g.*label_fields[i].member = t.full[i][c][language];
    };
    if (rt::approx(g.langue, 2)) set(1);
    if (rt::approx(g.langue, 1)) set(0);
}

// Lasts until the next build_key_labels, which the controller runs at each room start and end.
void write_short_key_labels(game_logic& g) {
    const key_label_table& t = key_label_table::game();
    auto c = static_cast<std::size_t>(column_for(g.control, g.qwerty));
    for (std::size_t i = 0; i < key_label_table::short_count; ++i) g.*label_fields[i].member = t.short_set[i][c];
}

}  // namespace core
