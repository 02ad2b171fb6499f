#pragma once

#include "bake/courses/statement.h"

namespace bake {

/// What one map is to hold.
struct MapPlan {
    /// The "map" line itself.
    Statement heading;
    /// The statements of the map's look, then its own: where two disagree the later holds.
    Statements statements;

    const std::string& name() const { return heading.words.front(); }
    int length() const { return heading.wholeNumber(1); }
    Statements all(std::string_view verb) const { return withVerb(statements, verb); }
    /// The columns that a statement's `from=` and `to=` leave it; without them, all.
    Span columnsOf(const Statement& statement) const
    {
        return {statement.option("from", 0), statement.option("to", length())};
    }
    /// Null if there is none.
    const Statement* last(std::string_view verb) const;
};

/// A course as its designer wrote it. docs/courses.md describes the language.
struct Plan {
    /// What the maps' file names begin with.
    std::string prefix;
    std::vector<MapPlan> maps;
    /// Indices into `maps`, from start to goal.
    std::vector<size_t> chain;
    /// The "picture" statements.
    Statements pictures;
};

struct PlanText {
    Path file;
    std::string text;
};

/// Reads the texts as one plan. Throws Error, with file and line, at the first fault.
Plan readPlan(const std::vector<PlanText>& texts);

} // namespace bake
