/*
 * Turns the JSON page tables of the dialogue boxes into checked records and answers look-ups on
 * them. The load step reads the camera anchors first, because each page's anchor is checked
 * against them, then every box file in name order, and registers a start code for each page that
 * opens a segment. Checking the rooms comes after that, as it compares what rooms place with the
 * loaded tables. Page look-up is plain index arithmetic, so it leans on the reader's rule that
 * page numbers run on without a gap. Faults found here leave through one helper that does not
 * return, so code after a check can take the data as good.
 */
#include "story/scripts.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/data_file.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"

namespace story {

namespace {
// The first four are the fades that let a stop page pass ends_the_room; the last is what a box
// waits for when its table has no 'waits_for'.
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_fadeinlong{"fadeinlong"};
const rt::type_ref t_fadetostory{"fadetostory"};
const rt::type_ref t_fade_to_mission{"fade_to_mission"};
const rt::type_ref t_fadeoutnoir{"fadeoutnoir"};

// Shared by code_of_page and page_of_code, so the codes load registers have the form check_rooms
// recognises.
constexpr const char* page_code_prefix = "page_";

// An empty `where` marks a fault of the file as a whole and leaves the message without a prefix.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& where, const std::string& what) {
    core::data_error(file, where.empty() ? what : where + ": " + what);
}

// Every member of the object must be one of `known`, so a misspelt one is found.
void only(const nlohmann::json& j, std::initializer_list<const char*> known, const std::filesystem::path& file,
          const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        // A "note" passes in every object checked here, without being named in the callers' lists.
        if (it.key() == "note") continue;
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            fail(file, where, "unknown member '" + it.key() + "'");
    }
}

// An absent key gives the fallback, but a key present with another type, null included, is a
// fault. The contains test has to come first: indexing a const json object with a missing key is
// undefined.
double number(const nlohmann::json& j, const char* key, double fallback, const std::filesystem::path& file,
              const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) fail(file, where, std::string("'") + key + "' must be a number");
    return j[key].get<double>();
}

// Has no fallback, unlike number: a missing key is a fault. The value is read as a double so that
// 3.0 passes and 3.5 is refused instead of being cut to 3.
int whole(const nlohmann::json& j, const char* key, const std::filesystem::path& file, const std::string& where) {
    if (!j.contains(key) || !j[key].is_number()) fail(file, where, std::string("needs the number '") + key + "'");
    double v = j[key].get<double>();
    // The bound of a million either way also protects the cast below, since converting a double
    // outside the range of int is undefined.
    if (v != std::floor(v) || std::fabs(v) > 1e6) fail(file, where, std::string("'") + key + "' must be a whole number");
    return static_cast<int>(v);
}

// Names become ids while the data is read, so the actor types must be registered before any table
// is loaded.
rt::type_id type_named(const std::string& name, const std::filesystem::path& file, const std::string& where) {
    rt::type_id t = rt::registry::global().find(name);
    if (t < 0) fail(file, where, "no actor type '" + name + "'");
    return t;
}

void check_text(const std::string& text, const std::filesystem::path& file, const std::string& where) {
    if (std::string fault = page_text_fault(text); !fault.empty()) fail(file, where, fault);
}

// With page_form false, as for captions, the texts may have any number of lines; page and recap
// texts must pass page_text_fault in both languages.
both_languages read_texts(const nlohmann::json& j, const std::filesystem::path& file, const std::string& where,
                          bool page_form) {
    both_languages t;
    t.en = core::data_string(file, j, "en", where);
    t.fr = core::data_string(file, j, "fr", where);
    if (page_form) {
        check_text(t.en, file, where + ": English");
        check_text(t.fr, file, where + ": French");
    }
    return t;
}

