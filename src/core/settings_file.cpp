#include "core/settings_file.hpp"

#include <iostream>
#include <string>

namespace core {

const std::array<saved_value, 16> saved_values = {{
    {&game_logic::control, 1},
    {&game_logic::langue, 1},
    {&game_logic::music, 1},
    {&game_logic::details, 1},
    {&game_logic::difficulty, 0},
    {&game_logic::xp, 1},
    {&game_logic::qwerty, 1},
    {&game_logic::settingup, 0},
    {&game_logic::episodelock, 0},
    {&game_logic::spyderk, 0},
    {&game_logic::scoresurv, 0},
    {&game_logic::level, 1},
    {&game_logic::scanlines, 0},
    {&game_logic::tuto, 0},
    {&game_logic::rate, 0},
    {&game_logic::pres, 0},
}};

namespace {
std::string section(std::size_t i) { return "A" + std::to_string(i + 1); }
std::string key(std::size_t i) { return "B" + std::to_string(i + 1); }
}  // namespace

void load_game(game_logic& g, rt::ini_store& store) {
    const bool said = store.kept(settings_file_name);
    std::string why;
    const rt::ini_store::found f = store.open(settings_file_name, &why);
    if (f == rt::ini_store::found::unreadable && !said)
        std::cerr << "the settings file " << (store.dir() / settings_file_name).string() << " cannot be read (" << why
                  << "); playing on with the default settings, and progress will not be kept\n";
    if (f != rt::ini_store::found::read) {
        // No settings to go by, as on a first start: the player chooses a language and a
        // keyboard first. An unreadable file asks once a run, since its answers cannot be kept.
        if (f == rt::ini_store::found::absent || !said) g.settingup = 0;
        store.close();
        return;
    }
    for (std::size_t i = 0; i < saved_values.size(); ++i)
        g.*saved_values[i].field = store.read_real(section(i), key(i), saved_values[i].read_default);
    store.close();
}

bool save_game(game_logic& g, rt::ini_store& store) {
    // A file that could not be read is never replaced: the player may still mend it.
    if (store.kept(settings_file_name)) return false;
    // Written whole, so no value the table does not list survives; the old file is replaced
    // only once the new one is complete.
    store.create(settings_file_name);
    for (std::size_t i = 0; i < saved_values.size(); ++i) store.write_real(section(i), key(i), g.*saved_values[i].field);
    if (store.close()) return true;
    std::cerr << "the settings file " << (store.dir() / settings_file_name).string()
              << " could not be written; the last one stays\n";
    return false;
}

}  // namespace core
