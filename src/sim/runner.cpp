/*
 * Runs the game without a window for a given number of frames, drives it by a text script and
 * writes its state as JSON lines. The arguments are parsed first, then the script, whose lines are
 * checked in full against the command table before the world exists. In each frame a hook before
 * input performs the commands that are due, and a hook after drawing collects sounds and dumps. A
 * command keeps its row index and its words read as numbers, so playing it needs no second parse.
 * Problems are thrown as exceptions and end as one message and exit code 2.
 */
#include "sim/runner.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game_setup.hpp"
#include "platform/headless/headless_system.hpp"
#include "runtime/fields.hpp"
#include "runtime/registry.hpp"

namespace sim {

// 0 means no signal. The handler only stores the number here, and the frame loop looks at it
// between frames, so a frame is never cut short.
std::atomic<int> stop_signal{0};

namespace {

// The whole word must be used up: "12" passes, while "12x" and "" fail. `v` is written even on
// failure, so callers must go by the result.
bool whole_number(const std::string& s, long long& v) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    v = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0' && errno != ERANGE;
}

long long parse_int(const std::string& s, const std::string& what) {
    long long v = 0;
    if (!whole_number(s, v)) throw usage_error(what + " must be a whole number, not '" + s + "'");
    return v;
}

// Too large a number comes back from strtod as infinity, so the isfinite test rejects "1e999"
// along with "inf" and "nan".
bool finite_number(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0' && std::isfinite(v);
}

// "down|up" gives two parts and a string without the separator gives one. An empty string gives
// none, and a separator at the very end adds no empty part.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by)) out.push_back(part);
    return out;
}

// --- the command table ---------------------------------------------------------------------------

// What a command's action reaches: the world, the line it came from, and what a script keeps
// besides the world.
struct act_context {
    // The references point into the player and its script, so a context is good only for the one
    // call it is made for.
    rt::world& w;
    const std::string& source;
    const command& c;
    // An action only raises this flag; the state is written after the frame has been drawn.
    bool& dump;
    bool& answer;
    const std::string& word(std::size_t i) const { return c.words[i]; }
    // Indices count from the command's name at 0, the same for words and values. For `touch down 0
    // 10 20`, word(1) is "down", code(2) is 0 and num(3) is 10.
    double num(std::size_t i) const { return c.values[i]; }
    int code(std::size_t i) const { return static_cast<int>(c.values[i]); }
};

// One command: its form and what it does. A form's words are literal choices ("down|up") or
// placeholders in capitals, each read by the placeholder's rule below; the form is also what an
// error about the line shows. Commands of one name with several forms differ in their second word.
// `check`, when given, adds a rule the placeholders cannot say; it returns the problem or "".
struct row {
    // The form is also the grammar: it is split at single spaces, and a line must have exactly as
    // many words as it has.
    const char* form;
    void (*act)(act_context&);
    std::string (*check)(const command&) = nullptr;
};

void touch(act_context& x) {
    auto& in = x.w.input();
    const int p = x.code(2);
    const double tx = x.num(3), ty = x.num(4);
    // Touch point 0 is the mouse with its left button, so the pointer goes along.
    if (x.word(1) == "move") {
        in.touch_move(p, tx, ty);
        if (p == 0) in.mouse_move(tx, ty);
    } else {
        // The pointer goes to the point before the event, so a press or release by touch point 0
        // happens there and not at the pointer's last place.
        if (p == 0) in.mouse_move(tx, ty);
        in.touch_event(p, x.word(1) == "down", tx, ty);
    }
}

void pad_axis(act_context& x) {
    auto& in = x.w.input();
    const int slot = x.code(2);
    const double v = x.num(4);
    // The triggers are buttons with an analog value: held past half way.
    if (x.word(3) == "lt" || x.word(3) == "rt") {
        // Triggers are told by their word and not by code(3), because read_word lets "lt" and "rt"
        // through even when they have no axis number. A value of 0.6 is held; 0.5 is not, and -1
        // is passed on as 0.
        auto b = x.word(3) == "lt" ? rt::pad_button::lt : rt::pad_button::rt;
        in.pad_button_event(slot, b, v > 0.5, std::max(0.0, v));
    } else {
        in.pad_axis_event(slot, static_cast<rt::pad_axis>(x.code(3)), v);
    }
}