// One matching create command anywhere in the list is enough. Only the commands of this list
// itself are looked at.
bool ends_the_room(const std::vector<command>& cmds) {
    for (const command& c : cmds)
        if (c.what == command::kind::create &&
            (c.type == t_fadein.id() || c.type == t_fadeinlong.id() || c.type == t_fadetostory.id() ||
             c.type == t_fade_to_mission.id()))
            return true;
    return false;
}

// Reads one entry of "pages" and checks what can be judged from that page, the anchors and the
// box's opening. Rules between pages, such as numbering and segments, are left to read_box, which
// calls this in order.
page read_page(const nlohmann::json& j, const box_script& box, const std::map<int, rt::type_id>& anchors,
               const std::filesystem::path& file, std::size_t index) {
    // Until the page number is known, a fault names the place in the list, counted from 0: the
    // third entry is pages[2].
    std::string where = "pages[" + std::to_string(index) + "]";
    if (!j.is_object()) fail(file, where, "a page is an object");
    page p;
    p.number = whole(j, "page", file, where);
    where = "page " + std::to_string(p.number);
    // Read ahead of the stop branch because both kinds of page may carry press commands.
    if (j.contains("press")) p.press = read_commands(j["press"], file, where + ": press");
    if (j.contains("stop")) {
        // A stop page takes only these three members, so one with a portrait or a text is refused.
        // It returns early and keeps the defaults for the rest, such as anchor -1.
        only(j, {"page", "stop", "press"}, file, where);
        p.stop = true;
        p.stop_actions = read_commands(j["stop"], file, where + ": stop");
        if (!ends_the_room(p.stop_actions))
            fail(file, where, "a stop page must create a fade to black (fadein, fadeinlong, fadetostory or "
                              "fade_to_mission), or its room never ends");
        return p;
    }
    only(j, {"page", "press", "anchor", "portrait", "portrait_x", "key", "en", "fr", "recap", "shown"}, file, where);
    if (box.open == opening::camera) {
        // With a camera the anchor must be written. 0 is the fixed point and needs no entry; a
        // negative number fails, since read_anchors takes numbers from 1 only.
        p.anchor = whole(j, "anchor", file, where);
        if (p.anchor != 0 && !anchors.count(p.anchor))
            fail(file, where, "anchor " + std::to_string(p.anchor) + " follows no actor in data/story/anchors.json");
    } else if (j.contains("anchor")) {
        fail(file, where, "a box without a camera writes no anchor");
    }
    if (j.contains("portrait")) {
        const std::string& name = core::data_string(file, j, "portrait", where);
        // The sprite is looked up now and kept as an id, so the assets must be loaded before the
        // tables.
        const rt::sprite_info* s = rt::assets::global().sprite(name);
        if (!s) fail(file, where, "no portrait sprite '" + name + "'");
        p.portrait = s->id;
    }
    p.portrait_x = number(j, "portrait_x", 200, file, where);
    // 'en' and 'fr' together count as one source. A page with 'key' and 'en' counts 2 and one with
    // no text counts 0, and both are refused. A page with 'en' alone counts 1 and goes on to
    // read_texts, which asks for both languages.
    int sources = int(j.contains("key")) + int(j.contains("en") || j.contains("fr")) + int(j.contains("recap"));
    if (sources != 1) fail(file, where, "a talk page shows one text: a 'key' of the text table, 'en' and 'fr', or 'recap'");
    if (j.contains("key")) {
        p.from = page::text_source::key;
        p.key = core::data_string(file, j, "key", where);
        const core::text_table& table = core::text_table::game();
        auto it = table.index.find(p.key);
        if (it == table.index.end()) fail(file, where, "the text table has no key '" + p.key + "'");
        // One index serves both language columns of the table. Both texts are checked here as
        // strictly as texts written in the page itself.
        p.key_index = it->second;
        check_text(table.en[it->second], file, where + ": English text of '" + p.key + "'");
        check_text(table.fr[it->second], file, where + ": French text of '" + p.key + "'");
    } else if (j.contains("recap")) {
        // The count above goes by presence, so 'recap': false would pass as a source; it is
        // refused here. The texts are in the box's 'recaps', and read_box checks that they exist.
        if (j["recap"] != true) fail(file, where, "'recap' is true or absent");
        p.from = page::text_source::recap;
    } else {
        // `from` keeps its default, own.
        p.text = read_texts(j, file, where, true);
    }
    if (j.contains("shown")) p.shown = read_commands(j["shown"], file, where + ": shown");
    return p;
}
}  // namespace

