// The night chase: its controller counts two falls of the drive boss; the first brings the giant
// road spider down the road, whose death (however it comes) lets loose twenty small spiders and
// brings the boss back behind the car; the second fall ends the level, unless the game is over.
#include <gtest/gtest.h>

#include "runtime/assets.hpp"
#include "story/episode_fixture.hpp"
#include "story/road.hpp"

namespace {

using episodes_test::level;

const rt::sound_ref bosstheme{"bosstheme"};
const rt::sound_ref endboss{"endboss"};

std::vector<rt::placed_actor> chase(std::vector<rt::placed_actor> more) {
    rt::placed_actor end{"scroll_end", 0, 1040};
    end.scale_x = 47;
    std::vector<rt::placed_actor> a{{"scroll_gestion_screen2"}, end, {"cam_p1", 752, 423}, {"car_player2", 752, 520}};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

struct chase_room : level {
    explicit chase_room(std::vector<rt::placed_actor> more = {{"spiderboss2", 752, 980}, {"mission_logic6"}})
        : level(chase(std::move(more)), "solo_lvl6A", 1504, 1056) {
        frames(1);
    }
    double counter(const char* f) { return support::field(one("mission_logic6"), f); }
    // A drive boss beaten walks off the road; it is counted once it has left the room.
    void beat_the_boss() {
        rt::set_field(one("spiderboss2"), "life", 0);
        for (int i = 0; i < 600 && count("spiderboss2") > 0; ++i) {
            keep_the_car();
            frames(1);
        }
    }
    // The driver dodges what it can; the test keeps the car whole.
    void keep_the_car() {
        if (rt::actor* car = first("car_player2")) rt::set_field(*car, "life", 3);
    }
};

}  // namespace

TEST(chase, two_falls_of_the_drive_boss_with_the_road_spider_between_end_the_level) {
    chase_room c;
    EXPECT_EQ(c.counter("bigarak"), 2);
    EXPECT_EQ(c.counter("midarak"), 1);
    EXPECT_EQ(c.g().money, 5000);
    EXPECT_TRUE(c.w().sound().is_playing(bosstheme.id()));

    c.beat_the_boss();
    EXPECT_EQ(c.counter("bigarak"), 1);
    ASSERT_EQ(c.count("spyder_scroll"), 1) << "the first fall brings the giant spider";
    EXPECT_NEAR(c.first("spyder_scroll")->x, 300, 1e-9);
    EXPECT_NEAR(c.first("spyder_scroll")->y, -100, 1e-9);
    EXPECT_EQ(c.count("fadein"), 0);

    // It comes down and keeps its row above the car, following it across the road.
    c.one("car_player2").x = 1000;
    c.frames(230);
    EXPECT_NEAR(c.first("spyder_scroll")->x, 1000, 6);
    EXPECT_NEAR(c.first("spyder_scroll")->y, 150, 30);
    EXPECT_LT(support::field(c.one("car_player2"), "life"), 3) << "its spit comes straight down on the car";
    c.keep_the_car();

    const double sx = c.first("spyder_scroll")->x, sy = c.first("spyder_scroll")->y;
    rt::set_field(*c.first("spyder_scroll"), "life", 0);
    c.frames(1);
    EXPECT_EQ(c.count("spyder_scroll"), 0);
    EXPECT_EQ(c.counter("midarak"), 0);
    ASSERT_EQ(c.count("spiderboss2"), 1) << "the boss comes back behind the car";
    EXPECT_NEAR(c.first("spiderboss2")->x, 700, 6);
    EXPECT_NEAR(c.first("spiderboss2")->y, 970, 6);
    EXPECT_EQ(c.count("mini_spyder_scroll"), 20);
    EXPECT_EQ(c.count("greesplash"), 1);
    EXPECT_NEAR(c.first("greesplash")->x, sx, 8);
    EXPECT_NEAR(c.first("greesplash")->y, sy, 8);

    c.beat_the_boss();
    EXPECT_EQ(c.counter("bigarak"), 0);
    EXPECT_EQ(c.count("spyder_scroll"), 0) << "no second giant spider";
    c.frames(1);  // the controller sees the count in its next update
    EXPECT_EQ(c.count("fadein"), 1);
    EXPECT_EQ(level::times(c.started(), "endboss"), 1);
    c.frames(10);
    EXPECT_EQ(c.count("fadein"), 1) << "the level ends once";
}

// The giant spider's fall has the same effects whatever brings it: shot, past the end of the
// road, or rammed by the car.
TEST(chase, the_road_spider_gone_any_way_brings_the_boss_back_and_its_brood) {
    struct row {
        const char* how;
        double x, y;
        int brood_left;  // the car runs over the brood let loose under it
    };
    for (const row& r : {row{"shot down", 300, 150, 20}, row{"at the end of the road", 300, 1030, 20}, row{"rammed", 752, 520, 0}}) {
        SCOPED_TRACE(r.how);
        chase_room c({{"mission_logic6"}});
        rt::actor* s = c.create("spyder_scroll", r.x, r.y);
        if (std::string(r.how) == "shot down") rt::set_field(*s, "life", 0);
        c.frames(1);
        EXPECT_EQ(c.count("spyder_scroll"), 0);
        EXPECT_EQ(c.count("spiderboss2"), 1);
        c.frames(1);
        EXPECT_EQ(c.count("mini_spyder_scroll"), r.brood_left);
        EXPECT_EQ(c.counter("midarak"), 0);
    }
}

TEST(chase, a_bullet_takes_two_of_the_road_spiders_life_and_kills_a_small_spider) {
    chase_room c({{"mission_logic6"}, {"spyder_scroll", 400, 150}, {"mini_spyder_scroll", 1100, 300}});
    rt::actor* spider = c.first("spyder_scroll");
    c.create("bulletplay_niv1", spider->x, spider->y);
    c.frames(1);
    EXPECT_EQ(support::field(*spider, "life"), 148);
    EXPECT_EQ(c.count("bulletplay_niv1"), 0);
    EXPECT_GE(c.count("bloodbeamgre"), 1);
    rt::actor* small = c.first("mini_spyder_scroll");
    c.create("bulletplay_niv1", small->x, small->y);
    c.frames(1);
    EXPECT_EQ(c.count("mini_spyder_scroll"), 0);
}

// The small spiders keep the speed the road had when they were born, through the pause too, and
// are gone after 100 frames.
TEST(chase, small_spiders_run_on_at_their_birth_speed_for_100_frames) {
    chase_room c({{"mission_logic6"}});
    rt::actor* small = c.create("mini_spyder_scroll", 1100, 100);
    EXPECT_EQ(small->speed, 20);
    c.pause(true);
    const double y = small->y;
    c.frames(5);
    EXPECT_NEAR(small->y - y, 100, 1e-9) << "the road stands still; it does not";
    c.pause(false);
    c.frames(94);
    EXPECT_EQ(c.count("mini_spyder_scroll"), 1);
    c.frames(1);
    EXPECT_EQ(c.count("mini_spyder_scroll"), 0);
}

// A run that is lost is not carried on: with the game over, the last fall ends nothing.
TEST(chase, the_last_fall_ends_nothing_once_the_game_is_over) {
    chase_room c;
    rt::set_field(c.one("mission_logic6"), "bigarak", 1);
    rt::set_field(c.one("mission_logic6"), "midarak", 0);
    c.create("o_dead_txt", 0, 0);
    c.beat_the_boss();
    EXPECT_EQ(c.counter("bigarak"), 0);
    c.frames(5);
    EXPECT_EQ(c.count("fadein"), 0);
}
