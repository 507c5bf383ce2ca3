// The game's own data tables (texts, key labels) read from the data folder: a missing or damaged
// file stops the program with a message naming the file and the fault.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace core {

[[noreturn]] void data_error(const std::filesystem::path& file, const std::string& what);
// The file's JSON object; throws std::runtime_error through data_error.
nlohmann::json read_data_file(const std::filesystem::path& file);
// A string member of a JSON object, or a data_error naming `where`.
const std::string& data_string(const std::filesystem::path& file, const nlohmann::json& j, const char* key,
                               const std::string& where);

}  // namespace core
