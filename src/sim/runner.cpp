#include "sim/runner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game_setup.hpp"
#include "platform/headless/headless_system.hpp"
#include "runtime/registry.hpp"

namespace sim {

namespace {

long long parse_int(const std::string& s, const std::string& what) {
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno == ERANGE) throw usage_error(what + " must be a whole number, not '" + s + "'");
    return v;
}

[[noreturn]] void line_error(const std::string& script, int line, const std::string& what) {
    throw usage_error(script + ":" + std::to_string(line) + ": " + what);
}

// Validates a command's shape (not the world it will meet).
void check_command(const command& c, const std::string& script) {
    const auto& w = c.words;
    auto need = [&](std::size_t n) {
        if (w.size() != n) line_error(script, c.line, "'" + w[0] + "' takes " + std::to_string(n - 1) + " argument(s)");
    };
    auto number = [&](std::size_t i, const char* what) {
        char* end = nullptr;
        std::strtod(w[i].c_str(), &end);
        if (w[i].empty() || *end != '\0') line_error(script, c.line, std::string(what) + " '" + w[i] + "' is not a number");
    };
    const std::string& cmd = w[0];
    if (cmd == "key") {
        need(3);
        if (w[1] != "down" && w[1] != "up") line_error(script, c.line, "key down|up NAME");
        if (rt::key_from_name(w[2]) < 0) line_error(script, c.line, "unknown key '" + w[2] + "'");
    } else if (cmd == "mouse") {
        if (w.size() >= 2 && w[1] == "move") {
            need(4);
            number(2, "x");
            number(3, "y");
        } else {
            need(3);
            if (w[1] != "down" && w[1] != "up") line_error(script, c.line, "mouse down|up|move ...");
            if (w[2] != "left" && w[2] != "right" && w[2] != "middle")
                line_error(script, c.line, "unknown mouse button '" + w[2] + "'");
        }
    } else if (cmd == "wheel") {
        need(2);
        if (w[1] != "up" && w[1] != "down") line_error(script, c.line, "wheel up|down");
    } else if (cmd == "touch") {
        need(5);
        if (w[1] != "down" && w[1] != "up" && w[1] != "move") line_error(script, c.line, "touch down|up|move I X Y");
        number(2, "touch point");
        long long i = std::atoll(w[2].c_str());
        if (i < 0 || i >= rt::touch_points) line_error(script, c.line, "touch points are 0 to 4");
        number(3, "x");
        number(4, "y");
    } else if (cmd == "pad") {
        if (w.size() < 3) line_error(script, c.line, "pad connect|disconnect|down|up|axis SLOT ...");
        number(2, "slot");
        long long s = std::atoll(w[2].c_str());
        if (s < 0 || s >= rt::pad_slots) line_error(script, c.line, "pad slots are 0 to 7");
        if (w[1] == "connect" || w[1] == "disconnect") {
            need(3);
        } else if (w[1] == "down" || w[1] == "up") {
            need(4);
            if (rt::pad_button_from_name(w[3]) < 0) line_error(script, c.line, "unknown pad button '" + w[3] + "'");
        } else if (w[1] == "axis") {
            need(5);
            if (rt::pad_axis_from_name(w[3]) < 0 && w[3] != "lt" && w[3] != "rt")
                line_error(script, c.line, "unknown pad axis '" + w[3] + "'");
            number(4, "axis value");
        } else {
            line_error(script, c.line, "unknown pad command '" + w[1] + "'");
        }
    } else if (cmd == "goto") {
        need(2);
    } else if (cmd == "set") {
        need(3);
        if (w[1].find('.') == std::string::npos) line_error(script, c.line, "set TYPE.FIELD VALUE");
        number(2, "value");
    } else if (cmd == "create") {
        need(4);
        number(2, "x");
        number(3, "y");
    } else if (cmd == "dump") {
        need(1);
    } else if (cmd == "question") {
        need(2);
        if (w[1] != "yes" && w[1] != "no") line_error(script, c.line, "question yes|no");
    } else {
        line_error(script, c.line, "unknown command '" + cmd + "'");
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
        int i = std::atoi(f.c_str() + 5);
        if (i < 0 || i > 11) return false;
        a.set_timer(i, v);
    } else return false;
    return true;
}

nlohmann::ordered_json number(double v) {
    if (!std::isfinite(v)) return nullptr;
    return v;
}

struct json_fields : rt::field_visitor {
    nlohmann::ordered_json& out;
    explicit json_fields(nlohmann::ordered_json& o) : out(o) {}
    void real(const char* name, double& v) override { out[name] = number(v); }
    void text(const char* name, std::string& v) override { out[name] = v; }
};

}  // namespace

