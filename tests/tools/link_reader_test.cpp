// How the design tool's byte stream becomes commands: messages end at gaps, and what cannot be a command is dropped
// with one note.
#include "tools/link_reader.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A chunk as it is read, or a gap when it is empty.
using Reads = std::vector<std::string>;
constexpr auto Gap = "";

struct Outcome {
    std::vector<std::pair<int, std::string>> commands;
    int notes = 0;
};

// Notes are collected only when a gap is fed, so a list of reads has to end with Gap for its last
// message and its notes to be counted.
Outcome Feed(const Reads& reads)
{
    LinkReader reader;
    Outcome outcome;
    for (const std::string& read : reads) {
        if (!read.empty()) {
            reader.Take(read);
            continue;
        }
        // Gap() gives back nothing when no message is complete. A lone code byte followed by a gap
        // adds no command; the code waits for the text after it.
        if (auto command = reader.Gap())
            outcome.commands.emplace_back(command->command, command->source);
        // The unknown-code case passes two gaps and expects one note in total, so a note must be
        // handed out once and not again at the next gap.
        outcome.notes += int(reader.TakeNotes().size());
    }
    return outcome;
}

std::string Code(int code)
{
    // Where char is signed, 200 becomes a negative value here, but the byte is still 0xC8. The
    // reader has to take it as unsigned to report 200.
    return std::string(1, char(code));
}

TEST(LinkReader, CutsMessagesAtGaps)
{
    // With the code byte in front, the 3000 characters arrive as reads of 1024, 1024 and 953
    // bytes.
    const std::string scenario(3000, 's');
    // In the merged case the second code byte, 200, is no longer at the start of a message, so it
    // is text above ASCII and comes out as a question mark.
    const struct {
        const char* name;
        Reads reads;
        std::vector<std::pair<int, std::string>> commands;
        int notes;
    } cases[] = {
        {"a message read in chunks without a gap is one command",
         {Code(200) + scenario.substr(0, 1023), scenario.substr(1023, 1024), scenario.substr(2047), Gap},
         {{200, scenario}},
         0},
        {"a lone code byte takes the text after the pause",
         {Code(100), Gap, R"({"id": "t"})", Gap},
         {{100, R"({"id": "t"})"}},
         0},
        {"two messages without a pause merge into one",
         {Code(250) + "a,{}" + Code(200) + "b", Gap},
         {{250, "a,{}?b"}},
         0},
        {"bytes above ASCII arrive as question marks", {Code(250) + "d,\xc3\xa9", Gap}, {{250, "d,??"}}, 0},
        {"an unknown code drops its message to the gap with one note",
         {Code(7) + "xxxx", "more of it", Gap, Code(100) + "{}", Gap},
         {{100, "{}"}},
         1},
        {"a gap before any message is nothing", {Gap, Gap}, {}, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Outcome outcome = Feed(test.reads);
        EXPECT_EQ(outcome.commands, test.commands);
        EXPECT_EQ(outcome.notes, test.notes);
    }
}

TEST(LinkReader, DropsAMessageOverTheCapToItsEndAndThenReadsTheNext)
{
    const std::string chunk(1 << 20, 'x');
    Reads reads{Code(200)};
    // The division rounds down and the loop runs once more than its result, so the total passes
    // the cap whatever the cap is.
    for (std::size_t read = 0; read <= LinkReader::MaxMessageBytes / chunk.size(); ++read)
        reads.push_back(chunk);
    reads.insert(reads.end(), {Gap, Code(100) + "{}", Gap});

    const Outcome outcome = Feed(reads);
    EXPECT_EQ(outcome.notes, 1);
    EXPECT_EQ(outcome.commands, (std::vector<std::pair<int, std::string>>{{100, "{}"}}));

    // Up to the cap itself, a message is whole.
    const Outcome atCap = Feed({Code(200) + std::string(LinkReader::MaxMessageBytes, 'y'), Gap});
    // The code byte does not count towards the cap: the whole message is one byte longer than
    // MaxMessageBytes and still arrives.
    ASSERT_EQ(atCap.commands.size(), 1u);
    EXPECT_EQ(atCap.commands[0].second.size(), LinkReader::MaxMessageBytes);
}

} // namespace
} // namespace game
