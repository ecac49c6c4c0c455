#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A command of the design tool: its code byte and its text.
struct ExternalCommand {
    int command = 0;
    std::string source;
};

/// Cuts what the design tool sends into commands. The link has no lengths and no terminators: a message is one code
/// byte and its text, and it ends where the bytes stop coming for a moment, which the reader reports as a gap. A
/// message that is too long, or that starts with an unknown code, is dropped up to the next gap with one note.
class LinkReader {
public:
    static constexpr std::size_t MaxMessageBytes = 8 << 20;

    /// Bytes as they have been read.
    void Take(std::string_view chunk);

    /// No more bytes for now: the command that is complete, if there is one. A lone code byte stays open, and the
    /// bytes after the gap are its text.
    std::optional<ExternalCommand> Gap();

    /// What was dropped since the last call, one line each.
    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

private:
    enum class Discarding { No, UnknownCode, TooLong };

    void Append(std::string_view bytes);

    int _code = 0;
    std::string _text;
    Discarding _discarding = Discarding::No;
    std::vector<std::string> _notes;
};

} // namespace game
