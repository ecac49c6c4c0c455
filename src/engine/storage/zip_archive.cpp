/*
 * Opens a zip archive over bytes in memory with libzip and unpacks single entries by index into
 * strings. The constructor either leaves an open archive or throws, so the other methods rely on a
 * valid handle. `Read` limits the unpacked size twice, first by the size that the entry claims and
 * then by what really comes out.
 */
#include "engine/storage/zip_archive.h"

#include <array>

#include <fmt/format.h>

#include <zip.h>
#include <zlib.h>

namespace engine {

ZipArchive::ZipArchive(std::string_view bytes) : _archive(nullptr, zip_discard)
{
    // libzip would take no bytes at all for an archive without entries.
    if (bytes.empty())
        throw ZipError("The archive is empty");

    zip_error_t error;
    zip_error_init(&error);
    // The message belongs to `error`, and the exception copies it before this owner frees it.
    const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> errorOwner(&error, zip_error_fini);

    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source)
        _archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!_archive) {
        // An opened archive owns its source; after a failed opening it is still ours to free.
        zip_source_free(source);
        throw ZipError(zip_error_strerror(&error));
    }
}

size_t ZipArchive::EntryCount() const
{
    return zip_get_num_entries(_archive.get(), 0);
}

std::string ZipArchive::EntryName(size_t index) const
{
    const char* name = zip_get_name(_archive.get(), index, 0);
    if (!name)
        throw ZipError(zip_strerror(_archive.get()));
    return name;
}

std::string ZipArchive::Read(size_t index, std::size_t maxBytes) const
{
    const auto tooLarge = [&] {
        throw ZipError(fmt::format("{} unpacks to more than {} bytes", EntryName(index), maxBytes));
    };
    // This only spares the work of unpacking. The claimed size may be absent or false, so the loop
    // below counts for itself.
    if (zip_stat_t status; zip_stat_index(_archive.get(), index, 0, &status) == 0 && (status.valid & ZIP_STAT_SIZE) &&
                           status.size > maxBytes)
        tooLarge();

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_archive.get(), index, 0),
                                                                  zip_fclose);
    if (!entry)
        throw ZipError(zip_strerror(_archive.get()));

    std::string bytes;
    std::array<char, 16 * 1024> buffer;
    // Reading goes on until 0, because libzip compares the checksum at the end of the entry and
    // reports a mismatch as a negative count.
    while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        if (count < 0)
            throw ZipError(zip_file_strerror(entry.get()));
        bytes.append(buffer.data(), count);
        // With a limit of 20000, the first full buffer of 16384 bytes passes and a second one,
        // making 32768, throws.
        if (bytes.size() > maxBytes)
            tooLarge();
    }
    return bytes;
}

std::uint32_t Crc32(std::string_view bytes)
{
    // `crc32_z` takes a `size_t` length, where `crc32` takes only an unsigned int. Empty input
    // gives 0.
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

} // namespace engine
