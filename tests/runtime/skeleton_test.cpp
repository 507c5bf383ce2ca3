// Skeletons as actors see them: notifications, mixes between animations, skins, worn sprites
// and the second, tinted drawing used as a shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/skeleton.hpp"
#include "support/test_world.hpp"

namespace {

// Times are in frames and a rotate key is a time and an angle. The gaps are deliberate test
// ground: hand has no attachment, red lacks a head, and no mix leads from point back to idle.
const char* figure = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "head", "bone": "root", "attachment": "head"},
            {"name": "hand", "bone": "arm"}],
  "skins": {
    "default": {"body": {"body": {"sprite": "t_box16"}}, "head": {"head": {"sprite": "t_point"}}},
    "red": {"body": {"body": {"sprite": "t_box32", "tint": [255, 0, 0], "alpha": 0.5}}}
  },
  "animations": {
    "idle": {"length": 10, "bones": {"arm": {"rotate": [[0, 0]]}}},
    "wave": {"length": 4, "bones": {"arm": {"rotate": [[0, 0], [4, 40]]}}},
    "point": {"length": 30, "bones": {"arm": {"rotate": [[0, 90]]}}}
  },
  "mix": {"idle>point": 10, "wave>point": 10}
})";

// Adds the figure to the global catalogue on the first call and returns the same data afterwards.
// The catalogue keeps it alive, which matters because the tests give skeleton states a plain
// pointer to it. The test assets go in first, as the figure names their sprites.
const rt::skeleton_data& test_skeleton() {
    support::add_test_assets();
    auto& cat = rt::assets::global();
    if (!cat.skeleton("t_figure"))
        cat.add_skeleton(std::make_shared<rt::skeleton_data>(rt::skeleton_data::from_json("t_figure", nlohmann::json::parse(figure))));
    return *cat.skeleton("t_figure");
}

// The arm bone's turn in degrees, read back from its transform.
double arm_angle(const rt::skeleton_state& s) {
    rt::affine m = s.bone_transform("arm");
    // b is negated because y grows downwards while angles grow counter-clockwise. atan2 gives -180
    // to 180 degrees, enough for the 0 to 90 used here.
    return rt::rad_to_deg(std::atan2(-m.b, m.a));
}

struct t_skel_actor : rt::actor {
    // Static because the room makes the actor from its type name, leaving no way to pass
    // arguments. A test must set both before it starts the world, since on_create reads them.
    static inline std::string start_animation = "idle";
    static inline double start_speed = 1;
    std::vector<int> ends;
    int updates = 0;
    void on_create() override {
        set_skeleton(rt::skeleton_id("t_figure"));
        skeleton()->set_animation(start_animation);
        image_speed = start_speed;
    }
    void on_animation_update() override { ++updates; }
    // Notes the frame number of each notification, so that a test can check when they came and not
    // just how many.
    void on_animation_end() override { ends.push_back(static_cast<int>(w().frame_number())); }
};

TEST(skeleton, the_end_notification_comes_once_the_animation_has_run_its_length) {
    test_skeleton();
    support::register_type<t_skel_actor>("t_skel_actor");
    struct row {
        const char* animation;
        double speed;
        std::vector<int> ends;  // frames of the first notifications
    };
    // An end falls on the first frame at which the time run reaches a multiple of the length. At
    // speed 3 idle passes 10, 20 and 30 at times 12, 21 and 30, which are frames 4, 7 and 10. The
    // overrun carries into the next loop; dropping it would give 4, 8 and 12.
    const row rows[] = {{"idle", 1, {10, 20, 30}}, {"idle", 0.5, {20}}, {"idle", 3, {4, 7, 10}}, {"wave", 1, {4, 8, 12}}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.animation) + " at " + std::to_string(r.speed));
        t_skel_actor::start_animation = r.animation;
        t_skel_actor::start_speed = r.speed;
        support::sandbox s({support::room("t_room", 100, 100, {{"t_skel_actor"}})});
        s.w().start();
        // Runs exactly to the last expected end, so a further notification cannot creep into the
        // list.
        s.frames(r.ends.back());
        auto* a = static_cast<t_skel_actor*>(s.w().first(rt::registry::global().find("t_skel_actor")));
        EXPECT_EQ(a->ends, r.ends);
        EXPECT_EQ(a->updates, r.ends.back()) << "an update notification every frame";
    }
}

