// The frame rules every actor relies on: timers, phase order, creation and removal mid-frame,
// room changes and persistent actors.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

// The actors defined here append "tag:event" strings to this one shared list, and the frame tests
// run a sandboxed world for a few frames, then compare the list or the world's state with what the
// rule demands. Starting a world already logs creation and room start, so a test that wants only
// the later events clears the list again after start(). The room data tests leave frames mostly
// aside: they parse small JSON texts, check how runs expand and how faults are worded, and finally
// read the draw list of one frame.
std::vector<std::string> journal;

// The tag is read when a handler runs, so changing it affects later entries only. Timer entries
// carry the timer's index, such as "a:timer0".
struct t_logger : rt::actor {
    std::string tag = "a";
    void on_create() override { journal.push_back(tag + ":create"); }
    void on_destroy() override { journal.push_back(tag + ":destroy"); }
    void on_timer(int i) override { journal.push_back(tag + ":timer" + std::to_string(i)); }
    void on_input() override { journal.push_back(tag + ":input"); }
    void on_step() override { journal.push_back(tag + ":step"); }
    void on_end_step() override { journal.push_back(tag + ":end_step"); }
    void on_room_start() override { journal.push_back(tag + ":room_start"); }
    void on_room_end() override { journal.push_back(tag + ":room_end"); }
    void on_draw(rt::canvas&) override { journal.push_back(tag + ":draw"); }
    void on_overlay_begin(rt::canvas&) override { journal.push_back(tag + ":overlay_begin"); }
    void on_overlay(rt::canvas&) override { journal.push_back(tag + ":overlay"); }
    void on_overlay_end(rt::canvas&) override { journal.push_back(tag + ":overlay_end"); }
};

// A value of -1 means that no timer has fired. A second firing would overwrite the first, so a
// timer that wrongly repeated would show up as a later frame number.
struct t_timer_probe : rt::actor {
    int fired_at = -1;
    void on_timer(int) override { fired_at = static_cast<int>(w().frame_number()); }
};

// Makes a logger in its frame update: the new one must not step in this frame.
struct t_spawner : rt::actor {
    // Keeps the spawner to a single logger however many frames run.
    bool made = false;
    void on_step() override {
        if (made) return;
        made = true;
        // The creation handler has already run when create() returns, so that one entry carries
        // the default tag "a" and the later ones "b".
        auto* b = static_cast<t_logger*>(w().create(rt::registry::global().find("t_logger"), 0, 0));
        b->tag = "b";
    }
};

// The count is static so that it can still be read once the actor that wrote it has been removed.
struct t_counted : rt::actor {
    static inline int seen_in_destroy = -1;
    void on_destroy() override { seen_in_destroy = w().count(type()); }
};

// Inherits every logging handler. Its persistence comes from how register_all() registers it, not
// from anything in the class.
struct t_persist : t_logger {
    t_persist() { tag = "p"; }
};

struct t_room_changer : rt::actor {
    void on_step() override {
        // A request does not leave the room on the spot: the handler goes on and makes the second
        // one in the same step.
        w().goto_room("t_room_b");
        w().goto_room("t_room_c");  // the first request of a frame wins
    }
};

// The key is given back in the destructor rather than in on_destroy(), because a room change drops
// actors without calling their removal handler. The destructor touches the world only if a test
// has set alive_world; otherwise it stays null and the key is left alone.
struct t_vkey_holder : rt::actor {
    int handle = 0;
    void on_create() override { handle = w().input().add_virtual_key(0, 0, 100, 100, 'A'); }
    ~t_vkey_holder() override {
        if (alive_world) alive_world->input().delete_virtual_key(handle);
    }
    rt::world* alive_world = nullptr;
};

// Runs before each test of the fixture while the registry is global and outlives them. For
// t_persist a negative find() means the name is still unknown, so it is added only once.
void register_all() {
    support::register_type<t_logger>("t_logger");
    support::register_type<t_timer_probe>("t_timer_probe");
    support::register_type<t_spawner>("t_spawner");
    support::register_type<t_counted>("t_counted");
    support::register_type<t_room_changer>("t_room_changer");
    support::register_type<t_vkey_holder>("t_vkey_holder");
    if (rt::registry::global().find("t_persist") < 0) rt::registry::global().add<t_persist>("t_persist").persistent();
}

// The journal is a global, so without the clearing here entries of one test would leak into the
// next.
struct frame_rules : ::testing::Test {
    void SetUp() override {
        support::add_test_assets();
        register_all();
        journal.clear();
    }
};

}  // namespace

