/*
 * Hands `run` the arguments without the program's name, and turns an exception into a message and
 * a failing exit code.
 */
#include "bake/core/program.h"

#include <cstdlib>
#include <fmt/format.h>

namespace bake {

int runProgram(int (*run)(const std::vector<std::string>&), int argc, char** argv)
{
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace bake
