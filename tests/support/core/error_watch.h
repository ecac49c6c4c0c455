#pragma once

#include "engine/base/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace support {

/// Fails the running test for every error line that it did not expect. Boundaries log an exception and go on, so
/// without this a fault could pass unseen.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// At least one error line containing `text` must be logged before the watch ends.
    void Expect(std::string text);

    /// Error lines containing `text` may be logged.
    void Allow(std::string text);

private:
    struct Pattern {
        std::string text;
        bool outstanding;
    };

    void Hear(const std::string& line);

    std::mutex _mutex;
    std::vector<Pattern> _patterns;
    engine::ErrorHook _hook;
};

} // namespace support
