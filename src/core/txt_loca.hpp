// The text table: every interface text of the game in English and French, one text field per
// key (`hud1`, `notif3`, `optd1`, ...), set for the controller's `langue` in every frame so that
// all drawing shows the current language. The texts live in data/text/txt_loca.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/actor.hpp"

namespace rt { class world; }

namespace core {

struct text_table {
    std::vector<std::string> keys, en, fr;          // in table order
    std::map<std::string, std::size_t, std::less<>> index;
    // English texts holding the start-key label, split around it.
    struct built_text { std::size_t index; std::string before, after; };
    std::vector<built_text> with_start_key;

    static constexpr std::string_view start_key_mark = "{gmstartg}";

    // Reads the table; throws std::runtime_error naming the file and the fault.
    static text_table load(const std::filesystem::path& file);
    // The game's table, read once from the data folder.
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
const std::string& text(rt::world& w, std::string_view key);

}  // namespace core
