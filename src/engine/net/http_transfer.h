#pragma once

#include "engine/net/http_message.h"
#include "engine/storage/file_descriptor.h"

#include <chrono>
#include <cstdint>

namespace engine {

/// One request on its way, as the network thread sees it.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, HttpTimeouts timeouts);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// The libcurl easy handle.
    void* Handle() const { return _handle.get(); }

    /// Takes note of what has moved since the last call, and answers whether nothing has for too long.
    bool CheckStalled();

    /// Ends the transfer with libcurl's result code.
    HttpResponse Finish(int result);

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* self);

    FileDescriptor& DownloadFile();
    void KeepDownload();

    HttpRequest _request;
    HttpTimeouts _timeouts;
    HttpResponse _response;
    std::optional<FileDescriptor> _unfinishedDownload;
    std::unique_ptr<void, void (*)(void*)> _handle;
    std::int64_t _bytesMoved = 0;
    std::optional<std::chrono::steady_clock::time_point> _lastMovement;
};

} // namespace engine
