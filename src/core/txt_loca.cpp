/*
 * Loads the bilingual text table once, checks it against the keys declared in code, and keeps the
 * current language's strings in an actor that refreshes them every step. Drawing code goes from a
 * text_key to a cached table index and from there to the actor's string, so table order and the
 * actor's list must stay parallel.
 */
#include "core/txt_loca.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/data_file.hpp"
#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {
std::vector<const text_key*>& declared_keys() {
    // Built on first use, so keys in any source file can register during static initialisation,
    // whatever the file order. It is complete before the first key is, and therefore outlives
    // static keys at exit.
    static std::vector<const text_key*> list;
    return list;
}
}  // namespace

text_key::text_key(const char* key, std::source_location where)
    : name_(key), file_(where.file_name()), line_(where.line()) {
    declared_keys().push_back(this);
}

text_key::~text_key() {
    auto& list = declared_keys();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<const text_key*>& text_key::declared() { return declared_keys(); }

std::size_t text_key::index() const {
    // Looked up by name once, then cached; this holds because the game's table never changes after
    // loading.
    if (index_ == static_cast<std::size_t>(-1)) index_ = text_table::game().at(name_);
    return index_;
}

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
        // "Press {gmstartg} now" is kept as "Press " and " now" with the text's index. Just the
        // first mark is split out, and French texts are not searched.
        if (auto at = english.find(start_key_mark); at != std::string::npos)
            t.with_start_key.push_back({t.keys.size() - 1, english.substr(0, at), english.substr(at + start_key_mark.size())});
    }
    if (t.keys.empty()) data_error(file, "holds no text");
    return t;
}

void text_table::check_declared(const std::filesystem::path& file) const {
    std::string missing;
    // Gathers every missing key before failing. It goes by name, since index() would re-enter
    // game() while its table is still being initialised.
    for (const text_key* k : text_key::declared())
        if (index.find(std::string_view(k->name())) == index.end())
            missing += std::string(missing.empty() ? "" : ", ") + "'" + k->name() + "' (" + k->file() + ":" +
                       std::to_string(k->line()) + ")";
    if (!missing.empty()) data_error(file, "lacks texts the game shows: " + missing);
}

const text_table& text_table::game() {
    static const text_table t = [] {
        const std::filesystem::path file = rt::assets::data_dir() / "text" / "txt_loca.json";
        text_table table = load(file);
        table.check_declared(file);
        return table;
    }();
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
    // With `langue` at 3, the first call fills in English; after a switch to 2 and back to 3,
    // French stays.
    bool english = rt::approx(g->langue, 1) || (!french && !filled_);
    if (french) texts_ = table_->fr;
    if (english) {
        texts_ = table_->en;
        // Rebuilt from the split parts on each English pass, so a changed start-key label shows
        // after the next step.
        for (const auto& b : table_->with_start_key) texts_[b.index] = b.before + g->gmstartg + b.after;
    }
    filled_ = true;
}

void txt_loca::fields(rt::field_visitor& v) {
    for (std::size_t i = 0; i < texts_.size(); ++i) v.text(table_->keys[i].c_str(), texts_[i]);
}

const std::string& text(rt::world& w, const text_key& key) {
    static const std::string none;
    // Resolved before the actor is looked up, so an unknown key throws even when no txt_loca
    // exists.
    const std::size_t i = key.index();
    const txt_loca* t = w.one<txt_loca>();
    return t ? t->text_at(i) : none;
}

}  // namespace core
