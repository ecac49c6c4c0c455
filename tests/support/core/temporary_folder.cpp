/*
 * Creates a uniquely named folder for as long as the object lives.
 */
#include "support/core/temporary_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace support {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "brambleford-XXXXXX";
    // `mkdtemp` writes the final name into `pattern` itself.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace support
