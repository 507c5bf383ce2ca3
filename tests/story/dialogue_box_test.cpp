// The dialogue box machine on the game's own boxes: which presses turn a page and when, what a
// stop page does, what a page draws and where the camera looks; and the page effects, on a small
// table of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <variant>

#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "story/dialogue_box.hpp"
#include "story/scripts.hpp"
#include "story/story_fixture.hpp"
#include "support/test_world.hpp"

using story_test::scene;

namespace {

// The ways a row can press. tap_and_pad_a sends both signals in one call, so they land together
// and must count as one press.
enum class input { tap, pad_a, tap_and_pad_a, space, held };

void act(scene& s, input i) {
    switch (i) {
    case input::tap: s.tap(); break;
    case input::pad_a: s.pad(0, rt::pad_button::a); break;
    case input::tap_and_pad_a: s.pad(0, rt::pad_button::a, true); break;
    case input::space: s.tap(rt::key::space); break;
    case input::held: s.hold_left(10); break;
    }
}

// The code names the page the box begins on, such as page_0 or page_10. An empty code leaves the
// start to the box, and textboxmission then begins on page 1.
rt::placed_actor box(const char* type, const char* code = "") {
    rt::placed_actor p{type};
    p.code = code;
    return p;
}

// The box stands last in the list because the table test below takes the type it asks about from
// placed.back().
std::vector<rt::placed_actor> prologue_scene(const char* code) {
    return {{"colo_cine", 752, 430}, {"soldier_ash", 672, 640}, {"soldier_rust", 832, 640}, box("textbox0", code)};
}

// Gives the first match in drawing order, or null when the sprite is not in the list. The pointer
// goes into the caller's list and owns nothing, so it must be used before that list changes.
const rt::cmd_sprite* drawn_sprite(const std::vector<rt::draw_cmd>& list, int sprite) {
    for (const rt::draw_cmd& c : list)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == sprite) return s;
    return nullptr;
}

}  // namespace

