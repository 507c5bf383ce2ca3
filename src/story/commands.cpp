/*
 * Turns the story data's short commands into checked records and carries them out on the world.
 * Reading goes from `read_commands` through `read_command` to `read_line` for a text, or back into
 * `read_commands` for the branch of a test; running nests in the same way between `run` and `act`.
 * Names of types and sounds become ids while reading, where a bad one throws, so `act` reports no
 * errors and passes over actors that are not there.
 */
#include "story/commands.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "screens/credits.hpp"

namespace story {

namespace {
constexpr int sound_priority = 5;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& where, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + where + ": " + what);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Holds `file` and `where` by reference, so it must not outlive the call that made it; `text` is a
// copy, quoted in the messages.
struct reader {
    const std::filesystem::path& file;
    const std::string& where;
    std::string text;

    [[noreturn]] void bad(const std::string& what) const { fail(file, where, "'" + text + "': " + what); }

    rt::type_id type(const std::string& name, bool placeable) const {
        const auto& reg = rt::registry::global();
        rt::type_id t = reg.find(name);
        // A negative id means an unknown name. A group type passes when `placeable` is false,
        // since looking for its actors needs no `make`.
        if (t < 0) bad("no actor type '" + name + "'");
        if (placeable && !reg.info(t).make) bad("'" + name + "' is a group type, which cannot be made");
        return t;
    }

    double number(const std::string& w) const {
        try {
            std::size_t used = 0;
            double v = std::stod(w, &used);
            // `stod` stops at the first character it cannot use: `12px` gives 12 with 2 of 4
            // characters used, and is refused. The finite test turns away `inf` and `nan`.
            if (used == w.size() && std::isfinite(v)) return v;
        } catch (const std::exception&) {
        }
        bad("'" + w + "' is not a number");
    }

    // TYPE.FIELD, with the field checked on an actor of the type made aside for the purpose.
    void field_of(const std::string& w, command& c) const {
        // For `car_cine.yy` the dot is at 8, which gives the type `car_cine` and the field `yy`; a
        // dot at either end is refused.
        auto dot = w.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == w.size()) bad("'" + w + "' is not TYPE.FIELD");
        c.type = type(w.substr(0, dot), false);
        c.field = w.substr(dot + 1);
        const auto& info = rt::registry::global().info(c.type);
        if (!info.make) bad("'" + info.name + "' is a group type and has no fields");
        // The probe is only constructed here, not placed in a world, so a type's constructor and
        // its `fields` must work without one.
        std::unique_ptr<rt::actor> probe = info.make();
        double v = 0;
        if (!rt::get_field(*probe, c.field, v)) bad("'" + info.name + "' has no field '" + c.field + "'");
    }
};

command read_line(const std::string& s, const std::filesystem::path& file, const std::string& where) {
    reader r{file, where, s};
    command c;
    c.text = s;
    std::vector<std::string> w = words(s);
    auto need = [&](std::size_t n, const char* form) {
        if (w.size() != n) r.bad(std::string("the form is '") + form + "'");
    };
    if (w.empty()) r.bad("an empty command");
    const std::string& verb = w[0];
    if (verb == "create") {
        // The number of words tells the forms apart. A new `command` is already a create at 0, 0,
        // so only the `at TYPE` form has to set `what`.
        if (w.size() == 2) {
            c.type = r.type(w[1], true);
        } else if (w.size() == 4 && w[2] == "at") {
            c.what = command::kind::create_at;
            c.type = r.type(w[1], true);
            c.at = r.type(w[3], false);
        } else if (w.size() == 5 && w[2] == "at") {
            c.type = r.type(w[1], true);
            c.x = r.number(w[3]);
            c.y = r.number(w[4]);
        } else {
            r.bad("the form is 'create TYPE', 'create TYPE at TYPE' or 'create TYPE at X Y'");
        }
    } else if (verb == "remove") {
        need(2, "remove TYPE");
        c.what = command::kind::remove;
        c.type = r.type(w[1], false);
    } else if (verb == "set") {
        need(3, "set TYPE.FIELD VALUE");
        c.what = command::kind::set;
        r.field_of(w[1], c);
        c.value = r.number(w[2]);
    } else if (verb == "play") {
        if (w.size() < 2) r.bad("the form is 'play SOUND [unless playing] [pitch P] [gain G]'");
        c.what = command::kind::play;
        const rt::sound_info* snd = rt::assets::global().sound(w[1]);
        if (!snd) r.bad("no sound '" + w[1] + "'");
        c.sound = snd->id;
        // Options come in pairs, `unless playing` being one: `play endtheme unless playing pitch 1
        // gain 0.5` has 8 words, with pairs starting at 2, 4 and 6. An option given twice keeps
        // its last value.
        for (std::size_t i = 2; i < w.size(); i += 2) {
            if (i + 1 >= w.size()) r.bad("'" + w[i] + "' wants a value after it");
            if (w[i] == "unless" && w[i + 1] == "playing") c.unless_playing = true;
            else if (w[i] == "pitch") c.pitch = r.number(w[i + 1]);
            else if (w[i] == "gain") c.gain = r.number(w[i + 1]);
            else r.bad("unknown option '" + w[i] + "'");
        }
    } else if (verb == "animation") {
        need(3, "animation TYPE NAME");
        c.what = command::kind::animation;
        c.type = r.type(w[1], false);
        c.animation = w[2];
    } else if (verb == "run") {
        // The quotes look uneven because `need` adds one more at each end.
        need(2, "run reset' or 'run rateordie");
        if (w[1] == "reset") c.what = command::kind::run_reset;
        else if (w[1] == "rateordie") c.what = command::kind::run_rateordie;
        else r.bad("the form is 'run reset' or 'run rateordie'");
    } else {
        r.bad("unknown command '" + verb + "'");
    }
    return c;
}

