// Reads past the end of an array, so that the sanitizers report where: by function, file and line, once
// their symbolizer is installed.
#include <vector>

[[gnu::noinline]] int readPastTheEnd(const std::vector<int>& numbers)
{
    return numbers.data()[numbers.size()];
}

int main(int argc, char* /*argv*/[])
{
    return readPastTheEnd(std::vector<int>(static_cast<std::size_t>(argc), 1));
}
