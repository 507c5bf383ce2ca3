// The gamepad prompts keep the markets they concern shut in every frame they stand: the
// assignment prompt player 1's, the missing-gamepad prompt those of each player who is here.
#include <gtest/gtest.h>

#include "screens/screens_fixture.hpp"

TEST(gamepad_prompts, they_keep_the_markets_they_concern_shut) {
    struct row { const char* prompt; bool player_2; bool p2_markets_shut; };
    for (const row c : {row{"o_help_gamepad", true, false}, row{"o_disco_gamepad", true, true},
                        row{"o_disco_gamepad", false, false}}) {
        // Each player at a pad, so that its turret screen stands.
        std::vector<rt::placed_actor> placed{{"solo", 750, 750}, {"turret_zone", 750, 750}};
        if (c.player_2) placed.insert(placed.end(), {{"solo2", 800, 750}, {"turret_zone", 800, 750}});
        screens_test::screen_room r(placed);
        r.in().pad_connect(0, true, 1);
        r.frames(1);
        r.create(c.prompt);
        for (int f = 0; f < 3; ++f) {
            // A turret screen takes its player's weapon screen away as it opens, so it opens first.
            for (const char* m : {"turretmarket_p1", "market_p1", "turretmarket_p2", "marketp2"})
                if (!r.count(m)) r.create(m);
            r.frames(1);
            ASSERT_EQ(r.count(c.prompt), 1);
            EXPECT_EQ(r.count("market_p1") + r.count("turretmarket_p1"), 0) << c.prompt;
            EXPECT_EQ(r.count("marketp2") + r.count("turretmarket_p2"), c.p2_markets_shut ? 0 : 2)
                << c.prompt << " player 2 " << c.player_2;
        }
    }
}
