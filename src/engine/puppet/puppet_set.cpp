/*
 * Turns a puppet set's JSON into a PuppetSet that refers to joints, colours and items by index,
 * and answers look-ups by name. The JSON is first read into text structs that still hold names;
 * SetBuilder then resolves these and fails at the first one it can't find. Its steps run in a
 * fixed order, because later ones look things up in what earlier ones have filled. Other JSON can
 * refer to a whole set by its asset name, which goes through PuppetSet::Load.
 */
#include "engine/puppet/puppet_set.h"

#include "engine/assets/assets.h"
#include "engine/json/fields.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

struct JointText {
    static void Describe(Fields<JointText>& fields)
    {
        fields.Required("name", &JointText::name);
        fields.Add("parent", &JointText::parent);
        fields.Add("at", &JointText::at);
    }

    std::string name, parent;
    Vec3 at{0};
};

// The text has no field for the kind of solid: MakeShape picks it by which of `ball`, `capsule`
// and `disc` is present.
struct ShapeText {
    static void Describe(Fields<ShapeText>& fields)
    {
        fields.Required("joint", &ShapeText::joint);
        fields.Add("ball", &ShapeText::ball);
        fields.Add("capsule", &ShapeText::capsule);
        fields.Add("disc", &ShapeText::disc);
        fields.Add("radius", &ShapeText::radius);
        fields.Add("radiusTo", &ShapeText::radiusTo);
        fields.Add("normal", &ShapeText::normal);
        fields.Add("up", &ShapeText::up);
        fields.Required("color", &ShapeText::color);
        fields.Add("outlined", &ShapeText::outlined);
        fields.Add("sortAt", &ShapeText::sortAt);
    }

    std::string joint;
    std::optional<Vec3> ball, disc;
    std::vector<Vec3> capsule;
    float radius = 1;
    std::optional<float> radiusTo;
    Vec3 normal{0, 0, 1}, up{0, 1, 0};
    std::string color;
    bool outlined = true;
    std::optional<Vec3> sortAt;
};

struct LookText {
    static void Describe(Fields<LookText>& fields)
    {
        fields.Required("colors", &LookText::colors);
        fields.Add("lengths", &LookText::lengths);
        fields.Add("girth", &LookText::girth);
        fields.Add("shapes", &LookText::shapes);
        fields.Add("hide", &LookText::hide);
    }

    std::map<std::string, Color> colors;
    std::map<std::string, float> lengths;
    float girth = 1;
    std::vector<ShapeText> shapes;
    /// Indexes of shared shapes.
    std::vector<int> hide;
};

struct ClipText {
    static void Describe(Fields<ClipText>& fields)
    {
        fields.Add("item", &ClipText::item);
        fields.Add("loop", &ClipText::loop);
        fields.Required("keys", &ClipText::keys);
    }

    std::string item;
    bool loop = true;
    std::map<std::string, std::string> keys;
};

struct SetText {
    static void Describe(Fields<SetText>& fields)
    {
        fields.Add("pitch", &SetText::pitch);
        fields.Add("outline", &SetText::outline);
        fields.Add("outlineColor", &SetText::outlineColor);
        fields.Add("shadow", &SetText::shadow);
        fields.Add("mix", &SetText::mix);
        fields.Required("colors", &SetText::colors);
        fields.Required("joints", &SetText::joints);
        fields.Add("items", &SetText::items);
        fields.Required("shapes", &SetText::shapes);
        fields.Required("looks", &SetText::looks);
        fields.Required("clips", &SetText::clips);
        fields.Add("aliases", &SetText::aliases);
    }

    // Build copies these and the outline colour over the set's own values, so a loaded set gets
    // its defaults from here and not from PuppetSet. Change both together to keep them alike.
    float pitch = 30, outline = 1.5f, shadow = 0, mix = 0.2f;
    Color outlineColor = Color::FromHex(0x3b2618);
    std::vector<std::string> colors;
    std::vector<JointText> joints;
    std::map<std::string, std::vector<ShapeText>> items;
    std::vector<ShapeText> shapes;
    std::map<std::string, LookText> looks;
    std::map<std::string, ClipText> clips;
    std::map<std::string, std::string> aliases;
};

// Spellings of the part after the last dot in a clip's key, matched exactly. A new Channel can be
// keyed from JSON once it has an entry here.
constexpr std::pair<std::string_view, PuppetClip::Channel> ChannelNames[] = {
    {"yaw", PuppetClip::Channel::Yaw},     {"pitch", PuppetClip::Channel::Pitch},   {"roll", PuppetClip::Channel::Roll},
    {"x", PuppetClip::Channel::X},         {"y", PuppetClip::Channel::Y},           {"z", PuppetClip::Channel::Z},
    {"scale", PuppetClip::Channel::Scale}, {"scaleY", PuppetClip::Channel::ScaleY},
};

