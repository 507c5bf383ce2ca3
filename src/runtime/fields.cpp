/*
 * Finds an actor's field by name: the actor's fields() reports its fields to a visitor, which
 * keeps the address of the match, and the accessors read or write through it before returning.
 * Without a match they return false and change nothing.
 */
#include "runtime/fields.hpp"

#include "runtime/actor.hpp"

namespace rt {

namespace {
// The first match of each kind wins. Real and text matches are kept apart, so asking for a real
// never yields a text.
struct finder : field_visitor {
    std::string_view want;
    double* real_ptr = nullptr;
    std::string* text_ptr = nullptr;
    void real(const char* name, double& v) override {
        if (!real_ptr && want == name) real_ptr = &v;
    }
    void text(const char* name, std::string& v) override {
        if (!text_ptr && want == name) text_ptr = &v;
    }
};
}  // namespace

bool get_field(actor& a, std::string_view name, double& out) {
    finder f;
    f.want = name;
    a.fields(f);
    if (!f.real_ptr) return false;
    out = *f.real_ptr;
    return true;
}

bool set_field(actor& a, std::string_view name, double value) {
    finder f;
    f.want = name;
    a.fields(f);
    if (!f.real_ptr) return false;
    *f.real_ptr = value;
    return true;
}

bool get_text_field(actor& a, std::string_view name, std::string& out) {
    finder f;
    f.want = name;
    a.fields(f);
    if (!f.text_ptr) return false;
    out = *f.text_ptr;
    return true;
}

bool set_text_field(actor& a, std::string_view name, const std::string& value) {
    finder f;
    f.want = name;
    a.fields(f);
    if (!f.text_ptr) return false;
    *f.text_ptr = value;
    return true;
}

double field_or(actor& a, std::string_view name, double fallback) {
    double v = fallback;
    // A failed lookup leaves v alone, so the fallback survives.
    get_field(a, name, v);
    return v;
}

}  // namespace rt
