// The story's data is checked as it loads: a damaged page table, a bad command, a misplaced box
// or a page text out of its form stops the start with the file, the page and the fault.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "runtime/rooms.hpp"
#include "story/scripts.hpp"
#include "story/story_fixture.hpp"
#include "support/test_world.hpp"

namespace {

// Loads one box from the given JSON and returns its fault, or "" when it loads. The message is
// expected to open with the file's path, so as many characters as the path has are cut from its
// front and the rows compare only what follows. Only std::runtime_error is caught; an exception of
// another type fails the test that called.
std::string load_fault(const std::string& json) {
    support::add_test_assets();
    support::temp_dir dir;
    const auto file = dir.path / "t_box.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, so
    // read_box finds the whole text on disk.
    std::ofstream(file) << json;
    try {
        story::catalogue::read_box("t_box", file, story::catalogue::game().anchors());
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        EXPECT_NE(what.find(file.string()), std::string::npos) << "names its file: " << what;
        return what.substr(file.string().size());
    }
    return "";
}

// The smallest good talk page. In a raw string the \r\n stay as backslash escapes for the JSON
// reader to decode; the two empty lines put the words on the third line, as a page text needs.
const char* const talk = R"({"page": 1, "anchor": 1, "portrait": "gen_head", "en": "\r\n\r\nHello.", "fr": "\r\n\r\nSalut."})";
// Numbered 2 and creating a fade, so it is good only straight after page 1.
const char* const stop = R"({"page": 2, "stop": ["create fadein"]})";

// `head` holds the members written before "pages" and must bring its own trailing comma, or be
// empty. The default gives the light engine that a box with a camera needs.
std::string table(const std::string& pages, const std::string& head = R"("light_engine": "o_light_engine",)") {
    return "{" + head + R"( "pages": [)" + pages + "]}";
}

}  // namespace

TEST(story_data, a_damaged_page_table_names_its_page_and_fault) {
    struct row { std::string json; const char* says; };
    const std::string t = talk, s = stop;
    // The first row is the good pair of pages; the faulty ones depart from it in one place, so the
    // expected words can come from that place alone. `says` is a fragment of the fault, and ""
    // means that the table must load. For example, table(t) leaves out the stop page, which makes
    // page 1 the last one and brings the fault on it.
    const row rows[] = {
        {table(t + "," + s), ""},
        {table(t), "page 1: the last page must be a stop page"},
        {table(t + R"(, {"page": 3, "stop": ["create fadein"]})"), "page 3: pages follow one another: 2 was expected"},
        {table(R"({"page": 1, "stop": ["create fadein"]})"), "page 1: a stop page must follow a talk page"},
        {table(t + R"(, {"page": 2, "stop": ["run reset"]})"), "page 2: a stop page must create a fade to black"},
        {table(R"({"page": 1, "anchor": 12, "en": "\r\n\r\na", "fr": "\r\n\r\nb"},)" + s), "page 1: anchor 12 follows no actor"},
        {table(R"({"page": 1, "en": "\r\n\r\na", "fr": "\r\n\r\nb"},)" + s), "page 1: needs the number 'anchor'"},
        {table(R"({"page": 1, "anchor": 1, "portait": "gen_head", "en": "\r\n\r\na", "fr": "\r\n\r\nb"},)" + s),
         "page 1: unknown member 'portait'"},
        {table(R"({"page": 1, "anchor": 1, "portrait": "no_such_head", "en": "\r\n\r\na", "fr": "\r\n\r\nb"},)" + s),
         "page 1: no portrait sprite 'no_such_head'"},
        {table(R"({"page": 1, "anchor": 1, "en": "\r\n\r\na"},)" + s), "page 1 needs the text 'fr'"},
        {table(R"({"page": 1, "anchor": 1, "en": "one line", "fr": "\r\n\r\nb"},)" + s),
         "page 1: English: a page text is a block of three lines"},
        {table(R"({"page": 1, "anchor": 1, "key": "no_such_key"},)" + s), "page 1: the text table has no key 'no_such_key'"},
        {table(R"({"page": 1, "anchor": 1, "recap": true},)" + s), "page 1: shows the recap, but 'recaps' lacks mode 1"},
        {table(R"({"page": 1, "anchor": 1, "press": ["create no_such_type"], "en": "\r\n\r\na", "fr": "\r\n\r\nb"},)" + s),
         "page 1: press 1: 'create no_such_type': no actor type 'no_such_type'"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "set car_cinema.yy -100"]})"),
         "page 2: stop 2: 'set car_cinema.yy -100': no actor type 'car_cinema'"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "set cam_cine.zoom 2"]})"),
         "page 2: stop 2: 'set cam_cine.zoom 2': 'cam_cine' has no field 'zoom'"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "play thunder"]})"), "'play thunder': no sound 'thunder'"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "play click_snd loudly 2"]})"), "unknown option 'loudly'"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "create o_market_par"]})"), "'o_market_par' is a group type"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "jump"]})"), "unknown command 'jump'"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "run rateordie"]})"), ""},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", "run credits"]})"), "the form is 'run reset' or 'run rateordie'"},
        {table(t + R"(, {"page": 2, "stop": ["create fadein", {"if": "game_logic.episodelock 9", "then": []}]})"),
         "the form is 'TYPE.FIELD = VALUE'"},
        {table(t + "," + s, ""), "a box with a camera needs the text 'light_engine'"},
        {table(R"({"page": 1, "anchor": 1, "en": "\r\n\r\na", "fr": "\r\n\r\nb"},)" + s, R"("opening": "noise",)"),
         "page 1: a box without a camera writes no anchor"},
        {table(t + "," + s, R"("light_engine": "o_light_engine", "skins": [1, 9],)"), "skin codes are 0 to 6"},
        {table(t + "," + s, R"("light_engine": "o_light_engine", "presses": "any key",)"), "'presses' is"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.json);
        std::string fault = load_fault(r.json);
        // The empty case needs its own check: find("") matches at 0 in whatever string it is
        // given, so a good table that failed to load would pass.
        if (!*r.says) EXPECT_EQ(fault, "");
        else EXPECT_NE(fault.find(r.says), std::string::npos) << fault;
    }
}

