/*
 * Judges a text as a web address by its scheme and by the absence of blanks and control
 * characters.
 */
#include "runtime/system.hpp"

#include <cctype>

namespace rt {

bool is_web_address(const std::string& url) {
    auto starts = [&](const char* p) {
        std::size_t n = std::char_traits<char>::length(p);
        if (url.size() <= n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    for (unsigned char ch : url)
        if (ch <= 32 || ch == 127) return false;  // no blanks or control characters
    return true;
}

}  // namespace rt