TEST_F(frame_rules, timers_run_out_in_the_first_frame_at_zero_or_less) {
    struct row { double set; int fires_in_frame; };
    // A timer loses 1 a frame and fires once it is at or below zero. 1.3 goes to 0.3 and then
    // -0.7, so it fires in frame 2; 0.8 is at -0.2 in frame 1; 2.0000001 is still just above zero
    // after two frames and needs a third.
    const row rows[] = {{1, 1}, {1.3, 2}, {0.8, 1}, {1.5, 2}, {5, 5}, {2.0000001, 3}};
    for (const row& r : rows) {
        // A new world for each row starts the frame count again, so fired_at can be compared
        // directly with the row's frame.
        support::sandbox s({support::room("t_room", 100, 100, {{"t_timer_probe"}})});
        s.w().start();
        auto* p = static_cast<t_timer_probe*>(s.w().first(rt::registry::global().find("t_timer_probe")));
        p->set_timer(3, r.set);
        // Eight frames outlast the longest row, which fires in frame 5, and leave time for an
        // unwanted second firing to show.
        s.frames(8);
        EXPECT_EQ(p->fired_at, r.fires_in_frame) << "timer set to " << r.set;
        EXPECT_EQ(p->timer[3], -1) << "an idle timer reads -1";
    }
}

// Zero counts as not running, unlike 0.8, which drops below zero in its first frame and fires. The
// -1 expected at the end is the probe's starting value, so the handler never ran.
TEST_F(frame_rules, a_timer_set_to_zero_never_runs_out) {
    support::sandbox s({support::room("t_room", 100, 100, {{"t_timer_probe"}})});
    s.w().start();
    auto* p = static_cast<t_timer_probe*>(s.w().first(rt::registry::global().find("t_timer_probe")));
    p->set_timer(0, 0);
    s.frames(3);
    EXPECT_EQ(p->fired_at, -1);
}

TEST_F(frame_rules, phases_run_in_frame_order) {
    support::sandbox s({support::room("t_room", 100, 100, {{"t_logger"}})});
    s.w().start();
    // Set to 1 so that it fires in the very next frame and puts the timer phase into the journal.
    s.w().first(rt::registry::global().find("t_logger"))->set_timer(0, 1);
    // Drops the creation and room start entries that start() has just logged.
    journal.clear();
    s.frames(1);
    const std::vector<std::string> want = {"a:timer0", "a:input", "a:step", "a:end_step", "a:draw",
                                           "a:overlay_begin", "a:overlay", "a:overlay_end"};
    EXPECT_EQ(journal, want);
}

// The spawner logs nothing itself, so each entry comes from the logger it makes. There is no
// "b:step", as that phase was already running when the logger appeared, and no "b:input", as that
// phase was over.
TEST_F(frame_rules, an_actor_made_mid_phase_joins_the_following_phases_only) {
    support::sandbox s({support::room("t_room", 100, 100, {{"t_spawner"}})});
    s.w().start();
    s.frames(1);
    // Its tag is set after its creation handler, as a creator sets fields right after creating.
    const std::vector<std::string> want = {"a:create", "b:end_step", "b:draw", "b:overlay_begin", "b:overlay",
                                           "b:overlay_end"};
    EXPECT_EQ(journal, want);
}

TEST_F(frame_rules, removal_handler_still_counts_the_dying_actor) {
    support::sandbox s({support::room("t_room", 100, 100, {{"t_counted"}, {"t_counted"}})});
    s.w().start();
    auto t = rt::registry::global().find("t_counted");
    // No frame is run here: the handler is called within remove() and still counts both actors,
    // and the count is down to one as soon as the call returns.
    s.w().remove(s.w().first(t));
    EXPECT_EQ(t_counted::seen_in_destroy, 2);
    EXPECT_EQ(s.w().count(t), 1);
}

TEST_F(frame_rules, room_change_drops_actors_without_removal_and_releases_their_keys) {
    support::sandbox s({support::room("t_room_a", 100, 100, {{"t_logger"}, {"t_vkey_holder"}}),
                        support::room("t_room_b", 100, 100)});
    s.w().start();
    auto* h = static_cast<t_vkey_holder*>(s.w().first(rt::registry::global().find("t_vkey_holder")));
    // Lets the holder's destructor reach the input and return its key when the room change drops
    // it.
    h->alive_world = &s.w();
    // Shows that the key exists beforehand, without which the later check for an empty list would
    // prove nothing.
    EXPECT_EQ(s.w().input().virtual_keys().size(), 1u);
    journal.clear();
    // Asked for between frames, the change is carried out during the next one.
    s.w().goto_room("t_room_b");
    s.frames(1);
    EXPECT_EQ(s.w().room_name(), "t_room_b");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:destroy"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:room_end"), 1);
    EXPECT_TRUE(s.w().input().virtual_keys().empty());
    EXPECT_EQ(s.w().count(rt::registry::global().find("t_logger")), 0);
}

