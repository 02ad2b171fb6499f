#pragma once

#include <string>
#include <vector>

namespace bake {

/// The body of a tool's `main`: calls `run` with the arguments, and reports whatever it throws.
int runProgram(int (*run)(const std::vector<std::string>&), int argc, char** argv);

} // namespace bake
