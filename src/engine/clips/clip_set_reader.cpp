/*
 * Turns a figure written with names into a ClipSet that works with indexes. The document is read
 * into SetText first, and SetBuilder then resolves the parts, the clips and the skins, in that
 * order. Each sprite that a part or a clip shows gets a slot in _plainSkin when it is first met.
 * Every skin starts as a copy of that list, so a sprite index means the same slot in all of them.
 */
#include "engine/clips/clip_set.h"
#include "engine/json/fields.h"
#include "engine/render/art_source.h"

#include <algorithm>

namespace engine {
namespace {

struct PartText {
    static void Describe(Fields<PartText>& fields)
    {
        fields.Required("name", &PartText::name);
        fields.Add("sprite", &PartText::sprite);
        fields.Add("parent", &PartText::parent);
        fields.Add("at", &PartText::at);
        fields.Add("turn", &PartText::turn);
        fields.Add("scale", &PartText::scale);
        fields.Add("color", &PartText::color);
        fields.Add("alpha", &PartText::alpha);
        fields.Add("glow", &PartText::glow);
    }

    std::string name, parent;
    SpritePtr sprite;
    Vec2 at{0}, scale{1};
    float turn = 0, alpha = 1;
    Color color;
    bool glow = false;
};

/// A clip set as it is written, with names where `ClipSet` has indexes.
struct SetText {
    static void Describe(Fields<SetText>& fields)
    {
        fields.Add("mix", &SetText::mixSeconds);
        fields.Required("parts", &SetText::parts);
        fields.Add("skins", &SetText::skins);
        // Read afterwards, when the parts are known.
        fields.Custom("clips", [](SetText&, const JsonReader&) {}).required = true;
    }

    float mixSeconds = 0.1f;
    std::vector<PartText> parts;
    std::map<std::string, std::map<std::string, SpritePtr>> skins;
};

class SetBuilder {
public:
    explicit SetBuilder(const JsonReader& document) : _document(document), _text(document.As<SetText>()) {}

    ClipSet Build()
    {
        _set.mixSeconds = _text.mixSeconds;
        // Parts and clips are required, so Find is followed without a check. Parts come first
        // because the clips name them.
        ReadParts(*_document.Find("parts"));
        const JsonReader clips = *_document.Find("clips");
        for (const Json::Member& member : clips.Members())
            _set.clips[member.key] = ReadClip(member.key, clips.At(member));
        // Clips may have added sprites of their own, so the plain skin is complete only now. Skins
        // copied earlier would be too short for the indexes in the clips.
        _set.skins[""] = _plainSkin;
        for (const auto& [name, replacements] : _text.skins)
            AddSkin(*_document.Find("skins"), name, replacements);
        return std::move(_set);
    }

private:
    int PartIndex(const JsonReader& in, std::string_view name) const
    {
        const auto found = std::ranges::find(_text.parts, name, &PartText::name);
        if (found == _text.parts.end())
            in.Fail(fmt::format("there is no part \"{}\"", name));
        return int(found - _text.parts.begin());
    }

    // Sprites are told apart by name: parts that show "arm", "leg" and "arm" get 0, 1 and 0. No
    // sprite gives -1.
    int SpriteIndex(const SpritePtr& sprite)
    {
        if (!sprite)
            return -1;
        const auto index = std::ranges::find(_plainSkin, sprite->name, &Sprite::name) - _plainSkin.begin();
        if (index == std::ssize(_plainSkin))
            _plainSkin.push_back(sprite);
        return int(index);
    }

    void ReadParts(const JsonReader& in)
    {
        for (int i = 0; const PartText& part : _text.parts) {
            // PartIndex finds the first part of a name, so a second one with the same name gets an
            // index other than its own.
            if (PartIndex(in, part.name) != i)
                in[i].Fail("another part has this name");
            // A parent may be written after its child, since _text already holds all the parts.
            _set.parts.push_back({part.parent.empty() ? -1 : PartIndex(in[i], part.parent), part.color, part.glow});
            _set.restPose.push_back(
                {part.at.x, part.at.y, part.turn, part.scale.x, part.scale.y, part.alpha, SpriteIndex(part.sprite)});
            ++i;
        }

        // Parts in a circle cannot be reached from the figure itself, so they are missing from
        // parentsFirst and the sizes differ.
        AddChildrenOf(-1);
        if (_set.parentsFirst.size() != _set.parts.size())
            in.Fail("some parts are their own ancestors");
    }

