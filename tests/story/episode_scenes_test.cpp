// The scenes of EPISODES IV to VII on their own boxes: the spider's steps and cry, the walkie-talkie
// crackle that never plays over itself, the truck of the last scene before the chase, and the run
// reset of each episode's last page.
#include <gtest/gtest.h>

#include "story/story_fixture.hpp"

using story_test::scene;

namespace {

rt::placed_actor box(const char* type, const char* code = "") {
    rt::placed_actor p{type};
    p.code = code;
    return p;
}

std::vector<rt::placed_actor> people(std::vector<rt::placed_actor> more) {
    std::vector<rt::placed_actor> a{{"civil_alan", 700, 500}, {"civil_jhonn", 760, 500}, {"civil_stan", 820, 500},
                                    {"civil_phil", 880, 500}, {"civil_alison", 640, 500}, {"civil_amy", 600, 500},
                                    {"pointcam", 750, 700}};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// Turns pages until the box shows `page` (or is gone), a tap every 12 frames; what each press
// brought: the shake pulses made and the sounds started in its frame.
struct press_result {
    int shakes = 0;
    std::vector<std::string> sounds;
};

std::vector<press_result> press_through(scene& s, const char* box, double from, double to) {
    std::vector<press_result> out;
    s.frames(60);  // the opening fade
    while (s.count(box) && s.page(box) < from) {
        s.tap();
        s.frames(11);
    }
    while (s.count(box) && s.page(box) < to) {
        const int before = s.count("cam_choc");
        s.tap();
        press_result r;
        r.sounds = s.started();
        r.shakes = s.count("cam_choc") - before;
        out.push_back(r);
        s.frames(11);
    }
    return out;
}

}  // namespace

TEST(episode_scenes, the_giant_spiders_steps_shake_every_page_of_their_run_and_its_cry_sounds_once) {
    struct row {
        const char* box;
        const char* code;
        double from, to;  // pages: the presses that reach from + 1 up to `to`
        int steps;
        int cry_on;       // the press that cries, counted from 1
    };
    for (const row& r : {row{"textbox3", "page_9", 10, 15, 5, 2}, row{"textbox6", "", 4, 10, 6, 2}}) {
        SCOPED_TRACE(r.box);
        scene s(people({box(r.box, r.code)}));
        const std::vector<press_result> presses = press_through(s, r.box, r.from, r.to);
        ASSERT_EQ(static_cast<int>(presses.size()), r.steps);
        int cries = 0;
        for (std::size_t i = 0; i < presses.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(presses[i].shakes, 1);
            EXPECT_EQ(s.times(presses[i].sounds, "spidersndwalk"), 1);
            const int cry = s.times(presses[i].sounds, "spydercryloin");
            cries += cry;
            EXPECT_EQ(cry, static_cast<int>(i) + 1 == r.cry_on ? 1 : 0);
        }
        EXPECT_EQ(cries, 1);
        EXPECT_EQ(s.count(r.box), 0) << "the last step comes with the stop page's fade";
        EXPECT_EQ(s.count("fadein"), 1);
    }
}

// The radio pages crackle when they are reached, but not over a crackle still playing.
TEST(episode_scenes, the_walkie_talkie_crackles_on_its_pages_never_over_itself) {
    scene s(people({box("textbox4", "page_16")}));
    const std::vector<press_result> quick = press_through(s, "textbox4", 16, 21);
    ASSERT_EQ(quick.size(), 5u);  // to pages 17 to 21
    const int crackles[] = {0, 1, 0, 0, 1};  // 18 crackles; 20 comes 24 frames later, still over it
    for (std::size_t i = 0; i < quick.size(); ++i) EXPECT_EQ(s.times(quick[i].sounds, "takie"), crackles[i]) << i + 17;
    EXPECT_EQ(s.field("cam_cine", "pos"), 4) << "the radio pages keep the camera on Alan";
}

TEST(episode_scenes, no_page_turn_of_the_shelter_scene_sounds_but_the_page_sound) {
    scene s(people({box("textbox5")}));
    for (const press_result& p : press_through(s, "textbox5", 1, 10)) {
        EXPECT_EQ(p.shakes, 0);
        for (const std::string& name : p.sounds) EXPECT_EQ(name, "textnextsnd");
    }
}

// Each episode's last page starts the next run afresh before its fade.
TEST(episode_scenes, each_last_page_leaves_money_at_5000_and_the_counts_at_0) {
    struct row {
        const char* box;
        const char* code;
        double last;
    };
    for (const row& r : {row{"textbox3", "page_16", 28}, row{"textbox4", "page_16", 22}, row{"textbox5", "page_16", 21},
                         row{"textbox6", "page_16", 29}}) {
        SCOPED_TRACE(r.box);
        scene s(people({box(r.box, r.code)}));
        s.g().money = 23456;
        s.g().wave = 7;
        s.g().zombkill = 80;
        s.g().point = 900;
        press_through(s, r.box, r.last, r.last);
        while (s.count(r.box)) {
            s.tap();
            s.frames(11);
        }
        EXPECT_EQ(s.g().money, 5000);
        EXPECT_EQ(s.g().wave, 0);
        EXPECT_EQ(s.g().zombkill, 0);
        EXPECT_EQ(s.g().point, 0);
        EXPECT_EQ(s.count("fadein"), 1);
    }
}

// The truck creeps into place, sways from side to side and keeps the camera shaking; the stop page
// before the chase sends it off the top of the road while the fade runs.
TEST(car_cine, it_creeps_then_sways_and_the_last_page_sends_it_off) {
    scene s({{"civil_alan", 736, 500}, {"civil_phil", 726, 430}, {"car_cine", 736, 620}, box("textbox6", "page_11")});
    rt::actor& truck = *s.first("car_cine");
    const double y0 = truck.y;
    s.frames(49);
    EXPECT_NEAR(y0 - truck.y, 49 * 0.5, 1) << "0.5 a frame for its first 50 frames";
    EXPECT_EQ(s.field("car_cine", "endcine"), 0);
    s.frames(1);
    EXPECT_EQ(s.field("car_cine", "endcine"), 1);
    std::vector<double> targets;
    for (int i = 0; i < 400; ++i) {
        s.frames(1);
        EXPECT_GE(s.field("cam_cine", "intensity"), 3) << "it never stops shaking the camera";
        const double xx = s.field("car_cine", "xx");
        if (targets.empty() || targets.back() != xx) targets.push_back(xx);
    }
    for (double xx : targets) EXPECT_TRUE(xx == 716 || xx == 736 || xx == 756) << xx;
    EXPECT_NEAR(truck.y, 446, 4);
    EXPECT_GE(s.count("o_smocar"), 2) << "its exhaust";
    while (s.count("textbox6")) {
        s.tap();
        s.frames(11);
    }
    EXPECT_EQ(s.field("car_cine", "yy"), -100);
    const double y = truck.y;
    s.frames(20);
    EXPECT_LT(truck.y, y - 40) << "it drives on up the road once the box is gone";
}
