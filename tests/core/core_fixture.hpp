// A play room of the game's own types: the controller and the text table placed first, as the
// first room of the game holds them, then whatever a test places.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/game_logic.hpp"
#include "core/txt_loca.hpp"
#include "support/test_world.hpp"

namespace core_test {

inline std::vector<rt::placed_actor> with_core(std::vector<rt::placed_actor> more) {
    std::vector<rt::placed_actor> a{{"game_logic"}, {"txt_loca"}};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// A text of the table by its key, as it reads now; empty while no text table exists.
inline const std::string& text_of(rt::world& w, const char* key) {
    static const std::string none;
    const core::txt_loca* t = w.one<core::txt_loca>();
    return t ? t->text(key) : none;
}

struct play_room : support::test_room {
    // `settings`, when given, is the settings file's text at start-up.
    explicit play_room(std::vector<rt::placed_actor> placed = {}, const std::string& settings = "",
                       std::uint64_t seed = 1)
        : test_room({support::room("t_play", 1500, 1500, with_core(std::move(placed))), support::room("t_next")}, seed) {
        if (!settings.empty()) write_settings(settings);
    }
    void write_settings(const std::string& text) {
        std::ofstream(settings_path(), std::ios::binary) << text;
    }
    std::string read_settings() const {
        std::ifstream in(settings_path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path settings_path() const { return box.save.path / "DATAdemo.SAV"; }

    void start() { w().start(); }
    const std::string& text(const char* key) { return text_of(w(), key); }
};

}  // namespace core_test