// Built-in state a script may set besides the named fields.
bool set_builtin(rt::actor& a, const std::string& f, double v) {
    if (f == "x") a.x = v;
    else if (f == "y") a.y = v;
    else if (f == "speed") a.speed = v;
    else if (f == "direction") a.direction = v;
    else if (f == "image_angle") a.image_angle = v;
    else if (f == "image_alpha") a.image_alpha = v;
    else if (f == "image_xscale") a.image_xscale = v;
    else if (f == "image_yscale") a.image_yscale = v;
    else if (f == "depth") a.depth = v;
    else if (f.rfind("timer", 0) == 0 && f.size() > 5) {
        // "timer3" sets timer 3. Numbers outside 0 to 11 count as an unknown field, and the bare
        // word "timer" does not get this far.
        long long i = 0;
        if (!whole_number(f.substr(5), i) || i < 0 || i > 11) return false;
        a.set_timer(static_cast<int>(i), v);
    } else return false;
    return true;
}

// Declared ahead because the actions in the table call it, while its body needs the table for the
// command's form.
[[noreturn]] void act_fail(const act_context& x, const std::string& what);

// Parsing has already looked up the type, so only the field name is taken from the word here. The
// field can only be checked against a living actor: with none of the type in the room, the command
// does nothing and even a misspelt field goes unnoticed.
void set_fields(act_context& x) {
    const std::string& target = x.word(1);
    const auto dot = target.find('.');
    const std::string field = target.substr(dot + 1);
    // The actor's own fields are tried first, so one named like a built-in, such as "x", takes the
    // value in its place.
    for (rt::actor* a : x.w.each(x.code(1)))
        if (!rt::set_field(*a, field, x.num(2)) && !set_builtin(*a, field, x.num(2)))
            act_fail(x, "actor type '" + a->type_name() + "' has no field '" + field + "'");
}

// When a name has several rows, the second word of each must be literal choices that no other row
// of that name shares, because check_command tells the rows apart by it.
const row rows[] = {
    {"key down|up NAME", [](act_context& x) { x.w.input().key_event(x.code(2), x.word(1) == "down"); }},
    {"mouse move X Y", [](act_context& x) { x.w.input().mouse_move(x.num(2), x.num(3)); }},
    {"mouse down|up left|right|middle",
     [](act_context& x) {
         // Must stand in the order of the form's choices, as the word's value is its index there:
         // "right" is 1.
         const rt::mouse_button b[] = {rt::mouse_button::left, rt::mouse_button::right, rt::mouse_button::middle};
         x.w.input().mouse_button_event(b[x.code(2)], x.word(1) == "down");
     }},
    {"wheel up|down", [](act_context& x) { x.w.input().wheel_event(x.word(1) == "up" ? 1 : -1); }},
    {"touch down|up|move I X Y", touch},
    {"pad connect|disconnect SLOT",
     [](act_context& x) {
         // A script's pad in slot S is always the same pad, so a reconnection gets its slot back.
         const int slot = x.code(2);
         if (x.word(1) == "connect") x.w.input().pad_connect(slot, true, static_cast<std::uint64_t>(slot) + 1);
         else x.w.input().pad_connect(slot, false);
     }},
    {"pad down|up SLOT BUTTON",
     [](act_context& x) {
         x.w.input().pad_button_event(x.code(2), static_cast<rt::pad_button>(x.code(3)), x.word(1) == "down");
     }},
    {"pad axis SLOT AXIS VALUE", pad_axis},
    {"goto ROOM",
     [](act_context& x) {
         // Tested again at play time, because a script parsed without a room list accepts any room
         // name.
         if (!x.w.rooms().find(x.word(1))) act_fail(x, "unknown room '" + x.word(1) + "'");
         x.w.change_room_now(x.word(1));
     }},
    {"set TYPE.FIELD VALUE", set_fields},
    {"create TYPE X Y", [](act_context& x) { x.w.create(x.code(1), x.num(2), x.num(3)); },
     [](const command& c) -> std::string {
         // A group has no actors of its own to make.
         if (rt::registry::global().info(static_cast<rt::type_id>(c.values[1])).make) return "";
         return "group type '" + c.words[1] + "' cannot be created";
     }},
    {"dump", [](act_context& x) { x.dump = true; }},
    {"question yes|no", [](act_context& x) { x.answer = x.word(1) == "yes"; }},
};

