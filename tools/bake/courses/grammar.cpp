/*
 * Checks one line of a plan against a table of verbs and sorts its tokens into the statement's
 * words, options and properties. The verb picks the rule, each further token is filed by its
 * shape, and the words are counted once all tokens are filed. Only the shape of a line is settled
 * here: values are stored as text, and the scope is handed back for the caller to enforce.
 */
#include "bake/courses/grammar.h"

#include "bake/core/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

// One verb's syntax, which serves both as the check and as the usage text in error messages. Words
// and options are parted by single spaces, since both are split at ' '. The names among the words,
// such as SIDE or LANE, are for the reader; only their number and the marks "[" and "..." count.
struct Rule {
    std::string_view verb;
    // Passed back by parseStatement, never tested here.
    Scope scope;
    /// "[WORD]" may be left out, and "WORD..." repeated.
    std::string_view words;
    /// "..." lets any other option through as a property.
    std::string_view options = {};
};

// clang-format off
constexpr Rule rules[] = {
    {"course",    Scope::Course, "PREFIX"},
    {"chain",     Scope::Course, "MAP..."},
    {"picture",   Scope::Course, "NAME",                      "tile= foot= +centred +oblique"},
    {"look",      Scope::Course, "NAME"},
    {"map",       Scope::Course, "NAME LENGTH",               "look= width="},

    {"material",  Scope::Look,   "PART PICTURE"},
    {"legs",      Scope::Look,   "TILES"},
    {"underside", Scope::Look,   "TILES"},
    {"rail",      Scope::Look,   "SIDE [PICTURE] [RISE]"},
    {"kerb",      Scope::Look,   "SIDE PICTURE RISE"},
    {"verge",     Scope::Look,   "SIDE TILES PICTURE",        "layer= from= to= from= to="},
    {"border",    Scope::Look,   "SIDE PICTURE RISE",         "layer= from= to= from= to="},
    {"scatter",   Scope::Look,   "SIDE TILES PICTURE...",     "every= +row +straight from= to="},
    {"paint",     Scope::Look,   "PICTURE XS [LANES]",        "layer= rim= surf= +round +outline +flush"},
    {"enter",     Scope::Look,   "LANE LANE LANE"},
    {"leave",     Scope::Look,   "LANE LANE LANE"},
    {"layer",     Scope::Look,   "NAME",                      "depth= ..."},
    {"group",     Scope::Look,   "NAME",                      "..."},
    {"property",  Scope::Look,   "",                          "..."},
    {"without",   Scope::Look,   "VERB..."},

    {"near",      Scope::Map,    "X LANE",                    "over="},
    {"far",       Scope::Map,    "X LANE",                    "over="},
    {"bend",      Scope::Map,    "X LANES",                   "over="},
    {"open",      Scope::Map,    "SIDE [XS]"},
    {"slope",     Scope::Map,    "X STEPS"},
    {"climb",     Scope::Map,    "X STEPS"},
    {"stairs",    Scope::Map,    "X STEPS"},
    {"step",      Scope::Map,    "X",                         "+jump"},
    {"drop",      Scope::Map,    "X STEPS"},
    {"block",     Scope::Map,    "XS [LANES]",                "height= top= face= +jump +carried"},
    {"pit",       Scope::Map,    "XS [LANES]",                "+jump +carried"},
    {"start",     Scope::Map,    "X"},
    {"goal",      Scope::Map,    "X"},
    {"backdrop",  Scope::Map,    "PICTURE LANE",              "shift= +repeat"},
    {"surface",   Scope::Map,    "GROUP XS [LANES]",          "paint= layer= rim= +round +outline +jump ..."},
    {"tiles",     Scope::Map,    "LAYER PICTURE PLACE...",    "line="},
    {"prop",      Scope::Map,    "PICTURE PLACE...",          "..."},
    {"object",    Scope::Map,    "GROUP PICTURE PLACE...",    "..."},
    {"point",     Scope::Map,    "GROUP PLACE...",            "..."},
    {"polyline",  Scope::Map,    "GROUP PLACE PLACE...",      "..."},
    {"rectangle", Scope::Map,    "GROUP PLACE PLACE",         "..."},
    {"across",    Scope::Map,    "GROUP X [LANES]",           "..."},
    {"mark",      Scope::Map,    "ACTION X [LANES]",          "..."},
    {"line",      Scope::Map,    "PLACE...",                  "spread="},
    {"turtle",    Scope::Map,    "PLACE..."},
    {"gorilla",   Scope::Map,    "PLACE..."},
    {"rabbit",    Scope::Map,    "PLACE..."},
};
// clang-format on

[[noreturn]] void failWithUsage(const Statement& statement, const Rule& rule, const std::string& problem)
{
    // Quotes the rule as it stands in the table, as in "too few words; write: climb X STEPS".
    statement.fail(fmt::format("{}; write: {} {} {}", problem, rule.verb, rule.words, rule.options));
}

// Files a token by its shape. With the options "tile= +centred", the token "tile=2" sets
// options["tile"] to "2", "+centred" sets options["centred"] to an empty text, and "road" becomes
// a word.
void addToken(const std::string& token, const Rule& rule, Statement& statement)
{
    const std::vector<std::string> known = split(rule.options, ' ');
    const auto knows = [&](const std::string& option) { return std::ranges::count(known, option) > 0; };
    // The first "=" parts name from value, so "a=b=c" gives "a" the value "b=c". A token with "="
    // can never be a word.
    const size_t equals = token.find('=');
    const bool isOption = equals != std::string::npos;

    // A leading "+" marks a flag, so a number written as "+3" is refused and not taken as a word.
    if (!isOption && !token.starts_with('+'))
        statement.words.push_back(token);
    else if (!isOption && knows(token))
        statement.options[token.substr(1)] = "";
    else if (isOption && knows(token.substr(0, equals + 1)))
        statement.options[token.substr(0, equals)] = token.substr(equals + 1);
    else if (isOption && knows("..."))
        statement.properties[token.substr(0, equals)] = token.substr(equals + 1);
    else
        failWithUsage(statement, rule, fmt::format("\"{}\" means nothing here", token));
}

void checkWordCount(const Statement& statement, const Rule& rule)
{
    // "SIDE [PICTURE] [RISE]" gives at most 3 and at least 1. "GROUP PLACE PLACE..." needs 3 and
    // has no upper limit, as only a "..." at the very end lifts it. A rule without words, such as
    // that of "property", takes none.
    const size_t most = rule.words.empty() ? 0 : split(rule.words, ' ').size();
    const size_t least = most - std::ranges::count(rule.words, '[');
    if (statement.words.size() < least)
        failWithUsage(statement, rule, "too few words");
    if (statement.words.size() > most && !rule.words.ends_with("..."))
        failWithUsage(statement, rule, "too many words");
}

} // namespace

Scope parseStatement(const std::vector<std::string>& tokens, Statement& statement)
{
    // There must be at least one token, the verb.
    statement.verb = tokens.front();
    const Rule* rule = std::ranges::find(rules, statement.verb, &Rule::verb);
    // `fail` must not return, or the rule past the table's end would be read below.
    if (rule == std::end(rules))
        statement.fail(fmt::format("there is no verb \"{}\"", statement.verb));

    for (size_t index = 1; index < tokens.size(); ++index)
        addToken(tokens[index], *rule, statement);
    // Has to wait for the loop, because options and flags do not count as words.
    checkWordCount(statement, *rule);
    return rule->scope;
}

} // namespace bake
