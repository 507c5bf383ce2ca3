// The survival mission of the forest played to its end through game_sim, as a player would: from
// the level's start, skipping each countdown, the field cleared now and then and player 1 kept
// alive. The countdown that raises the wave to 11 brings the mission-complete screen 100 frames
// later; under it player 1 stands frozen, and a tap plays the level again, Backspace quits it.
#include <gtest/gtest.h>

#include <sstream>

#include "support/sim_run.hpp"

namespace {

// The script of the whole mission; `extra` adds lines, `dump_from` to `dump_to` dumps each frame.
std::string mission(long long frames, long long dump_from, long long dump_to, const std::string& extra) {
    std::ostringstream s;
    // PLAY leads to the level through the mission's title card and briefing; the run starts in it.
    s << "5 goto area_forest\n";
    for (long long f = 10; f <= frames; ++f) {
        if (f % 60 == 10) s << f << " key down space\n";
        if (f % 60 == 11) s << f << " key up space\n";
        if (f % 30 == 0) s << f << " set solo.life 100\n";
        if (f % 45 == 0) s << f << " set o_monster.life 0\n";
        if (f % 50 == 0 || (f >= dump_from && f <= dump_to)) s << f << " dump\n";
    }
    return s.str() + extra;
}

}  // namespace

TEST(mission_end, the_countdown_of_wave_11_brings_the_mission_complete_screen_to_retry_or_quit) {
    const long long frames = 9000;
    const support::sim_run found = support::run_sim(mission(frames, 0, -1, ""), {"--frames", std::to_string(frames)});
    long long near = -1;
    for (const support::sim_frame& d : found.dumps)
        if (d.room() == "area_forest" && d.logic("wave") >= 11) {
            near = d.frame();
            break;
        }
    ASSERT_GT(near, 0) << "wave 11 never came";

    struct row { const char* how; const char* press; const char* release; const char* room; };
    for (const row c : {row{"tap", "mouse down left", "mouse up left", "area_forest"},
                        row{"backspace", "key down backspace", "key up backspace", "r_menu"}}) {
        // Player 1 tries to walk away under the screen, then leaves it.
        const long long press = near + 200;
        std::ostringstream extra;
        extra << near + 130 << " key down d\n" << near + 160 << " key up d\n"
              << press << " " << c.press << "\n" << press + 1 << " " << c.release << "\n";
        const support::sim_run run = support::run_sim(mission(press + 2, near - 60, press + 2, extra.str()),
                                                      {"--frames", std::to_string(press + 2)});
        long long timer_at = -1, screen_at = -1;
        for (long long f = near - 60; f <= press; ++f) {
            const support::sim_frame& d = run.at(f);
            if (timer_at < 0 && d.count("mission_in100")) {
                timer_at = f;
                EXPECT_EQ(d.logic("wave"), 11) << "the countdown of wave 11 brings it";
            }
            if (screen_at < 0 && d.count("o_mission_complied")) screen_at = f;
        }
        ASSERT_GT(timer_at, 0);
        EXPECT_EQ(screen_at, timer_at + 100) << c.how;
        const support::sim_frame& shown = run.at(screen_at);
        EXPECT_EQ(shown.texts("MISSION COMPLETED"), 1);
        EXPECT_EQ(shown.texts("Congratulation,\r\nYou survived the 10 waves"), 1);
        EXPECT_EQ(shown.count("auto_save_ic"), 1);
        EXPECT_EQ(run.at(near + 165).field("solo", "x"), run.at(near + 125).field("solo", "x"))
            << "player 1 stands frozen";
        EXPECT_EQ(run.at(press).count("o_mission_complied"), 1) << "it stands until it is left";

        const support::sim_frame& after = run.at(press + 1);
        EXPECT_EQ(after.room(), c.room) << c.how;
        EXPECT_EQ(after.logic("money"), 5000);
        EXPECT_EQ(after.logic("zombkill"), 0);
        EXPECT_EQ(after.logic("point"), 0);
        EXPECT_EQ(after.logic("j2life"), 100);
        if (after.room() == "area_forest") {
            EXPECT_EQ(after.count("o_mission_complied") + after.count("mission_in100"), 0);
            EXPECT_EQ(after.logic("wave"), 1) << "the level from its first countdown";
            EXPECT_EQ(after.field("solo", "wap1b"), 999);
            EXPECT_EQ(after.field("solo", "life"), 100);
        }
    }
}