TEST(dialogue_box, presses_turn_one_page_each_once_the_box_stops_waiting) {
    struct press { int frame; input what; };
    struct row {
        const char* what;
        std::vector<rt::placed_actor> placed;
        bool gamepad;
        std::vector<press> presses;
        double page;
        int page_sounds;
    };
    // Each row's page is the start page plus the presses that were taken, and page_sounds is the
    // number of those presses: textboxmission starts on 1, takes space and A, and ends on 3 with 2
    // sounds. A refused press must leave both numbers alone. The press frames rise within a row,
    // since the loop below can only run forward.
    const row rows[] = {
        {"under the opening fade nothing turns", prologue_scene("page_0"), true, {{5, input::tap}, {20, input::pad_a}}, 0, 0},
        {"the first press after the fade turns one page", prologue_scene("page_0"), false, {{5, input::tap}, {40, input::tap}}, 1, 1},
        {"a tap with gamepad A is one press", prologue_scene("page_0"), true, {{40, input::tap_and_pad_a}}, 1, 1},
        {"a held button is one press", prologue_scene("page_0"), false, {{40, input::held}}, 1, 1},
        {"gamepad A on the keyboard scheme is no press", prologue_scene("page_0"), false, {{40, input::pad_a}}, 0, 0},
        {"a box without a start code begins on page 1", {{"soldier_ash"}, {"soldier_rust"}, box("textboxmission")}, false, {}, 1, 0},
        {"the briefing ignores taps", {{"soldier_ash"}, {"soldier_rust"}, box("textboxmission")}, true, {{40, input::tap}}, 1, 0},
        {"the briefing turns on space and gamepad A", {{"soldier_ash"}, {"soldier_rust"}, box("textboxmission")}, true,
         {{40, input::space}, {45, input::pad_a}}, 3, 2},
        {"the bulletin waits out its static", {box("textboxintro")}, false,
         {{50, input::tap}, {99, input::tap}, {101, input::tap}}, 2, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        scene s(r.placed);
        if (r.gamepad) s.gamepad_scheme();
        const char* type = r.placed.back().type.c_str();
        int sounds = 0;
        for (const press& p : r.presses) {
            // Stops one frame short so that the press itself falls in the named frame: from frame
            // 0, a press at 5 runs 4 frames first. Asking the world for its frame number takes
            // account of the frames that earlier presses used.
            s.frames(p.frame - 1 - static_cast<int>(s.w().frame_number()));
            // Reading the started sounds also empties their list, so this throws away what began
            // before the press and the count below holds just the press's own sounds.
            s.started();
            act(s, p.what);
            sounds += s.times(s.started(), "textnextsnd");
        }
        // A row with no presses gets its one frame here, before its page is read.
        s.frames(1);
        EXPECT_EQ(s.page(type), r.page);
        EXPECT_EQ(sounds, r.page_sounds);
    }
}

TEST(dialogue_box, the_press_that_reaches_a_stop_page_ends_the_box_in_its_frame_and_the_fade_leaves) {
    scene s(prologue_scene("page_0"));
    s.g().money = 1234;
    s.frames(40);
    s.tap();
    EXPECT_EQ(s.page("textbox0"), 1);
    // The second press goes from page 1 to the stop page 2, and the box is removed in that same
    // frame instead of resting there.
    s.frames(5);
    s.tap();
    EXPECT_EQ(s.count("textbox0"), 0) << "gone in the frame of the press";
    EXPECT_EQ(s.count("fadein"), 1);
    auto texts = s.overlay_texts();
    ASSERT_EQ(texts.size(), 1u) << "only the continue hint is drawn once more";
    EXPECT_EQ(texts[0].text, s.w().one<core::txt_loca>()->text("shud1"));
    EXPECT_EQ(s.field("cam_cine", "pos"), 1) << "the camera keeps the last speaker under the fade";
    s.tap();
    EXPECT_EQ(s.count("fadein"), 1) << "the next presses do nothing";
    // The ignored tap was the first frame after the stop, so 74 more make 75 and the room still
    // holds; the 76th takes it on.
    s.frames(74);
    EXPECT_EQ(s.room(), "t_scene");
    s.frames(1);
    EXPECT_EQ(s.room(), "t_next");
    EXPECT_EQ(s.g().money, 1234) << "the prologue's stops leave the money";
}

TEST(dialogue_box, the_briefing_tells_the_chosen_rule_in_the_language_and_its_end_starts_the_run_afresh) {
    scene s({{"soldier_ash"}, {"soldier_rust"}, box("textboxmission")});
    s.gamepad_scheme();
    // Mode and language pick the recap to look for. The run values that follow are unlike those
    // the briefing's end writes, so the checks at the bottom show a real reset and not untouched
    // values.
    s.g().mode = 3;
    s.g().langue = 2;
    s.g().money = 777;
    s.g().wave = 4;
    s.g().zombkill = 12;
    s.frames(40);
    s.pad(0, rt::pad_button::a);
    const story::box_script& b = *story::catalogue::game().box("textboxmission");
    auto texts = s.overlay_texts();
    // The recap is found by where it is drawn, then compared with the entry for mode 3 in its
    // French text, which langue 2 selects.
    auto it = std::find_if(texts.begin(), texts.end(), [](const rt::drawn_text& t) { return t.x == 640 && t.y == 510; });
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(it->text, b.recaps.at(3).fr);
    // The first press went from page 1 to 2, so these three go to 3, 4 and the stop page 5, which
    // removes the box.
    for (int i = 0; i < 3; ++i) {
        s.frames(3);
        s.pad(0, rt::pad_button::a);
    }
    EXPECT_EQ(s.count("textboxmission"), 0);
    EXPECT_EQ(s.count("fadein"), 1);
    EXPECT_EQ(s.g().money, 5000);
    EXPECT_EQ(s.g().wave, 0);
    EXPECT_EQ(s.g().zombkill, 0);
    EXPECT_EQ(s.g().skin1, 0);
    EXPECT_EQ(s.g().skin2, 1);
}

TEST(dialogue_box, a_page_draws_its_portrait_and_text_and_its_speaker_reaches_the_camera_a_frame_later) {
    scene s(prologue_scene("page_10"));
    s.frames(36);
    const int gen_head = rt::sprite_id("gen_head"), rust_speak = rt::sprite_id("rust_speak");
    const rt::cmd_sprite* head = drawn_sprite(s.w().lists().overlay[1], gen_head);
    ASSERT_NE(head, nullptr) << "page 10 shows the colonel";
    double px = 0, py = 0;
    // Sending the sprite's own origin through its transform gives the point where it is placed,
    // whatever scale or rotation the transform also holds.
    head->xf.apply(0, 0, px, py);
    EXPECT_NEAR(px, 200, 1e-9);
    EXPECT_NEAR(py, 610, 1e-9);
    rt::actor* colonel = s.first("colo_cine");
    rt::actor* cam = s.first("cam_cine");
    EXPECT_NEAR(cam->x, colonel->x, 1e-9);
    // The camera stands 40 below its speaker: with the colonel still at his placed 430, that is
    // 470.
    EXPECT_NEAR(cam->y, colonel->y + 40, 1e-9);

    s.tap();
    EXPECT_EQ(s.field("cam_cine", "pos"), 2) << "written in the drawing of the press's frame";
    EXPECT_NE(drawn_sprite(s.w().lists().overlay[1], rust_speak), nullptr);
    EXPECT_NEAR(cam->y, colonel->y + 40, 1e-9) << "the camera moves in its next update";
    s.frames(1);
    rt::actor* ash = s.first("soldier_ash");
    EXPECT_NEAR(cam->x, ash->x, 1e-9);
    EXPECT_NEAR(cam->y, ash->y + 40, 1e-9);
    EXPECT_EQ(s.g().skin1, 1);
    EXPECT_EQ(s.g().skin2, 0);
}

TEST(dialogue_box, the_bulletin_ends_on_a_fresh_burst_of_static_that_runs_on_over_the_fade) {
    scene s({box("textboxintro")});
    s.frames(100);
    EXPECT_EQ(s.count("screen_noise"), 0);
    EXPECT_FALSE(s.w().sound().is_playing(rt::sound_id("noise")));
    // Five presses from page 1 reach the stop page 6. The static has to be over first, as the box
    // takes no press while it lasts.
    for (int i = 0; i < 5; ++i) {
        s.frames(2);
        s.tap();
    }
    EXPECT_EQ(s.count("textboxintro"), 0);
    EXPECT_EQ(s.count("screen_noise"), 1);
    EXPECT_EQ(s.count("fadein"), 1);
    EXPECT_TRUE(s.w().sound().is_playing(rt::sound_id("noise")));
    s.frames(76);
    EXPECT_EQ(s.room(), "t_next");
    EXPECT_FALSE(s.w().sound().is_playing(rt::sound_id("noise"))) << "the room's end silences it";
}

// The effects of a page table of the test's own: press effects on the press that reaches their
// page (also while the box waits, the counter standing on it), shown effects in each drawing,
// a stop page's press effects with its stop.
TEST(dialogue_box, page_effects_run_on_their_press_in_each_drawing_and_with_the_stop) {
    support::add_test_assets();
    // The type and its page table must go by the same name, and both must be in place before the
    // scene below creates the box.
    support::register_type<story::dialogue_box>("t_effects_box");
    support::temp_dir dir;
    const auto file = dir.path / "t_effects_box.json";
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before read_box opens the file. The raw string leaves the line-break escapes as written for
    // the JSON reader to decode.
    std::ofstream(file) << R"({"light_engine": "o_light_engine", "pages": [
        {"page": 1, "anchor": 0, "press": ["set game_logic.point 1"], "en": "\r\n\r\none", "fr": "\r\n\r\nun"},
        {"page": 2, "anchor": 0, "press": ["set game_logic.point 2", "play click_snd unless playing"],
         "shown": ["set game_logic.xp 7"], "en": "\r\n\r\ntwo", "fr": "\r\n\r\ndeux"},
        {"page": 3, "press": ["create cam_choc"], "stop": ["create fadein"]}]})";
    story::catalogue::game().add(story::catalogue::read_box("t_effects_box", file, story::catalogue::game().anchors()));

    scene s({{"t_effects_box"}});
    s.frames(5);
    s.tap();
    EXPECT_EQ(s.page("t_effects_box"), 1);
    EXPECT_EQ(s.g().point, 1) << "a press under the fade runs the effects of the page it stands on";
    s.frames(40);
    s.tap();
    EXPECT_EQ(s.g().point, 2);
    EXPECT_EQ(s.g().xp, 7);
    EXPECT_EQ(s.times(s.started(), "click_snd"), 1);
    // Clearing xp without a press tells the two kinds of effect apart: the next drawing of page 2
    // writes 7 back, where a press effect would leave it at 0.
    s.g().xp = 0;
    s.frames(1);
    EXPECT_EQ(s.g().xp, 7) << "shown effects run in every drawing";
    // Page 3 has both lists: its press effect makes cam_choc and its stop makes fadein, in the
    // same frame.
    s.tap();
    EXPECT_EQ(s.count("cam_choc"), 1);
    EXPECT_EQ(s.field("cam_cine", "intensity"), 14) << "15 from the pulse, less the camera's own update";
    EXPECT_EQ(s.count("fadein"), 1);
    EXPECT_EQ(s.count("t_effects_box"), 0);
}
