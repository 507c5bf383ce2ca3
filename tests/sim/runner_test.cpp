// The game_sim contract: options, script commands, the dump, one-line errors with status 2, and
// a save folder of its own that it never leaves behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "sim/counter_rooms.hpp"
#include "sim/runner.hpp"
#include "support/sim_run.hpp"
#include "support/test_world.hpp"

// POSIX leaves this declaration to the program. Passing it to posix_spawn hands the child the
// TMPDIR that temp_folder_here has set.
extern char** environ;

namespace {

// Gives each test a temporary folder and rooms of its own, with one counter at (5, 6) in t_first.
// The rooms go by pointer or reference into each run, so the fixture has to outlive them, which it
// does as the test's own object.
struct sim_fixture : ::testing::Test {
    support::temp_dir dir;
    rt::room_order rooms = sim_test::counter_rooms({{"t_counter", 5, 6}});
    support::sim_run run(const std::string& script, std::vector<std::string> args = {}) {
        return support::run_sim(script, std::move(args), &rooms);
    }
    std::string write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed out. Writing the same name again replaces the old contents.
        std::ofstream(dir.path / name) << text;
        return (dir.path / name).string();
    }
    // The status, with game_sim's message in `err`.
    int run_status(std::vector<std::string> args, std::string& err) {
        std::ostringstream e;
        int rc = sim::run_rooms(args, rooms, e);
        // Replaces what an earlier run left, so err holds the message of this run alone.
        err = e.str();
        return rc;
    }
};

// Points the system's temporary folder at a folder of the test for as long as it lives.
struct temp_folder_here {
    // Being a member, the folder exists before the constructor's body points TMPDIR at it, and it
    // is removed after the destructor's body has put the variable back.
    support::temp_dir dir;
    std::string old;
    // Tells a TMPDIR that was not set from one that was, so that the destructor can unset it again
    // instead of leaving it set to an empty string.
    bool had = false;
    temp_folder_here() {
        // The value is copied before setenv, which may make the pointer from getenv invalid. The
        // comma puts both assignments under the if.
        if (const char* t = std::getenv("TMPDIR")) had = true, old = t;
        setenv("TMPDIR", dir.path.c_str(), 1);
    }
    ~temp_folder_here() {
        if (had) setenv("TMPDIR", old.c_str(), 1);
        else unsetenv("TMPDIR");
    }
    bool empty() const { return std::filesystem::is_empty(dir.path); }
};

}  // namespace

TEST_F(sim_fixture, script_drives_input_and_dumps_each_request_and_the_end) {
    // A goes down in frame 2 and up in frame 3, giving one press. In frame 4 the count is set to
    // 10 and A goes down again; input and set both act before the counter steps, so it ends at 11.
    // The two key lines also show that a and A name the same key.
    auto r = run("# presses of A\n"
                 "2 key down a\n"
                 "3 key up a\n"
                 "3 dump\n"
                 "4 key down A   # again\n"
                 "4 set t_counter.presses 10\n"
                 "5 create t_counter 100 200\n",
                 {"--frames", "6", "--save-dir", (dir.path / "save").string()});
    // One dump was asked for in frame 3, and the other is the one written after the last frame.
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& d = r.at(3);
    EXPECT_EQ(d.room(), "t_first");
    EXPECT_EQ(d.field("t_counter", "x"), 5);
    EXPECT_EQ(d.field("t_counter", "presses"), 1);
    EXPECT_EQ(d.first("t_counter")["fields"]["label"], "start");
    EXPECT_EQ(d.texts("A x1"), 1);
    EXPECT_EQ(d.j["sounds"].size(), 0u) << "the beep started in frame 2";
    const auto& end = r.last();
    EXPECT_EQ(end.frame(), 6);
    ASSERT_EQ(end.count("t_counter"), 2);
    EXPECT_EQ(end.field("t_counter", "presses"), 11);
    // Actors are listed with the placed counter first, so index 1 is the one created in frame 5 at
    // (100, 200).
    EXPECT_EQ((*end.actors("t_counter")[1])["y"], 200);
    EXPECT_NE((*end.actors("t_counter")[0])["id"], (*end.actors("t_counter")[1])["id"]);
    // This run ends in frame 2, so its closing dump covers the very frame in which the beep
    // starts, whereas the dump of frame 3 above has no sounds.
    EXPECT_EQ(run("2 key down a\n", {"--frames", "2"}).at(2).sounds("t_beep"), 1) << "started in its own frame";
}