std::string error_at(const std::string& source, int line, const std::string& what, const char* form) {
    std::string e = source + ":" + std::to_string(line) + ": " + what;
    if (form) e += std::string(" (") + form + ")";
    return e;
}

void act_fail(const act_context& x, const std::string& what) {
    throw usage_error(error_at(x.source, x.c.line, what, rows[x.c.row].form));
}

// Reads one word by a placeholder of a form; returns the problem, or "" with `value` set.
std::string read_word(const std::string& slot, const std::string& word, const rt::room_order* rooms, double& value) {
    long long n = 0;
    if (slot == "NAME") {
        value = rt::key_from_name(word);
        return value < 0 ? "unknown key '" + word + "'" : "";
    }
    if (slot == "BUTTON") {
        value = rt::pad_button_from_name(word);
        return value < 0 ? "unknown pad button '" + word + "'" : "";
    }
    if (slot == "AXIS") {
        value = rt::pad_axis_from_name(word);
        // The name lookup answers below 0 for a word that is no axis; the two trigger names are
        // accepted all the same, since pad_axis sends them as buttons.
        return value < 0 && word != "lt" && word != "rt" ? "unknown pad axis '" + word + "'" : "";
    }
    if (slot == "SLOT") {
        if (!whole_number(word, n) || n < 0 || n >= rt::pad_slots)
            return "pad slot '" + word + "' is not 0 to " + std::to_string(rt::pad_slots - 1);
        value = static_cast<double>(n);
        return "";
    }
    if (slot == "I") {
        if (!whole_number(word, n) || n < 0 || n >= rt::touch_points)
            return "touch point '" + word + "' is not 0 to " + std::to_string(rt::touch_points - 1);
        value = static_cast<double>(n);
        return "";
    }
    if (slot == "X" || slot == "Y" || slot == "VALUE")
        return finite_number(word, value) ? "" : "'" + word + "' is not a number";
    // Leaves `value` alone, as the command goes by the word itself. Without a room list the check
    // is put off until the command runs.
    if (slot == "ROOM") return rooms && !rooms->find(word) ? "unknown room '" + word + "'" : "";
    if (slot == "TYPE" || slot == "TYPE.FIELD") {
        std::string type = word;
        if (slot == "TYPE.FIELD") {
            const auto dot = word.find('.');
            // Both sides of the first dot must be there: ".x" and "o_pause." are refused.
            if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) return "'" + word + "' is not TYPE.FIELD";
            type = word.substr(0, dot);
        }
        const rt::type_id t = rt::registry::global().find(type);
        value = t;
        return t < 0 ? "unknown actor type '" + type + "'" : "";
    }
    // A literal word: one of its choices, read as the choice's index.
    const auto choices = split(slot, '|');
    auto it = std::find(choices.begin(), choices.end(), word);
    if (it == choices.end()) return "'" + word + "' is not " + slot;
    value = static_cast<double>(it - choices.begin());
    return "";
}

