#pragma once

#include "bake/courses/statement.h"

namespace bake {

/// Where in a plan a verb may stand.
enum class Scope {
    Course, ///< Anywhere: it speaks of the whole course.
    Look,   ///< Before the first map, in a named look, or in a map.
    Map,
};

/// Fills in a statement that has only its file and line from the line's words, and says where it may
/// stand. Throws Error at an unknown verb or option, or a wrong number of words.
Scope parseStatement(const std::vector<std::string>& tokens, Statement& statement);

} // namespace bake
