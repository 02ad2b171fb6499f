#pragma once

#include "bake/core/files.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace bake {

using Properties = std::map<std::string, std::string>;

/// A stretch of numbers, written "10..24".
struct Span {
    double from = 0;
    double to = 0;

    double length() const { return to - from; }
    double middle() const { return (from + to) / 2; }
    bool holds(double value) const { return from <= value && value < to; }
    Span grown(double margin) const { return {from - margin, to + margin}; }
    Span joined(Span other) const { return {std::min(from, other.from), std::max(to, other.to)}; }
};

/// A spot in road coordinates, in tiles: along the road, across it and above it. Written "20:4".
struct Place {
    double x = 0;
    double lane = 0;
    double lift = 0;
};

/// One line of a plan: a verb, its words, its options ("key=value") and its flags ("+flag").
/// Whatever cannot be read as asked throws an Error that names the file and the line.
struct Statement {
    Path file;
    int line = 0;
    std::string verb;
    std::vector<std::string> words;
    /// The options and flags that the verb knows. A flag's value is empty.
    Properties options;
    /// The other options, which pass into the map as they are.
    Properties properties;

    [[noreturn]] void fail(const std::string& problem) const;

    double number(size_t word) const { return toNumber(words.at(word)); }
    int wholeNumber(size_t word) const;
    Span span(size_t word) const;
    /// The places of this word and all later ones, with each run ("10..30:4*6") spelt out.
    std::vector<Place> places(size_t firstWord) const;

    bool has(const std::string& key) const { return options.contains(key); }
    std::string text(const std::string& key, const std::string& otherwise = {}) const;
    double option(const std::string& key, double otherwise) const;
    /// An option of two numbers, such as "64x32" or "16,0".
    std::pair<double, double> pair(const std::string& key, char separator) const;

private:
    double toNumber(const std::string& word) const;
    Span toRange(const std::string& word) const;
};

using Statements = std::vector<Statement>;

/// The statements with that verb, in order.
Statements withVerb(const Statements& statements, std::string_view verb);

} // namespace bake