// Finds the command's row and reads its words; throws naming the line and the form.
void check_command(command& c, const std::string& source, const rt::room_order* rooms) {
    // Needs at least one word; parse_script sees to that.
    const auto& w = c.words;
    std::vector<int> named;
    for (int r = 0; r < static_cast<int>(std::size(rows)); ++r)
        if (split(rows[r].form, ' ')[0] == w[0]) named.push_back(r);
    if (named.empty()) throw usage_error(error_at(source, c.line, "unknown command '" + w[0] + "'", nullptr));
    // A name with a single form is settled here, so a bad second word is reported later by
    // read_word.
    c.row = named[0];
    if (named.size() > 1) {
        // With several forms the second word picks the row: `pad axis` finds the third pad form.
        // If none fits, -1 stays and the error lists all the forms gathered on the way.
        c.row = -1;
        std::string forms;
        for (int r : named) {
            const auto slots = split(rows[r].form, ' ');
            const auto choices = split(slots[1], '|');
            if (w.size() > 1 && std::find(choices.begin(), choices.end(), w[1]) != choices.end()) c.row = r;
            forms += (forms.empty() ? "" : "; ") + std::string(rows[r].form);
        }
        if (c.row < 0) {
            const std::string what = w.size() > 1 ? "unknown " + w[0] + " command '" + w[1] + "'" : "'" + w[0] + "' needs more words";
            throw usage_error(error_at(source, c.line, what, forms.c_str()));
        }
    }
    const char* form = rows[c.row].form;
    const auto slots = split(form, ' ');
    // Both length checks come before any word is read, so words and slots can be walked with one
    // index.
    if (w.size() < slots.size()) throw usage_error(error_at(source, c.line, "missing " + slots[w.size()], form));
    if (w.size() > slots.size()) throw usage_error(error_at(source, c.line, "one word too many: '" + w[slots.size()] + "'", form));
    // One value per word, so that the indices match. The one for the command's name stays 0.
    c.values.assign(w.size(), 0);
    for (std::size_t i = 1; i < w.size(); ++i) {
        const std::string problem = read_word(slots[i], w[i], rooms, c.values[i]);
        if (!problem.empty()) throw usage_error(error_at(source, c.line, problem, form));
    }
    // Runs last because a check may use the values just read, as `create` does with its type id.
    if (rows[c.row].check) {
        const std::string problem = rows[c.row].check(c);
        if (!problem.empty()) throw usage_error(error_at(source, c.line, problem, form));
    }
}

nlohmann::ordered_json number(double v) {
    // JSON has no way to write NaN or infinity, so these become null.
    if (!std::isfinite(v)) return nullptr;
    return v;
}

// Writes an actor's fields into the given object in the order they are visited. The visitor's
// references allow changes, but here they are only read; the object must outlive the visitor.
struct json_fields : rt::field_visitor {
    nlohmann::ordered_json& out;
    explicit json_fields(nlohmann::ordered_json& o) : out(o) {}
    void real(const char* name, double& v) override { out[name] = number(v); }
    void text(const char* name, std::string& v) override { out[name] = v; }
};

}  // namespace

temporary_folder::temporary_folder(const std::string& prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and
    // `tmpl` holds the real path afterwards.
    if (!mkdtemp(tmpl.data())) throw usage_error("cannot make a temporary save folder in " + tmpl);
    path = tmpl;
}

temporary_folder::~temporary_folder() {
    // With an error code a failed removal is passed over quietly, which keeps an exception from
    // leaving the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

options parse_args(const std::vector<std::string>& args) {
    options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on, so the loop does not take the value for an option. The next word is taken
        // whatever it looks like, even if it starts with two dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw usage_error("option " + a + " needs a value");
            return args[++i];
        };
        if (a == "--room") o.room = value();
        else if (a == "--frames") {
            o.frames = parse_int(value(), "--frames");
            if (o.frames < 0) throw usage_error("--frames must not be negative");
        } else if (a == "--seed") o.seed = static_cast<std::uint64_t>(parse_int(value(), "--seed"));
        else if (a == "--save-dir") o.save_dir = value();
        else if (a == "--script") o.script = value();
        else if (a == "--dump") o.dump = value();
        else throw usage_error("unknown option '" + a +
                               "' (game_sim [--room NAME] [--frames N] [--seed S] [--save-dir DIR] [--script FILE] [--dump FILE])");
    }
    return o;
}

