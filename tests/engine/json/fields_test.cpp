/*
 * Reads and writes small structs through their Describe functions, which tie JSON keys to members.
 * ReadJson makes a new object, PopulateJson changes one that exists, and WriteJson turns it back
 * into text, so most tests compare two of these. A strict reading throws a JsonError that names
 * the place; a reading given a JsonRepairs list notes the trouble there and goes on.
 */
#include "engine/json/fields.h"

#include <gmock/gmock.h>

#include <map>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The gap before 40 tells a value from a position: the number 40 must read as Mango, though Mango
// is third in the list.
enum class Fruit { None = -1, Lime, Mango = 40 };

struct Goods {
    static void Describe(Fields<Goods>& fields)
    {
        fields.Required("Id", &Goods::id);
        fields.Add("Price", &Goods::price);
    }

    std::string id;
    // The default shows when a reading leaves the price alone: it stays 5 where "Price" is absent
    // or, in a repairing reading, holds text.
    int price = 5;
};

struct Prize {
    virtual ~Prize() = default;
    static void Describe(Fields<Prize>& fields) { fields.Add("type", &Prize::type); }
    static void DescribeFamily(Family<Prize>& family);

    std::string type;
};

struct Coins : Prize {
    static void Describe(Fields<Coins>& fields)
    {
        fields.Add("amount", &Coins::amount);
        // Keys are written in the order they are described, so "amount" comes before "type" in the
        // text that the round trip compares.
        fields.Include<Prize>();
    }

    std::int64_t amount = 0;
};

// Defined only here because adding Coins to the family needs the complete type. The value of
// "type" picks the class to make, so "coins" gives a Coins behind a Prize pointer.
void Prize::DescribeFamily(Family<Prize>& family)
{
    family.Add<Coins>("coins");
}

struct Shop {
    static void Describe(Fields<Shop>& fields)
    {
        fields.Add("Goods", &Shop::goods);
        fields.Add("Prizes", &Shop::prizes);
        fields.Add("Stock", &Shop::stock);
        fields.ByName("Special", &Shop::special);
        fields.Add("Discount", &Shop::discount);
        fields.Add("Motto", &Shop::motto);
        fields.Add("Doors", &Shop::doors);
        // Runs once for each reading of a Shop, so timesRead is 2 after ReadJson followed by
        // PopulateJson.
        fields.AfterRead([](Shop& shop) { ++shop.timesRead; });
    }

    std::vector<Goods> goods;
    std::vector<std::shared_ptr<Prize>> prizes;
    std::map<Fruit, int> stock;
    Fruit special = Fruit::None;
    float discount = 0;
    // An empty motto differs from none: "Motto":"" survives the round trip, while an absent key
    // leaves nullopt.
    std::optional<std::string> motto;
    std::vector<int> doors;
    int timesRead = 0;
};

TEST(JsonFields, WhatIsWrittenReadsBackTheSame)
{
    // The amount is 2^53 + 1, which a double would round to 9007199254740992, so the round trip
    // holds only if whole numbers never pass through one.
    const std::string text = R"({"Goods":[{"Id":"a \"б\"\n","Price":-3}],)"
                             R"("Prizes":[{"amount":9007199254740993,"type":"coins"}],"Stock":{"Lime":2},)"
                             R"("Special":"Mango","Discount":0.1,"Motto":"","Doors":[]})";
    const Shop shop = ReadJson<Shop>(text, "shop.json");
    EXPECT_EQ(WriteJson(shop), text);
    // Defaults left out of the shorter text come back from the member initialisers, so writing in
    // full again gives the first text. The required "Id" is written even when it is empty.
    EXPECT_EQ(WriteJson(ReadJson<Shop>(WriteJson(shop, {.indented = true, .omitDefaults = true}), "")), text);
    EXPECT_EQ(WriteJson(Goods{"", 5}, {.omitDefaults = true}), R"({"Id":""})");
}

TEST(JsonFields, PopulatingAppendsToListsReplacesFamiliesAndKeepsTheAbsent)
{
    Shop shop = ReadJson<Shop>(R"({"Doors":[1],"Prizes":[{"type":"coins"},{"type":"coins"}],"Discount":2})", "a");
    // Keys match whatever their case, so "doors" adds 2 to the list. The prizes start afresh
    // instead: the two old ones go, the unknown "pony" is passed over and one is left. "New"
    // matches no field and is ignored.
    PopulateJson(shop, R"({"doors":[2],"Prizes":[{"type":"pony"},{"type":"coins"}],"Special":40,"New":1})", "b");

    EXPECT_THAT(shop.doors, ElementsAre(1, 2));
    EXPECT_EQ(shop.prizes.size(), 1u);
    EXPECT_EQ(shop.discount, 2);
    EXPECT_EQ(shop.special, Fruit::Mango);
    EXPECT_EQ(shop.motto, std::nullopt);
    EXPECT_EQ(shop.timesRead, 2);
}

TEST(JsonFields, ValuesThatJsonCannotHoldStillGiveAReadableText)
{
    Shop shop;
    // None of these bytes after the "a" form valid UTF-8 except the "z": a stray byte, an encoded
    // surrogate and a sequence cut short at the end.
    shop.motto = "a\xff\xed\xa0\x80z\xe2\x82";
    shop.discount = std::numeric_limits<float>::quiet_NaN();
    const Shop read = ReadJson<Shop>(WriteJson(shop), "shop.json");
    EXPECT_THAT(*read.motto, HasSubstr("a\uFFFD"));
    EXPECT_EQ(read.discount, 0);
}

