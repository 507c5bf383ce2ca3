/*
 * Turns a simulator script with "# expect" and "# run" comment lines into a list of checks, runs
 * it and reports which checks failed. read_scenario() parses those lines with a word cursor and
 * gathers each frame that a check looks at; check_scenario() adds a dump command for each such
 * frame, runs the simulation and hands the result to judge(). Mistakes in the file are thrown as
 * sim_error with source and line while reading, whereas failures found later come back as
 * messages. An empty list of messages means that the scenario passed.
 */
#include "support/scenario.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "runtime/assets.hpp"
#include "runtime/registry.hpp"
#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace support {

namespace {

using json = nlohmann::json;

// A word of an expect line; `quoted` words are texts whatever they hold.
struct word {
    std::string s;
    bool quoted = false;
};

// As this never returns, callers can use it in the middle of an expression chain or a loop and
// rely on the checked condition afterwards.
[[noreturn]] void bad(const std::string& source, int line, const std::string& what) {
    throw sim_error(source + ":" + std::to_string(line) + ": " + what);
}

// Splits at spaces; "..." is one word. A frame suffix "@F" becomes a word of its own, so
// `solo.id@58`, `count zomb@58` and `text "GO"@58` all read as a fact, then its frame.
std::vector<word> split_words(const std::string& s, const std::string& source, int line) {
    std::vector<word> out;
    std::size_t i = 0;
    while (i < s.size()) {
        // The cast is needed because isspace() is undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (s[i] == '"') {
            auto end = s.find('"', i + 1);
            if (end == std::string::npos) bad(source, line, "a text lacks its closing \"");
            // There is no escape for a quote inside a text: the next quote ends it. An empty text
            // "" still yields a word, marked as quoted.
            out.push_back({s.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end])) && s[end] != '"') ++end;
            std::string w = s.substr(i, end - i);
            auto at = w.find('@');
            // Position 0 is left out so that a bare "@58" stays one word. "zomb@58" gives "zomb"
            // and "@58"; after a quoted text the suffix begins a word by itself and takes the same
            // path.
            if (at != std::string::npos && at > 0) {
                out.push_back({w.substr(0, at)});
                out.push_back({w.substr(at)});
            } else {
                out.push_back({w});
            }
            i = end;
        }
    }
    return out;
}

// The whole word must be a number, so "12x" fails although v then holds 12; callers must go by the
// result and not by v. The isfinite() test also turns away "nan", "inf" and values too large for a
// double.
bool read_number(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0' && std::isfinite(v);
}

bool read_frame(const std::string& s, long long& f) {
    char* end = nullptr;
    // strtoll() reports overflow through errno but doesn't clear it on success, so an old ERANGE
    // would otherwise reject a good frame.
    errno = 0;
    f = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0' && errno != ERANGE && f >= 1;
}

const std::set<std::string> ops{"=", "!=", "<", "<=", ">", ">="};

// A cursor over the words of one line. Taking a word moves it on and peeking doesn't, and peek()
// may be called only while done() is false. The source is held by reference and must outlive the
// reader.
struct line_reader {
    const std::string& source;
    int line;
    std::vector<word> w;
    std::size_t i = 0;

