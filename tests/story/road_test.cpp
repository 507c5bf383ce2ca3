// The road of the driving rooms: its speed under the pause and at the end of the drive, what
// rides on it, its spawners' timings and the rain.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "runtime/assets.hpp"
#include "story/episode_fixture.hpp"
#include "story/road.hpp"

namespace {

using episodes_test::level;

const rt::sound_ref rain{"snd_rain"};

double road(level& l) { return story::road_speed(l.w()); }

// A driving room: the road controller and the marker across the bottom.
std::vector<rt::placed_actor> road_room(std::vector<rt::placed_actor> more = {}) {
    // The stretch of 47 turns the marker into a bar, so that riders at different x meet it; the
    // test's own actors come after it and the controller.
    rt::placed_actor end{"scroll_end", 0, 1600};
    end.scale_x = 47;
    std::vector<rt::placed_actor> a{{"scroll_gestion_screen2"}, end};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

}  // namespace

TEST(road, it_runs_at_20_stops_in_a_pause_and_runs_down_in_100_frames_after_the_finish) {
    level l(road_room());
    l.frames(1);
    EXPECT_EQ(road(l), 20);
    l.pause(true);
    l.frames(1);
    EXPECT_EQ(road(l), 0);
    l.pause(false);
    l.frames(1);
    EXPECT_EQ(road(l), 20) << "back at full speed at the next update";
    // From here the road loses 0.2 a frame: 20 - 0.2 = 19.8 after one, 20 - 99 * 0.2 = 0.2 after
    // 99, and 0 after 100. The steps add up rounding errors, hence the NEAR checks; ten frames
    // later it must be exactly 0.
    support::set_field(l.one("scroll_gestion_screen2"), "finish", 1);
    l.frames(1);
    EXPECT_NEAR(road(l), 19.8, 1e-9);
    l.frames(98);
    EXPECT_NEAR(road(l), 0.2, 1e-9);
    l.frames(1);
    EXPECT_NEAR(road(l), 0, 1e-9);
    l.frames(10);
    EXPECT_EQ(road(l), 0) << "and stays stopped";

    // A pause during the run-down leaves the road stopped for good.
    level m(road_room());
    m.frames(1);
    support::set_field(m.one("scroll_gestion_screen2"), "finish", 1);
    // Without the pause, the 60 frames of run-down in this part would leave the road at 8, so the
    // 0 at the end is the pause's doing.
    m.frames(30);
    m.pause(true);
    m.frames(1);
    m.pause(false);
    m.frames(30);
    EXPECT_EQ(road(m), 0);
}

TEST(road, the_first_drives_controller_runs_the_road_as_the_others_do) {
    level l({{"scroll_gestion_screen0"}});
    l.frames(1);
    EXPECT_EQ(road(l), 20);
    l.pause(true);
    l.frames(1);
    EXPECT_EQ(road(l), 0);
}

TEST(road, riders_move_with_the_road_and_go_at_the_bottom_marker_but_a_wrecked_tree_lasts_100_frames) {
    level l(road_room({{"arbre_scroll", 500, 1000}, {"trash", 700, 1000}, {"treedie", 900, 1000}, {"o_smocar", 1100, 1000}}));
    l.frames(2);
    const double y0 = l.one("trash").y;
    l.frames(1);
    EXPECT_NEAR(l.one("trash").y - y0, 20, 1e-9);
    EXPECT_NEAR(l.one("arbre_scroll").y - y0, 20, 1e-9);
    l.pause(true);
    l.frames(3);
    EXPECT_NEAR(l.one("trash").y - y0, 20, 1e-9) << "a pause stops the road and its riders";
    l.pause(false);
    // Forty frames at 20 px add 800 to a height of about 1060, well past the marker at 1600.
    l.frames(40);
    EXPECT_EQ(l.count("trash"), 0);
    EXPECT_EQ(l.count("arbre_scroll"), 0);
    EXPECT_EQ(l.count("treedie"), 1) << "past the marker, still there";
    EXPECT_GT(l.one("treedie").y, 1600);
    // 46 frames have run so far (2 + 1 + 3 + 40), the three paused ones included, since the
    // wreck's time goes on in a pause. 53 more make 99, and the next is the hundredth.
    l.frames(100 - 46 - 1);
    EXPECT_EQ(l.count("treedie"), 1);
    l.frames(1);
    EXPECT_EQ(l.count("treedie"), 0) << "100 frames after it was made";
}

TEST(road, a_walker_that_walks_into_a_tree_is_gone_and_bleeds_but_barrels_and_walkers_only_push_it) {
    level l(road_room({{"zomb_scroll", 500, 500}, {"arbre_scroll", 500, 500}}));
    l.frames(1);
    EXPECT_EQ(l.count("zomb_scroll"), 0);
    EXPECT_EQ(l.count("blood_scroll"), 1);

    level m(road_room({{"zomb_scroll", 500, 500}, {"barrel_scroll", 490, 480}}));
    m.frames(1);
    ASSERT_EQ(m.count("zomb_scroll"), 1);
    rt::actor& z = m.one("zomb_scroll");
    // 6 px away from 16 px right of and below the barrel's origin: (506, 496) to (500, 500).
    EXPECT_LT(z.x, 500) << "pushed left";
    EXPECT_GT(z.x, 500 - 6.1);
    EXPECT_EQ(m.count("barrel_scroll"), 1);
}

TEST(road, a_walker_faces_the_car_and_keeps_its_facing_without_one) {
    level l(road_room({{"zomb_scroll", 500, 500}, {"car_player", 800, 1344}}));
    l.frames(1);
    rt::actor& z = l.one("zomb_scroll");
    rt::actor& car = l.one("car_player");
    // The angle is taken from the walker's previous position, where it stood before this frame's
    // move, and may differ by 2 degrees.
    EXPECT_NEAR(support::field(z, "dir"), rt::point_direction(z.xprevious, z.yprevious, car.x, car.y), 2);
    const double facing = support::field(z, "dir");
    car.remove();
    l.frames(3);
    EXPECT_EQ(support::field(l.one("zomb_scroll"), "dir"), facing);
}

TEST(road, the_spawners_drop_their_riders_on_their_timings_and_skip_what_falls_due_in_a_pause) {
    level l(road_room({{"cre_obj_scroll", 400, 300}, {"cre_obj_scroll2", 400, 300}}));
    // The frames at which each kind of rider was made, and how many each time.
    std::map<std::string, std::vector<std::pair<int, int>>> made;
    std::set<std::uint64_t> seen;
    // Runs frame by frame and files each new rider under the frame it appeared in. The ids in
    // `seen` keep a rider from being counted again on later frames.
    auto run = [&](int frames, bool paused = false) {
        l.pause(paused);
        for (int i = 0; i < frames; ++i) {
            l.frames(1);
            const int f = static_cast<int>(l.w().frame_number());
            // A walker dropped onto a tree made in the same frame is gone at once: its blood,
            // left just below the spawner, counts for it. The trees go once seen, so no walker
            // meets one later.
            for (const char* t : {"arbre_scroll", "barrel_scroll", "zomb_scroll", "blood_scroll", "trash"}) {
                int fresh = 0;
                // The id goes into `seen` before the height is tested, so blood first seen lower
                // down is passed over for good and not counted later.
                for (rt::actor* a : l.all(t))
                    if (seen.insert(a->id()).second && (std::string(t) != "blood_scroll" || a->y < 340)) ++fresh;
                if (!fresh) continue;
                const char* as = std::string(t) == "blood_scroll" ? "zomb_scroll" : t;
                // Walkers are looked at before blood, so a group that lost one is put together
                // again: two walkers and one stain in the same frame become one entry of 3.
                if (!made[as].empty() && made[as].back().first == f) made[as].back().second += fresh;
                else made[as].push_back({f, fresh});
            }
            for (rt::actor* tree : l.all("arbre_scroll")) tree->remove();
        }
    };
    const int start = static_cast<int>(l.w().frame_number());
    run(400);
    // at(0) throws if a kind never came, so an empty list can't pass unnoticed; gaps_within would
    // accept one.
    auto first = [&](const char* t) { return made[t].at(0).first - start; };
    EXPECT_EQ(first("zomb_scroll"), 20);
    EXPECT_EQ(first("trash"), 20);
    EXPECT_EQ(first("arbre_scroll"), 100);
    EXPECT_EQ(first("barrel_scroll"), 250);
    auto gaps_within = [&](const char* t, int lo, int hi) {
        const auto& m = made[t];
        for (std::size_t i = 1; i < m.size(); ++i) {
            EXPECT_GE(m[i].first - m[i - 1].first, lo) << t;
            EXPECT_LE(m[i].first - m[i - 1].first, hi) << t;
        }
    };
    gaps_within("arbre_scroll", 20, 40);
    gaps_within("barrel_scroll", 10, 30);
    gaps_within("zomb_scroll", 5, 15);
    gaps_within("trash", 20, 40);
    std::set<int> groups;
    // With the first group at frame 20 and gaps of at most 15, 400 frames hold at least 25 more,
    // enough for each size to turn up.
    for (const auto& [f, n] : made["zomb_scroll"]) groups.insert(n);
    EXPECT_EQ(groups, (std::set<int>{1, 2, 3})) << "walkers come one to three at a time";

    // Paused for 60 frames nothing comes, and what fell due then is not made late.
    const std::size_t trees = made["arbre_scroll"].size();
    // Longer than the widest gap of 40 between trees, so at least one falls due during the pause.
    run(60, true);
    EXPECT_EQ(made["arbre_scroll"].size(), trees);
    run(1);
    EXPECT_EQ(made["arbre_scroll"].size(), trees);
}

TEST(road, the_spawners_sweep_across_the_road_and_back) {
    level l(road_room({{"cre_obj_scroll", 400, 300}}));
    rt::actor& s = l.one("cre_obj_scroll");
    // `lo` starts at the spawner's own x, so its check says that the sweep never goes left of 400;
    // `hi` must reach 1400 within the 40 frames.
    double lo = s.x, hi = s.x;
    for (int f = 0; f < 40; ++f) {
        l.frames(1);
        lo = std::min(lo, s.x);
        hi = std::max(hi, s.x);
    }
    EXPECT_NEAR(lo, 400, 1e-6);
    EXPECT_NEAR(hi, 1400, 1e-6);
    EXPECT_EQ(s.y, 300);
}

TEST(road, rain_falls_on_the_road_in_drops_that_splash_after_14_frames_and_keeps_on_in_a_pause) {
    level l(road_room({{"o_rainscroll_gen"}}));
    EXPECT_TRUE(l.w().sound().is_playing(rain.id()));
    EXPECT_DOUBLE_EQ(l.w().sound().gain(rain.id()), 0.1);
    l.frames(2);
    ASSERT_EQ(l.count("o_rain_scroll"), 8);
    rt::actor& drop = l.one("o_rain_scroll");
    const double y = drop.y;
    l.frames(1);
    EXPECT_NEAR(drop.y - y, 20, 1e-9) << "the drop's spot rides the road";
    l.frames(9);  // frame 12: the second eight
    EXPECT_EQ(l.count("o_rain_scroll"), 16);
    l.frames(2);
    EXPECT_EQ(l.count("o_rain_splashroll"), 0);
    // Frame 2 is the first eight's 1st frame, so frame 15 is their 14th: they turn to splashes,
    // and the eight of frame 12 remain.
    l.frames(1);  // frame 15: the first eight's 14th frame
    EXPECT_EQ(l.count("o_rain_scroll"), 8);
    EXPECT_EQ(l.count("o_rain_splashroll"), 8);
    l.pause(true);
    l.frames(7);  // frame 22
    // Eight from frame 12, whose 14th frame would be 25, and eight new ones from frame 22.
    EXPECT_EQ(l.count("o_rain_scroll"), 16) << "new drops keep coming in a pause";
    l.w().change_room_now("t_next");
    EXPECT_FALSE(l.w().sound().is_playing(rain.id()));
}
