// Scenario files: every kind of fact judged against a real run on tiny rooms, and every bad line
// refused when the file is read, so a fact can neither pass by a typo nor be skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game_setup.hpp"
#include "sim/counter_rooms.hpp"
#include "support/scenario.hpp"

namespace {

// Holds tiny rooms with two counters at x 5 and x 50, so that counts, group counts and each have
// more than one actor to judge. read only parses the text, under the name t.sim that the messages
// then carry; running it is left to check_scenario.
struct scenarios : ::testing::Test {
    rt::room_order rooms = sim_test::counter_rooms({{"t_counter", 5, 6}, {"t_counter", 50, 6}});
    support::scenario read(const std::string& text) {
        std::istringstream in(text);
        return support::read_scenario(in, "t.sim", &rooms);
    }
};

// Both counters see A in frame 2; a third, made in frame 4, sees none; frame 5 leaves the room.
const char* const script =
    "2 key down a\n"
    "3 key up a\n"
    "4 create t_counter 300 40\n"
    "5 goto t_second\n";

}  // namespace

TEST_F(scenarios, each_kind_of_fact_holds_or_fails_on_the_run) {
    // says is a part of the message expected from a fact that fails, and stays empty for one that
    // holds.
    struct row { const char* fact; bool holds; const char* says = ""; };
    // A plain field reads the first counter, at x 5: 7 +- 2 reaches down to 5 and holds, while 7
    // +- 1 stops at 6 and fails. The presses are 0 in frame 1 and 1 from frame 2, so @1 + 1 gives
    // 1 and @1 - 1 gives -1. In frame 4 each fails on the third counter, which saw no press.
    const row rows[] = {
        {"2 room = t_first", true},
        {"5 room = t_second", true},
        {"2 room != t_first", false, "got \"t_first\""},
        {"2 count t_counter = 2", true},
        {"4 count t_counter = 3", true},
        {"2 count t_counters = 2", true},  // a group counts its members
        {"5 count t_counter", false, "got 0"},
        {"2 t_counter.presses = 1", true},
        {"2 t_counter.x = 5", true},
        {"2 t_counter.x = 7 +- 2", true},
        {"2 t_counter.x = 7 +- 1", false, "got 5"},
        {"2 t_counter.presses >= 1", true},
        {"2 t_counter.presses <= 1", true},
        {"2 t_counter.presses > 0", true},
        {"2 t_counter.presses < 1", false, "got 1"},
        {"2 each t_counter.presses = 1", true},
        {"4 each t_counter.presses = 1", false, "got 0"},
        {"2 t_counter.label = start", true},
        {"2 t_counter.label = \"start\"", true},
        {"2 t_counter.label > 3", false, "got \"start\""},
        {"2 t_counter.presses = start", false, "got 1"},
        {"2 text \"A x1\" = 2", true},
        {"1 text \"A x1\"", false, "got 0"},
        {"2 sound t_beep = 2", true},
        {"3 sound t_beep", false, "got 0"},  // a sound counts in the frame it started
        {"3 t_counter.presses = @2", true},
        {"3 t_counter.presses = @1 + 1", true},
        {"3 t_counter.presses = @1 - 1", false, "got 1, not = -1"},
        {"4 t_counter.x = t_counter.x@2", true},
        {"4 count t_counter = count t_counter@2 + 1", true},
        {"4 t_counter.id != t_counter.id@3", false, "got"},
        {"2 t_counter.nope = 1", false, "t_counter has no field 'nope'"},
        {"5 t_counter.x = 1", false, "no t_counter in frame 5"},
    };
    std::string text = script;
    const int first_line = 5;
    for (const row& r : rows) text += std::string("# expect ") + r.fact + "\n";
    const auto s = read(text);
    // Each frame is listed once and in order, however many facts name it.
    EXPECT_EQ(s.dump_frames, (std::vector<long long>{1, 2, 3, 4, 5}));
    const auto failed = support::check_scenario(s, &rooms);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::string at = "t.sim:" + std::to_string(first_line + static_cast<int>(i)) + ": expect " + rows[i].fact + ": ";
        // rfind with position 0 matches only at the start of the message, so a row is found by its
        // own line number and fact.
        auto it = std::find_if(failed.begin(), failed.end(), [&](const std::string& f) { return f.rfind(at, 0) == 0; });
        if (rows[i].holds) {
            // The message is built only when the check fails, and then it points at an entry, so
            // reading it is valid.
            EXPECT_TRUE(it == failed.end()) << *it;
        } else {
            // An assertion and not an expectation, because the next line reads through it.
            ASSERT_TRUE(it != failed.end()) << rows[i].fact << " held";
            EXPECT_NE(it->find(rows[i].says), std::string::npos) << *it;
        }
    }
    // The totals have to agree as well, so a message that belongs to no row cannot go unnoticed.
    EXPECT_EQ(failed.size(), static_cast<std::size_t>(std::count_if(std::begin(rows), std::end(rows),
                                                                      [](const row& r) { return !r.holds; })));
}

