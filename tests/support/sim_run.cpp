/*
 * Runs game_sim inside the test process and answers questions about the dumps it wrote. run_sim
 * puts script and dump in a temporary folder, passes their paths as arguments and parses the dump,
 * one JSON object per line, into sim_frame values. sim_run::at picks a frame by number, and the
 * sim_frame queries search its JSON. An unknown type, a lacking field or a failed run throws
 * sim_error.
 */
#include "support/sim_run.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "runtime/registry.hpp"
#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace support {

std::vector<const nlohmann::json*> sim_frame::actors(const std::string& type) const {
    const auto& r = rt::registry::global();
    const rt::type_id t = r.find(type);
    if (t < 0) throw sim_error("unknown actor type '" + type + "'");
    std::vector<std::string> names;
    for (rt::type_id m : r.info(t).members) names.push_back(r.info(m).name);
    // The pointers lead into this frame's own JSON, so they last only while the frame lives
    // unchanged.
    std::vector<const nlohmann::json*> out;
    for (const auto& a : j.at("actors"))
        if (std::find(names.begin(), names.end(), a.at("type").get<std::string>()) != names.end()) out.push_back(&a);
    return out;
}

const nlohmann::json& sim_frame::first(const std::string& type) const {
    auto all = actors(type);
    if (all.empty()) throw sim_error("no " + type + " in frame " + std::to_string(frame()));
    return *all.front();
}

const nlohmann::json* actor_field(const nlohmann::json& actor, const std::string& name) {
    // These three sit on the actor object itself, the rest under "fields"; a dump without one of
    // them throws instead of giving null.
    if (name == "x" || name == "y" || name == "id") return &actor.at(name);
    const auto& f = actor.at("fields");
    auto it = f.find(name);
    return it == f.end() ? nullptr : &*it;
}

double sim_frame::field(const std::string& type, const std::string& name) const {
    const nlohmann::json& a = first(type);
    const nlohmann::json* v = actor_field(a, name);
    if (!v) throw sim_error(a.at("type").get<std::string>() + " has no field '" + name + "'");
    if (!v->is_number()) throw sim_error(type + "." + name + " is not a number in frame " + std::to_string(frame()));
    return v->get<double>();
}

int sim_frame::sounds(const std::string& name) const {
    int n = 0;
    for (const auto& s : j.at("sounds")) n += s.at("name") == name;
    return n;
}

int sim_frame::texts(const std::string& text) const {
    int n = 0;
    for (const auto& t : j.at("overlay_texts")) n += t.at("text") == text;
    return n;
}

const sim_frame& sim_run::at(long long frame) const {
    // Should two dumps carry the same frame number, the earlier one answers.
    for (const auto& d : dumps)
        if (d.frame() == frame) return d;
    throw sim_error("the run wrote no dump of frame " + std::to_string(frame));
}

sim_run run_sim(const std::string& script, std::vector<std::string> args, const rt::room_order* rooms,
                const std::string& script_name) {
    add_test_assets();
    // The folder goes when this function returns, so the dump is parsed into memory before then.
    temp_dir dir;
    const std::string dump = (dir.path / "dump.jsonl").string();
    if (!script.empty()) {
        // The unnamed stream closes at the end of the statement, so the script is fully on disk
        // before game_sim opens it.
        std::ofstream(dir.path / script_name) << script;
        args.push_back("--script");
        args.push_back((dir.path / script_name).string());
    }
    args.push_back("--dump");
    args.push_back(dump);
    std::ostringstream err;
    const int status = rooms ? sim::run_rooms(args, *rooms, err) : sim::run(args, err);
    if (status != 0) {
        std::string e = err.str();
        // Dropping the newline keeps the exit status on the message's own line.
        if (!e.empty() && e.back() == '\n') e.pop_back();
        throw sim_error(e + " (exit status " + std::to_string(status) + ")");
    }
    sim_run out;
    std::ifstream in(dump);
    for (std::string line; std::getline(in, line);) out.dumps.push_back({nlohmann::json::parse(line)});
    return out;
}

}  // namespace support