    bool done() const { return i >= w.size(); }
    const word& peek() const { return w[i]; }
    const word& take(const char* what) {
        if (done()) bad(source, line, std::string("missing ") + what);
        return w[i++];
    }
    void type_known(const std::string& type) {
        // The registry gives a negative index for an unknown type. Checking here makes a misspelt
        // type an error at its line, where a count of it could otherwise simply be 0.
        if (rt::registry::global().find(type) < 0) bad(source, line, "unknown actor type '" + type + "'");
    }
    // TYPE.FIELD into the fact.
    void type_field(const word& tf, fact& f) {
        // The split is at the first dot, and both sides must hold something: ".x" and "solo." are
        // refused. A quoted word is refused even if it contains a dot.
        const auto dot = tf.s.find('.');
        if (tf.quoted || dot == std::string::npos || dot == 0 || dot + 1 == tf.s.size())
            bad(source, line, "'" + tf.s + "' is not TYPE.FIELD");
        f.type = tf.s.substr(0, dot);
        f.name = tf.s.substr(dot + 1);
        type_known(f.type);
    }
    // Whether the next word starts a fact rather than a plain value.
    bool at_fact() const {
        // A dot alone doesn't make a fact, since 1.5 and -0.5 have one too; a leading digit or
        // minus marks a number. A text that equals a keyword such as room, or contains a dot, must
        // be quoted to be read as a value.
        if (done() || peek().quoted) return false;
        const std::string& s = peek().s;
        return s == "room" || s == "count" || s == "text" || s == "sound" || s == "each" ||
               (s.find('.') != std::string::npos && !std::isdigit(static_cast<unsigned char>(s[0])) && s[0] != '-');
    }
    fact read_fact() {
        fact f;
        const word& k = take("a fact");
        if (k.s == "room") {
            f.k = fact::kind::room;
        } else if (k.s == "count") {
            f.k = fact::kind::count;
            f.type = take("TYPE").s;
            type_known(f.type);
        } else if (k.s == "text") {
            f.k = fact::kind::text;
            const word& t = take("a \"text\"");
            if (!t.quoted) bad(source, line, "the text goes in quotes: text \"...\"");
            f.name = t.s;
        } else if (k.s == "sound") {
            f.k = fact::kind::sound;
            f.name = take("a sound's name").s;
            if (!rt::assets::global().sound(f.name)) bad(source, line, "unknown sound '" + f.name + "'");
        } else if (k.s == "each") {
            f.k = fact::kind::each;
            type_field(take("TYPE.FIELD"), f);
        } else {
            // Without a keyword, the first word itself must be TYPE.FIELD, so a misspelt keyword
            // ends up in that error message.
            f.k = fact::kind::field;
            type_field(k, f);
        }
        return f;
    }
    long long read_at() {
        long long frame = 0;
        const std::string& s = take("@FRAME").s;
        // The length test comes first so that a lone "@" or an empty word is refused before its
        // characters are used.
        if (s.size() < 2 || s[0] != '@' || !read_frame(s.substr(1), frame))
            bad(source, line, "'" + s + "' is not @FRAME");
        return frame;
    }
    bool next_is_at() const { return !done() && !peek().quoted && !peek().s.empty() && peek().s[0] == '@'; }
};

std::string describe(const json& v) {
    if (v.is_string()) return "\"" + v.get<std::string>() + "\"";
    if (v.is_number()) {
        std::ostringstream o;
        // The default of 6 digits would show 1234567 as 1.23457e+06 and could hide the difference
        // that made a check fail.
        o.precision(12);
        o << v.get<double>();
        return o.str();
    }
    return v.dump();
}

