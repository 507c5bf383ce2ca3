// The story's data: the page tables of the dialogue boxes (data/story/boxes/NAME.json, one box
// type per file) and the camera anchors (data/story/anchors.json). data/story/README.md gives
// the format. Everything is read and checked when the game starts: every type, sound, portrait
// and text key the data names, the form of every page text in both languages, the segments and
// their start codes, and the rooms that place the boxes. A fault stops the start with the file,
// the page and the problem.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/math.hpp"
#include "runtime/registry.hpp"
#include "runtime/rooms.hpp"
#include "story/commands.hpp"

namespace story {

struct both_languages {
    std::string en, fr;
    // The text for `langue` 1 or 2; nothing for any other code.
    const std::string* in(double langue) const;
};

struct page {
    int number = 0;
    bool stop = false;
    // A talk page.
    int anchor = -1;            // the camera anchor it writes; -1 on a box without a camera
    int portrait = -1;          // sprite, or -1 for none
    double portrait_x = 200;
    enum class text_source { own, key, recap };
    text_source from = text_source::own;
    both_languages text;        // own texts
    std::string key;            // a text of the text table
    std::size_t key_index = 0;  // its place in the table
    std::vector<command> press;  // run on the press that brings the counter to this page
    std::vector<command> shown;  // run in every drawing of the page
    // A stop page: what it does, then the box goes.
    std::vector<command> stop_actions;
};

// A text the box draws in every frame before its page (the bulletin's headline).
struct caption {
    double x = 640, y = 0, scale = 1;
    rt::colour col = rt::c_white;
    both_languages text;
};

enum class opening {
    camera,  // light engine, shadow pass, cinematic camera, fade from black, the skins
    noise,   // a static burst, nothing else
};
enum class press_input { tap_or_pad_a, pad_a_or_space };

struct box_script {
    std::string name;
    std::filesystem::path file;
    opening open = opening::camera;
    rt::type_id light_engine = -1;
    bool writes_skins = false;
    double skin1 = 0, skin2 = 0;
    press_input presses = press_input::tap_or_pad_a;
    std::vector<rt::type_id> waits_for;  // presses are ignored while one of these exists
    double frame_speed = 0.1;
    bool screen_texture = false;         // tiles the cinematic screen texture itself
    std::vector<caption> captions;
    std::map<int, both_languages> recaps;  // by game_logic.mode
    std::vector<page> pages;             // numbered from pages.front().number, one after another

    // The page numbered n, or none.
    const page* at(double n) const;
    // A segment starts on the first page and right after each stop page.
    bool starts_segment(int n) const;
    // The stop page that ends the segment holding page n.
    int segment_stop(int n) const;
};

// The page tables of data_dir/story/boxes, by box name (the file's name), in name order.
std::vector<std::pair<std::string, std::filesystem::path>> box_files(const std::filesystem::path& data_dir);

class catalogue {
public:
    // The game's catalogue; load() fills it at start-up.
    static catalogue& game();

    // Reads and checks every page table and the anchors, and registers the start codes that set
    // a box's first page ("page_N", one for each page a segment starts on). Needs the types,
    // the assets and the text table. Throws std::runtime_error naming the file and the fault.
    void load(const std::filesystem::path& data_dir);
    // Each box a room places starts on a segment's first page (by its start code, or page 1),
    // and the room holds every actor the pages of that segment point the camera at.
    void check_rooms(const rt::room_order& rooms) const;

    const box_script* box(const std::string& name) const;
    // Adds or replaces a box (tests run tables of their own on the machine).
    void add(box_script b) { boxes_[b.name] = std::move(b); }
    const std::map<std::string, box_script>& boxes() const { return boxes_; }
    // The actor type an anchor follows, or -1.
    rt::type_id anchor(double n) const;
    const std::map<int, rt::type_id>& anchors() const { return anchors_; }
    bool loaded() const { return loaded_; }

    // Reads one page table; throws naming the file and page.
    static box_script read_box(const std::string& name, const std::filesystem::path& file,
                               const std::map<int, rt::type_id>& anchors);
    static std::map<int, rt::type_id> read_anchors(const std::filesystem::path& file);

    // The start page a start code gives a box, or -1 when the code is not a page code.
    static int page_of_code(const std::string& code);
    static std::string code_of_page(int n);

private:
    std::map<std::string, box_script> boxes_;
    std::map<int, rt::type_id> anchors_;
    bool loaded_ = false;
};

// The form every page text keeps: one to three lines joined by CR LF, with empty lines above so
// that the last line falls on the third (one CR LF may follow it). Empty when the text holds to
// it, else what is wrong.
std::string page_text_fault(const std::string& text);

}  // namespace story