TEST_F(frame_rules, persistent_actors_see_every_room_start_and_end) {
    support::sandbox s({support::room("t_room_a", 100, 100, {{"t_persist"}}), support::room("t_room_b", 100, 100),
                        support::room("t_room_c", 100, 100)});
    s.w().start();
    s.w().goto_room("t_room_b");
    s.frames(1);
    s.w().goto_room("t_room_c");
    s.frames(1);
    s.w().goto_room("t_room_a");  // placed again there: not made twice
    s.frames(1);
    // Every frame also logs steps and drawing, so only creation and the room events are kept for
    // the comparison.
    std::vector<std::string> rooms;
    for (auto& j : journal)
        if (j == "p:room_start" || j == "p:room_end" || j == "p:create") rooms.push_back(j);
    // Four starts and three ends: the first room, two changes, then the return. The single
    // "p:create" shows that one actor lived through them all.
    const std::vector<std::string> want = {"p:create",     "p:room_start", "p:room_end", "p:room_start",
                                           "p:room_end",   "p:room_start", "p:room_end", "p:room_start"};
    EXPECT_EQ(rooms, want);
    EXPECT_EQ(s.w().count(rt::registry::global().find("t_persist")), 1);
}

// The changer asks for both rooms within one step. It is not persistent and the second room places
// no actors, so nothing asks again after the change.
TEST_F(frame_rules, one_room_change_per_frame_and_the_first_request_wins) {
    support::sandbox s({support::room("t_room_a", 100, 100, {{"t_room_changer"}}), support::room("t_room_b", 100, 100),
                        support::room("t_room_c", 100, 100)});
    s.w().start();
    s.frames(1);
    EXPECT_EQ(s.w().room_name(), "t_room_b");
}

TEST_F(frame_rules, restarting_the_program_ends_the_room_first_and_makes_persistent_actors_anew) {
    support::sandbox s({support::room("t_room_a", 100, 100, {{"t_persist"}}), support::room("t_room_b", 100, 100)});
    s.w().start();
    s.w().goto_room("t_room_b");
    s.frames(1);
    journal.clear();
    s.w().restart_program();
    s.frames(1);
    // The restart waits for the running frame to finish: the old actor steps and draws, sees its
    // room end, and only then is a new one created in the first room. No "p:destroy" stands
    // between, so the old one goes without its removal handler.
    const std::vector<std::string> want = {"p:step",    "p:end_step", "p:draw",   "p:overlay_begin", "p:overlay",
                                           "p:overlay_end", "p:room_end", "p:create", "p:room_start"};
    // Starting at the step leaves out what the frame logged before it. If no step were logged the
    // range would be empty and the comparison would fail.
    auto it = std::find(journal.begin(), journal.end(), "p:step");
    EXPECT_EQ(std::vector<std::string>(it, journal.end()), want);
    EXPECT_EQ(s.w().room_name(), "t_room_a");
}

TEST_F(frame_rules, a_handle_to_a_removed_actor_reads_as_none) {
    support::sandbox s({support::room("t_room", 100, 100, {{"t_logger"}})});
    s.w().start();
    rt::handle<> h(s.w().first(rt::registry::global().find("t_logger")));
    EXPECT_TRUE(h);
    h->remove();
    // Checked before any frame has run: the handle reads as none at once, not at some later
    // clean-up, and stays so after the frame below.
    EXPECT_FALSE(h);
    s.frames(1);
    EXPECT_FALSE(h);
}

