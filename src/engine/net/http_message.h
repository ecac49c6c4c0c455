#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// How much of a response has arrived, from 0 to 1. It stays 0 while the server has not told the size.
using HttpProgress = std::atomic<float>;

/// What a request fetches, which sets how much of it may come and how slowly.
enum class HttpPayload {
    /// A short answer, such as the time or a list: it has a cap on its size and a limit on its whole time.
    Answer,
    /// An archive, such as a pack: it may take as long as it needs, as long as it keeps a least rate.
    Archive,
};

/// The largest real answer, a list of packs, holds a few hundred bytes.
inline constexpr std::size_t MaxAnswerBytes = 1 << 20;
/// The largest real archive, a pack, holds some megabytes.
inline constexpr std::size_t MaxArchiveBytes = std::size_t(1) << 30;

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
    HttpPayload payload = HttpPayload::Answer;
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

/// A server that sends a byte now and then must not hold a request for good, so beyond the stall each payload has a
/// limit of its own. The defaults are far above what a slow real connection needs.
struct HttpTimeouts {
    double connectSeconds = 3.5;
    double stallSeconds = 3.5;
    /// The whole of an answer, from the connection to its last byte.
    double answerSeconds = 20;
    /// An archive fails when fewer bytes than this came on average over a whole window.
    double leastArchiveBytesPerSecond = 2048;
    double rateWindowSeconds = 30;
};

} // namespace engine
