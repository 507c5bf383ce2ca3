// The end screens hand both players the starting kit as they open.
#include <gtest/gtest.h>

#include "units/player_fixture.hpp"

TEST(end_screens, player_1_gets_the_starting_kit_and_forgets_its_weapon_change) {
    player_test::level_room r({{"solo", 700, 700}});
    units::solo& p = *r.p1();
    p.kit.life = 20;
    p.kit.wapb[0] = 3;
    p.kit.wapb[2] = 40;
    p.kit.wapb[10] = 7;
    p.kit.frag = 0;
    p.kit.mine = 2;
    p.kit.gaz = 1;
    p.varnext = 1;
    p.varprev = 1;
    r.g().j1.wapb[4] = 12;
    r.create("o_dead_txt");
    EXPECT_EQ(p.kit.life, 100);
    EXPECT_EQ(p.kit.wapb[0], 999);
    for (std::size_t i = 1; i < p.kit.wapb.size(); ++i) EXPECT_EQ(p.kit.wapb[i], 0) << "weapon " << i + 1;
    EXPECT_EQ(p.kit.frag, 5);
    EXPECT_EQ(p.kit.mine, 0);
    EXPECT_EQ(p.kit.gaz, 0);
    EXPECT_EQ(p.varnext, 0);
    EXPECT_EQ(p.varprev, 0);
    EXPECT_EQ(r.g().j1.wapb[4], 0);
}