    // Goes depth first and adds a part before its children. With the parents 2, -1 and 1 the order
    // becomes 1, 2, 0. A part has one parent, so it is added at most once and the recursion ends.
    void AddChildrenOf(int parent)
    {
        for (int i = 0; i < std::ssize(_set.parts); ++i) {
            if (_set.parts[i].parent == parent) {
                _set.parentsFirst.push_back(i);
                AddChildrenOf(i);
            }
        }
    }

    Clip ReadClip(std::string name, const JsonReader& in)
    {
        Clip clip{std::move(name)};
        for (const Json::Member& member : in.Members()) {
            const JsonReader keys = in.At(member);
            // The key holds one or more part names with commas between them, then a dot and the
            // channel. A second dot makes more than two halves, so a part with a dot in its name
            // cannot be animated.
            const std::vector<std::string_view> halves = Split(member.key, '.');
            const auto channel = halves.size() == 2 ? ParseEnum<Clip::Channel>(halves[1]) : std::nullopt;
            if (!channel)
                keys.Fail("expected part.channel");

            for (const std::string_view partName : Split(halves[0], ',')) {
                // The keys are read again for each part named, so each gets its own track. Trim
                // allows blanks around the commas.
                const int part = PartIndex(keys, Trim(partName));
                const float end = channel == Clip::Channel::Sprite ? ReadSpriteKeys(keys, part, clip)
                                                                   : ReadTrack(keys, part, *channel, clip);
                // The clip lasts until the latest key of its tracks: ends at 0.5 and 1.2 make 1.2
                // seconds.
                clip.seconds = std::max(clip.seconds, end);
            }
        }
        return clip;
    }

    // These two return the time of the last key.

    static float ReadTrack(const JsonReader& in, int part, Clip::Channel channel, Clip& clip)
    {
        // The reference holds only until the next track is added, as the vector may then move its
        // elements.
        Curve& curve = clip.tracks.emplace_back(Clip::Track{part, channel, Curve()}).curve;
        JsonCodec<Curve>::Read(in, curve, Ease::InOutSine);
        return curve.EndTime();
    }

    float ReadSpriteKeys(const JsonReader& in, int part, Clip& clip)
    {
        const std::string& text = in.String();
        float time = 0;
        try {
            for (const std::string_view word : Split(text, ' ')) {
                // Split yields an empty piece between two blanks in a row.
                if (word.empty())
                    continue;
                const KeyText key = KeyText::Parse(word, time);
                time = key.time;
                // A dash hides the part from this time on, as a null sprite becomes index -1.
                const SpritePtr sprite = key.value == "-" ? nullptr : ArtSource::Current().GetSprite(key.value);
                clip.spriteKeys.push_back({time, part, SpriteIndex(sprite)});
            }
        } catch (const std::exception& error) {
            in.Fail(error.what());
        }
        return time;
    }

    void AddSkin(const JsonReader& in, const std::string& name, const std::map<std::string, SpritePtr>& replacements)
    {
        // Sprites that the skin does not replace stay as they are in the plain one.
        ClipSet::Skin& skin = _set.skins[name] = _plainSkin;
        for (const auto& [plainName, sprite] : replacements) {
            // The search goes through the plain names, not the copy being changed, so a skin can
            // swap two sprites with each other.
            const auto plain = std::ranges::find(_plainSkin, plainName, &Sprite::name);
            if (plain == _plainSkin.end())
                in.Fail(fmt::format("\"{}\" replaces \"{}\", which no part shows", name, plainName));
            skin[plain - _plainSkin.begin()] = sprite;
        }
    }

    const JsonReader& _document;
    SetText _text;
    ClipSet _set;
    // It only grows while parts and clips are read, and its order never changes, so indexes
    // already given out stay right.
    ClipSet::Skin _plainSkin;
};

} // namespace

void JsonCodec<ClipSet>::Read(const JsonReader& in, ClipSet& set)
{
    set = SetBuilder(in).Build();
}

} // namespace engine
