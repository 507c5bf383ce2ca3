// Named fields of an actor type: every type lists its own fields once, and the same list serves
// the state dump of game_sim, the script's `set` command, tests, and actors of an earlier
// subsystem that write a later type's fields by name.
#pragma once

#include <string>
#include <string_view>

namespace rt {

class field_visitor {
public:
    virtual ~field_visitor() = default;
    virtual void real(const char* name, double& value) = 0;
    virtual void text(const char* name, std::string& value) = 0;
};

class actor;

// Reads a real field by name; false when the type has no such real field.
bool get_field(actor& a, std::string_view name, double& out);
bool set_field(actor& a, std::string_view name, double value);
bool get_text_field(actor& a, std::string_view name, std::string& out);
bool set_text_field(actor& a, std::string_view name, const std::string& value);
// A real field's value, or `fallback` when the actor has no such field.
double field_or(actor& a, std::string_view name, double fallback);

}  // namespace rt