void act(rt::world& w, const command& c) {
    switch (c.what) {
    case command::kind::create:
        w.create(c.type, c.x, c.y);
        break;
    case command::kind::create_at:
        if (rt::actor* a = w.first(c.at)) w.create(c.type, a->x, a->y);
        break;
    case command::kind::remove:
        w.for_each(c.type, [](rt::actor& a) { a.remove(); });
        break;
    case command::kind::set:
        w.for_each(c.type, [&](rt::actor& a) { rt::set_field(a, c.field, c.value); });
        break;
    case command::kind::play: {
        rt::audio& au = w.sound();
        // Tested before pitch and gain, so a sound already playing is not altered by a command
        // that will not start it.
        if (c.unless_playing && au.is_playing(c.sound)) break;
        if (c.pitch >= 0) au.set_pitch(c.sound, c.pitch);
        if (c.gain >= 0) au.set_gain(c.sound, c.gain);
        au.play(c.sound, sound_priority, false);
        break;
    }
    case command::kind::animation:
        w.for_each(c.type, [&](rt::actor& a) {
            // Actors without a skeleton are passed over, and one already in the animation is not
            // set to it again.
            if (rt::skeleton_state* s = a.skeleton(); s && s->animation() != c.animation) s->set_animation(c.animation);
        });
        break;
    case command::kind::run_reset:
        if (core::game_logic* g = core::controller(w)) g->run_reset();
        break;
    case command::kind::run_rateordie:
        screens::rateordie(w);
        break;
    case command::kind::when: {
        rt::actor* a = w.first(c.type);
        double v = 0;
        // Only the first actor of the type is tested, whereas `set` goes through them all; if
        // there is none the branch is skipped.
        if (a && rt::get_field(*a, c.field, v) && rt::approx(v, c.value)) run(w, c.then);
        break;
    }
    }
}
}  // namespace

command read_command(const nlohmann::json& j, const std::filesystem::path& file, const std::string& where) {
    if (j.is_string()) return read_line(j.get<std::string>(), file, where);
    if (!j.is_object() || !j.contains("if") || !j["if"].is_string() || !j.contains("then"))
        fail(file, where, "a command is a text, or {\"if\": \"TYPE.FIELD = VALUE\", \"then\": [...]}");
    const std::string test = j["if"].get<std::string>();
    reader r{file, where, test};
    std::vector<std::string> w = words(test);
    // The equals sign has to stand alone between spaces: `a.b=9` is a single word and is refused.
    if (w.size() != 3 || w[1] != "=") r.bad("the form is 'TYPE.FIELD = VALUE'");
    command c;
    c.what = command::kind::when;
    c.text = "if " + test;
    r.field_of(w[0], c);
    c.value = r.number(w[2]);
    // The test joins the place named in messages, so an error in the second command under it is
    // reported at `PLACE: if TYPE.FIELD = VALUE 2`.
    c.then = read_commands(j["then"], file, where + ": if " + test);
    if (c.then.empty()) r.bad("nothing to do");
    return c;
}

std::vector<command> read_commands(const nlohmann::json& j, const std::filesystem::path& file,
                                   const std::string& where) {
    if (!j.is_array()) fail(file, where, "wants a list of commands");
    std::vector<command> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(read_command(j[i], file, where + " " + std::to_string(i + 1)));
    return out;
}

void run(rt::world& w, const std::vector<command>& cmds) {
    // Commands run one after another, so a test sees what the ones before it have done.
    for (const command& c : cmds) act(w, c);
}

bool makes(const std::vector<command>& cmds, rt::type_id type) {
    for (const command& c : cmds) {
        if ((c.what == command::kind::create || c.what == command::kind::create_at) && c.type == type) return true;
        // A branch counts whether or not its test would hold when run.
        if (c.what == command::kind::when && makes(c.then, type)) return true;
    }
    return false;
}

}  // namespace story
