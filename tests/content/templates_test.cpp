/*
 * Checks that what templates and source code refer to is really there. One test builds each
 * template under the driver's root; the other scans the source files for quoted terms and sprites.
 * Assets tells whether a sound or sprite exists, Localization whether a term has text. Terms are
 * judged in the current language, a state both tests share, so those checks run inside a loop that
 * sets each language in turn.
 */
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/base/enum_names.h"
#include "engine/scene/template.h"
#include "engine/storage/file_system.h"
#include "engine/ui/label.h"
#include "gui/base_ui_controller.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using engine::AssetKind;
using engine::Assets;
using engine::Localization;

/// Runs `check` once in each language, and leaves the first language current.
void InEveryLanguage(const std::function<void(const std::string& language)>& check)
{
    Localization& terms = Localization::Current();
    for (const std::string& language : terms.Languages()) {
        ASSERT_TRUE(terms.SetLanguage(language));
        check(language);
    }
    terms.SetLanguage(terms.Languages().front());
}

// Tests only the language that is current at the call, so callers run it inside InEveryLanguage. A
// term with an empty text fails as well, and a failure does not stop the caller's loop.
void ExpectTerm(const std::string& term, const std::string& where)
{
    const Localization& terms = Localization::Current();
    EXPECT_TRUE(terms.Has(term) && !terms.Text(term).empty())
        << where << " names the term " << term << ", which has no " << terms.Language() << " text";
}

/// The texts that stand in quotes right after each `call` in `source`.
std::vector<std::string> LiteralsAfter(std::string_view call, std::string_view source)
{
    std::vector<std::string> literals;
    for (auto at = source.find(call); at != source.npos; at = source.find(call, at + 1)) {
        // `call` ends with the opening quote, so the text starts right behind it. For
        // SetTerm("Shop") found at 0, begin is 9, end is 13, and the ')' at 14 lets Shop in. A
        // literal followed by, say, a + is only part of a name and is left out.
        const auto begin = at + call.size(), end = source.find('"', begin);
        if (source[end + 1] == ')' || source[end + 1] == ',')
            literals.emplace_back(source.substr(begin, end - begin));
    }
    return literals;
}

// Reading a template resolves each reference, sprite, clip, material and term that it names, or throws. It is read in
// every language, since terms are looked up as it is read.
TEST(Content, EveryTemplateIsWiredAndTranslated)
{
    support::EngineDriver driver;
    const std::vector<std::string> names = Assets::Current().Names(AssetKind::Template);
    ASSERT_FALSE(names.empty());

    InEveryLanguage([&](const std::string& language) {
        for (const std::string& name : names) {
            // Caught per template, so one that throws is reported with its language and the rest
            // are still read.
            try {
                engine::Node& node = engine::InstantiateInactive(name, driver.Root());
                for (const engine::Label* label : node.GetAllInChildren<engine::Label>())
                    if (!label->Term().empty())
                        ExpectTerm(label->Term(), label->GetNode().Path());
                for (const game::BaseUIController* view : node.GetAllInChildren<game::BaseUIController>()) {
                    const std::string sound = engine::EnumName(view->GetSoundOnopen());
                    EXPECT_TRUE(Assets::Current().Has(AssetKind::Sound, sound)) << name << " opens with " << sound;
                }
                node.Destroy();
            } catch (const std::exception& error) {
                ADD_FAILURE() << language << ": " << error.what();
            }
        }
        driver.Step();
    });
}

TEST(Content, EveryTermAndSpriteThatTheCodeNamesExists)
{
    // How the terms that code puts together into texts are declared.
    const std::regex termOfCode("constexpr Term \\w+\\{\"(\\w+)\"\\}");
    support::EngineDriver driver;
    // The source tree is looked for three levels above the installed assets; the iterator throws
    // if it is not there.
    const auto sources = Assets::InstalledFolder() / "../../../src";
    std::vector<std::pair<std::string, std::string>> terms;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h")
            continue;
        const std::string source = engine::FileSystem::Current().Read(file, 16 << 20);
        for (const char* call : {"SetTerm(\"", "Translate(\""})
            for (std::string& term : LiteralsAfter(call, source))
                terms.emplace_back(std::move(term), file.path().filename());
        // The first group is the term itself: constexpr Term Title{"shop_title"} yields
        // shop_title.
        for (std::sregex_iterator term(source.begin(), source.end(), termOfCode), end; term != end; ++term)
            terms.emplace_back((*term)[1], file.path().filename());
        // Without its first letter the call matches both SetSprite and GetSprite.
        for (const std::string& sprite : LiteralsAfter("etSprite(\"", source))
            EXPECT_TRUE(Assets::Current().Has(AssetKind::Sprite, sprite)) << file.path() << " names " << sprite;
    }
    ASSERT_FALSE(terms.empty());
    InEveryLanguage([&](const std::string&) {
        for (const auto& [term, where] : terms)
            ExpectTerm(term, where);
    });
}

} // namespace
