#pragma once

#include "engine/assets/asset_kind.h"
#include "engine/base/math.h"
#include "engine/json/fields_fwd.h"

#include <string>
#include <vector>

namespace engine {

/// What a group holds, as the content pipeline has listed it in "group.json". Lengths are in layout pixels.
struct GroupManifest {
    struct Picture {
        std::string name;
        /// Left, top, width and height on the page.
        Vec4 rect{};
        Vec2 pivot{};
        Vec4 border{};
        float pixelsPerUnit = 0;
        /// The corners of the polygon that a sprite drawn whole may cover instead of its rectangle, as x, y pairs in
        /// the rectangle from (0, 0) at its bottom left to (1, 1) at its top right; empty for the rectangle itself.
        std::vector<float> outline;

        static void Describe(Fields<Picture>& fields);
    };

    struct Page {
        std::string atlas;
        std::string fileStem;
        Vec2 size{};
        bool repeat = false;
        std::vector<Picture> sprites;

        bool IsOnePicture() const { return sprites.size() == 1 && sprites.front().rect.x == 0; }

        static void Describe(Fields<Page>& fields);
    };

    struct File {
        AssetKind kind{};
        std::string name;
        std::string file;

        static void Describe(Fields<File>& fields);
    };

    /// Every page is there once for each of these, in rising order.
    std::vector<int> screenHeights;
    std::vector<Page> pages;
    std::vector<File> files;

    /// The lowest of `screenHeights` that is sharp on a screen, or else the highest.
    int BestHeightFor(int screenHeight) const;

    static void Describe(Fields<GroupManifest>& fields);
};

} // namespace engine
