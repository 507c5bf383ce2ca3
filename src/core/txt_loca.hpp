// The text table: every interface text of the game in English and French, one text field per
// key (`hud1`, `notif3`, `optd1`, ...), set for the controller's `langue` in every frame so that
// all drawing shows the current language. The texts live in data/text/txt_loca.json.
#pragma once

#include <filesystem>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/actor.hpp"

namespace rt { class world; }

namespace core {

// A text key named in code. Every one registers itself where it is declared, and the game's
// table checks them all when it loads, so a key the table lacks stops the game at start-up
// naming the key and the line that wrote it, never when its text is first drawn. Declare them
// at namespace scope, `const core::text_key k_hud2{"hud2"};`.
class text_key {
public:
    explicit text_key(const char* key, std::source_location where = std::source_location::current());
    ~text_key();
    text_key(const text_key&) = delete;
    text_key& operator=(const text_key&) = delete;

    const char* name() const { return name_; }
    const char* file() const { return file_; }
    unsigned line() const { return line_; }
    // Its place in the game's table.
    std::size_t index() const;

    // Every text_key alive, in declaration order.
    static const std::vector<const text_key*>& declared();

private:
    const char* name_;
    const char* file_;
    unsigned line_;
    mutable std::size_t index_ = static_cast<std::size_t>(-1);
};

struct text_table {
    std::vector<std::string> keys, en, fr;          // in table order
    std::map<std::string, std::size_t, std::less<>> index;
    // English texts holding the start-key label, split around it.
    struct built_text { std::size_t index; std::string before, after; };
    std::vector<built_text> with_start_key;

    static constexpr std::string_view start_key_mark = "{gmstartg}";

    // Reads the table; throws std::runtime_error naming the file and the fault.
    static text_table load(const std::filesystem::path& file);
    // Throws std::runtime_error naming the file and every declared text_key the table lacks,
    // each with the line that declared it.
    void check_declared(const std::filesystem::path& file) const;
    // The game's table, read once from the data folder and checked against every text_key.
    static const text_table& game();
    // The key's place in the table; throws std::out_of_range for a key the table lacks.
    std::size_t at(std::string_view key) const;
};

class txt_loca : public rt::actor {
public:
    txt_loca();
    void on_create() override { set_texts(); }
    void on_step() override { set_texts(); }
    void fields(rt::field_visitor& v) override;

    // The key's current text; throws std::out_of_range for an unknown key.
    const std::string& text(std::string_view key) const { return texts_[table_->at(key)]; }
    const std::string& text_at(std::size_t index) const { return texts_.at(index); }

private:
    void set_texts();
    const text_table* table_;
    std::vector<std::string> texts_;
    bool filled_ = false;  // a language has been set
};

// The current text of a key, read where it is drawn; empty while no text table exists.
const std::string& text(rt::world& w, const text_key& key);

}  // namespace core