// The code is a double, so it is compared with a tolerance. Callers must be ready for a null
// pointer when it is neither 1 nor 2.
const std::string* both_languages::in(double langue) const {
    if (rt::approx(langue, 1)) return &en;
    if (rt::approx(langue, 2)) return &fr;
    return nullptr;
}

// Checks the line breaks, splits the text, then looks at the order of the lines. Two empty lines
// above "Hello" pass; "Hello" and "there" alone make two lines and fail, as the empty line above
// them is missing.
std::string page_text_fault(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool cr = text[i] == '\r', lf = text[i] == '\n';
        // Both halves of the pair are tested, so no lone CR or LF can hide inside a line after the
        // split on CR LF. The i == 0 test keeps i - 1 from wrapping round.
        if (cr && (i + 1 >= text.size() || text[i + 1] != '\n')) return "a line break that is not CR LF";
        if (lf && (i == 0 || text[i - 1] != '\r')) return "a line break that is not CR LF";
    }
    std::string body = text;
    // Only one closing break is dropped. With two after "A" and "B", the split gives "A", "B" and
    // an empty third line, which fails below as an empty line under the text.
    if (body.size() >= 2 && body.compare(body.size() - 2, 2, "\r\n") == 0) body.resize(body.size() - 2);
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        std::size_t at = body.find("\r\n", from);
        // The piece is stored before the end test, so the last line counts even when it is empty;
        // an empty text gives one empty line and fails the count.
        lines.push_back(body.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 2;
    }
    if (lines.size() != 3)
        return "a page text is a block of three lines (empty ones above a shorter text), not " +
               std::to_string(lines.size());
    bool begun = false;
    for (const std::string& l : lines) {
        if (!l.empty()) begun = true;
        else if (begun) return "an empty line below the text: the empty lines go above it";
    }
    // Reached only when all three lines are empty, because the loop returns on an empty line after
    // a filled one.
    if (!begun) return "the text is empty";
    return {};
}

// For pages numbered 1 to 4, 3 gives index 2, while 0, 2.5 and 5 give null. The pointer leads into
// `pages` and is lost when that vector changes.
const page* box_script::at(double n) const {
    if (pages.empty()) return nullptr;
    double i = n - pages.front().number;
    if (i < 0 || i != std::floor(i) || i >= static_cast<double>(pages.size())) return nullptr;
    return &pages[static_cast<std::size_t>(i)];
}

// With talk pages 1 and 2, stop 3, talk 4 and stop 5, the segments start on 1 and 4. A stop page
// itself starts none.
bool box_script::starts_segment(int n) const {
    const page* p = at(n);
    if (!p || p->stop) return false;
    const page* before = at(n - 1);
    return !before || before->stop;
}

// Walks forward from n and returns n itself when that page is a stop. Tables from read_box end on
// a stop page, so for them -1 means that n is not in the table.
int box_script::segment_stop(int n) const {
    for (const page* p = at(n); p; p = at(++n))
        if (p->stop) return n;
    return -1;
}

// Made on the first call and empty until load fills it.
catalogue& catalogue::game() {
    static catalogue c;
    return c;
}