TEST(JsonFields, MalformedTextGivesAnErrorThatSaysWhere)
{
    // The size limits differ by type: 3000000000 is past an int's 2147483647, and 1e39 past a
    // float's 3.4e38. 1e999 overflows even a double, so parsing itself stops and the message gives
    // a byte, the 17th and last of the number, instead of a path.
    const std::pair<std::string, std::string> cases[] = {
        {"", "bank.json: parse error at line 1"},
        {"null", "bank.json: the document is empty"},
        {"{\"Goods\":\n[{\"Id\":", "bank.json: parse error at line 2"},
        {"{\"Motto\":\"\xc3\x28\"}", "ill-formed UTF-8"},
        {R"({"Goods":[{"Id":"a"},{"Id":"b","Price":"9"}]})", "bank.json: Goods[1].Price: expected a number"},
        {R"({"Goods":[{"Id":"a","Price":3000000000}]})", "Goods[0].Price: 3000000000 is not between"},
        {R"({"Goods":[{"Id":"a","Price":1e30}]})", "Goods[0].Price: 1e+30 is not between"},
        {R"({"Goods":[{"Id":"a","Price":1.5}]})", "Goods[0].Price: expected a whole number"},
        {R"({"Goods":[{}]})", "Goods[0]: the key \"Id\" is required"},
        {R"({"Prizes":[{"amount":1}]})", "Prizes[0]: the key \"type\" is required"},
        {R"({"Discount":1e39})", "Discount: 1e+39 is too large"},
        {R"({"Discount":1e999})", "bank.json: at byte 17"},
        {R"({"Special":"Kiwi"})", "Special: \"Kiwi\" is none of None, Lime, Mango"},
        {"{\"Doors\":" + std::string(100'000, '['), "bank.json: Doors: nested more than"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ReadJson<Shop>(text, "bank.json"); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST(JsonFields, ARepairingReadingKeepsWhatItCanAndNamesEveryRepair)
{
    const std::string text =
        R"({"Goods":[{"Id":"a","Price":1e30},{"Price":2},{"Id":"c","Price":"9"},{"Id":"d","Price":1.5}],)"
        R"("Prizes":[{"amount":"x","type":"coins"}],"Stock":{"Lime":2,"Kiwi":3,"Mango":"many"},)"
        R"("Special":"Kiwi","Discount":1e39,"Motto":7,"Doors":[1,"two",3]})";
    JsonRepairs repairs;
    Shop shop;
    PopulateJson(shop, Json::Parse(text, "shop.json"), {.file = "shop.json", .repairs = &repairs});

    ASSERT_EQ(shop.goods.size(), 4u);
    // A number out of range is brought to the nearest limit and a fraction is cut, so 1e30 becomes
    // the largest int and 1.5 becomes 1. A value of the wrong type leaves the member's default,
    // and a bad list element or map entry is dropped alone.
    EXPECT_EQ(shop.goods[0].price, std::numeric_limits<int>::max());
    EXPECT_EQ(shop.goods[1].id, "");
    EXPECT_EQ(shop.goods[1].price, 2);
    EXPECT_EQ(shop.goods[2].price, 5);
    EXPECT_EQ(shop.goods[3].price, 1);
    ASSERT_EQ(shop.prizes.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Coins&>(*shop.prizes[0]).amount, 0);
    EXPECT_EQ(shop.stock, (std::map<Fruit, int>{{Fruit::Lime, 2}}));
    EXPECT_EQ(shop.special, Fruit::None);
    EXPECT_EQ(shop.discount, std::numeric_limits<float>::max());
    EXPECT_EQ(shop.motto, std::nullopt);
    EXPECT_THAT(shop.doors, ElementsAre(1, 3));
    EXPECT_EQ(shop.timesRead, 1);

    const std::string expected[] = {
        "shop.json: Goods[0].Price: 1e+30 is not between", "shop.json: Goods[1]: the key \"Id\" is required",
        "shop.json: Goods[2].Price: expected a number",    "shop.json: Goods[3].Price: expected a whole number",
        "shop.json: Prizes[0].amount: expected a number",  "shop.json: Stock.Kiwi: not a valid key",
        "shop.json: Stock.Mango: expected a number",       "shop.json: Special: \"Kiwi\" is none of",
        "shop.json: Discount: 1e+39 is too large",         "shop.json: Motto: expected a string",
        "shop.json: Doors[1]: expected a number",
    };
    // The messages are compared by position, so the repairs must come in this order. Stopping on a
    // wrong size keeps the loop inside the expected array.
    ASSERT_EQ(repairs.size(), std::size(expected));
    for (std::size_t i = 0; i < repairs.size(); ++i)
        EXPECT_THAT(repairs[i], HasSubstr(expected[i]));

    // What is no object at all has nothing to keep.
    EXPECT_THROW(PopulateJson(shop, Json::Parse("[]", "shop.json"), {.file = "shop.json", .repairs = &repairs}),
                 JsonError);
}

} // namespace
} // namespace engine
