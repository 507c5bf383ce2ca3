#include <iostream>
#include <string>
#include <vector>

#include "sim/runner.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return sim::run(args, std::cerr);
}
