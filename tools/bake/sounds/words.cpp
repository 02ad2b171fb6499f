/*
 * Splits a line at its spaces and hands the words out from left to right; next_ is the position
 * that all the taking methods share and move on.
 */
#include "bake/sounds/words.h"

#include "bake/core/text.h"

namespace bake {

Words::Words(std::string_view line) : words_(split(line, ' '))
{
    // Empty words would otherwise be taken for names or numbers and keep atEnd() from being true.
    std::erase(words_, "");
}

bool Words::nextIsNumber() const
{
    // Looks at the first character alone: `-x` passes here and fails later, in toNumber().
    return !atEnd() && words_[next_].find_first_of("-.0123456789") == 0;
}

std::string Words::take()
{
    if (atEnd())
        throw BadLine("the line ends too soon");
    return words_[next_++];
}

double Words::takeNumber()
{
    return toNumber(take());
}

double Words::takePositiveNumber()
{
    const double number = takeNumber();
    // take() has already moved next_ on, so the word to blame is the one before it.
    if (number <= 0)
        throw BadLine(words_[next_ - 1] + " must be above 0");
    return number;
}

double toNumber(std::string_view word)
{
    const std::optional<double> number = parseNumber(word);
    if (!number)
        throw BadLine("\"" + std::string(word) + "\" is not a number");
    return *number;
}

} // namespace bake