TEST_F(sim_fixture, script_lines_out_of_frame_order_still_run_in_their_frames) {
    // The release for frame 4 stands above the press for frame 3. Run in the order written, A
    // would be pressed only after frame 9's dump, so a count of 1 in frame 3 shows that the frame
    // numbers decide.
    auto r = run("9 dump\n"
                 "4 key up a\n"
                 "3 key down a\n"
                 "3 dump\n",
                 {"--frames", "9"});
    ASSERT_EQ(r.dumps.size(), 3u) << "frames 3 and 9 asked for, and the one after the last frame";
    EXPECT_EQ(r.dumps[0].frame(), 3);
    EXPECT_EQ(r.dumps[0].field("t_counter", "presses"), 1);
    EXPECT_EQ(r.dumps[1].frame(), 9);
}

TEST_F(sim_fixture, the_same_seed_gives_the_same_run) {
    // The counter rolls a new number in each frame, so rolled shows the seed. Equal seeds have to
    // match in the whole closing dump; the different seed is compared on that one field, since
    // much of the rest does not depend on it.
    auto a = run("", {"--frames", "20", "--seed", "7"}), b = run("", {"--frames", "20", "--seed", "7"}),
         c = run("", {"--frames", "20", "--seed", "8"});
    EXPECT_EQ(a.last().j, b.last().j);
    EXPECT_NE(a.last().field("t_counter", "rolled"), c.last().field("t_counter", "rolled"));
}

TEST_F(sim_fixture, room_option_and_goto) {
    EXPECT_EQ(run("", {"--room", "t_second"}).last().room(), "t_second");
    // The goto and the dump share frame 2, and the dump already shows t_second: it is written
    // after the room has changed. That room is built without actors, hence the zero.
    const auto d = run("2 goto t_second\n2 dump\n", {"--frames", "2"}).at(2);
    EXPECT_EQ(d.room(), "t_second");
    EXPECT_EQ(d.j["actors"].size(), 0u);
}

