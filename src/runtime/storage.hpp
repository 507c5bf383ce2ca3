// Key-value storage in INI form, in the save folder set at start. Writing never leaves a moment
// without a valid file: close() writes a temporary file beside the target and renames it over.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace rt {

class ini_store {
public:
    explicit ini_store(std::filesystem::path dir);
    ~ini_store();
    const std::filesystem::path& dir() const { return dir_; }

    bool file_exists(const std::string& name) const;
    bool file_delete(const std::string& name);

    enum class found { read, absent, unreadable };
    // Opens a file: its content is read when it exists; otherwise the store starts empty. A file
    // that is there but cannot be read (no read permission, a folder, a device) is kept from
    // then on: the store never writes over it, since what it holds is unknown. `why`, when
    // given, says what stopped the read.
    found open(const std::string& name, std::string* why = nullptr);
    // Whether the last open() of that file found it there but unreadable.
    bool kept(const std::string& name) const { return kept_.count(name) > 0; }
    // Opens a file to be written whole: its old content is not read, and stays on disk until
    // close() replaces it.
    void create(const std::string& name);
    // A value that is missing, or whose text is not a number, reads as `fallback`.
    double read_real(const std::string& section, const std::string& key, double fallback) const;
    void write_real(const std::string& section, const std::string& key, double value);
    // Writes the file if anything was written; false (and the old file intact) on failure or
    // when the file is kept.
    bool close();
    bool is_open() const { return open_; }

private:
    struct impl;
    std::filesystem::path dir_;
    std::unique_ptr<impl> impl_;
    std::string name_;
    std::set<std::string> kept_;
    bool open_ = false;
    bool dirty_ = false;
};

}  // namespace rt
