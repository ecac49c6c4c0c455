/*
 * Binds the manifest's types to the keys of "group.json", checks pictures and files once they are
 * read, and chooses which set of pages suits a screen.
 */
#include "engine/assets/group_manifest.h"

#include "engine/json/fields.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Pictures may be enlarged this much before the next set, with up to four times the memory, is worth it.
constexpr float UnnoticedEnlargement = 1.12f;

} // namespace

void GroupManifest::Picture::Describe(Fields<Picture>& fields)
{
    fields.Required("name", &Picture::name);
    fields.Required("rect", &Picture::rect);
    fields.Required("pivot", &Picture::pivot);
    fields.Required("border", &Picture::border);
    fields.Required("ppu", &Picture::pixelsPerUnit);
    fields.Add("outline", &Picture::outline);
    fields.AfterRead([](const Picture& picture) {
        // The list counts numbers, not corners, hence the doubled limit. Sizes 0, 6 and 8 can
        // pass; 4 is only two corners, and 7 leaves an x without its y.
        if (picture.outline.size() % 2 != 0 || (!picture.outline.empty() && picture.outline.size() < 6) ||
            picture.outline.size() > 2 * Sprite::MostOutlineCorners)
            throw AssetError(picture.name + ": an outline has three corners or more, as x, y pairs, and at most " +
                             std::to_string(Sprite::MostOutlineCorners));
    });
}

void GroupManifest::Page::Describe(Fields<Page>& fields)
{
    fields.Required("atlas", &Page::atlas);
    fields.Required("file", &Page::fileStem);
    fields.Required("size", &Page::size);
    fields.Required("repeat", &Page::repeat);
    fields.Required("sprites", &Page::sprites);
}

void GroupManifest::File::Describe(Fields<File>& fields)
{
    fields.Required("kind", &File::kind);
    fields.Required("name", &File::name);
    fields.Required("file", &File::file);
    fields.AfterRead([](const File& listed) {
        // Assets takes any entry of this kind to have a picture, which an entry made from a file
        // lacks.
        if (listed.kind == AssetKind::Sprite)
            throw AssetError("a sprite belongs on a page");
    });
}

void GroupManifest::Describe(Fields<GroupManifest>& fields)
{
    fields.Required("screenHeights", &GroupManifest::screenHeights);
    fields.Required("pages", &GroupManifest::pages);
    fields.Required("files", &GroupManifest::files);
}

int GroupManifest::BestHeightFor(int screenHeight) const
{
    int best = 0;
    // Moves on only while the present choice is too low, which relies on the rising order. With
    // 720, 1080 and 2160, a screen of 1200 rows stops at 1080, since 1080 * 1.12 = 1209.6, but one
    // of 1300 takes 2160. An empty list gives 0.
    for (const int height : screenHeights)
        if (static_cast<float>(best) * UnnoticedEnlargement < static_cast<float>(screenHeight))
            best = height;
    return best;
}

} // namespace engine
