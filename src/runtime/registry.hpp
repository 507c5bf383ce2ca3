// The type registry: every actor type's name, the group types it belongs to, the types it has
// collision handlers for, and how room data creates it. Group types are types too: a count, a
// nearest query or a collision on a group covers every member.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/actor.hpp"

namespace rt {

struct type_info {
    std::string name;
    type_id id = -1;
    std::vector<std::string> group_names;
    std::vector<type_id> groups;       // every group it belongs to, directly or through another group
    std::vector<std::string> collide_names;
    std::vector<type_id> collides;     // own and inherited from its groups
    std::function<std::unique_ptr<actor>()> make;  // empty for pure group types
    bool persistent = false;
    bool static_obstacle = false;      // never moves: indexed in a grid for fast queries
    bool fast_mover = false;           // meets what lies along its whole path of each frame
    bool only_fast_movers = false;     // it and every member type are fast movers
    // The types with a handler that this type sets off, each with the type the handler names
    // (this type or one of its groups).
    std::vector<std::pair<type_id, type_id>> met_by;
    std::vector<type_id> members;      // the types that are it or belong to it
};

class registry;

class type_builder {
public:
    type_builder(registry& r, type_id id) : r_(r), id_(id) {}
    type_builder& collides(std::initializer_list<const char*> names);
    type_builder& persistent();
    type_builder& static_obstacle();
    // Moves farther in a frame than the boxes it must meet: its collisions are tested along its
    // path from its previous position, and it meets the first box on the way first.
    type_builder& fast_mover();
    type_id id() const { return id_; }

private:
    registry& r_;
    type_id id_;
};

// A start code: a named function that room data attaches to one placed actor, run right after
// that actor's creation.
using start_code = std::function<void(actor&)>;

class registry {
public:
    static registry& global();

    template <class T>
    type_builder add(const std::string& name, std::initializer_list<const char*> groups = {}) {
        type_id id = add_type(name, groups, [] { return std::unique_ptr<actor>(new T()); });
        class_ids_.emplace(std::type_index(typeid(T)), id);
        return type_builder(*this, id);
    }
    // A group type without code of its own (it may itself belong to groups).
    type_builder group(const std::string& name, std::initializer_list<const char*> groups = {});
    void add_start_code(const std::string& name, start_code fn);

    // Resolves group and collision names; call once after every add. Throws on unknown names.
    void finalize();
    bool finalized() const { return finalized_; }

    type_id find(const std::string& name) const;   // -1 when unknown
    const type_info& info(type_id id) const { return types_.at(static_cast<std::size_t>(id)); }
    type_info& info_mut(type_id id) { return types_.at(static_cast<std::size_t>(id)); }
    std::size_t size() const { return types_.size(); }
    const start_code* code(const std::string& name) const;
    template <class T>
    type_id id_of() const {
        auto it = class_ids_.find(std::type_index(typeid(T)));
        return it == class_ids_.end() ? -1 : it->second;
    }
    void clear();

private:
    type_id add_type(const std::string& name, std::initializer_list<const char*> groups,
                     std::function<std::unique_ptr<actor>()> make);
    std::vector<type_info> types_;
    std::map<std::string, type_id> ids_;
    std::map<std::type_index, type_id> class_ids_;
    std::map<std::string, start_code> codes_;
    bool finalized_ = false;
};

// A type named in code. Every one registers itself where it is declared, and
// check_type_refs() resolves them all once the game's types are registered, so a misspelt name
// stops the game at start-up with the name and the line that wrote it, never mid-game. Declare
// them at namespace scope, `const rt::type_ref t_x{"x"};`, naming only the game's own types
// (tests too: their own throw-away types are reached by the id their registration returns).
class type_ref {
public:
    explicit type_ref(const char* name, std::source_location where = std::source_location::current());
    ~type_ref();
    type_ref(const type_ref&) = delete;
    type_ref& operator=(const type_ref&) = delete;

    type_id id() const;                        // throws on a name the registry lacks
    operator type_id() const { return id(); }  // NOLINT: used wherever a type id is wanted
    const char* name() const { return name_; }
    const char* file() const { return file_; }
    unsigned line() const { return line_; }

    // Every type_ref alive, in declaration order.
    static const std::vector<const type_ref*>& declared();

private:
    const char* name_;
    const char* file_;
    unsigned line_;
    mutable type_id id_ = -1;
};

// Resolves every declared type_ref against `r`. Throws std::runtime_error listing each name `r`
// lacks with the file and line that declared it.
void check_type_refs(const registry& r);

template <class T>
type_id type_of() {
    static type_id id = -1;
    if (id < 0) id = registry::global().id_of<T>();
    return id;
}

}  // namespace rt
