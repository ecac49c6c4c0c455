/*
 * Builds the archive as a file in a temporary folder with libzip and reads its bytes back.
 */
#include "support/engine/make_zip.h"

#include "engine/storage/file_system.h"
#include "support/core/temporary_folder.h"

#include <zip.h>

namespace support {

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries, bool compressed)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entries must live until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0),
                                 compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return engine::FileSystem().Read(file, std::size_t(1) << 30);
}

} // namespace support
