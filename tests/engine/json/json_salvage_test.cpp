/*
 * Runs SalvageJson over damaged documents and compares what is left, flattened by Shape, with the
 * repairs it noted. Damage falls into two kinds: a value that can be skipped but not kept is left
 * out with a repair, while text whose grammar is broken, or that holds too many values, throws a
 * JsonError.
 */
#include "engine/json/json_salvage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

// The string limit is inclusive: sixteen bytes stay and seventeen are left out.
constexpr SalvageLimits Limits{.stringBytes = 16, .values = 1000};

/// The document as the strict parser would give it, for comparing what is kept.
std::string Shape(const Json& value)
{
    // The kinds are tried one by one, and whole numbers apart from real ones, so
    // 18446744073709551616 shows as 1.8446744073709552e+19. Strings are not escaped, so a line
    // break in a value stands as itself in the result.
    if (value.IsNull())
        return "null";
    if (const bool* flag = value.If<bool>())
        return *flag ? "true" : "false";
    if (const auto* whole = value.If<std::int64_t>())
        return std::to_string(*whole);
    if (const double* real = value.If<double>())
        return fmt::format("{}", *real);
    if (const auto* text = value.If<std::string>())
        return '"' + *text + '"';
    std::string shape;
    if (const auto* array = value.If<Json::Array>()) {
        // An empty shape means that no element has been added yet. This holds because no value has
        // an empty shape: even an empty string gives its two quotes.
        for (const Json& element : *array)
            shape += (shape.empty() ? "" : ",") + Shape(element);
        return '[' + shape + ']';
    }
    // Members are the one kind left here, so the pointer is used without a check.
    for (const Json::Member& member : *value.If<Json::Members>())
        shape += fmt::format("{}{}:{}", shape.empty() ? "" : ",", member.key, Shape(member.value));
    return '{' + shape + '}';
}

// Nested(3) gives [[[1]]].
std::string Nested(std::size_t depth, std::string_view inner = "1")
{
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

struct Salvage {
    std::string text;
    std::string kept;
    std::vector<std::string> repairs;
};

class SalvagingJson : public testing::TestWithParam<Salvage> {};

// The repairs are compared whole, so a sound document must leave the list empty.
TEST_P(SalvagingJson, KeepsAllButTheValuesThatCannotStand)
{
    JsonRepairs repairs;
    const Json document = SalvageJson(GetParam().text, "state.json", Limits, repairs);
    EXPECT_EQ(Shape(document), GetParam().kept);
    EXPECT_EQ(repairs, GetParam().repairs);
}

// A number too small becomes 0 without a repair, while one too large is left out. Indexes and
// member numbers refer to the source, counting what was dropped: the bad key is member 5, after
// four members that went too. The deep value hides brackets inside strings and keys, so skipping
// it must read strings as strings to find its end. An object around 126 arrays opens 127 levels
// and stays within the 128 allowed.
INSTANTIATE_TEST_SUITE_P(
    Damage, SalvagingJson,
    testing::Values(
        // A sound document comes through as the strict parser reads it, comments and all.
        Salvage{R"({"a": [1, -2.5, 3e2, true, null, "x\u00e9\ud83d\ude00\n"], /* c */ "b": {} // d
                   , "c": 1e-400, "d": 18446744073709551616})",
                "{a:[1,-2.5,300,true,null,\"xé😀\n\"],b:{},c:0,d:1.8446744073709552e+19}",
                {}},
        Salvage{R"({"camera": {"X": 1e400, "Y": 5}, "list": [1, -1e999, 2]})",
                "{camera:{Y:5},list:[1,2]}",
                {"state.json: camera.X: 1e400 is too large for a number; it is left out",
                 "state.json: list[1]: -1e999 is too large for a number; it is left out"}},
        Salvage{R"({"name": "0123456789abcdefg", "ok": "0123456789abcdef", "tags": ["a", "0123456789abcdefgh", "b"]})",
                "{ok:\"0123456789abcdef\",tags:[\"a\",\"b\"]}",
                {"state.json: name: a string of more than 16 bytes; it is left out",
                 "state.json: tags[1]: a string of more than 16 bytes; it is left out"}},
        Salvage{"{\"a\": \"\xff\", \"b\": \"\\q\", \"c\": \"\\udc00\", \"d\": \"x\ty\", \"\xc0\": 1, \"e\": 2}",
                "{e:2}",
                {"state.json: a: a string that is no UTF-8; it is left out",
                 "state.json: b: a broken escape in a string; it is left out",
                 "state.json: c: a broken escape in a string; it is left out",
                 "state.json: d: a control character in a string; it is left out",
                 "state.json: the key of member 5: a string that is no UTF-8; the member is left out"}},
        // The member of the innermost object that holds too deep a value goes whole; its neighbours stay.
        Salvage{R"({"world": {"items": )" + Nested(100'000, R"({"]": "[", "x": ["}"]})") +
                    R"(, "weather": 5}, "b": 1})",
                "{world:{weather:5},b:1}",
                {"state.json: world.items: nested more than 128 deep; it is left out"}},
        Salvage{"{\"keep\": " + Nested(126) + "}", "{keep:" + Nested(126) + "}", {}},
        Salvage{
            "[1, " + Nested(200) + ", 2]", "[1,2]", {"state.json: [1]: nested more than 128 deep; it is left out"}}));