// The error code keeps a missing folder from throwing: the list is then empty. The sort is needed
// because a directory is walked in no set order, and it makes load order, and so the first fault
// reported, the same on every run.
std::vector<std::pair<std::string, std::filesystem::path>> box_files(const std::filesystem::path& data_dir) {
    std::vector<std::pair<std::string, std::filesystem::path>> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(data_dir / "story" / "boxes", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") out.emplace_back(e.path().stem().string(), e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Touches no catalogue state. The opening is settled before the pages because it decides whether
// they need an anchor, and the recaps are read before them because a recap page checks that its
// texts are there.
box_script catalogue::read_box(const std::string& name, const std::filesystem::path& file,
                               const std::map<int, rt::type_id>& anchors) {
    nlohmann::json j = core::read_data_file(file);
    only(j, {"opening", "light_engine", "skins", "presses", "waits_for", "frame_speed", "screen_texture", "captions",
             "recaps", "pages"},
         file, "");
    box_script b;
    b.name = name;
    b.file = file;
    std::string open = j.value("opening", "camera");
    if (open == "camera") b.open = opening::camera;
    else if (open == "noise") b.open = opening::noise;
    else fail(file, "", "'opening' is \"camera\" or \"noise\"");
    if (b.open == opening::camera) {
        b.light_engine = type_named(core::data_string(file, j, "light_engine", "a box with a camera"), file, "light_engine");
    } else if (j.contains("light_engine")) {
        fail(file, "", "a box opening on static has no light engine");
    }
    if (j.contains("skins")) {
        const auto& s = j["skins"];
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
            fail(file, "", "'skins' is [skin1, skin2]");
        // 0 is a valid skin code, so a separate flag has to tell a table that sets skins from one
        // that leaves them alone.
        b.writes_skins = true;
        b.skin1 = s[0].get<double>();
        b.skin2 = s[1].get<double>();
        for (double k : {b.skin1, b.skin2})
            if (k < 0 || k > 6 || k != std::floor(k)) fail(file, "", "skin codes are 0 to 6");
    }
    std::string presses = j.value("presses", "tap or pad A");
    if (presses == "tap or pad A") b.presses = press_input::tap_or_pad_a;
    else if (presses == "pad A or space") b.presses = press_input::pad_a_or_space;
    else fail(file, "", "'presses' is \"tap or pad A\" or \"pad A or space\"");
    // An empty list is not the same as none: it leaves nothing to wait for, while an absent one
    // waits for the default fade.
    if (j.contains("waits_for")) {
        if (!j["waits_for"].is_array()) fail(file, "", "'waits_for' is a list of actor types");
        for (const auto& t : j["waits_for"]) {
            if (!t.is_string()) fail(file, "waits_for", "names actor types");
            b.waits_for.push_back(type_named(t.get<std::string>(), file, "waits_for"));
        }
    } else {
        b.waits_for.push_back(t_fadeoutnoir.id());
    }
    b.frame_speed = number(j, "frame_speed", 0.1, file, "");
    // Tested first so that a wrong type is reported with the file's name instead of by the json
    // library's own exception.
    if (j.contains("screen_texture") && !j["screen_texture"].is_boolean()) fail(file, "", "'screen_texture' is true or false");
    b.screen_texture = j.value("screen_texture", false);
    if (j.contains("captions")) {
        if (!j["captions"].is_array()) fail(file, "", "'captions' is a list");
        for (std::size_t i = 0; i < j["captions"].size(); ++i) {
            const auto& c = j["captions"][i];
            std::string where = "captions[" + std::to_string(i) + "]";
            if (!c.is_object()) fail(file, where, "a caption is an object");
            only(c, {"x", "y", "scale", "colour", "en", "fr"}, file, where);
            caption cap;
            cap.x = number(c, "x", 640, file, where);
            cap.y = number(c, "y", 0, file, where);
            cap.scale = number(c, "scale", 1, file, where);
            if (c.contains("colour")) {
                const auto& col = c["colour"];
                if (!col.is_array() || col.size() != 3) fail(file, where, "'colour' is [red, green, blue]");
                cap.col = rt::make_colour(col[0].get<int>(), col[1].get<int>(), col[2].get<int>());
            }
            cap.text = read_texts(c, file, where, false);
            b.captions.push_back(cap);
        }
    }
    if (j.contains("recaps")) {
        if (!j["recaps"].is_object()) fail(file, "", "'recaps' maps each mode (\"1\" to \"5\") to its texts");
        for (auto it = j["recaps"].begin(); it != j["recaps"].end(); ++it) {
            int mode = 0;
            try {
                mode = std::stoi(it.key());
            } catch (const std::exception&) {
            }
            // A key that is no number left mode at 0 and fails the range. The comparison with the
            // written-back number refuses what stoi lets through, such as "2x" or "02".
            if (mode < 1 || mode > 5 || std::to_string(mode) != it.key()) fail(file, "recaps", "modes are \"1\" to \"5\"");
            b.recaps[mode] = read_texts(it.value(), file, "recap " + it.key(), true);
        }
    }
    if (!j.contains("pages") || !j["pages"].is_array() || j["pages"].empty()) fail(file, "", "needs a list \"pages\"");
    for (std::size_t i = 0; i < j["pages"].size(); ++i) {
        page p = read_page(j["pages"][i], b, anchors, file, i);
        // box_script::at depends on this: it finds a page by subtracting the first number.
        if (!b.pages.empty() && p.number != b.pages.back().number + 1)
            fail(file, "page " + std::to_string(p.number),
                 "pages follow one another: " + std::to_string(b.pages.back().number + 1) + " was expected");
        // A table from 0 has no segment starting on page 1, since page 0 must be a talk page. A
        // room that wants its first segment therefore has to give the start code page_0.
        if (b.pages.empty() && p.number != 0 && p.number != 1)
            fail(file, "page " + std::to_string(p.number), "the first page is 0 or 1");
        if (p.from == page::text_source::recap)
            for (int mode = 1; mode <= 5; ++mode)
                if (!b.recaps.count(mode))
                    fail(file, "page " + std::to_string(p.number), "shows the recap, but 'recaps' lacks mode " + std::to_string(mode));
        // Worked out before the page is added, so back() is still the page before. It refuses a
        // stop page at the head of the table and two in a row.
        bool opens_segment = b.pages.empty() || b.pages.back().stop;
        if (p.stop && opens_segment)
            fail(file, "page " + std::to_string(p.number), "a stop page must follow a talk page: this segment would be empty");
        b.pages.push_back(std::move(p));
    }
    // Guarantees that segment_stop finds an end from any page of the table.
    if (!b.pages.back().stop) fail(file, "page " + std::to_string(b.pages.back().number), "the last page must be a stop page");
    return b;
}

std::map<int, rt::type_id> catalogue::read_anchors(const std::filesystem::path& file) {
    nlohmann::json j = core::read_data_file(file);
    only(j, {"anchors"}, file, "");
    if (!j.contains("anchors") || !j["anchors"].is_object()) fail(file, "", "needs an object \"anchors\"");
    std::map<int, rt::type_id> out;
    for (auto it = j["anchors"].begin(); it != j["anchors"].end(); ++it) {
        int n = 0;
        try {
            n = std::stoi(it.key());
        } catch (const std::exception&) {
        }
        // A key that is no number stays 0 and is refused too. The written-back number must match
        // the key, so "7" and "07" cannot both claim anchor 7.
        if (n <= 0 || std::to_string(n) != it.key())
            fail(file, "anchor '" + it.key() + "'", "anchors are whole numbers from 1 (0 is the fixed point)");
        if (!it.value().is_string()) fail(file, "anchor " + it.key(), "names an actor type");
        out[n] = type_named(it.value().get<std::string>(), file, "anchor " + it.key());
    }
    return out;
}

// "page_12" gives 12; "page_", "page_2a" and "page_-1" give -1. The limit of six digits keeps stoi
// within the range of int.
int catalogue::page_of_code(const std::string& code) {
    const std::string prefix = page_code_prefix;
    if (code.compare(0, prefix.size(), prefix) != 0 || code.size() == prefix.size()) return -1;
    std::string digits = code.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 6)
        return -1;
    return std::stoi(digits);
}

std::string catalogue::code_of_page(int n) { return page_code_prefix + std::to_string(n); }

// Needs the types, assets and text table in place. The loaded flag is set last, so a fault during
// a first load leaves it false.
void catalogue::load(const std::filesystem::path& data_dir) {
    boxes_.clear();
    anchors_ = read_anchors(data_dir / "story" / "anchors.json");
    auto& reg = rt::registry::global();
    for (const auto& [name, file] : box_files(data_dir)) {
        box_script b = read_box(name, file, anchors_);
        // A start code holds a page number and no box name, so boxes with a segment starting on
        // the same page share it. The number is copied into the lambda, which then does not depend
        // on the page staying alive.
        for (const page& p : b.pages)
            if (b.starts_segment(p.number))
                reg.add_start_code(code_of_page(p.number), [n = p.number](rt::actor& a) { rt::set_field(a, "txt", n); });
        boxes_.emplace(name, std::move(b));
    }
    loaded_ = true;
}

// Run after load: with no boxes loaded, no actor would be taken for a box.
void catalogue::check_rooms(const rt::room_order& rooms) const {
    const auto& reg = rt::registry::global();
    for (const rt::room_data& r : rooms.all()) {
        std::set<rt::type_id> placed;
        // All placed types are gathered before any box is checked, so an actor listed after the
        // box still counts.
        for (const rt::placed_actor& p : r.actors) placed.insert(reg.find(p.type));
        for (const rt::placed_actor& p : r.actors) {
            const box_script* b = box(p.type);
            int code_page = page_of_code(p.code);
            // An actor that is not a box may have other start codes, which are passed over, but
            // not a page code.
            if (!b) {
                if (code_page >= 0)
                    fail(r.file, p.type, "the start code '" + p.code + "' sets a dialogue box's first page");
                continue;
            }
            if (!p.code.empty() && code_page < 0)
                fail(r.file, p.type, "the start code '" + p.code + "' is not a page code (page_N)");
            int start = p.code.empty() ? 1 : code_page;
            // Starting in the middle of a segment is refused: with talk pages 1 and 2 and stop 3,
            // page_2 fails.
            if (!b->starts_segment(start))
                fail(r.file, p.type,
                     "starts on page " + std::to_string(start) + ", which begins no segment of " + b->file.string() +
                         (p.code.empty() ? " (a box without a start code starts on page 1)" : ""));
            int stop = b->segment_stop(start);
            // Only the segment this box starts on is checked; later segments may point at actors
            // the room lacks. Anchors of 0 or less follow no actor and are skipped.
            for (int n = start; n < stop; ++n) {
                const page& pg = *b->at(n);
                if (pg.anchor <= 0) continue;
                rt::type_id who = anchor(pg.anchor);
                if (!placed.count(who))
                    fail(r.file, p.type,
                         "page " + std::to_string(n) + " points the camera at " + reg.info(who).name + " (anchor " +
                             std::to_string(pg.anchor) + "), which the room does not place");
            }
        }
    }
}

// The pointer stays good while other boxes are added, as map entries do not move, but not across
// another load.
const box_script* catalogue::box(const std::string& name) const {
    auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : &it->second;
}

// A fraction is refused before the cast, which would cut 2.7 to 2. Anchor 0, the fixed point, also
// gives -1, because read_anchors stores no entry for it.
rt::type_id catalogue::anchor(double n) const {
    if (n != std::floor(n)) return -1;
    auto it = anchors_.find(static_cast<int>(n));
    return it == anchors_.end() ? -1 : it->second;
}

}  // namespace story
