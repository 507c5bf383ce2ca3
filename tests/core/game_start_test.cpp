// The game's own first room under game_sim: what the dump shows of the controller and the text
// table after a start with no settings file (the set-up still to be done) and with a file
// holding only the language, and the file the first room end writes.
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/assets.hpp"
#include "runtime/storage.hpp"
#include "support/sim_run.hpp"
#include "support/test_world.hpp"

namespace {

struct game_start : ::testing::Test {
    support::temp_dir dir;
    std::filesystem::path save() const { return dir.path / "save"; }
    support::sim_frame run(const std::string& script = "", int frames = 1) {
        return support::run_sim(script, {"--frames", std::to_string(frames), "--save-dir", save().string()}).last();
    }
};

// The controller's fields whose start values hold whatever the settings file says.
const std::map<std::string, double> unsaved = {
    {"mode", 1}, {"multi", 1}, {"story", 0}, {"wave", 0}, {"money", 5000}, {"zombkill", 0}, {"point", 0},
    {"skin1", 0}, {"skin2", 1}, {"os", 1}, {"onepad", 0}, {"gampadj1", 3}, {"gampadj2", 0}, {"audi", 1},
    {"j1life", 100}, {"j1wap1b", 999}, {"j1wap11b", 0}, {"j1frag", 5}, {"j1mine", 0}, {"j1gaz", 0},
    {"j2life", 100}, {"j2wap1b", 999}, {"j2wap7b", 0}, {"j2frag", 5}, {"j2mine", 0}, {"j2gaz", 0},
};

}  // namespace

TEST_F(game_start, without_a_settings_file) {
    const auto d = run("2 goto r_logo\n", 2);
    const auto& g = d.j["game_logic"];
    EXPECT_EQ(d.room(), "r_logo");
    EXPECT_EQ(g.size(), 25u + 30u + 5u + 18u) << "every field of the controller is in the dump";
    const std::map<std::string, double> creation = {
        {"control", 1}, {"langue", 1}, {"music", 1}, {"details", 0}, {"difficulty", 0}, {"xp", 0}, {"qwerty", 0},
        {"settingup", 0}, {"episodelock", 0}, {"spyderk", 30}, {"scoresurv", 0}, {"level", 1}, {"scanlines", 0},
        {"tuto", 0}, {"rate", 0}, {"pres", 0}};
    for (const auto& [k, v] : creation) EXPECT_EQ(g[k], v) << k;
    for (const auto& [k, v] : unsaved) EXPECT_EQ(g[k], v) << k;
    EXPECT_EQ(g["gmmove"], "[ZQSD]");
    EXPECT_EQ(g["gmstartg"], "[SPACE]");
    const auto& texts = d.first("txt_loca")["fields"];
    EXPECT_EQ(texts.size(), 185u);
    EXPECT_EQ(texts["hud7"], "FINAL WAVE");
    EXPECT_EQ(texts["pressrt2"], "PRESS [SPACE] TO PLAY");
    // The room change of frame 2 ran the first room end: it wrote the values the game runs on.
    rt::ini_store s(save());
    ASSERT_TRUE(s.file_exists("DATAdemo.SAV"));
    s.open("DATAdemo.SAV");
    const char* order[] = {"control", "langue", "music", "details", "difficulty", "xp", "qwerty", "settingup",
                           "episodelock", "spyderk", "scoresurv", "level", "scanlines", "tuto", "rate", "pres"};
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(s.read_real("A" + std::to_string(n), "B" + std::to_string(n), -1), creation.at(order[n - 1])) << n;
}

TEST_F(game_start, with_a_file_holding_only_the_language) {
    std::filesystem::create_directories(save());
    std::ofstream(save() / "DATAdemo.SAV") << "[A2]\nB2 = 2\n";
    const auto d = run();
    const auto& g = d.j["game_logic"];
    const std::map<std::string, double> read = {
        {"control", 1}, {"langue", 2}, {"music", 1}, {"details", 1}, {"difficulty", 0}, {"xp", 1}, {"qwerty", 1},
        {"settingup", 0}, {"episodelock", 0}, {"spyderk", 0}, {"scoresurv", 0}, {"level", 1}, {"scanlines", 0},
        {"tuto", 0}, {"rate", 0}, {"pres", 0}};
    for (const auto& [k, v] : read) EXPECT_EQ(g[k], v) << k;
    for (const auto& [k, v] : unsaved) EXPECT_EQ(g[k], v) << k;
    EXPECT_EQ(g["gmmove"], "[WASD]");
    EXPECT_EQ(g["gmstartg"], "[ESPACE]");
    const auto& texts = d.first("txt_loca")["fields"];
    EXPECT_EQ(texts["hud7"], "VAGUE FINALE");
    EXPECT_EQ(texts["stat4"], "SANTÉ");
    EXPECT_EQ(texts["pressrt2"], "TOUCHE L'ECRAN POUR JOUER");
}

TEST(game_assets, every_asset_the_code_names_is_in_the_manifests) {
    support::add_test_assets();
    for (const auto* r : rt::sprite_ref::declared()) EXPECT_NO_THROW(r->id()) << r->name();
    for (const auto* r : rt::sound_ref::declared()) EXPECT_NO_THROW(r->id()) << r->name();
    for (const auto* r : rt::font_ref::declared()) EXPECT_NO_THROW(r->id()) << r->name();
}
