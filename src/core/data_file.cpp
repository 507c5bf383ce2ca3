/*
 * Opens, parses and checks a JSON table in one pass, and turns each fault found on the way into
 * one kind of std::runtime_error whose text starts with the file's path.
 */
#include "core/data_file.hpp"

#include <fstream>
#include <stdexcept>

namespace core {

void data_error(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + what);
}

nlohmann::json read_data_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) data_error(file, "cannot be read");
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        data_error(file, std::string("bad JSON: ") + e.what());
    }
    if (!j.is_object()) data_error(file, "must hold a JSON object");
    return j;
}

// The result refers into j, so the caller must keep j alive and unchanged while using it.
const std::string& data_string(const std::filesystem::path& file, const nlohmann::json& j, const char* key,
                               const std::string& where) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string())
        data_error(file, where + " needs the text '" + key + "'");
    return j[key].get_ref<const std::string&>();
}

}  // namespace core