// Every command form acts on the input the game reads, from the frame it names.
TEST_F(sim_fixture, every_input_command_reaches_the_input_state) {
    // The line is given without its frame, which the loop adds, and seen tests the input state
    // that the command should leave.
    struct row { std::string line; std::function<bool(const rt::input_state&)> seen; };
    using in = const rt::input_state&;
    // f12 is checked as f1 + 11, so the function keys must have consecutive codes. Touch point 0
    // has to move the mouse position as well, which is why its row reads both.
    const std::vector<row> rows = {
        {"key down f12", [](in i) { return i.key_held(rt::key::f1 + 11); }},
        {"key down backspace", [](in i) { return i.key_held(rt::key::backspace); }},
        {"mouse move 640 360", [](in i) { return i.mouse_x() == 640 && i.mouse_y() == 360; }},
        {"mouse down right", [](in i) { return i.mouse_held(rt::mouse_button::right); }},
        {"mouse down middle", [](in i) { return i.mouse_held(rt::mouse_button::middle); }},
        {"wheel down", [](in i) { return i.wheel_down() && !i.wheel_up(); }},
        {"touch down 2 100 50", [](in i) { return i.touch_held(2) && i.touch_x(2) == 100 && i.touch_y(2) == 50; }},
        {"touch down 0 30 40", [](in i) { return i.touch_held(0) && i.mouse_x() == 30 && i.mouse_y() == 40; }},
        {"pad connect 3", [](in i) { return i.pad_connected(3); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        std::istringstream text("2 " + r.line + "\n");
        // Declared before the sandbox because the hook below holds it by reference and so must not
        // outlive it. Each row gets a new player and a new sandbox, so no held key or button
        // carries over to the next.
        sim::script_player p(sim::parse_script(text, "t.sim", &rooms));
        support::sandbox box({support::room("t_first", 640, 480)});
        // Feeding from before_input puts a frame's commands in place before the game reads its
        // input in that frame.
        box.w().before_input = [&](rt::world& w) { p.feed(w); };
        box.w().start();
        box.frames(1);
        EXPECT_FALSE(r.seen(box.w().input())) << "not before its frame";
        box.frames(1);
        EXPECT_TRUE(r.seen(box.w().input()));
    }
    // The pad's buttons, axes and analog triggers, on a connected pad.
    std::istringstream text("1 pad connect 1\n2 pad down 1 lb\n2 pad axis 1 lx -0.75\n2 pad axis 1 rt 0.8\n"
                            "3 pad up 1 lb\n3 pad axis 1 rt 0.2\n4 pad disconnect 1\n2 question yes\n");
    // The pad is connected in frame 1 so that it is there when the frame 2 lines act. The question
    // line stands last in the text but belongs to frame 2 too.
    sim::script_player p(sim::parse_script(text, "t.sim", &rooms));
    support::sandbox box({support::room("t_first", 640, 480)});
    box.w().before_input = [&](rt::world& w) { p.feed(w); };
    box.w().start();
    box.frames(2);
    // A reference to the live state, so the checks after each later frame read the new values.
    const rt::input_state& i = box.w().input();
    EXPECT_TRUE(i.pad_held(1, rt::pad_button::lb));
    EXPECT_DOUBLE_EQ(i.pad_axis_value(1, rt::pad_axis::lx), -0.75);
    // A trigger is moved as an axis but can also be read as a button: at 0.8 it is held, and at
    // 0.2 in frame 3 it no longer is.
    EXPECT_TRUE(i.pad_held(1, rt::pad_button::rt));
    EXPECT_DOUBLE_EQ(i.pad_button_value(1, rt::pad_button::rt), 0.8);
    EXPECT_TRUE(p.answer());
    box.frames(1);
    EXPECT_FALSE(i.pad_held(1, rt::pad_button::lb));
    EXPECT_FALSE(i.pad_held(1, rt::pad_button::rt)) << "a trigger short of half way is not held";
    box.frames(1);
    EXPECT_FALSE(i.pad_connected(1));
}

TEST_F(sim_fixture, bad_input_is_one_line_naming_the_place_and_status_2) {
    // An empty script means that no --script option is added. says is a part of the expected
    // message, not the whole of it.
    struct row { std::vector<std::string> args; std::string script; std::string says; };
    const std::vector<row> rows = {
        {{"--frames", "x"}, "", "--frames"},
        {{"--frames", "99999999999999999999"}, "", "--frames"},
        {{"--bogus"}, "", "unknown option"},
        {{"--room", "nowhere"}, "", "unknown room 'nowhere'"},
        {{"--script", "."}, "", "is a folder"},
        {{"--script", "no_such_file.sim"}, "", "cannot read script"},
        {{}, "1 key down notakey\n", "bad.sim:1: unknown key 'notakey' (key down|up NAME)"},
        {{}, "1 key down f99999999999\n", "bad.sim:1: unknown key 'f99999999999'"},
        {{}, "1 key sideways a\n", ":1: 'sideways' is not down|up (key down|up NAME)"},
        {{}, "1 key down\n", ":1: missing NAME (key down|up NAME)"},
        {{}, "1 dump now\n", ":1: one word too many: 'now' (dump)"},
        {{}, "\n\nabc key down a\n", ":3: a line starts"},
        {{}, "99999999999999999999 dump\n", ":1: a line starts"},
        {{}, "4\n", ":1: no command"},
        {{}, "1 jump\n", ":1: unknown command 'jump'"},
        {{}, "1 mouse jump\n", ":1: unknown mouse command 'jump' (mouse move X Y; mouse down|up left|right|middle)"},
        {{}, "1 mouse move 3 nan\n", ":1: 'nan' is not a number (mouse move X Y)"},
        {{}, "1 touch down 1.5 3 3\n", ":1: touch point '1.5' is not 0 to 4"},
        {{}, "1 pad down 8 a\n", ":1: pad slot '8' is not 0 to 7"},
        {{}, "1 pad down 0 z\n", ":1: unknown pad button 'z'"},
        {{}, "1 pad axis 0 lz 1\n", ":1: unknown pad axis 'lz'"},
        {{}, "1 set t_counter 1\n", ":1: 't_counter' is not TYPE.FIELD"},
        {{}, "1 create t_nothing 0 0\n", ":1: unknown actor type 't_nothing' (create TYPE X Y)"},
        {{}, "1 create o_monster 0 0\n", ":1: group type 'o_monster' cannot be created"},
        {{}, "1 goto nowhere\n", ":1: unknown room 'nowhere' (goto ROOM)"},
        // Found only when the line acts: a field that the type's actors lack.
        {{"--frames", "2"}, "\n2 set t_counter.nothing 1\n", "bad.sim:2: actor type 't_counter' has no field 'nothing' (set TYPE.FIELD VALUE)"},
        {{"--frames", "2"}, "2 set t_counter.timer12 1\n", "has no field 'timer12'"},
    };
    for (const row& r : rows) {
        // A copy, since the row is const and the script's path may have to be added.
        std::vector<std::string> args = r.args;
        if (!r.script.empty()) {
            args.push_back("--script");
            args.push_back(write("bad.sim", r.script));
        }
        std::string err;
        EXPECT_EQ(run_status(args, err), 2) << r.says;
        EXPECT_NE(err.find(r.says), std::string::npos) << err;
        // Exactly one line end shows that the message is neither split over lines nor followed by
        // usage text.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(sim_fixture, its_own_save_folder_is_gone_after_the_run_and_after_an_error) {
    temp_folder_here tmp;
    std::string err;
    ASSERT_EQ(run_status({"--frames", "3"}, err), 0) << err;
    EXPECT_TRUE(tmp.empty());
    // On the game's rooms the first room end writes the settings file into it before the run
    // fails.
    const std::string script = write("s.sim", "2 goto r_logo\n3 set game_logic.nothing 1\n");
    std::ostringstream e;
    // sim::run uses the game's own rooms, unlike run_status, which runs on the tiny ones.
    ASSERT_EQ(sim::run({"--frames", "5", "--script", script}, e), 2);
    EXPECT_NE(e.str().find("s.sim:2:"), std::string::npos) << e.str();
    EXPECT_TRUE(tmp.empty());
    // A folder it was given is the caller's: kept.
    ASSERT_EQ(run_status({"--frames", "1", "--save-dir", (dir.path / "kept").string()}, err), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "kept"));
}

// A run stopped by a signal ends after its frame and cleans up as a finished one does.
TEST(game_sim_process, a_terminated_run_leaves_no_save_folder) {
    temp_folder_here tmp;
    const std::string exe = GAME_SIM_PATH;
    // A process of its own is needed because the signal would otherwise hit the test program. The
    // frame count is far too high for the run to finish before the signal comes.
    std::vector<std::string> words{exe, "--frames", "100000000"};
    std::vector<char*> argv;
    // posix_spawn takes a null-terminated array of char pointers. These point into words, which
    // must stay unchanged until the call is done.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // Wait until the run has made its folder, so the signal meets it running.
    for (int i = 0; i < 500 && tmp.empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above lasts at most 500 times 10 ms, about 5 seconds, and ends as soon as something
    // appears in the folder.
    ASSERT_FALSE(tmp.empty());
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Tells a process that ended by its own exit from one that the signal killed, which could not
    // have cleaned up.
    ASSERT_TRUE(WIFEXITED(status));
    // This follows the shell's convention for a signal; SIGTERM is 15 on Linux, so the status is
    // 143.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(tmp.empty());
}

TEST(game_sim_readme, names_every_command_form) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/README.md");
    // The empty braces stand for the end-of-stream iterator, so the whole file is read.
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    std::istringstream forms(sim::command_forms());
    int n = 0;
    // The search includes the backquotes, so a form that is merely part of a longer one does not
    // count as named.
    for (std::string form; std::getline(forms, form); ++n) EXPECT_NE(readme.find("`" + form + "`"), std::string::npos) << form;
    // Keeps the test from passing on an empty or shortened list, for which the loop would check
    // little or nothing.
    EXPECT_GE(n, 13);
}