TEST(skeleton, a_mix_blends_the_two_poses_over_its_time) {
    rt::skeleton_state s(&test_skeleton());
    ASSERT_EQ(s.animation(), "idle");
    s.set_animation("point");  // idle>point mixes over 10 frames
    EXPECT_NEAR(arm_angle(s), 0, 1e-9) << "the mix starts from the old pose";
    // Half of the 10 frames gives half of the turn from 0 to 90 degrees.
    s.advance(5);
    EXPECT_NEAR(arm_angle(s), 45, 1e-9);
    s.advance(5);
    EXPECT_NEAR(arm_angle(s), 90, 1e-9);
    s.set_animation("idle");  // no mix given back: the new pose at once
    EXPECT_NEAR(arm_angle(s), 0, 1e-9);
}

TEST(skeleton, the_animation_left_in_a_mix_keeps_looping) {
    // wave turns the arm 0 to 40 over 4 frames and loops. Left at frame 3 and mixed for 2
    // frames it is at frame 1 of its next loop (10 degrees), not stuck on its last key.
    rt::skeleton_state s(&test_skeleton());
    s.set_animation("wave");
    s.advance(100);  // past the idle>wave cross-fade
    s.set_time(3);
    s.set_animation("point");
    s.advance(2);
    // wave goes on from 3 to 5, which wraps to 1 and gives 10 degrees. The mix is 2 of 10 frames
    // in, so the arm stands at 10 + 80 * 0.2 = 26. Held on its last key of 40 it would stand at
    // 50.
    EXPECT_NEAR(arm_angle(s), 10 + (90 - 10) * 0.2, 1e-9);
}

TEST(skeleton, a_skin_changes_what_is_drawn) {
    const rt::skeleton_data& d = test_skeleton();
    const int box16 = rt::sprite_id("t_box16"), box32 = rt::sprite_id("t_box32"), point = rt::sprite_id("t_point");
    rt::skeleton_state s(&d);
    // Lists the sprites of the drawn parts in slot order. A slot without an attachment, like hand
    // at first, adds no entry.
    auto sprites = [&] {
        std::vector<int> out;
        for (const auto& p : s.pose()) out.push_back(p.sprite);
        return out;
    };
    EXPECT_EQ(sprites(), (std::vector<int>{box16, point}));
    s.set_skin("red");
    EXPECT_EQ(sprites(), (std::vector<int>{box32, point})) << "parts the skin lacks come from the default skin";
    EXPECT_EQ(s.pose()[0].tint, rt::make_colour(255, 0, 0));
    EXPECT_THROW(s.set_skin("blue"), std::runtime_error);

    rt::skel_attachment gun;
    gun.sprite = box16;
    gun.x = 4;
    s.set_slot_attachment("hand", gun);
    // Asserted, since the code below reads the third part by index; hand is the last slot and so
    // the last part.
    ASSERT_EQ(sprites().size(), 3u);
    double x, y;
    // The part's own origin, taken through its transform, lands at the arm's 10 plus the
    // attachment's 4.
    s.pose()[2].xf.apply(0, 0, x, y);
    EXPECT_NEAR(x, 14, 1e-9) << "worn on the arm bone, 10 px out, at its own offset";
    s.clear_slot_attachment("hand");
    EXPECT_EQ(sprites().size(), 2u);
}

TEST(skeleton, drawn_again_as_a_tinted_see_through_shadow) {
    rt::skeleton_state s(&test_skeleton());
    s.set_skin("red");
    std::vector<rt::draw_cmd> list;
    rt::draw_state st;
    std::vector<rt::target_info> targets;
    // The canvas records its commands in list, which lets the test look at what would be drawn.
    rt::canvas c(list, st, targets);
    c.skeleton(s, 100, 100, 1, 1, 0, rt::c_white, 1);
    c.skeleton(s, 104, 106, 1, 1, 0, rt::c_black, 0.4);
    // Each drawing adds two sprites, body then head, so the two bodies are at 0 and 2. A command
    // of another kind there would make std::get throw.
    ASSERT_EQ(list.size(), 4u);
    const auto& body = std::get<rt::cmd_sprite>(list[0]);
    const auto& shadow = std::get<rt::cmd_sprite>(list[2]);
    // The colour given to the drawing multiplies the skin's tint: white leaves the red as it is,
    // black turns it black. Opacity multiplies too, so the shadow ends at 0.4 * 0.5 = 0.2.
    EXPECT_EQ(body.col, rt::make_colour(255, 0, 0));
    EXPECT_EQ(shadow.col, rt::c_black);
    EXPECT_NEAR(shadow.alpha, 0.4 * 0.5, 1e-9);
    EXPECT_NEAR(shadow.xf.tx - body.xf.tx, 4, 1e-9);
    EXPECT_NEAR(shadow.xf.ty - body.xf.ty, 6, 1e-9);
}

}  // namespace