int IndexIn(const std::vector<std::string>& names, std::string_view name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : int(found - names.begin());
}

class SetBuilder {
public:
    SetBuilder(const JsonReader& in, PuppetSet& set) : _in(in), _set(set), _text(in.As<SetText>()) {}

    // Colour slots and joints come before the shapes, which resolve both; looks need the full list
    // of shapes to size and check `hidden`; clips need joints and items; aliases need the clips.
    void Build()
    {
        _set.pitch = _text.pitch;
        _set.outlineWidth = _text.outline;
        _set.outlineColor = _text.outlineColor;
        _set.shadowRadius = _text.shadow;
        _set.mixSeconds = _text.mix;
        _set.colorSlots = _text.colors;
        ReadJoints();
        // The map yields items sorted by name, so their indexes follow that order and not the
        // JSON's. Their shapes go in before the body's, and a look's `hide` counts them too: with
        // items of 2 and 3 shapes, the first body shape has index 5.
        for (const auto& [name, shapes] : _text.items) {
            _set.items.push_back(name);
            for (const ShapeText& shape : shapes)
                _set.shapes.push_back(MakeShape(shape, int(_set.items.size()) - 1));
        }
        for (const ShapeText& shape : _text.shapes)
            _set.shapes.push_back(MakeShape(shape, -1));
        for (const auto& [name, look] : _text.looks)
            _set.looks[name] = MakeLook(look);
        for (const auto& [name, clip] : _text.clips)
            _set.clips[name] = MakeClip(name, clip);
        // An alias has to name a clip itself; one that names just another alias fails here.
        // FindClip relies on this check.
        for (const auto& [alias, clip] : _text.aliases) {
            if (!_set.clips.contains(clip))
                Fail(alias, fmt::format("there is no clip \"{}\"", clip));
            _set.aliases[alias] = clip;
        }
    }

private:
    // Callers use an index straight after testing it, so this must not return. `where` tells which
    // part of the set is at fault, as in "walk.arm.yaw: ..." for a bad curve.
    [[noreturn]] void Fail(std::string_view where, std::string_view what) const
    {
        _in.Fail(fmt::format("{}: {}", where, what));
    }

    int Joint(std::string_view where, std::string_view name) const
    {
        const int index = _set.JointIndex(name);
        if (index < 0)
            Fail(where, fmt::format("there is no joint \"{}\"", name));
        return index;
    }

    void ReadJoints()
    {
        for (const JointText& text : _text.joints) {
            PuppetJoint joint{.name = text.name, .at = text.at};
            // The look-up sees just the joints added so far, so a parent has to be listed before
            // its children. That keeps a parent's index below the joint's own, and one pass in
            // list order meets parents first.
            if (!text.parent.empty())
                joint.parent = Joint(text.name, text.parent);
            _set.joints.push_back(std::move(joint));
        }
    }

    PuppetShape MakeShape(const ShapeText& text, int item) const
    {
        PuppetShape shape{.joint = Joint("shape", text.joint), .radius = text.radius, .item = item};
        shape.radiusTo = text.radiusTo.value_or(text.radius);
        shape.color = IndexIn(_set.colorSlots, text.color);
        if (shape.color < 0)
            Fail("shape", fmt::format("there is no colour \"{}\"", text.color));
        shape.outlined = text.outlined;
        shape.sortAt = text.sortAt;
        // When a shape gives more than one solid, ball wins over capsule and capsule over disc. A
        // capsule without exactly two points is passed over, so the shape fails below unless it
        // also has a disc.
        if (text.ball) {
            shape.kind = PuppetShape::Kind::Ball;
            shape.from = *text.ball;
        } else if (text.capsule.size() == 2) {
            shape.kind = PuppetShape::Kind::Capsule;
            shape.from = text.capsule[0];
            shape.to = text.capsule[1];
        } else if (text.disc) {
            shape.kind = PuppetShape::Kind::Disc;
            shape.from = *text.disc;
            shape.normal = glm::normalize(text.normal);
            shape.up = glm::normalize(text.up);
        } else {
            Fail(text.joint, "a shape needs a ball, a disc or a capsule of two points");
        }
        return shape;
    }

