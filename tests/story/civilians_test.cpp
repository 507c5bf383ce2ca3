// The people of the town wear their own clothes in the scenes, as the players who play them do in
// the levels, and Amy leaves her body where she is taken.
#include <gtest/gtest.h>

#include "runtime/skeleton.hpp"
#include "story/episode_fixture.hpp"

using episodes_test::level;

TEST(civilians, each_wears_the_skin_of_the_one_who_plays_them_and_stands_at_the_scenes_scale) {
    struct row { const char* type; const char* skin; };
    const row rows[] = {{"civil_alan", "alan"}, {"civil_jhonn", "jhonn"}, {"civil_phil", "phil"},
                        {"civil_stan", "stan"}, {"civil_alison", "alison"}, {"civil_amy", "amy"}};
    level l({});
    for (const row& r : rows) {
        rt::actor* a = l.create(r.type, 500, 500);
        ASSERT_NE(a->skeleton(), nullptr) << r.type;
        EXPECT_EQ(a->skeleton()->skin(), r.skin) << r.type;
        EXPECT_EQ(a->skeleton()->animation(), "idle") << r.type;
        EXPECT_DOUBLE_EQ(a->image_xscale, 1.13) << r.type;
    }
    // The figures' skins are the players' own: the skeleton holds each one the players wear.
    const rt::skeleton_data& civil = l.one("civil_alan").skeleton()->data();
    for (const char* skin : {"alan", "jhonn", "phil", "stan", "alison", "amy"}) EXPECT_TRUE(civil.skins.count(skin)) << skin;
    rt::actor& amy = l.one("civil_amy");
    const double x = amy.x, y = amy.y;
    amy.remove();
    ASSERT_EQ(l.count("amy"), 1);
    EXPECT_EQ(l.one("amy").x, x);
    EXPECT_EQ(l.one("amy").y, y);
}