options parse_args(const std::vector<std::string>& args) {
    options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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

std::vector<command> parse_script(std::istream& in, const std::string& name) {
    std::vector<command> out;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        auto hash = text.find('#');
        if (hash != std::string::npos) text.resize(hash);
        std::istringstream ss(text);
        std::vector<std::string> words;
        for (std::string w; ss >> w;) words.push_back(w);
        if (words.empty()) continue;
        command c;
        c.line = line;
        char* end = nullptr;
        c.frame = std::strtoll(words[0].c_str(), &end, 10);
        if (*end != '\0' || c.frame < 1) line_error(name, line, "a line starts with its frame number (1 or more)");
        words.erase(words.begin());
        if (words.empty()) line_error(name, line, "no command after the frame number");
        c.words = std::move(words);
        check_command(c, name);
        out.push_back(std::move(c));
    }
    // Commands run by frame whatever the order of their lines; lines of one frame keep theirs.
    std::stable_sort(out.begin(), out.end(), [](const command& a, const command& b) { return a.frame < b.frame; });
    return out;
}

void apply(rt::world& w, const command& c, bool& dump_now, bool& question_answer) {
    const auto& a = c.words;
    auto& in = w.input();
    auto fail = [&](const std::string& what) -> void {
        throw usage_error("script line " + std::to_string(c.line) + ": " + what);
    };
    const std::string& cmd = a[0];
    if (cmd == "key") {
        in.key_event(rt::key_from_name(a[2]), a[1] == "down");
    } else if (cmd == "mouse") {
        if (a[1] == "move") {
            in.mouse_move(std::atof(a[2].c_str()), std::atof(a[3].c_str()));
        } else {
            rt::mouse_button b = a[2] == "left" ? rt::mouse_button::left
                                 : a[2] == "right" ? rt::mouse_button::right
                                                   : rt::mouse_button::middle;
            in.mouse_button_event(b, a[1] == "down");
        }
    } else if (cmd == "wheel") {
        in.wheel_event(a[1] == "up" ? 1 : -1);
    } else if (cmd == "touch") {
        int p = std::atoi(a[2].c_str());
        double x = std::atof(a[3].c_str()), y = std::atof(a[4].c_str());
        if (a[1] == "move") {
            in.touch_move(p, x, y);
            if (p == 0) in.mouse_move(x, y);
        } else {
            if (p == 0) in.mouse_move(x, y);
            in.touch_event(p, a[1] == "down", x, y);
        }
    } else if (cmd == "pad") {
        int slot = std::atoi(a[2].c_str());
        if (a[1] == "connect") in.pad_connect(slot, true, static_cast<std::uint64_t>(slot) + 1);
        else if (a[1] == "disconnect") in.pad_connect(slot, false);
        else if (a[1] == "axis") {
            double v = std::atof(a[4].c_str());
            if (a[3] == "lt" || a[3] == "rt") {
                auto b = a[3] == "lt" ? rt::pad_button::lt : rt::pad_button::rt;
                in.pad_button_event(slot, b, v > 0.5, std::max(0.0, v));
            } else {
                in.pad_axis_event(slot, static_cast<rt::pad_axis>(rt::pad_axis_from_name(a[3])), v);
            }
        } else {
            in.pad_button_event(slot, static_cast<rt::pad_button>(rt::pad_button_from_name(a[3])), a[1] == "down");
        }
    } else if (cmd == "goto") {
        if (!w.rooms().find(a[1])) fail("unknown room '" + a[1] + "'");
        w.change_room_now(a[1]);
    } else if (cmd == "set") {
        auto dot = a[1].find('.');
        std::string type = a[1].substr(0, dot), field = a[1].substr(dot + 1);
        rt::type_id t = rt::registry::global().find(type);
        if (t < 0) fail("unknown actor type '" + type + "'");
        double v = std::atof(a[2].c_str());
        for (rt::actor* act : w.each(t))
            if (!rt::set_field(*act, field, v) && !set_builtin(*act, field, v))
                fail("actor type '" + act->type_name() + "' has no field '" + field + "'");
    } else if (cmd == "create") {
        rt::type_id t = rt::registry::global().find(a[1]);
        if (t < 0) fail("unknown actor type '" + a[1] + "'");
        if (!rt::registry::global().info(t).make) fail("group type '" + a[1] + "' cannot be created");
        w.create(t, std::atof(a[2].c_str()), std::atof(a[3].c_str()));
    } else if (cmd == "dump") {
        dump_now = true;
    } else if (cmd == "question") {
        question_answer = a[1] == "yes";
    }
}

