/*
 * Reads the lines of one or more texts into a single `Plan`. Each line is split into words, its
 * first word replaced if it was defined, parsed, and then added to the course or to the open
 * section, which is a look or a map. The open section, the looks and the definitions carry over
 * from one text to the next, so the order of the texts matters. `finish` resolves the chain and
 * checks it.
 */
#include "bake/courses/plan.h"

#include "bake/core/error.h"
#include "bake/core/text.h"
#include "bake/courses/grammar.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace bake {
namespace {

using Tokens = std::vector<std::string>;

/// A "#" begins a comment only at the start of a word, which leaves "rim=#704026" and "rock#1" alone.
Tokens tokensOf(const std::string& line)
{
    Tokens tokens;
    std::istringstream stream(line);
    for (std::string token; stream >> token && !token.starts_with('#');)
        tokens.push_back(token);
    return tokens;
}

class PlanReader {
public:
    void read(const PlanText& source)
    {
        int lineNumber = 0;
        for (const std::string& line : split(source.text, '\n')) {
            Statement statement;
            statement.file = source.file;
            statement.line = ++lineNumber;
            readLine(tokensOf(line), statement);
        }
    }

    // Names in the chain are looked up only here, so a "chain" line may stand above its maps. A
    // map may occur in the chain more than once. The plan is moved out, so this can be called once
    // per reader.
    Plan finish(const Path& file)
    {
        if (plan_.prefix.empty() || chains_.empty())
            throw Error(file, "a plan needs a \"course\" line and a \"chain\" line");
        for (const Statement& chain : chains_) {
            for (const std::string& name : chain.words) {
                if (indexOf(name) == plan_.maps.size())
                    chain.fail(fmt::format("there is no map \"{}\"", name));
                plan_.chain.push_back(indexOf(name));
            }
        }
        for (const MapPlan& map : plan_.maps) {
            if (std::ranges::count(plan_.chain, indexOf(map.name())) == 0)
                map.heading.fail("this map is not in the chain");
        }
        return std::move(plan_);
    }

private:
    void readLine(Tokens tokens, Statement& statement)
    {
        if (tokens.empty())
            return;
        if (tokens.front() == "define" && tokens.size() > 2) {
            // The definition is expanded now, with the definitions above it, so redefining one of
            // those later does not change it.
            definitions_[tokens[1]] = expanded({tokens.begin() + 2, tokens.end()});
            return;
        }
        // Of the statements below, "without" is not stored. It removes the named verbs from the
        // section so far, also those copied from a look, and statements after it stay.
        const Scope scope = parseStatement(expanded(std::move(tokens)), statement);
        if (scope == Scope::Course)
            addToCourse(statement);
        else if (scope == Scope::Map && !isInMap_)
            statement.fail(fmt::format("\"{}\" belongs in a map", statement.verb));
        else if (statement.verb == "without")
            std::erase_if(*section_, [&](const Statement& earlier) {
                return std::ranges::count(statement.words, earlier.verb) > 0;
            });
        else
            section_->push_back(statement);
    }

    // Replaces the first word once and does not look at the result again. So after "define rail
    // rail white", the line "rail 3" becomes "rail white 3" without an endless loop. Needs at
    // least one token.
    Tokens expanded(Tokens tokens) const
    {
        if (const auto found = definitions_.find(tokens.front()); found != definitions_.end())
            tokens.insert(tokens.erase(tokens.begin()), found->second.begin(), found->second.end());
        return tokens;
    }

    // Whatever has course scope and no branch here is taken for a map, so a new verb of that scope
    // needs a branch of its own.
    void addToCourse(const Statement& statement)
    {
        if (statement.verb == "course")
            plan_.prefix = statement.words.front();
        else if (statement.verb == "chain")
            chains_.push_back(statement);
        else if (statement.verb == "picture")
            plan_.pictures.push_back(statement);
        else if (statement.verb == "look")
            beginLook(statement);
        else
            beginMap(statement);
    }

    void beginLook(const Statement& heading)
    {
        // Copies the usual look as it stands. No later line can add to that one, since `section_`
        // does not return to it, so its statements must precede the first look or map.
        section_ = &(looks_[heading.words.front()] = looks_[""]);
        isInMap_ = false;
    }

    void beginMap(const Statement& heading)
    {
        if (indexOf(heading.words.front()) != plan_.maps.size())
            heading.fail("there is already a map of this name");
        const auto look = looks_.find(heading.text("look"));
        if (look == looks_.end())
            heading.fail(fmt::format("no look \"{}\" stands above this line", heading.text("look")));
        plan_.maps.push_back({heading, look->second});
        // `push_back` may move the maps in memory, so the pointer has to be set anew after each
        // one.
        section_ = &plan_.maps.back().statements;
        isInMap_ = true;
    }

    size_t indexOf(const std::string& name) const
    {
        return std::ranges::find(plan_.maps, name, &MapPlan::name) - plan_.maps.begin();
    }

    Plan plan_;
    Statements chains_;
    std::map<std::string, Tokens> definitions_;
    /// The course's usual look has no name.
    std::map<std::string, Statements> looks_;
    // Must be declared after `looks_`, which it uses while the reader is being constructed. Map
    // entries stay in place when others are added, so the pointer remains valid.
    Statements* section_ = &looks_[""];
    bool isInMap_ = false;
};

} // namespace

// Searches from the end, as later statements override earlier ones. The pointer is into
// `statements` and lasts until that list changes.
const Statement* MapPlan::last(std::string_view verb) const
{
    const auto found = std::ranges::find(statements.rbegin(), statements.rend(), verb, &Statement::verb);
    return found == statements.rend() ? nullptr : &*found;
}

// Needs at least one text, as faults of the plan as a whole are reported under the last file.
Plan readPlan(const std::vector<PlanText>& texts)
{
    PlanReader reader;
    for (const PlanText& text : texts)
        reader.read(text);
    return reader.finish(texts.back().file);
}

} // namespace bake
