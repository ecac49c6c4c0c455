/*
 * Carries one request through a libcurl easy handle: the constructor sets it up, Receive gathers
 * the body in memory or in a file, CheckLimits watches its pace, and Finish turns the outcome into
 * a response. An error text noted along the way, by Receive or CheckLimits, takes precedence over
 * libcurl's result code. A download stays marked as unfinished until it has been synced after a
 * full success, and the destructor removes a file still so marked.
 */
#include "engine/net/http_transfer.h"

#include "engine/storage/file_system.h"

#include <utility>

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>

namespace engine {
namespace {

// A chain that goes on after five redirects ends as a libcurl error.
constexpr long MaxRedirects = 5;

// T must be the very type libcurl writes for that item, long for the response code and curl_off_t
// for the items ending in _T, as the call cannot check it. If the call fails, the value stays 0.
template <class T>
T Info(CURL* handle, CURLINFO what)
{
    T value{};
    curl_easy_getinfo(handle, what, &value);
    return value;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, HttpTimeouts timeouts)
    : _request(std::move(request)),
      _timeouts(timeouts),
      _handle(curl_easy_init(), curl_easy_cleanup),
      _maxBytes(_request.payload == HttpPayload::Archive ? MaxArchiveBytes : MaxAnswerBytes)
{
    CURL* handle = Handle();
    // Refuses a declared length beyond the cap before the body comes; Receive counts what comes all the same.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBytes));
    curl_easy_setopt(handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes whole milliseconds: 3.5 s becomes 3500.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectSeconds * 1000));
    // Giving up must not wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this pointer, so the transfer must not change its address while the handle is
    // in use.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);

    // The environment's proxy is honoured, but what is meant for this machine stays on it.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, _request.proxy.empty() ? nullptr : "");
    if (!_request.proxy.empty())
        curl_easy_setopt(handle, CURLOPT_PROXY, _request.proxy.c_str());
    else if (_request.url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");

    if (_request.formBody) {
        // The size is given apart, so a body with zero bytes in it goes out whole. libcurl does
        // not copy the body but reads it from _request, which must stay unchanged until the
        // transfer ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.formBody->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, _request.formBody->data());
    } else {
        // Only a GET follows redirects, and never from https down to http.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         _request.url.starts_with("http:") ? "http,https" : "https");
    }
}

HttpTransfer::~HttpTransfer()
{
    // Also reached after an HTTP error status, whose body Receive has already written to the file.
    if (std::error_code ignored; _unfinishedDownload)
        std::filesystem::remove(_request.downloadTo, ignored);
}

bool HttpTransfer::CheckLimits()
{
    const auto now = std::chrono::steady_clock::now();
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    if (_request.payload == HttpPayload::Answer && seconds(now - _start) > _timeouts.answerSeconds) {
        _response.error = fmt::format("The answer took longer than {} s", _timeouts.answerSeconds);
        return true;
    }

    // Until the request can go out, the connect time-out is in charge.
    if (Info<curl_off_t>(Handle(), CURLINFO_PRETRANSFER_TIME_T) == 0)
        return false;

    const auto received = Info<curl_off_t>(Handle(), CURLINFO_SIZE_DOWNLOAD_T);
    const auto expected = Info<curl_off_t>(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // The expected length is -1 when the server gave none, and progress then stays as it is.
    if (_request.progress && expected > 0)
        *_request.progress = static_cast<float>(received) / static_cast<float>(expected);

    const auto moved = received + Info<curl_off_t>(Handle(), CURLINFO_SIZE_UPLOAD_T);
    // The first check after the connection is ready only starts the stall clock, so connecting
    // does not count. From then on any change in the bytes sent or received restarts it, and a
    // server that is slow to begin its answer counts as stalled too.
    if (std::exchange(_bytesMoved, moved) != moved || !_lastMovement)
        _lastMovement = now;
    // No text is set here: the caller passes a time-out code to Finish, which words the error.
    if (seconds(now - *_lastMovement) > _timeouts.stallSeconds)
        return true;

    // Window after window, each whole one must have brought enough.
    if (_request.payload != HttpPayload::Archive || seconds(now - _windowStart) < _timeouts.rateWindowSeconds)
        return false;
    // With the defaults a window of 30 s needs 61,440 bytes: 45,000 make 1500 bytes a second and
    // fail. The first window starts at construction, so it includes the connecting, and an archive
    // that ends within it is never judged by rate.
    const double rate = double(received - _receivedBeforeWindow) / seconds(now - _windowStart);
    _windowStart = now;
    _receivedBeforeWindow = received;
    if (rate >= _timeouts.leastArchiveBytesPerSecond)
        return false;
    _response.error = fmt::format("The download came at {:.0f} bytes a second, slower than the least of {:.0f}", rate,
                                  _timeouts.leastArchiveBytesPerSecond);
    return true;
}

HttpResponse HttpTransfer::Finish(int result)
{
    _response.status = static_cast<int>(Info<long>(Handle(), CURLINFO_RESPONSE_CODE));
    // Where Receive has stopped the transfer, libcurl's code would only speak of a write error, so
    // the text noted there is kept. The response is moved out, so Finish may be called only once.
    if (!_response.Succeeded())
        return std::move(_response);

    if (result == CURLE_FILESIZE_EXCEEDED)
        _response.error = fmt::format("The answer holds more than {} bytes", _maxBytes);
    else if (result != CURLE_OK)
        _response.error = curl_easy_strerror(static_cast<CURLcode>(result));
    else if (_response.status / 100 != 2)
        _response.error = fmt::format("HTTP status {}", _response.status);
    else if (!_request.downloadTo.empty())
        KeepDownload();

    if (_request.progress && _response.Succeeded())
        *_request.progress = 1;
    return std::move(_response);
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::string_view received(bytes, size * count);
    transfer._bytesReceived += received.size();
    if (transfer._bytesReceived > transfer._maxBytes) {
        transfer._response.error = fmt::format("The answer holds more than {} bytes", transfer._maxBytes);
        return CURL_WRITEFUNC_ERROR;
    }
    // An exception must not pass through libcurl's C code, so it becomes an error text and a
    // return value that ends the transfer.
    try {
        if (transfer._request.downloadTo.empty())
            transfer._response.body += received;
        else
            transfer.DownloadFile().Write(received);
        return received.size();
    } catch (const std::exception& error) {
        transfer._response.error = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

FileDescriptor& HttpTransfer::DownloadFile()
{
    // Opened at the first bytes, which empties a file already there. If opening throws, the
    // optional stays empty and the destructor removes nothing.
    if (!_unfinishedDownload)
        _unfinishedDownload.emplace(_request.downloadTo, O_WRONLY | O_CREAT | O_TRUNC);
    return *_unfinishedDownload;
}

void HttpTransfer::KeepDownload()
{
    try {
        // DownloadFile also creates the file when the body was empty. Only the reset marks it as
        // kept: if Sync throws, the destructor still removes it.
        DownloadFile().Sync();
        _unfinishedDownload.reset();
    } catch (const FileError& error) {
        _response.error = error.what();
    }
}

} // namespace engine
