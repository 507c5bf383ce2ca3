// The game_sim contract: options, script commands, the dump, and one-line errors with status 2.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/assets.hpp"
#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace {

// Counts A presses, shows its count on the overlay, beeps on every press.
struct t_counter : rt::actor {
    double presses = 0;
    double rolled = 0;
    std::string label = "start";
    void on_step() override {
        if (w().input().key_pressed('A')) {
            ++presses;
            w().sound().play(rt::sound_id("t_beep"), 5, false);
        }
        rolled = w().rng().below(1000);
    }
    void on_overlay(rt::canvas& c) override { c.text(10, 20, "A x" + std::to_string(static_cast<int>(presses))); }
    void fields(rt::field_visitor& v) override {
        v.real("presses", presses);
        v.real("rolled", rolled);
        v.text("label", label);
    }
};

struct sim_fixture : ::testing::Test {
    support::temp_dir dir;
    rt::room_order rooms;
    void SetUp() override {
        support::add_test_assets();
        support::register_type<t_counter>("t_counter");
        rooms.add(support::room("t_first", 640, 480, {{"t_counter", 5, 6}}));
        rooms.add(support::room("t_second", 640, 480));
    }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream f(dir.path / name);
        f << text;
        return (dir.path / name).string();
    }
    int run(std::vector<std::string> args, std::string* err_out = nullptr) {
        std::ostringstream err;
        int rc = sim::run_rooms(args, rooms, err);
        if (err_out) *err_out = err.str();
        return rc;
    }
    std::vector<nlohmann::json> dumps(const std::string& file) {
        std::ifstream in(file);
        std::vector<nlohmann::json> out;
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

}  // namespace

TEST_F(sim_fixture, script_drives_input_and_dumps_each_request_and_the_end) {
    std::string script = write("s.sim",
                               "# presses of A\n"
                               "2 key down a\n"
                               "3 key up a\n"
                               "3 dump\n"
                               "4 key down A   # again\n"
                               "4 set t_counter.presses 10\n"
                               "5 create t_counter 100 200\n");
    std::string out = (dir.path / "out.jsonl").string();
    ASSERT_EQ(run({"--frames", "6", "--script", script, "--dump", out, "--save-dir", (dir.path / "save").string()}), 0);
    auto d = dumps(out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["frame"], 3);
    EXPECT_EQ(d[0]["room"], "t_first");
    EXPECT_EQ(d[0]["actors"][0]["type"], "t_counter");
    EXPECT_EQ(d[0]["actors"][0]["x"], 5);
    EXPECT_EQ(d[0]["actors"][0]["fields"]["presses"], 1);
    EXPECT_EQ(d[0]["actors"][0]["fields"]["label"], "start");
    EXPECT_EQ(d[0]["overlay_texts"][0]["text"], "A x1");
    EXPECT_EQ(d[0]["sounds"].size(), 0u) << "the beep started in frame 2";
    EXPECT_EQ(d[1]["frame"], 6);
    EXPECT_EQ(d[1]["actors"].size(), 2u);
    EXPECT_EQ(d[1]["actors"][0]["fields"]["presses"], 11);
    EXPECT_EQ(d[1]["actors"][1]["y"], 200);
    EXPECT_NE(d[1]["actors"][0]["id"], d[1]["actors"][1]["id"]);
}

TEST_F(sim_fixture, script_lines_out_of_frame_order_still_run_in_their_frames) {
    std::string script = write("s.sim",
                               "9 dump\n"
                               "4 key up a\n"
                               "3 key down a\n"
                               "3 dump\n");
    std::string out = (dir.path / "out.jsonl").string();
    ASSERT_EQ(run({"--frames", "9", "--script", script, "--dump", out, "--save-dir", (dir.path / "save").string()}), 0);
    auto d = dumps(out);
    ASSERT_EQ(d.size(), 3u) << "frames 3 and 9 asked for, and the one after the last frame";
    EXPECT_EQ(d[0]["frame"], 3);
    EXPECT_EQ(d[0]["actors"][0]["fields"]["presses"], 1);
    EXPECT_EQ(d[1]["frame"], 9);
}

TEST_F(sim_fixture, the_same_seed_gives_the_same_run) {
    std::string a = (dir.path / "a.jsonl").string(), b = (dir.path / "b.jsonl").string(),
                c = (dir.path / "c.jsonl").string();
    ASSERT_EQ(run({"--frames", "20", "--seed", "7", "--dump", a}), 0);
    ASSERT_EQ(run({"--frames", "20", "--seed", "7", "--dump", b}), 0);
    ASSERT_EQ(run({"--frames", "20", "--seed", "8", "--dump", c}), 0);
    EXPECT_EQ(dumps(a), dumps(b));
    EXPECT_NE(dumps(a)[0]["actors"][0]["fields"]["rolled"], dumps(c)[0]["actors"][0]["fields"]["rolled"]);
}

TEST_F(sim_fixture, room_option_and_goto) {
    std::string out = (dir.path / "out.jsonl").string();
    ASSERT_EQ(run({"--room", "t_second", "--dump", out}), 0);
    EXPECT_EQ(dumps(out)[0]["room"], "t_second");
    std::string script = write("g.sim", "2 goto t_second\n2 dump\n");
    ASSERT_EQ(run({"--frames", "2", "--script", script, "--dump", out}), 0);
    EXPECT_EQ(dumps(out)[0]["room"], "t_second");
    EXPECT_EQ(dumps(out)[0]["actors"].size(), 0u);
}

TEST_F(sim_fixture, bad_input_is_one_line_and_status_2) {
    struct row { std::vector<std::string> args; std::string script; std::string says; };
    const std::vector<row> rows = {
        {{"--frames", "x"}, "", "--frames"},
        {{"--bogus"}, "", "unknown option"},
        {{"--room", "nowhere"}, "", "unknown room 'nowhere'"},
        {{}, "1 key down notakey\n", ":1: unknown key"},
        {{}, "\n\nabc key down a\n", ":3: a line starts"},
        {{}, "1 jump\n", ":1: unknown command"},
        {{"--frames", "2"}, "2 set t_counter.nothing 1\n", "has no field 'nothing'"},
        {{"--frames", "2"}, "1 create t_nothing 0 0\n", "unknown actor type 't_nothing'"},
        {{"--frames", "2"}, "1 goto nowhere\n", "unknown room 'nowhere'"},
    };
    for (const row& r : rows) {
        std::vector<std::string> args = r.args;
        if (!r.script.empty()) {
            args.push_back("--script");
            args.push_back(write("bad.sim", r.script));
        }
        std::string err;
        EXPECT_EQ(run(args, &err), 2) << r.says;
        EXPECT_NE(err.find(r.says), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}