// The values a fact shows in a frame (one, or one per actor for `each`); a problem instead of
// values (no such dump, actor or field) comes back in `problem`.
std::vector<json> values_of(const fact& f, const sim_frame& d, std::string& problem) {
    // Callers must look at problem before using the result: an exception is turned into a problem
    // too, and so is an actor that lacks the field.
    std::vector<json> out;
    try {
        switch (f.k) {
        case fact::kind::room: out.push_back(d.room()); break;
        case fact::kind::count: out.push_back(d.count(f.type)); break;
        case fact::kind::text: out.push_back(d.texts(f.name)); break;
        case fact::kind::sound: out.push_back(d.sounds(f.name)); break;
        case fact::kind::field:
        case fact::kind::each: {
            auto actors = d.actors(f.type);
            // No actor at all is a problem even for each, which would otherwise pass with nothing
            // to compare. A count of 0, by contrast, is an ordinary value.
            if (actors.empty()) {
                problem = "no " + f.type + " in frame " + std::to_string(d.frame());
                return {};
            }
            // A plain field fact speaks of the first actor in the dump, and each keeps them all.
            if (f.k == fact::kind::field) actors.resize(1);
            for (const json* a : actors) {
                const json* v = actor_field(*a, f.name);
                if (!v) {
                    problem = (*a)["type"].get<std::string>() + " has no field '" + f.name + "'";
                    return {};
                }
                out.push_back(*v);
            }
            break;
        }
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    return out;
}

bool holds(const json& got, const std::string& op, const json& want, double tolerance) {
    // A fact without a comparison holds for a number other than 0 or a text that isn't empty;
    // other kinds of value fail.
    if (op.empty()) return got.is_number() ? got.get<double>() != 0 : got.is_string() && !got.get<std::string>().empty();
    if (got.is_number() && want.is_number()) {
        const double a = got.get<double>(), b = want.get<double>();
        // The tolerance widens =, <= and >= and narrows !=, but < and > ignore it. With a
        // tolerance of 0.5, a value of 10.5 passes both "= 10" and "<= 10", and it passes "> 10"
        // as well.
        if (op == "=") return std::fabs(a - b) <= tolerance;
        if (op == "!=") return std::fabs(a - b) > tolerance;
        if (op == "<") return a < b;
        if (op == "<=") return a <= b + tolerance;
        if (op == ">") return a > b;
        return a >= b - tolerance;
    }
    // At least one side isn't a number here, so a text against a number is simply unequal: = fails
    // and != holds.
    if (op == "=") return got == want;
    if (op == "!=") return got != want;
    return false;  // an order between texts, or between a text and a number, never holds
}

}  // namespace

scenario read_scenario(std::istream& in, const std::string& source, const rt::room_order* rooms) {
    // This comes before any line is read because read_fact() looks sound names up in the global
    // assets.
    add_test_assets();
    scenario s;
    s.source = source;
    // A set, so a frame named by several checks is dumped once and the frames come out in
    // ascending order.
    std::set<long long> frames;
    long long last_frame = 0;
    bool frames_given = false;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // Comment lines are kept as well, so line numbers in the script still match those of the
        // source file.
        s.script += text + "\n";
        std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text[start] != '#') {
            // A fact after a command would read as a comment to game_sim and never be judged.
            if (text.find("# expect") != std::string::npos) bad(source, line, "an expect line starts with #");
            continue;
        }
        std::string body = text.substr(start + 1);
        std::istringstream head(body);
        std::string keyword;
        head >> keyword;
        // Other comments are left alone, and the keyword must be the whole first word after the #.
        if (keyword != "expect" && keyword != "run") continue;
        std::string rest;
        std::getline(head, rest);
        line_reader r{source, line, split_words(rest, source, line)};
        if (keyword == "run") {
            while (!r.done()) {
                const std::string opt = r.take("an option").s;
                if (opt != "--room" && opt != "--seed" && opt != "--frames")
                    bad(source, line, "a run line takes --room, --seed and --frames, not '" + opt + "'");
                const std::string value = r.take("the option's value").s;
                // A length given by hand wins: the one worked out from the checks is then not
                // added below.
                if (opt == "--frames") frames_given = true;
                s.args.push_back(opt);
                s.args.push_back(value);
            }
            continue;
        }
        expectation e;
        e.line = line;
        // For a line with nothing after the keyword, find_first_not_of() gives npos. The min()
        // brings that down to the size, so substr() yields an empty text and the missing frame is
        // reported next.
        e.text = rest.substr(std::min(rest.size(), rest.find_first_not_of(' ')));
        if (!read_frame(r.take("FRAME").s, e.frame)) bad(source, line, "an expect line starts with its frame (1 or more)");
        frames.insert(e.frame);
        e.subject = r.read_fact();
        if (!r.done()) {
            e.op = r.take("a comparison").s;
            if (!ops.count(e.op)) bad(source, line, "'" + e.op + "' is not one of = != < <= > >=");
            // A bare @FRAME repeats the subject at another frame: "60 solo.x = @50" compares x at
            // frame 60 with x at frame 50. With each there would be no single value to compare
            // with, so that is refused.
            if (r.next_is_at()) {
                if (e.subject.k == fact::kind::each) bad(source, line, "each compares with a value or another fact, not @FRAME");
                e.vk = expectation::value_kind::fact;
                e.value_fact = e.subject;
                e.value_fact.frame = r.read_at();
            } else if (r.at_fact()) {
                e.vk = expectation::value_kind::fact;
                e.value_fact = r.read_fact();
                if (e.value_fact.k == fact::kind::each) bad(source, line, "each goes on the left only");
                if (r.next_is_at()) e.value_fact.frame = r.read_at();
            } else {
                const word& v = r.take("a value");
                // Quotes decide the kind of value: 12 is a number, while "12" stays a text and
                // never equals the number 12.
                if (!v.quoted && read_number(v.s, e.number)) {
                    e.vk = expectation::value_kind::number;
                } else {
                    e.vk = expectation::value_kind::text;
                    e.value_text = v.s;
                    // Room names can be checked only when the caller passes a room order; with a
                    // null one they are accepted as they stand.
                    if (e.subject.k == fact::kind::room && rooms && !rooms->find(v.s))
                        bad(source, line, "unknown room '" + v.s + "'");
                }
            }
            // The frame on the right needs its own dump, or judge() would have nothing to read
            // there.
            if (e.vk == expectation::value_kind::fact && e.value_fact.frame > 0) frames.insert(e.value_fact.frame);
            // The sign must be a word of its own. "solo.x = @50 - 8" stores an offset of -8, which
            // judge() adds to the value from frame 50.
            if (!r.done() && (r.peek().s == "+" || r.peek().s == "-") && !r.peek().quoted) {
                const bool minus = r.take("+").s == "-";
                if (e.vk == expectation::value_kind::text) bad(source, line, "a text takes no + or -");
                if (!read_number(r.take("a number").s, e.offset)) bad(source, line, "+ and - take a number");
                if (minus) e.offset = -e.offset;
            }
            if (!r.done() && r.peek().s == "+-" && !r.peek().quoted) {
                r.take("+-");
                if (!read_number(r.take("a tolerance").s, e.tolerance) || e.tolerance < 0)
                    bad(source, line, "+- takes a number, 0 or more");
            }
        }
        if (!r.done()) bad(source, line, "unexpected '" + r.peek().s + "'");
        last_frame = std::max(last_frame, e.frame);
        s.expects.push_back(std::move(e));
    }
    if (s.expects.empty()) bad(source, line, "no # expect line: the scenario would judge nothing");
    // The script's own lines are checked now, so their errors name this file, not the copy run.
    try {
        std::istringstream script(s.script);
        sim::parse_script(script, source, rooms);
    } catch (const sim::usage_error& e) {
        throw sim_error(e.what());
    }
    // A fact on the right may lie later than the line's own frame. A check at 58 that compares
    // with 120 needs a run of at least 120 frames.
    for (long long f : frames) last_frame = std::max(last_frame, f);
    if (!frames_given) {
        s.args.push_back("--frames");
        s.args.push_back(std::to_string(last_frame));
    }
    s.dump_frames.assign(frames.begin(), frames.end());
    return s;
}