TEST(room_data, repeats_and_stacks_expand_and_faults_name_the_file) {
    support::temp_dir d;
    auto write = [&](const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the parser opens it. Each call replaces the previous text.
        std::ofstream(d.path / "r.json") << text;
        return d.path / "r.json";
    };
    rt::room_data r = rt::room_order::parse(
        "r", write(R"({"width": 600, "height": 400, "view": {"width": 300, "height": 200},
                      "actors": [{"types": ["t_logger", "t_timer_probe"], "x": 10, "y": 20, "repeat": [3, 2]},
                                 {"type": "t_logger", "x": 1, "y": 2, "scale": 2, "angle": 45, "code": "c"}]})"));
    EXPECT_EQ(r.width, 600);
    EXPECT_EQ(r.view.w, 300);
    // 3 columns by 2 rows for each of 2 types make 12 actors, and the single one after them makes
    // 13.
    ASSERT_EQ(r.actors.size(), 13u);
    // The run is laid out type by type, so indexes 0 to 5 are loggers and 6 is the first timer
    // probe. Index 5 is the last cell, column 2 and row 1; with no "step" given the cells are 32
    // apart, hence 10 + 2 * 32 and 20 + 32.
    EXPECT_EQ(r.actors[5].x, 10 + 64);
    EXPECT_EQ(r.actors[5].y, 20 + 32);
    EXPECT_EQ(r.actors[6].type, "t_timer_probe");
    EXPECT_EQ(r.actors[12].scale_y, 2);
    EXPECT_EQ(r.actors[12].code, "c");
    // Each fault names the file and the place; values beyond sane bounds are refused before
    // they are cast or laid out.
    struct row { const char* text; const char* says; };
    // Messages count actors from 1. The 1000 by 100 row keeps each number within its own limit,
    // but two types make 200000 actors, so it is the total that is refused.
    const row rows[] = {
        {R"({"actors": [{"x": 1}]})", "actor 1 has no type"},
        {R"({"width": -5})", "\"width\" is -5.0; a size is above 0"},
        {R"({"height": 1e10})", "\"height\" is 10000000000.0; a size is above 0 and at most 16384"},
        {R"({"view": {"width": 0}})", "view: \"width\""},
        {"{not json", "bad JSON"},
        {R"({"actors": 3})", "\"actors\" must be a list"},
        {R"({"background": "#zz0000"})", "\"background\": \"#zz0000\" is not a colour"},
        {R"({"background": [300, 0, 0]})", "\"background\": [300,0,0] is not a colour"},
        {R"({"background": "red"})", "\"background\": \"red\" is not a colour"},
        {R"({"actors": [{"type": "t_logger"}, {"type": "t_logger", "x": "left"}]})", "actor 2: \"x\" must be a number"},
        {R"({"actors": [{"type": "t_logger", "repeat": [1e10, 1]}]})", "actor 1: \"repeat\" is [columns, rows]"},
        {R"({"actors": [{"type": "t_logger", "repeat": [3, 0]}]})", "whole numbers from 1 to 1000"},
        {R"({"actors": [{"type": "t_logger", "repeat": [2.5, 2]}]})", "whole numbers from 1 to 1000"},
        {R"({"actors": [{"type": "t_logger", "repeat": [2, 2], "step": [32]}]})", "\"step\" is [x, y]"},
        {R"({"actors": [{"types": ["t_logger", "t_logger"], "repeat": [1000, 100]}]})", "more than 100000 actors"},
        {R"({"actors": [{"types": ["t_logger", 7]}]})", "\"types\" lists type names"},
    };
    for (const row& c : rows) {
        try {
            // Reaching the line after this call means the fault went unnoticed, which is reported
            // as a failure; the loop then goes on to the other rows.
            rt::room_order::parse("r", write(c.text));
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("r.json: "), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(room_data, decor_lays_its_runs_and_its_faults_name_the_piece) {
    support::add_test_assets();
    support::temp_dir d;
    auto write = [&](const std::string& text) {
        std::ofstream(d.path / "r.json") << text;
        return d.path / "r.json";
    };
    rt::room_data r = rt::room_order::parse(
        "r", write(R"({"actors": [{"type": "t_logger", "visible": false}, {"type": "t_logger"}],
                      "decor": [{"sprite": "t_box32", "x": 5, "y": 6, "repeat": [2, 3], "step": [40, 50]},
                                {"sprite": "t_box16", "depth": -5, "colour": [255, 0, 0], "alpha": 0.5, "scale_x": 3}]})"));
    EXPECT_FALSE(r.actors[0].visible);
    EXPECT_TRUE(r.actors[1].visible);
    // 2 columns by 3 rows make 6 pieces, and the single piece makes 7.
    ASSERT_EQ(r.decor.size(), 7u);
    // Index 5 is the last cell of the run, column 1 and row 2: 5 + 1 * 40 across and 6 + 2 * 50
    // down.
    EXPECT_EQ(r.decor[5].x, 5 + 40);
    EXPECT_EQ(r.decor[5].y, 6 + 100);
    EXPECT_EQ(r.decor[0].depth, 1000) << "under every stain by default";
    EXPECT_EQ(r.decor[6].depth, -5);
    EXPECT_EQ(r.decor[6].blend, rt::make_colour(255, 0, 0));
    EXPECT_EQ(r.decor[6].scale_x, 3);
    // Giving only "scale_x" leaves the other axis at 1.
    EXPECT_EQ(r.decor[6].scale_y, 1);

    struct row { const char* text; const char* says; };
    const row parse_faults[] = {
        {R"({"decor": {}})", "\"decor\" must be a list"},
        {R"({"decor": [{"x": 3}]})", "decor 1: names no \"sprite\""},
        {R"({"decor": [{"sprite": "t_box32"}, {"sprite": "t_box32", "alpha": 2}]})", "decor 2: \"alpha\" is from 0 to 1"},
        {R"({"decor": [{"sprite": "t_box32", "frame": 1.5}]})", "\"frame\" is a whole number"},
        {R"({"decor": [{"sprite": "t_box32", "repeat": [0, 1]}]})", "decor 1: \"repeat\" is [columns, rows]"},
        {R"({"actors": [{"type": "t_logger", "visible": "no"}]})", "actor 1: \"visible\" is true or false"},
    };
    for (const row& c : parse_faults) {
        try {
            rt::room_order::parse("r", write(c.text));
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A picture the catalogue lacks is found when the rooms load, not when the room is entered.
    const row asset_faults[] = {
        {R"({"decor": [{"sprite": "t_box32"}, {"sprite": "t_nothing"}]})", "decor 2: unknown sprite 't_nothing'"},
        {R"({"decor": [{"sprite": "t_box32", "frame": 1}]})", "sprite 't_box32' has 1 frames, no frame 1"},
    };
    for (const row& c : asset_faults) {
        rt::room_order order;
        // Parsing and adding stand outside the try block: these texts are well formed, so an
        // exception here would fail the test instead of passing for the expected fault.
        order.add(rt::room_order::parse("r", write(c.text)));
        try {
            // This is where sprite names and frames are looked up in the catalogue. Frames count
            // from 0, so frame 1 of a sprite with one frame is refused.
            order.check_decor();
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("r.json: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

namespace {
// Draws a picture that none of the decor uses, so its place among the pieces can be told from the
// draw list.
struct t_depth_probe : rt::actor {
    void on_draw(rt::canvas& c) override { c.sprite(rt::sprite_id("t_point"), 0, x, y); }
};
}  // namespace

TEST(room_data, decor_draws_among_the_actors_by_depth_and_only_near_the_view) {
    support::register_type<t_depth_probe>("t_depth_probe");
    support::register_type<t_logger>("t_logger");
    rt::room_data r = support::room("t_decor_room", 3000, 3000, {{"t_depth_probe", 100, 100}});
    rt::placed_actor hidden("t_depth_probe", 200, 200);
    // Hiding stops the drawing only; the actor is still made and counted, as the last check shows.
    hidden.visible = false;
    r.actors.push_back(hidden);
    auto piece = [](const char* spr, double x, double y, double depth) {
        rt::decor_piece p;
        p.sprite = spr;
        p.x = x;
        p.y = y;
        p.depth = depth;
        return p;
    };
    // Greater depths are drawn first: the pieces at 1000 come before the probe at 0, and the one
    // at -10 comes after it.
    r.decor = {piece("t_box32", 50, 50, 1000), piece("t_box16", 60, 60, -10),
               // Far beyond the view's corner, and one whose picture is turned and stretched
               // into it from beyond.
               piece("t_box32", 2500, 2500, 0), piece("t_box32", 1400, 100, 1000)};
    r.decor[3].scale_x = 4;
    // The box is 32 px wide and stretched four times, so turned half round it covers 1400 back to
    // 1272. A test of its place alone, without scale and angle, would wrongly leave it out.
    r.decor[3].angle = 180;  // reaches 128 px to the left of its place
    support::sandbox s({r});
    s.w().start();
    s.frames(1);
    std::vector<int> drawn;
    // The list also holds other kinds of command; only sprites are kept, in the order they were
    // issued.
    for (const auto& c : s.w().lists().world)
        if (const auto* sp = std::get_if<rt::cmd_sprite>(&c)) drawn.push_back(sp->sprite);
    const int box32 = rt::sprite_id("t_box32"), box16 = rt::sprite_id("t_box16"), point = rt::sprite_id("t_point");
    // The floor first (in the file's order), the probe at depth 0, the top over it; the hidden
    // probe and the far piece not at all.
    EXPECT_EQ(drawn, (std::vector<int>{box32, box32, point, box16}));
    EXPECT_EQ(s.w().count(support::type("t_depth_probe")), 2) << "a hidden actor still acts";
}