TEST(SalvagingJsonText, FailsOnlyForTextThatIsNoJsonAtAll)
{
    for (const std::string_view text :
         {"", "{", R"({"a": 1)", R"({"a" 1})", R"({"a": 01})", R"({"a": tru})", R"({"a": "open)", "{} x",
          R"({"a": 1,})", "/* open", R"({"a": 1.})", R"({"deep": [[[[)"}) {
        JsonRepairs repairs;
        EXPECT_THAT(([&] { SalvageJson(text, "state.json", Limits, repairs); }),
                    ThrowsMessage<JsonError>(HasSubstr("state.json: line 1, column")))
            << text;
    }

    JsonRepairs repairs;
    std::string values = "[0";
    for (int value = 1; value < 1000; ++value)
        values += ",0";
    // The array counts as a value too: a thousand zeros and their array make 1001, which passes a
    // limit of 1001 and fails one of 1000.
    EXPECT_NO_THROW(SalvageJson(values + "]", "state.json", {.stringBytes = 16, .values = 1001}, repairs));
    EXPECT_THAT(([&] { SalvageJson(values + "]", "state.json", Limits, repairs); }),
                ThrowsMessage<JsonError>(HasSubstr("more than 1000 values")));
    // Lines and columns count from one: two spaces, "b", the colon and a space fill seven columns
    // of the third line.
    EXPECT_THAT(([&] { SalvageJson("{\n  \"a\": 1,\n  \"b\": ?}", "state.json", Limits, repairs); }),
                ThrowsMessage<JsonError>(HasSubstr("state.json: line 3, column 8: expected a value")));
    // A text that is refused leaves no repairs behind.
    EXPECT_THAT(repairs, IsEmpty());
}

TEST(SalvagingJsonText, QuotesNoMoreThanTheStartOfAnOverlongNumberOrKey)
{
    JsonRepairs repairs;
    const std::string key(100, 'k');
    // The string limit is raised to 1000 so that the long key stands and only the number, 1 with
    // 400 zeros, is too large. Doubled braces are fmt's way of writing a single one.
    SalvageJson(fmt::format(R"({{"{}": [1{}]}})", key, std::string(400, '0')), "state.json",
                {.stringBytes = 1000, .values = 10}, repairs);
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_LT(repairs[0].size(), 150u);
    // Key and number are each cut to 40 characters before the ellipsis; for the number that is the
    // 1 and 39 zeros.
    EXPECT_THAT(repairs[0], HasSubstr(std::string(40, 'k') + "…[0]: 1" + std::string(39, '0') + "…"));
}

} // namespace
} // namespace engine
