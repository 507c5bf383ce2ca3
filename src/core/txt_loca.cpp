#include "core/txt_loca.hpp"

#include <stdexcept>

#include "core/data_file.hpp"
#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace core {

text_table text_table::load(const std::filesystem::path& file) {
    nlohmann::json j = read_data_file(file);
    if (!j.contains("texts") || !j["texts"].is_array()) data_error(file, "needs a list \"texts\"");
    text_table t;
    for (const nlohmann::json& e : j["texts"]) {
        std::string where = "text " + std::to_string(t.keys.size() + 1);
        const std::string& key = data_string(file, e, "key", where);
        where = "text '" + key + "'";
        if (!t.index.emplace(key, t.keys.size()).second) data_error(file, where + " is listed twice");
        t.keys.push_back(key);
        t.en.push_back(data_string(file, e, "en", where));
        t.fr.push_back(data_string(file, e, "fr", where));
        const std::string& english = t.en.back();
        if (auto at = english.find(start_key_mark); at != std::string::npos)
            t.with_start_key.push_back({t.keys.size() - 1, english.substr(0, at), english.substr(at + start_key_mark.size())});
    }
    if (t.keys.empty()) data_error(file, "holds no text");
    return t;
}

const text_table& text_table::game() {
    static const text_table t = load(rt::assets::data_dir() / "text" / "txt_loca.json");
    return t;
}

std::size_t text_table::at(std::string_view key) const {
    auto it = index.find(key);
    if (it == index.end()) throw std::out_of_range("the text table has no key '" + std::string(key) + "'");
    return it->second;
}

txt_loca::txt_loca() : table_(&text_table::game()), texts_(table_->keys.size()) {}

void txt_loca::set_texts() {
    game_logic* g = controller(w());
    if (!g) return;
    // Any other language code keeps the texts of the last language set; a run that starts on
    // such a code reads English rather than blank screens.
    bool french = rt::approx(g->langue, 2);
    bool english = rt::approx(g->langue, 1) || (!french && !filled_);
    if (french) texts_ = table_->fr;
    if (english) {
        texts_ = table_->en;
        for (const auto& b : table_->with_start_key) texts_[b.index] = b.before + g->gmstartg + b.after;
    }
    filled_ = true;
}

void txt_loca::fields(rt::field_visitor& v) {
    for (std::size_t i = 0; i < texts_.size(); ++i) v.text(table_->keys[i].c_str(), texts_[i]);
}

const std::string& text(rt::world& w, std::string_view key) {
    static const std::string none;
    std::size_t i = text_table::game().at(key);  // a key the table lacks is a defect even here
    const txt_loca* t = w.one<txt_loca>();
    return t ? t->text_at(i) : none;
}

}  // namespace core