TEST(story_data, a_page_text_is_a_block_whose_last_line_falls_on_the_third) {
    struct row { const char* text; bool good; };
    // Lines are parted by \r\n only: a bare \n or a lone \r spoils the block. Lines may be empty
    // above the first written one but not between two written ones, and one break after the third
    // line is allowed. So "\r\nthree" fails because its words fall on the second line, and
    // "\r\n\r\n" because its third line is empty.
    const row rows[] = {
        {"one\r\ntwo\r\nthree", true},
        {"\r\ntwo\r\nthree", true},
        {"\r\n\r\nthree", true},
        {"\r\n\r\nthree\r\n", true},
        {" \r\ntwo\r\nthree", true},
        {"one", false},
        {"\r\nthree", false},
        {"one\r\ntwo\r\nthree\r\nfour", false},
        {"one\r\n\r\nthree", false},
        {"\r\n\r\n", false},
        {"one\ntwo\nthree", false},
        {"one\r\ntwo\rthree", false},
    };
    for (const row& r : rows) EXPECT_EQ(story::page_text_fault(r.text).empty(), r.good) << r.text;
}

TEST(story_data, a_room_must_start_its_box_on_a_segment_and_hold_the_speakers_of_it) {
    support::add_test_assets();
    // An order of a single room, t_cine, whose name the faults below must carry.
    auto room_with = [](std::vector<rt::placed_actor> a) {
        rt::room_order order;
        order.add(support::room("t_cine", 1500, 1000, std::move(a)));
        return order;
    };
    // The type is a parameter so that the last row can give a page code to colo_tuto, which is no
    // dialogue box.
    auto box = [](const char* type, const char* code) {
        rt::placed_actor p{type};
        p.code = code;
        return p;
    };
    struct row { std::vector<rt::placed_actor> placed; const char* says; };
    // An empty code starts the box on page 1, while page_3 is a start that begins a segment. The
    // page_10 row shows that the check reads on from the start page: its start is accepted, and
    // the fault comes three pages later, at page 13, whose speaker soldier_rust is not placed.
    const row rows[] = {
        {{{"colo_cine"}, box("textbox0", "page_3")}, ""},
        {{{"colo_cine"}, box("textbox0", "")}, "starts on page 1, which begins no segment"},
        {{{"colo_cine"}, box("textbox0", "page_4")}, "starts on page 4, which begins no segment"},
        {{{"colo_cine"}, box("textbox0", "step_3")}, "the start code 'step_3' is not a page code"},
        {{box("textbox0", "page_0")}, "page 0 points the camera at colo_cine (anchor 1), which the room does not place"},
        {{{"colo_cine"}, {"soldier_ash"}, box("textbox0", "page_10")}, "page 13 points the camera at soldier_rust"},
        {{box("colo_tuto", "page_3")}, "the start code 'page_3' sets a dialogue box's first page"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.says);
        rt::room_order order = room_with(r.placed);
        if (!*r.says) {
            // A good room is done here; the block below counts a silent check as a failure.
            EXPECT_NO_THROW(story::catalogue::game().check_rooms(order));
            continue;
        }
        try {
            story::catalogue::game().check_rooms(order);
            // Reached only if check_rooms threw nothing. It records the failure without leaving
            // the test, so the remaining rows still run.
            ADD_FAILURE() << "no fault found";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("t_cine"), std::string::npos) << "names the room";
        }
    }
}
