/*
 * Copies the stream's buffer whole, in binary mode so that line endings stay unchanged.
 */
#include "support/core/file_text.h"

#include <fstream>
#include <sstream>

namespace support {

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace support