TEST_F(scenarios, the_run_lasts_to_the_last_frame_read_unless_told) {
    // The last frame comes from the highest number, 7, and not from the last line, which names 3.
    EXPECT_EQ(read("# expect 7 room\n# expect 3 room = t_first\n").args, (std::vector<std::string>{"--frames", "7"}));
    auto s = read("# run --room t_second --frames 4\n# expect 6 room = t_second\n");
    // Frames given on the run line stand even though the fact asks for frame 6. The run then stops
    // at 4, and the fact is reported as failed for want of a dump instead of being passed over.
    EXPECT_EQ(s.args, (std::vector<std::string>{"--room", "t_second", "--frames", "4"}));
    const auto failed = support::check_scenario(s, &rooms);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("t.sim:2: expect 6 room = t_second: the run wrote no dump of frame 6"), std::string::npos)
        << failed[0];
    // A script game_sim refuses is one line naming the scenario file.
    const auto refused = support::check_scenario(read("2 create t_counter 0 0\n3 set t_counter.nope 1\n# expect 3 room\n"), &rooms);
    // The refusal is the only entry: the fact about frame 3 adds none of its own. Its place is the
    // line of the set command, which is the second.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("t.sim:2: actor type 't_counter' has no field 'nope'"), std::string::npos) << refused[0];
}

TEST_F(scenarios, a_bad_line_is_refused_with_its_place) {
    struct row { const char* text; const char* says; };
    // Frames count from 1, so 0 is refused like a word. A wrong script line is refused here too,
    // and so is a file without any expect line, which would otherwise pass with nothing judged.
    const row rows[] = {
        {"# expect x room\n", "t.sim:1: an expect line starts with its frame"},
        {"\n# expect 0 room\n", "t.sim:2: an expect line starts with its frame"},
        {"# expect 2\n", "t.sim:1: missing a fact"},
        {"# expect 2 count t_nothing\n", "t.sim:1: unknown actor type 't_nothing'"},
        {"# expect 2 t_nothing.x = 1\n", "unknown actor type 't_nothing'"},
        {"# expect 2 t_counter.x = t_nothing.x\n", "unknown actor type 't_nothing'"},
        {"# expect 2 sound no_such_sound\n", "unknown sound 'no_such_sound'"},
        {"# expect 2 text A\n", "the text goes in quotes"},
        {"# expect 2 text \"A\n", "closing \""},
        {"# expect 2 room ~ t_first\n", "'~' is not one of"},
        {"# expect 2 room = nowhere\n", "unknown room 'nowhere'"},
        {"# expect 2 t_counter.x =\n", "missing a value"},
        {"# expect 2 t_counter.x = 3 4\n", "unexpected '4'"},
        {"# expect 2 t_counter.x = 3 + x\n", "+ and - take a number"},
        {"# expect 2 t_counter.x = 3 +- -1\n", "+- takes a number"},
        {"# expect 2 t_counter.label = start + 1\n", "a text takes no + or -"},
        {"# expect 2 t_counter = 3\n", "'t_counter' is not TYPE.FIELD"},
        {"# expect 2 each t_counter.x = @1\n", "each compares"},
        {"# expect 2 t_counter.x = @x\n", "'@x' is not @FRAME"},
        {"2 dump  # expect 2 room\n", "t.sim:1: an expect line starts with #"},
        {"# run --dump out.jsonl\n# expect 2 room\n", "t.sim:1: a run line takes --room, --seed and --frames"},
        {"3 key down nokey\n# expect 2 room\n", "t.sim:1: unknown key 'nokey'"},
        {"# nothing to judge\n2 dump\n", "no # expect line"},
    };
    for (const row& r : rows) {
        try {
            // No run is started here, so each error has to come from reading alone. The line after
            // this is reached only when nothing was thrown.
            read(r.text);
            ADD_FAILURE() << r.text << " was read";
        } catch (const support::sim_error& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
    }
}

TEST(scenario_readme, its_example_holds_on_the_game) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/scenarios/README.md");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Takes the first fence with nothing after its backquotes and skips its four characters, line
    // end included. The example then runs up to the next fence: an opening at 100 gives a start of
    // 104.
    const auto from = text.find("```\n") + 4;
    std::istringstream example(text.substr(from, text.find("```", from) - from));
    // Names are checked against the game's real rooms here, not the tiny ones.
    const auto s = support::read_scenario(example, "README.md", &game::setup());
    // Guards against picking up some other block that holds few facts or none.
    EXPECT_GE(s.expects.size(), 3u);
    // An empty list means that no fact failed. Comparing the lists, and not just their sizes,
    // prints the messages when one does.
    EXPECT_EQ(support::check_scenario(s), std::vector<std::string>{});
}
