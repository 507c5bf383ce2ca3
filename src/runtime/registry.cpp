/*
 * Stores actor types under ids that are their places in types_. Types are added first, with their
 * groups and collisions kept as names, so a type may name one that is added later. finalize() then
 * turns the names into ids and builds the lists derived from them, and adding another type marks
 * those lists as out of date. Each type_ref enters itself in a static list, which
 * check_type_refs() compares with a registry.
 */
#include "runtime/registry.hpp"

#include <algorithm>
#include <stdexcept>

namespace rt {

registry& registry::global() {
    static registry r;
    return r;
}

type_id registry::add_type(const std::string& name, std::initializer_list<const char*> groups,
                           std::function<std::unique_ptr<actor>()> make) {
    if (ids_.count(name)) throw std::runtime_error("actor type '" + name + "' registered twice");
    type_info t;
    t.name = name;
    t.id = static_cast<type_id>(types_.size());
    for (const char* g : groups) t.group_names.emplace_back(g);
    t.make = std::move(make);
    ids_.emplace(name, t.id);
    types_.push_back(std::move(t));
    finalized_ = false;
    return types_.back().id;
}

type_builder registry::group(const std::string& name, std::initializer_list<const char*> groups) {
    // The empty make function is what marks a group: finalize() lists no handler under the group's
    // own id, and room_order::check_types() refuses to place it.
    return type_builder(*this, add_type(name, groups, nullptr));
}

// A second code under the same name replaces the first, whereas add_type() throws on a repeated
// name.
void registry::add_start_code(const std::string& name, start_code fn) { codes_[name] = std::move(fn); }

const start_code* registry::code(const std::string& name) const {
    auto it = codes_.find(name);
    return it == codes_.end() ? nullptr : &it->second;
}

type_id registry::find(const std::string& name) const {
    auto it = ids_.find(name);
    return it == ids_.end() ? -1 : it->second;
}

void registry::finalize() {
    auto resolve = [&](const std::string& n, const std::string& who) {
        type_id id = find(n);
        if (id < 0) throw std::runtime_error("actor type '" + who + "' names unknown type '" + n + "'");
        return id;
    };
    // Groups, transitively (o_players belongs to unit_par, so solo belongs to both).
    for (auto& t : types_) {
        // The derived lists are emptied before they are filled, so finalize() can run again after
        // more types are added.
        t.groups.clear();
        std::vector<type_id> work;
        for (auto& g : t.group_names) work.push_back(resolve(g, t.name));
        while (!work.empty()) {
            type_id g = work.back();
            work.pop_back();
            if (g == t.id) throw std::runtime_error("actor type '" + t.name + "' is its own group");
            // A group reached by two routes is listed once. This also ends the walk when groups
            // further up form a ring; the test above reports that ring when the loop comes to a
            // type inside it.
            if (std::find(t.groups.begin(), t.groups.end(), g) != t.groups.end()) continue;
            t.groups.push_back(g);
            for (auto& gg : types_[static_cast<std::size_t>(g)].group_names) work.push_back(resolve(gg, t.name));
        }
    }
    // Collision handlers declared on a group serve its members too.
    for (auto& t : types_) {
        t.collides.clear();
        auto add = [&](const type_info& from) {
            for (auto& c : from.collide_names) {
                type_id id = resolve(c, from.name);
                if (std::find(t.collides.begin(), t.collides.end(), id) == t.collides.end()) t.collides.push_back(id);
            }
        };
        add(t);
        for (type_id g : t.groups) add(types_[static_cast<std::size_t>(g)]);
    }
    // Members are the groups seen from the other side, so this pass has to wait until the groups
    // of every type are known.
    for (auto& t : types_) t.members.clear();
    for (auto& t : types_) {
        // A type counts as its own member, so a handler that names a plain type reaches it in the
        // met_by pass below.
        t.members.push_back(t.id);
        for (type_id g : t.groups) types_[static_cast<std::size_t>(g)].members.push_back(t.id);
    }
    for (auto& t : types_) {
        t.only_fast_movers = true;
        for (type_id m : t.members) t.only_fast_movers = t.only_fast_movers && types_[static_cast<std::size_t>(m)].fast_mover;
    }
    // Who reacts to whom, seen from the other side: a fast mover meets every handler it may set off.
    for (auto& t : types_) t.met_by.clear();
    for (const auto& h : types_) {
        if (!h.make) continue;  // a group's handlers run on its members
        // If h handles group g with members a and b, both get the pair (h, g), which keeps the
        // type the handler named. If h also names a itself, a gets (h, a) as well.
        for (type_id c : h.collides)
            for (type_id m : types_[static_cast<std::size_t>(c)].members)
                types_[static_cast<std::size_t>(m)].met_by.emplace_back(h.id, c);
    }
    finalized_ = true;
}

void registry::clear() {
    types_.clear();
    ids_.clear();
    class_ids_.clear();
    codes_.clear();
    finalized_ = false;
}

type_builder& type_builder::collides(std::initializer_list<const char*> names) {
    // The builder looks the type up by id at every call, because a reference would dangle once
    // types_ grows.
    auto& t = r_.info_mut(id_);
    for (const char* n : names) t.collide_names.emplace_back(n);
    return *this;
}
type_builder& type_builder::persistent() {
    r_.info_mut(id_).persistent = true;
    return *this;
}
type_builder& type_builder::static_obstacle() {
    r_.info_mut(id_).static_obstacle = true;
    return *this;
}
type_builder& type_builder::fast_mover() {
    r_.info_mut(id_).fast_mover = true;
    return *this;
}

namespace {
// A static inside a function is built at first use, so a type_ref at namespace scope can enter
// itself whatever order the source files are initialised in. The list is also complete before that
// type_ref is, and so outlives it for the destructor's erase.
std::vector<const type_ref*>& declared_refs() {
    static std::vector<const type_ref*> list;
    return list;
}
}  // namespace

type_ref::type_ref(const char* name, std::source_location where)
    : name_(name), file_(where.file_name()), line_(where.line()) {
    declared_refs().push_back(this);
}

type_ref::~type_ref() {
    auto& list = declared_refs();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<const type_ref*>& type_ref::declared() { return declared_refs(); }

type_id type_ref::id() const {
    // Looked up at the first use rather than at construction, when the registry may still be
    // empty. A failed lookup leaves -1, so the next call tries again.
    if (id_ < 0) {
        id_ = registry::global().find(name_);
        if (id_ < 0) throw std::runtime_error(std::string("unknown actor type '") + name_ + "'");
    }
    return id_;
}

void check_type_refs(const registry& r) {
    std::string unknown;
    for (const type_ref* t : type_ref::declared()) {
        if (r.find(t->name()) < 0)
            unknown += std::string(unknown.empty() ? "" : ", ") + "'" + t->name() + "' (" + t->file() + ":" +
                       std::to_string(t->line()) + ")";
    }
    if (!unknown.empty()) throw std::runtime_error("the code names actor types that are not registered: " + unknown);
}

}  // namespace rt
