// Fast movers: collisions along the whole path of a frame, whichever side holds the handler, in
// the order met along the path, with the mover at the point of contact, before it may leave the
// room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

// What the handlers saw, in order: who met whom, and where the mover stood.
struct meeting {
    std::string who;
    double mover_x;
};
std::vector<meeting> met;

// A 16 x 16 shot. A `stopping` one ends on the first thing it meets; a `ghost` flies through all.
struct t_shot : rt::actor {
    bool ghost = false;
    t_shot() { set_sprite(rt::sprite_id("t_box16")); }
    void on_collision(rt::type_id, rt::actor& other) override {
        met.push_back({"shot:" + other.type_name(), x});
        if (!ghost) remove();
    }
};
// A 32 x 32 block (top-left origin) that the shot's own handler reacts to.
struct t_hedge : rt::actor {
    t_hedge() { set_sprite(rt::sprite_id("t_box32")); }
};
// A 16 x 16 target that reacts to the shot in its own handler and spends it.
struct t_target : rt::actor {
    t_target() { set_sprite(rt::sprite_id("t_box16")); }
    void on_collision(rt::type_id, rt::actor& shot) override {
        met.push_back({"target", shot.x});
        if (!static_cast<t_shot&>(shot).ghost) shot.remove();
    }
};
// Stands for a room's edge: the shot's leaving is noted as a meeting too.
struct t_edge_shot : t_shot {
    void on_outside_room() override {
        met.push_back({"left the room", x});
        remove();
    }
};

rt::type_id id(const char* n) { return rt::registry::global().find(n); }

struct fast_movers : ::testing::Test {
    void SetUp() override {
        support::add_test_assets();
        auto& r = rt::registry::global();
        support::register_type<t_hedge>("t_hedge", {}, {}, true);
        if (r.find("t_shot") < 0) r.add<t_shot>("t_shot").collides({"t_hedge"}).fast_mover();
        if (r.find("t_edge_shot") < 0) r.add<t_edge_shot>("t_edge_shot").collides({"t_hedge"}).fast_mover();
        support::register_type<t_target>("t_target", {}, {"t_shot", "t_edge_shot"});
        met.clear();
    }
    // A shot at (x, y) flying right at `speed`, made after the placed actors.
    static t_shot* fire(support::sandbox& s, const char* type, double x, double y, double speed, bool ghost = false) {
        auto* shot = static_cast<t_shot*>(s.w().create(id(type), x, y));
        shot->speed = speed;
        shot->ghost = ghost;
        return shot;
    }
};

}  // namespace

TEST_F(fast_movers, a_shot_at_70_px_a_frame_meets_a_small_box_at_every_distance_from_either_side) {
    // The shot's own handler (the hedge) and the target's handler, at every phase of the travel.
    support::sandbox s({support::room("t_room", 1000, 1000)});
    s.w().start();
    for (const char* what : {"t_hedge", "t_target"}) {
        int missed = 0;
        for (double d = 0; d < 140; d += 1) {
            met.clear();
            rt::actor* box = s.w().create(id(what), 200 + d, 92);
            rt::handle<> shot(fire(s, "t_shot", 100, 100, 70));
            s.frames(4);
            if (met.size() != 1 || shot) ++missed;
            box->remove();
        }
        EXPECT_EQ(missed, 0) << what;
    }
}

TEST_F(fast_movers, the_first_box_along_the_path_is_met_first_with_the_shot_at_the_contact) {
    // Two things on one frame's path, placed in both orders and made in both orders: the nearer
    // one ends the shot, with the shot's box just touching it; the other is never met.
    struct row { double target_x, hedge_x; bool target_first_made; const char* first; double contact_x; };
    const row rows[] = {
        {140, 170, true, "target", 140 - 8 - 8},  {140, 170, false, "target", 140 - 8 - 8},
        {190, 140, true, "shot:t_hedge", 140 - 8}, {190, 140, false, "shot:t_hedge", 140 - 8},
    };
    for (const row& c : rows) {
        met.clear();
        std::vector<rt::placed_actor> placed{{"t_target", c.target_x, 100}, {"t_hedge", c.hedge_x, 84}};
        if (!c.target_first_made) std::swap(placed[0], placed[1]);
        support::sandbox s({support::room("t_room", 1000, 1000, placed)});
        s.w().start();
        fire(s, "t_shot", 100, 100, 120);
        s.frames(1);
        ASSERT_EQ(met.size(), 1u) << c.first;
        EXPECT_EQ(met[0].who, c.first);
        EXPECT_NEAR(met[0].mover_x, c.contact_x, 1e-9) << c.first;
    }
}

TEST_F(fast_movers, a_shot_that_flies_on_meets_everything_on_its_path_in_order_and_lands_at_its_end) {
    support::sandbox s({support::room("t_room", 1000, 1000,
                                      {{"t_target", 260, 100}, {"t_hedge", 200, 84}, {"t_target", 150, 100}})});
    s.w().start();
    rt::actor* shot = fire(s, "t_shot", 100, 100, 200, true);
    s.frames(1);
    std::vector<std::string> order;
    for (const meeting& m : met) order.push_back(m.who);
    EXPECT_EQ(order, (std::vector<std::string>{"target", "shot:t_hedge", "target"}));
    EXPECT_EQ(shot->x, 300);
}

TEST_F(fast_movers, a_shot_leaving_the_room_meets_the_block_at_the_edge_first) {
    // The shot would land wholly outside the room: the edge block on its way still stops it.
    support::sandbox s({support::room("t_room", 500, 500, {{"t_hedge", 468, 84}})});
    s.w().start();
    fire(s, "t_edge_shot", 440, 100, 80);
    s.frames(1);
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].who, "shot:t_hedge");
    // Nothing on its way: it leaves.
    met.clear();
    fire(s, "t_edge_shot", 440, 300, 80);
    s.frames(1);
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].who, "left the room");
}
