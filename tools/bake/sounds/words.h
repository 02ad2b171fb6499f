#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in one line of a sound's source. The reader of the whole file adds where it is.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a line, taken one by one. Asking for what is not there throws BadLine.
class Words {
public:
    explicit Words(std::string_view line);

    bool atEnd() const { return next_ == words_.size(); }
    bool nextIsNumber() const;
    std::string take();
    double takeNumber();
    double takePositiveNumber();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// Throws BadLine unless the whole word is a number.
double toNumber(std::string_view word);

} // namespace bake
