#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// How much of a response has arrived, from 0 to 1. It stays 0 while the server has not told the size.
using HttpProgress = std::atomic<float>;

struct HttpRequest {
    /// Only http and https are spoken, and https is verified.
    std::string url;
    /// Makes the request a POST, with the form content type. It is sent as it stands.
    std::optional<std::string> formBody;
    /// "host:port" of an HTTP proxy, or empty.
    std::string proxy;
    /// When set, the body goes to this file in place of the response. A failed download leaves no file.
    std::filesystem::path downloadTo;
    std::shared_ptr<HttpProgress> progress;
    /// Not worth waiting for when the game quits.
    bool expendable = false;
};

struct HttpResponse {
    /// A whole answer arrived, with a 2xx status.
    bool Succeeded() const { return error.empty(); }

    /// 0 when no answer came.
    int status = 0;
    std::string body;
    std::string error;
};

/// There is no limit on the whole of a request: a slow download goes on for as long as it moves.
struct HttpTimeouts {
    double connectSeconds = 3.5;
    double stallSeconds = 3.5;
};

} // namespace engine
