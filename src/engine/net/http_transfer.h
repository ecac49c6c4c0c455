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

    /// Takes note of what has moved since the last call, and answers whether the transfer has broken one of its limits:
    /// nothing moved for too long, an answer took too long, or an archive came too slowly.
    bool CheckLimits();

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
    std::size_t _maxBytes;
    std::size_t _bytesReceived = 0;
    std::int64_t _bytesMoved = 0;
    std::optional<std::chrono::steady_clock::time_point> _lastMovement;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _windowStart = _start;
    std::int64_t _receivedBeforeWindow = 0;
};

} // namespace engine
