// The forest's spawner route against the forest's hedge: the wave spawners are made at the room
// origin, in the hedge's corner gap, and every enemy they drop anywhere on the route must find
// its way into the field rather than out of the room, where nothing could reach it.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/registry.hpp"
#include "support/test_world.hpp"

TEST(forest_route, a_walker_dropped_anywhere_on_it_stays_in_the_field) {
    auto s = support::sandbox::game_rooms();
    rt::world& w = s->w();
    w.start();
    // Alone, so no mate thins the crowd.
    rt::set_field(*w.first(rt::registry::global().find("game_logic")), "mode", 5);
    w.change_room_now("area_forest");
    w.frame();
    const auto& reg = rt::registry::global();
    const rt::path_info& route = *rt::assets::global().path("spawner_route");
    ASSERT_EQ(route.points.front(), (std::pair<double, double>{0, 0})) << "it starts where the spawners are made";
    int dropped = 0;
    for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
        auto [ax, ay] = route.points[i];
        auto [bx, by] = route.points[i + 1];
        const double len = std::hypot(bx - ax, by - ay);
        for (double d = 0; d < len; d += 20, ++dropped) w.create(reg.find("zomb"), ax + (bx - ax) * d / len, ay + (by - ay) * d / len);
    }
    rt::actor* player = w.first(reg.find("solo"));
    ASSERT_NE(player, nullptr);
    for (int f = 0; f < 300; ++f) {
        rt::set_field(*player, "life", 100);  // a crowd this size would kill anyone
        w.frame();
    }
    int walkers = 0;
    w.for_each(reg.find("zomb"), [&](rt::actor& z) {
        ++walkers;
        EXPECT_TRUE(z.x > 32 && z.x < 1472 && z.y > 32 && z.y < 1472)
            << "dropped at " << z.xstart << "," << z.ystart << ", now at " << z.x << "," << z.y;
    });
    EXPECT_EQ(walkers, dropped);
}
