/*
 * Keeps one INI file at a time in memory and saves it in one piece. open or create drops the
 * values held before and selects a name; reads and writes then work on memory, and close puts
 * changes on disk. Outside that span reads give their fallback and writes do nothing. File errors
 * come back as results, not as filesystem exceptions, so callers have to look at what open and
 * close return.
 */
#include "runtime/storage.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#ifndef SI_CONVERT_ICU
#define SI_CONVERT_ICU
#endif
#include <SimpleIni.h>

namespace rt {

struct ini_store::impl {
    // The flags turn off UTF-8, repeated keys and multi-line values, so a key holds one value and
    // a new write replaces it.
    CSimpleIniA ini{false, false, false};
};

ini_store::ini_store(std::filesystem::path dir) : dir_(std::move(dir)), impl_(std::make_unique<impl>()) {}
// Defined here, where impl is complete, because unique_ptr needs the full type to delete it.
ini_store::~ini_store() = default;

bool ini_store::file_exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir_ / name, ec);
}

bool ini_store::file_delete(const std::string& name) {
    std::error_code ec;
    return std::filesystem::remove(dir_ / name, ec);
}

ini_store::found ini_store::open(const std::string& name, std::string* why) {
    impl_->ini.Reset();
    name_ = name;
    open_ = true;
    dirty_ = false;
    kept_.erase(name);
    auto unreadable = [&](const std::string& reason) {
        kept_.insert(name);
        if (why) *why = reason;
        return found::unreadable;
    };
    const std::filesystem::path file = dir_ / name;
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    // Tested before ec, since a missing file may also set an error code. The store stays open and
    // empty, so reads fall back.
    if (st.type() == std::filesystem::file_type::not_found) return found::absent;
    if (ec) return unreadable(ec.message());
    // Checked before opening it: a named pipe would block, a folder reads as nothing.
    if (st.type() != std::filesystem::file_type::regular) return unreadable("it is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return unreadable(std::generic_category().message(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return unreadable("reading it failed");
    impl_->ini.LoadData(text);  // a damaged file reads as empty: its values take their defaults
    return found::read;
}

void ini_store::create(const std::string& name) {
    impl_->ini.Reset();
    name_ = name;
    open_ = true;
    dirty_ = true;  // even an empty store replaces the old file at close()
}

double ini_store::read_real(const std::string& section, const std::string& key, double fallback) const {
    if (!open_) return fallback;
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return fallback;
    // Only a whole number text counts; anything else takes the default.
    char* end = nullptr;
    // strtod sets errno but never clears it, so an old ERANGE would otherwise reject a good value.
    // "1e999" and "inf" take the fallback, and so does "12 px" because of the text left over.
    errno = 0;
    double d = std::strtod(v, &end);
    if (end == v || errno == ERANGE || !std::isfinite(d)) return fallback;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '"') ++end;
    if (*end != '\0') return fallback;
    return d;
}

void ini_store::write_real(const std::string& section, const std::string& key, double value) {
    if (!open_) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", value);  // reads back to the same value
    impl_->ini.SetValue(section.c_str(), key.c_str(), buf);
    dirty_ = true;
}

bool ini_store::close() {
    if (!open_) return true;
    // Both flags are cleared before anything can fail, so a second close returns true without
    // retrying; the first result is the one that counts.
    open_ = false;
    if (!dirty_) return true;
    dirty_ = false;
    if (kept(name_)) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    std::string data;
    if (impl_->ini.Save(data) < 0) return false;
    // Written beside the file and renamed over it: at every moment a whole file stands.
    std::filesystem::path target = dir_ / name_;
    std::filesystem::path temp = dir_ / (name_ + ".tmp");
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fflush(f) == 0) && ok;
    // The call stands before "&& ok" so that the file is closed even after a failed write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace rt
