/*
 * Checks each error line against the registered texts as it is logged, and at the end reports the
 * expected ones that never came. A mutex guards the patterns, so lines may arrive from other
 * threads.
 */
#include "support/core/error_watch.h"

#include <gtest/gtest.h>

namespace support {

ErrorWatch::ErrorWatch()
    : _hook([this](const std::string& message, const std::string& origin) {
          Hear(origin.empty() ? message : message + " (in " + origin + ")");
      })
{
}

ErrorWatch::~ErrorWatch()
{
    const std::scoped_lock lock(_mutex);
    for (const Pattern& pattern : _patterns)
        if (pattern.outstanding)
            ADD_FAILURE() << "no error line contained: " << pattern.text;
}

void ErrorWatch::Expect(std::string text)
{
    const std::scoped_lock lock(_mutex);
    _patterns.push_back({std::move(text), true});
}

void ErrorWatch::Allow(std::string text)
{
    const std::scoped_lock lock(_mutex);
    _patterns.push_back({std::move(text), false});
}

void ErrorWatch::Hear(const std::string& line)
{
    const std::scoped_lock lock(_mutex);
    bool known = false;
    // The loop does not stop at a match, so one line can satisfy several expectations. An empty
    // text matches every line.
    for (Pattern& pattern : _patterns) {
        if (line.find(pattern.text) != line.npos) {
            pattern.outstanding = false;
            known = true;
        }
    }
    if (!known)
        ADD_FAILURE() << "unexpected error line: " << line;
}

} // namespace support