std::string dump_json(rt::world& w, const std::vector<rt::started_sound>& sounds) {
    nlohmann::ordered_json j;
    j["frame"] = w.frame_number();
    j["room"] = w.room_name();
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
    for (const auto& list : w.lists().overlay)
        for (const auto& t : rt::texts_of(list)) texts.push_back({{"text", t.text}, {"x", number(t.x)}, {"y", number(t.y)}});
    j["overlay_texts"] = std::move(texts);
    nlohmann::ordered_json snd = nlohmann::ordered_json::array();
    for (const auto& s : sounds)
        snd.push_back({{"name", s.name}, {"gain", number(s.gain)}, {"pitch", number(s.pitch)}, {"loop", s.loop}});
    j["sounds"] = std::move(snd);
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int run(const std::vector<std::string>& args, std::ostream& err) {
    try {
        return run_rooms(args, game::setup(), err);
    } catch (const std::exception& e) {
        err << "game_sim: " << e.what() << '\n';
        return 2;
    }
}

int run_rooms(const std::vector<std::string>& args, const rt::room_order& rooms, std::ostream& err) {
    try {
        options o = parse_args(args);
        std::vector<command> script;
        if (!o.script.empty()) {
            std::ifstream in(o.script);
            if (!in) throw usage_error("cannot read script " + o.script.string());
            script = parse_script(in, o.script.string());
        }
        if (!o.room.empty() && !rooms.find(o.room)) throw usage_error("unknown room '" + o.room + "'");
        if (o.save_dir.empty()) {
            std::string tmpl = (std::filesystem::temp_directory_path() / "game_sim.XXXXXX").string();
            if (!mkdtemp(tmpl.data())) throw usage_error("cannot make a temporary save folder");
            o.save_dir = tmpl;
        } else {
            std::error_code ec;
            std::filesystem::create_directories(o.save_dir, ec);
            if (!std::filesystem::is_directory(o.save_dir)) throw usage_error("cannot use save folder " + o.save_dir.string());
        }
        std::ofstream dump;
        if (!o.dump.empty()) {
            dump.open(o.dump);
            if (!dump) throw usage_error("cannot write dump " + o.dump.string());
        }

        platform::headless_system sys;
        rt::world w({o.save_dir, o.seed, &sys, &rooms});
        w.start();
        if (!o.room.empty()) w.change_room_now(o.room);

        std::size_t next = 0;
        bool dump_now = false;
        std::vector<rt::started_sound> frame_sounds;
        w.before_input = [&](rt::world& wd) {
            while (next < script.size() && script[next].frame < static_cast<long long>(wd.frame_number())) ++next;
            while (next < script.size() && script[next].frame == static_cast<long long>(wd.frame_number())) {
                apply(wd, script[next], dump_now, sys.answer);
                ++next;
            }
        };
        std::string last_state;
        w.after_draw = [&](rt::world& wd) {
            frame_sounds = wd.sound().take_started();
            if (!dump.is_open()) return;
            bool last = static_cast<long long>(wd.frame_number()) == o.frames || wd.end_pending();
            if (!dump_now && !last) return;
            std::string state = dump_json(wd, frame_sounds);
            if (dump_now) dump << state << '\n';
            if (last) last_state = std::move(state);
            dump_now = false;
        };
        for (long long f = 0; f < o.frames && !w.quit_requested(); ++f) w.frame();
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
