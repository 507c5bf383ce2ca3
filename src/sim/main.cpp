#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "sim/runner.hpp"

namespace {
// An interrupted run ends after its frame like a finished one, so its temporary save folder goes.
extern "C" void on_signal(int sig) { sim::stop_signal = sig; }
}  // namespace

int main(int argc, char** argv) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, on_signal);
    std::vector<std::string> args(argv + 1, argv + argc);
    return sim::run(args, std::cerr);
}