script parse_script(std::istream& in, const std::string& source, const rt::room_order* rooms) {
    script out;
    out.source = source;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Blank and comment lines count too, so the numbers in errors match the file.
        ++line;
        auto hash = text.find('#');
        // Everything from the first # is dropped, also behind a command.
        if (hash != std::string::npos) text.resize(hash);
        std::istringstream ss(text);
        std::vector<std::string> words;
        for (std::string w; ss >> w;) words.push_back(w);
        if (words.empty()) continue;
        command c;
        c.line = line;
        if (!whole_number(words[0], c.frame) || c.frame < 1)
            throw usage_error(error_at(source, line, "a line starts with its frame number (1 or more)", nullptr));
        // With the frame number gone, word 0 is the command's name, as in the forms.
        words.erase(words.begin());
        if (words.empty()) throw usage_error(error_at(source, line, "no command after the frame number", nullptr));
        c.words = std::move(words);
        check_command(c, source, rooms);
        out.commands.push_back(std::move(c));
    }
    // The loop ends in the same way at the end of the file and on a read error; only this test
    // keeps a half-read script from being played.
    if (in.bad()) throw usage_error("cannot read script " + source);
    // Commands run by frame whatever the order of their lines; lines of one frame keep theirs.
    std::stable_sort(out.commands.begin(), out.commands.end(),
                     [](const command& a, const command& b) { return a.frame < b.frame; });
    return out;
}

script read_script(const std::filesystem::path& file, const rt::room_order* rooms) {
    std::error_code ec;
    // On some systems a folder can be opened like a file and fails only when read, so it is
    // refused by name first. A missing file passes here and fails at the open.
    if (std::filesystem::is_directory(file, ec)) throw usage_error("script " + file.string() + " is a folder");
    std::ifstream in(file);
    if (!in) throw usage_error("cannot read script " + file.string());
    return parse_script(in, file.string(), rooms);
}

// Relies on the sort by frame: it stops at the first command of a later frame. Commands for a
// frame already past are still run, and those beyond the last frame never are.
void script_player::feed(rt::world& w) {
    const auto frame = static_cast<long long>(w.frame_number());
    while (next_ < s_.commands.size() && s_.commands[next_].frame <= frame) {
        // The index moves on before the action runs, so each command is performed at most once.
        const command& c = s_.commands[next_++];
        act_context x{w, s_.source, c, dump_, answer_};
        rows[c.row].act(x);
    }
}

std::string command_forms() {
    std::string out;
    for (const row& r : rows) out += std::string(r.form) + "\n";
    return out;
}

std::string dump_json(rt::world& w, const std::vector<rt::started_sound>& sounds) {
    nlohmann::ordered_json j;
    j["frame"] = w.frame_number();
    j["room"] = w.room_name();
    // Set up front so that the key is there, as an empty object, even without a controller.
    j["game_logic"] = nlohmann::ordered_json::object();
    rt::type_id gl = rt::registry::global().find("game_logic");
    if (gl >= 0)
        if (rt::actor* g = w.first(gl)) {
            json_fields f(j["game_logic"]);
            g->fields(f);
        }
    nlohmann::ordered_json actors = nlohmann::ordered_json::array();
    for (rt::actor* a : w.all()) {
        nlohmann::ordered_json o;
        o["id"] = a->id();
        o["type"] = a->type_name();
        o["x"] = number(a->x);
        o["y"] = number(a->y);
        o["fields"] = nlohmann::ordered_json::object();
        json_fields f(o["fields"]);
        a->fields(f);
        actors.push_back(std::move(o));
    }
    j["actors"] = std::move(actors);
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    // Read from the draw lists and not from the actors, so these are the texts as last drawn.
    for (const auto& list : w.lists().overlay)
        for (const auto& t : rt::texts_of(list)) texts.push_back({{"text", t.text}, {"x", number(t.x)}, {"y", number(t.y)}});
    j["overlay_texts"] = std::move(texts);
    nlohmann::ordered_json snd = nlohmann::ordered_json::array();
    for (const auto& s : sounds)
        snd.push_back({{"name", s.name}, {"gain", number(s.gain)}, {"pitch", number(s.pitch)}, {"loop", s.loop}});
    j["sounds"] = std::move(snd);
    // Without indentation the state takes a single line, so a dump file holds one state per line.
    // Bytes that are not valid UTF-8 are replaced instead of throwing.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int run(const std::vector<std::string>& args, std::ostream& err) {
    try {
        // run_rooms reports its own errors; the catch here is for a throw from game::setup.
        return run_rooms(args, game::setup(), err);
    } catch (const std::exception& e) {
        err << "game_sim: " << e.what() << '\n';
        return 2;
    }
}

