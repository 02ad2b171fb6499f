/*
 * Hands a file to Python's plistlib through a shell and returns what the script prints, as a
 * second opinion on property lists.
 */
#include "support/independent_plist_reader.h"

#include <cstdio>

namespace support {

std::string readIndependently(const std::string& path)
{
    const std::string script = "import plistlib, sys\n"
                               "with open(sys.argv[1], \"rb\") as f: root = plistlib.load(f)\n"
                               "for key, value in root.items():\n"
                               "    text = \"|\".join(value) if isinstance(value, list) else str(value)\n"
                               "    sys.stdout.buffer.write((key + \"=\" + text + \"\\n\").encode())\n";
    // The shell gets the script between single quotes, so the script itself may hold none.
    const std::string command = "python3 -c '" + script + "' '" + path + "' 2>/dev/null";
    std::string lines;
    FILE* reader = ::popen(command.c_str(), "r");
    if (!reader)
        return lines;
    char buffer[256];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, reader)) > 0;)
        lines.append(buffer, count);
    // A failed exit status discards even the lines that were already read.
    return ::pclose(reader) == 0 ? lines : "";
}

} // namespace support