// Each expectation gives at most one message, and a problem with one doesn't keep the others from
// being judged.
std::vector<std::string> judge(const scenario& s, const sim_run& run) {
    std::vector<std::string> out;
    for (const expectation& e : s.expects) {
        const std::string where = s.source + ":" + std::to_string(e.line) + ": expect " + e.text + ": ";
        // A frame that can't be had becomes this expectation's problem instead of an exception
        // that would end the whole judging.
        auto frame = [&](long long f, std::string& problem) -> const sim_frame* {
            try {
                return &run.at(f);
            } catch (const std::exception& x) {
                problem = x.what();
                return nullptr;
            }
        };
        std::string problem;
        std::vector<json> got;
        if (const sim_frame* d = frame(e.frame, problem)) got = values_of(e.subject, *d, problem);
        json want;
        if (problem.empty()) {
            if (e.vk == expectation::value_kind::number) want = e.number + e.offset;
            else if (e.vk == expectation::value_kind::text) want = e.value_text;
            else if (const sim_frame* d = frame(e.value_fact.frame > 0 ? e.value_fact.frame : e.frame, problem)) {
                auto v = values_of(e.value_fact, *d, problem);
                if (problem.empty()) {
                    // There is just one value here, since each is refused on the right while
                    // reading and a field fact is cut to its first actor.
                    want = v.front();
                    if (e.offset != 0) {
                        // Whether the fact is a number is known only now, so an offset on a text
                        // value is reported here and not while reading.
                        if (want.is_number()) want = want.get<double>() + e.offset;
                        else problem = "the value " + describe(want) + " takes no + or -";
                    }
                }
            }
        }
        if (!problem.empty()) {
            out.push_back(where + problem);
            continue;
        }
        std::string failed;
        // All values must hold, and the message lists just those that don't: three actors with one
        // wrong show that one value.
        for (const json& g : got)
            if (!holds(g, e.op, want, e.tolerance)) failed += (failed.empty() ? "" : ", ") + describe(g);
        if (failed.empty()) continue;
        std::string line = where + "got " + failed;
        // A plain number or text can already be read in the quoted expectation. A value taken from
        // a fact or shifted by an offset can't, so it is spelled out.
        if (e.vk == expectation::value_kind::fact || e.offset != 0) line += ", not " + e.op + " " + describe(want);
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> check_scenario(const scenario& s, const rt::room_order* rooms) {
    std::string script = s.script;
    // The dumps go into a copy of the script, which leaves the scenario itself unchanged and free
    // to be run again.
    for (long long f : s.dump_frames) script += std::to_string(f) + " dump\n";
    try {
        return judge(s, run_sim(script, s.args, rooms, std::filesystem::path(s.source).filename().string()));
    } catch (const std::exception& e) {
        // A run that breaks down gives one message for the whole file, so callers need only test
        // whether the list is empty.
        return {s.source + ": " + e.what()};
    }
}

}  // namespace support