// Actor types must be in the global registry before this is called, since reading a script looks
// them up. Returns 0 after a finished run, 2 on an error and 128 plus the number after a signal.
int run_rooms(const std::vector<std::string>& args, const rt::room_order& rooms, std::ostream& err) {
    try {
        options o = parse_args(args);
        // Script and room name are checked before any folder or file is made, so a mistake in them
        // leaves nothing behind.
        script_player player(o.script.empty() ? script{} : read_script(o.script, &rooms));
        if (!o.room.empty() && !rooms.find(o.room)) throw usage_error("unknown room '" + o.room + "'");
        // Declared ahead of the world, so it is destroyed after it: the folder goes only once
        // nothing in the world can still use it.
        std::optional<temporary_folder> made;
        if (o.save_dir.empty()) {
            made.emplace("game_sim");
            o.save_dir = made->path;
        } else {
            std::error_code ec;
            std::filesystem::create_directories(o.save_dir, ec);
            // The result of creating the folder is not looked at; what counts is whether a folder
            // stands there now.
            if (!std::filesystem::is_directory(o.save_dir)) throw usage_error("cannot use save folder " + o.save_dir.string());
        }
        std::ofstream dump;
        if (!o.dump.empty()) {
            dump.open(o.dump);
            if (!dump) throw usage_error("cannot write dump " + o.dump.string());
        }

        // The world keeps a pointer to this, so it has to be made first and outlive it.
        platform::headless_system sys;
        rt::world w({o.save_dir, o.seed, &sys, &rooms});
        w.start();
        if (!o.room.empty()) w.change_room_now(o.room);

        std::vector<rt::started_sound> frame_sounds;
        w.before_input = [&](rt::world& wd) {
            player.feed(wd);
            // Copied after the commands have run, so a `question` line already counts in its own
            // frame.
            sys.answer = player.answer();
        };
        std::string last_state;
        w.after_draw = [&](rt::world& wd) {
            // Taken in each frame, dump or not; otherwise the sounds of earlier frames would pile
            // up in the next state.
            frame_sounds = wd.sound().take_started();
            const bool asked = player.take_dump_request();
            if (!dump.is_open()) return;
            // With --frames 100 the state is kept in frame 100, or earlier in a frame after which
            // the world is to end.
            const bool last = static_cast<long long>(wd.frame_number()) == o.frames || wd.end_pending();
            if (!asked && !last) return;
            std::string state = dump_json(wd, frame_sounds);
            if (asked) dump << state << '\n';
            // Comes after the write above, as the move empties `state`. A dump asked for in the
            // last frame therefore appears twice, here as a request and once more as the final
            // state.
            if (last) last_state = std::move(state);
        };
        for (long long f = 0; f < o.frames && !w.quit_requested() && !stop_signal; ++f) w.frame();
        if (int sig = stop_signal) {
            err << "game_sim: stopped by signal " << sig << " after frame " << w.frame_number() << '\n';
            // Follows the shell's custom, so SIGINT, number 2, gives 130. The final state is not
            // written on this path, but returning normally still runs the destructors and removes
            // the temporary folder.
            return 128 + sig;
        }
        if (dump.is_open()) {
            // The state after the last frame run (or at the start, for --frames 0).
            if (last_state.empty()) last_state = dump_json(w, frame_sounds);
            dump << last_state << '\n';
        }
        return 0;
    } catch (const std::exception& e) {
        err << "game_sim: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace sim
