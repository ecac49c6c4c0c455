#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/scene/template.h"
#include "engine/storage/file_system.h"
#include "engine/ui/label.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace {

using engine::AssetKind;
using engine::Assets;
using engine::Localization;

/// The pipeline refuses a term that any language lacks, so one that is found is in all of them.
void ExpectTermInEveryLanguage(const std::string& term, const std::string& where)
{
    EXPECT_TRUE(Localization::Current().Has(term)) << where << " names the missing term " << term;
}

/// The texts that stand in quotes right after each `call` in `source`.
std::vector<std::string> LiteralsAfter(std::string_view call, std::string_view source)
{
    std::vector<std::string> literals;
    for (auto at = source.find(call); at != source.npos; at = source.find(call, at + 1)) {
        const auto begin = at + call.size(), end = source.find('"', begin);
        if (source[end + 1] == ')' || source[end + 1] == ',')
            literals.emplace_back(source.substr(begin, end - begin));
    }
    return literals;
}

// Reading a template resolves each reference, sprite, sound, clip and material that it names, or throws.
TEST(Content, EveryTemplateIsWiredAndTranslated)
{
    support::EngineDriver driver;
    const std::vector<std::string> names = Assets::Current().Names(AssetKind::Template);
    ASSERT_FALSE(names.empty());

    for (const std::string& name : names) {
        try {
            const engine::Node& node = engine::InstantiateInactive(name, driver.Root());
            for (const engine::Label* label : node.GetAllInChildren<engine::Label>())
                if (!label->Term().empty())
                    ExpectTermInEveryLanguage(label->Term(), label->GetNode().Path());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(Content, EveryTermAndSpriteThatTheCodeNamesExists)
{
    support::EngineDriver driver;
    const auto sources = Assets::InstalledFolder() / "../../../src";
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.path().extension() != ".cpp")
            continue;
        const std::string source = engine::FileSystem::Current().Read(file);
        for (const char* call : {"SetTerm(\"", "Translate(\""})
            for (const std::string& term : LiteralsAfter(call, source))
                ExpectTermInEveryLanguage(term, file.path().filename());
        for (const std::string& sprite : LiteralsAfter("etSprite(\"", source))
            EXPECT_TRUE(Assets::Current().Has(AssetKind::Sprite, sprite)) << file.path() << " names " << sprite;
    }
}

} // namespace
