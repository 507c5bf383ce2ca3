// System services without a screen: every call is recorded, and the yes/no question answers
// what the test or script set.
#pragma once

#include <string>
#include <vector>

#include "runtime/system.hpp"

namespace platform {

class headless_system : public rt::system_services {
public:
    bool ask_yes_no(const std::string& question) override {
        calls.push_back("ask_yes_no " + question);
        return answer;
    }
    bool open_url(const std::string& url) override {
        bool ok = rt::is_web_address(url);
        calls.push_back(std::string(ok ? "open_url " : "refused_url ") + url);
        return ok;
    }
    void set_screen_saver(bool enabled) override { calls.push_back(enabled ? "screen_saver on" : "screen_saver off"); }
    void reset_statistics() override { calls.push_back("reset_statistics"); }

    bool answer = false;
    std::vector<std::string> calls;
};

}  // namespace platform
