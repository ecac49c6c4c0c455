/*
 * Builds one chain of building, stage, look and part by hand and asks the editor's document which
 * building owns each link. The lookups must go by the identity of the object passed in, not by its
 * contents.
 */
#include "worldeditor/model/editor_model.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(EditorModel, FindsTheKeyObjectThatHoldsThisVeryPartLookOrStageAndNotOneEqualToIt)
{
    EditorModel document;
    auto part = std::make_shared<game::UpgradeComponentModel>();
    part->SpriteName = "ko_hut_s1_walls";
    auto look = std::make_shared<game::UpgradeVisualModel>();
    look->ID = "KO_hut_0_Visual_0";
    look->UpgradeComponentModels.push_back(part);
    auto stage = std::make_shared<game::KeyObjectUpgradeModel>();
    stage->ID = "KO_hut_0";
    stage->UpgradeVisualModels.push_back(look);
    // The empty building stands first, so a lookup has to get past one with no stages.
    auto empty = std::make_shared<game::KeyObjectModel>();
    empty->ID = "KO_empty";
    auto hut = std::make_shared<game::KeyObjectModel>();
    hut->ID = "KO_hut";
    hut->KeyObjectUpgradeModels.push_back(stage);
    document.WorldModel().KeyObjects = {empty, hut};

    EXPECT_EQ(document.FindKOByUpgradeComponent(*part), hut);
    EXPECT_EQ(document.FindKOByVisual(*look), hut);
    EXPECT_EQ(document.FindByUpgrade(*stage), hut);

    // Copies keep the same ID or sprite name and share the same children, so comparing contents
    // would wrongly find the hut.
    const game::UpgradeComponentModel samePart = *part;
    const game::UpgradeVisualModel sameLook = *look;
    const game::KeyObjectUpgradeModel sameStage = *stage;
    EXPECT_FALSE(document.FindKOByUpgradeComponent(samePart));
    EXPECT_FALSE(document.FindKOByVisual(sameLook));
    EXPECT_FALSE(document.FindByUpgrade(sameStage));
}

} // namespace
} // namespace editor