    PuppetLook MakeLook(const LookText& text) const
    {
        PuppetLook look;
        // Slots that the look doesn't colour keep this value, so that `colors` has an entry for
        // every index a shape can hold.
        look.colors.assign(_set.colorSlots.size(), Color{1, 0, 1, 1});
        for (const auto& [slot, color] : text.colors) {
            const int index = IndexIn(_set.colorSlots, slot);
            if (index < 0)
                Fail("look", fmt::format("there is no colour \"{}\"", slot));
            look.colors[index] = color;
        }
        // A length of 1 leaves the joint's offset as it is, so a look names just the joints it
        // changes; 1.2 puts one a fifth further from its parent.
        look.lengths.assign(_set.joints.size(), 1);
        for (const auto& [joint, length] : text.lengths)
            look.lengths[Joint("look", joint)] = length;
        look.girth = text.girth;
        for (const ShapeText& shape : text.shapes)
            look.shapes.push_back(MakeShape(shape, -1));
        look.hidden.assign(_set.shapes.size(), false);
        for (const int index : text.hide) {
            if (index < 0 || index >= int(_set.shapes.size()))
                Fail("look", fmt::format("there is no shape {}", index));
            look.hidden[index] = true;
        }
        return look;
    }

    PuppetClip MakeClip(const std::string& name, const ClipText& text) const
    {
        PuppetClip clip{.name = name, .loop = text.loop};
        if (!text.item.empty()) {
            clip.item = _set.ItemIndex(text.item);
            if (clip.item < 0)
                Fail(name, fmt::format("there is no item \"{}\"", text.item));
        }
        for (const auto& [key, curveText] : text.keys) {
            // Splitting at the last dot lets a joint's name hold dots itself: "arm.left.yaw" is
            // channel "yaw" of joint "arm.left".
            const std::size_t dot = key.rfind('.');
            if (dot == std::string::npos)
                Fail(name, fmt::format("\"{}\" names no joint.channel", key));
            const std::string_view channelName = std::string_view(key).substr(dot + 1);
            const auto channel =
                std::ranges::find(ChannelNames, channelName, &std::pair<std::string_view, PuppetClip::Channel>::first);
            if (channel == std::end(ChannelNames))
                Fail(name, fmt::format("there is no channel \"{}\"", channelName));
            PuppetClip::Track track{
                .joint = Joint(name, key.substr(0, dot)), .channel = channel->second, .curve = Curve()};
            try {
                track.curve = Curve::Parse(curveText, Ease::InOutSine);
            } catch (const std::invalid_argument& error) {
                Fail(fmt::format("{}.{}", name, key), error.what());
            }
            // The clip lasts as long as its longest track: ends at 0.4 and 0.9 give 0.9. Without
            // tracks it stays 0.
            clip.seconds = std::max(clip.seconds, track.curve.EndTime());
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    const JsonReader& _in;
    PuppetSet& _set;
    SetText _text;
};

} // namespace

std::shared_ptr<const PuppetSet> PuppetSet::Load(std::string_view name)
{
    Assets& assets = Assets::Current();
    return assets.Shared<const PuppetSet>(AssetKind::Clip, name, [&] {
        auto set = std::make_shared<PuppetSet>();
        PopulateJson(*set, *assets.GetJson(AssetKind::Clip, name),
                     {.file = fmt::format("{}.json", name), .strict = true});
        return set;
    });
}

int PuppetSet::JointIndex(std::string_view name) const
{
    const auto found = std::ranges::find(joints, name, &PuppetJoint::name);
    return found == joints.end() ? -1 : int(found - joints.begin());
}

int PuppetSet::ItemIndex(std::string_view name) const
{
    return IndexIn(items, name);
}

const PuppetClip* PuppetSet::FindClip(std::string_view name) const
{
    // A clip's own name wins over an alias spelled the same. Build has checked that an alias leads
    // straight to a clip, so the second find is dereferenced without a test.
    const auto found = clips.find(name);
    if (found != clips.end())
        return &found->second;
    const auto alias = aliases.find(name);
    return alias == aliases.end() ? nullptr : &clips.find(alias->second)->second;
}

const PuppetLook* PuppetSet::FindLook(std::string_view name) const
{
    const auto found = looks.find(name);
    return found == looks.end() ? nullptr : &found->second;
}

void JsonCodec<PuppetSet>::Read(const JsonReader& in, PuppetSet& set)
{
    // The builder appends to the lists, so joints and shapes left from before would stay and shift
    // the indexes.
    set = PuppetSet();
    SetBuilder(in, set).Build();
}

void JsonCodec<std::shared_ptr<const PuppetSet>>::Read(const JsonReader& in, std::shared_ptr<const PuppetSet>& set)
{
    // Null gives no set. An AssetError is reported again through `in`, the reader of the JSON that
    // names the set; other exceptions pass through.
    try {
        set = in.IsNull() ? nullptr : PuppetSet::Load(in.String());
    } catch (const AssetError& error) {
        in.Fail(error.what());
    }
}

} // namespace engine
