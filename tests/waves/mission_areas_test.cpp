// The eight mission areas: each is entered under each of the five rules and reaches its first
// wave with what the mission needs placed, opens through its own title card and briefing, and
// walkers set down anywhere on its spawner route find their way to the players through its
// streets, aisles and yards.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game_setup.hpp"
#include "runtime/assets.hpp"
#include "support/sim_run.hpp"

namespace {

const std::vector<std::string> areas{"area_forest",      "area_city",      "area_warehouse", "area_railroad",
                                     "area_supermarket", "area_scrapyard", "area_highway",   "area_military"};

// The route the wave spawners of a room race along: its own, or the common one.
const rt::path_info& route_of(const std::string& room) {
    game::setup();
    const rt::assets& cat = rt::assets::global();
    const rt::path_info* own = cat.path("spawner_route_" + room);
    return own ? *own : cat.path(rt::path_id("spawner_route"));
}

double distance_to_route(const rt::path_info& p, double x, double y) {
    double best = 1e18;
    for (std::size_t i = 0; i + 1 < p.points.size(); ++i) {
        auto [ax, ay] = p.points[i];
        auto [bx, by] = p.points[i + 1];
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
    }
    return best;
}

// Points spread evenly along the route, past its first leg (the way in through the corner).
std::vector<std::pair<double, double>> along(const rt::path_info& p, int n) {
    std::vector<std::pair<double, double>> out;
    const auto [sx, sy] = p.points[0];
    const auto [fx, fy] = p.points[1];
    const double first = std::hypot(fx - sx, fy - sy);
    for (int k = 0; k < n; ++k) {
        double want = first + (p.length - first) * (k + 0.5) / n;
        for (std::size_t i = 0; i + 1 < p.points.size(); ++i) {
            auto [ax, ay] = p.points[i];
            auto [bx, by] = p.points[i + 1];
            const double seg = std::hypot(bx - ax, by - ay);
            if (want <= seg) {
                out.emplace_back(ax + (bx - ax) * want / seg, ay + (by - ay) * want / seg);
                break;
            }
            want -= seg;
        }
    }
    return out;
}

}  // namespace

TEST(mission_areas, every_area_under_every_rule_reaches_its_first_wave) {
    for (const std::string& room : areas) {
        SCOPED_TRACE(room);
        // One run per area: the five rules one after another, each entering the room afresh
        // with the wave counter back at 0, as the briefing leaves it.
        std::ostringstream s;
        for (int mode = 1; mode <= 5; ++mode) {
            const int f = (mode - 1) * 40;
            s << f + 1 << " set game_logic.mode " << mode << "\n"
              << f + 1 << " set game_logic.wave 0\n"
              << f + 2 << " goto " << room << "\n"
              << f + 5 << " dump\n"
              << f + 20 << " key down space\n"
              << f + 21 << " key up space\n"
              << f + 23 << " dump\n";
        }
        const auto run = support::run_sim(s.str(), {"--frames", "205"});
        const rt::path_info& route = route_of(room);
        // Every area but the forest lays its own, from the corner where the spawners are made.
        if (room != "area_forest") {
            EXPECT_EQ(route.name, "spawner_route_" + room);
            EXPECT_EQ(route.points.front(), std::make_pair(0.0, 0.0));
        }
        for (int mode = 1; mode <= 5; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            const int f = (mode - 1) * 40;
            const support::sim_frame& start = run.at(f + 5);
            EXPECT_EQ(start.room(), room);
            EXPECT_EQ(start.count("o_market"), 1);
            EXPECT_EQ(start.count("turret_zone"), 3);
            EXPECT_EQ(start.count("solo"), 1);
            EXPECT_EQ(start.count("IA_2"), mode == 5 ? 0 : 1) << "the mate fights beside player 1 except alone";
            EXPECT_EQ(start.count("vip"), mode == 3 ? 1 : 0) << "the president stays for the protection only";
            EXPECT_EQ(start.count("next_wave_in"), 1);
            EXPECT_EQ(start.logic("wave"), 1);
            EXPECT_GE(start.count("red_barrel"), 3) << "the first countdown tops the barrels up";

            // The skip brings the first wave's spawner, racing along this area's own route.
            const support::sim_frame& wave = run.at(f + 23);
            EXPECT_EQ(wave.count("next_wave_in"), 0);
            EXPECT_EQ(wave.count("zomb_gen"), 1);
            for (const auto* spawner : wave.actors("zomb_gen"))
                EXPECT_LT(distance_to_route(route, (*spawner)["x"].get<double>(), (*spawner)["y"].get<double>()), 1.0);
        }
    }
}

TEST(mission_areas, each_title_card_leads_to_its_own_briefing_and_that_to_its_own_level) {
    // The card and the briefing both move on to the next room of the order.
    const rt::room_order& rooms = game::setup();
    for (const std::string& room : areas) {
        SCOPED_TRACE(room);
        const std::string place = room.substr(std::string("area_").size());
        const rt::room_data* brief = rooms.next_after("mission_title_" + place);
        ASSERT_NE(brief, nullptr);
        EXPECT_EQ(brief->name, "mission_brief_" + place);
        const rt::room_data* level = rooms.next_after(brief->name);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->name, room);
    }
}

TEST(mission_areas, walkers_from_anywhere_on_the_route_reach_the_players) {
    for (const std::string& room : areas) {
        SCOPED_TRACE(room);
        // Alone, so no mate shoots them on the way; player 1 stands still and is kept alive.
        const auto spots = along(route_of(room), 16);
        std::ostringstream s;
        s << "1 set game_logic.mode 5\n2 goto " << room << "\n";
        for (const auto& [x, y] : spots) s << "4 create zomb " << x << " " << y << "\n";
        for (int f = 5; f <= 700; ++f) s << f << " set solo.life 100\n";
        const auto run = support::run_sim(s.str(), {"--frames", "700"});
        const support::sim_frame& end = run.last();
        const double px = end.field("solo", "x"), py = end.field("solo", "y");
        ASSERT_EQ(end.count("zomb"), static_cast<int>(spots.size()));
        int far = 0;
        std::string stuck;
        for (const auto* z : end.actors("zomb")) {
            const double zx = (*z)["x"].get<double>(), zy = (*z)["y"].get<double>();
            if (std::hypot(zx - px, zy - py) > 60) {
                ++far;
                stuck += " (" + std::to_string(static_cast<int>(zx)) + ", " + std::to_string(static_cast<int>(zy)) + ")";
            }
        }
        EXPECT_EQ(far, 0) << "walkers held up at" << stuck;
    }
}
