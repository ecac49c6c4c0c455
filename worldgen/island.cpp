#include "worldgen/island.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <set>

namespace game {
namespace {

constexpr int Columns = 60;
constexpr int Rows = 120;
constexpr std::uint64_t Seed = 20261228;
constexpr int DecorationGoal = 1000;

/// The island is a circle on the lattice, about this many steps across from its middle to the surf.
constexpr float CoastRadius = 31;
constexpr int RingRadius = 10;
/// No zone reaches into the middle, where a new player starts.
constexpr float OpenRadius = 13.5f;

enum class Ground { Sea, Reef, Shallows, Beach, Grass, Garden, Sand, Paving };

/// The brush of each ground, the one used in its place where the art has none of its own, and how thickly it is
/// decorated against the lawn: the beach is busy, the water calm, and roads stay clear to walk on.
constexpr struct {
    const char* brush;
    Ground standIn;
    float decorations;
} Grounds[] = {
    {"sea", Ground::Shallows, 0.1f}, {"reef", Ground::Shallows, 0.5f}, {"shallows", Ground::Shallows, 0.25f},
    {"beach", Ground::Beach, 1.4f},  {"grass", Ground::Grass, 1},      {"garden", Ground::Grass, 0.8f},
    {"sand", Ground::Beach, 0},      {"paving", Ground::Sand, 0},
};

bool IsLand(Ground ground)
{
    return ground >= Ground::Beach;
}

bool IsRoad(Ground ground)
{
    return ground == Ground::Sand || ground == Ground::Paving;
}

/// A lock zone is a slice of the island between two headings, in degrees counterclockwise from east.
struct ZonePlan {
    const char* id;
    float from;
    float to;
};

// The north and north-west zones overlap a little, so those tiles stay grey until both are open.
constexpr ZonePlan ZonePlans[] = {
    {"zone_north_woods", 68, 114},
    {"zone_west_cove", 108, 158},
    {"zone_south_dunes", 196, 242},
    {"zone_east_cape", 6, 50},
};

/// Where buildings inland go, by their front tile on the lattice from the middle of the island: first the four
/// quarters inside the ring road, the first of them, north of the plaza, for the main building; then along the tracks.
constexpr LatticePoint Lots[] = {
    {-3, 2}, {5, 2}, {-3, -5}, {5, -5}, {-17, 2}, {2, 17}, {-2, -19}, {-17, -7}, {-7, 17}, {17, 4},
};

/// Where buildings by the sea go, as headings from the middle: two by the boardwalk, then one in every zone.
constexpr float ShoreHeadings[] = {345, 292, 25, 92, 140, 220, 316, 180, 60, 250};

constexpr LatticePoint Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

float Hash(int x, int y, int salt)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffff) / float(0x1000000);
}

/// Smooth noise in [0, 1), with features about one unit apart.
float Noise(float x, float y, int salt)
{
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = smooth(x - float(ix));
    const float fy = smooth(y - float(iy));
    const float bottom = std::lerp(Hash(ix, iy, salt), Hash(ix + 1, iy, salt), fx);
    const float top = std::lerp(Hash(ix, iy + 1, salt), Hash(ix + 1, iy + 1, salt), fx);
    return std::lerp(bottom, top, fy);
}

/// Degrees counterclockwise from east, as seen on screen.
float HeadingOf(LatticePoint offset)
{
    const float degrees =
        float(std::atan2(float(offset.b - offset.a) * RowHeight, float(offset.a + offset.b) * TileWidth / 2) * 180 /
              std::numbers::pi);
    return degrees < 0 ? degrees + 360 : degrees;
}

float LengthOf(LatticePoint offset)
{
    return std::hypot(float(offset.a), float(offset.b));
}

class IslandBuilder {
public:
    explicit IslandBuilder(const ArtCatalogue& art) : _art(art), _chance(Seed) {}

    GeneratedWorld Build()
    {
        ShapeCoast();
        LayRoads();
        PlaceTileBuildings();
        PlaceBuildings();
        PlantGardens();
        TileTheGround();
        AddPrefabs();
        Decorate();
        LockZones();
        AddSounds();
        AddPaths();
        MakeBrushes();
        return std::move(_result);
    }

private:
    struct Placed {
        const ArtBuilding* art;
        LatticePoint anchor;
        std::vector<LatticePoint> cells;
        std::shared_ptr<KeyObjectModel> model;
    };

    static bool Inside(Cell cell) { return cell.x >= 0 && cell.x < Columns && cell.y >= 0 && cell.y < Rows; }
    bool Inside(LatticePoint point) const { return Inside(ToCell(point + _middle)); }
    std::size_t Slot(LatticePoint point) const
    {
        const Cell cell = ToCell(point + _middle);
        return std::size_t(cell.y * Columns + cell.x);
    }
    Ground& GroundAt(LatticePoint point) { return _ground[Slot(point)]; }
    bool IsTaken(LatticePoint point) const { return _taken[Slot(point)]; }
    Cell CellOf(LatticePoint point) const { return ToCell(point + _middle); }
    LatticePoint PointOf(Cell cell) const
    {
        const LatticePoint point = ToLattice(cell);
        return {point.a - _middle.a, point.b - _middle.b};
    }

    /// Every lattice point of the grid, relative to the middle.
    template <class Visit>
    void ForEachPoint(Visit visit) const
    {
        for (int y = 0; y < Rows; ++y)
            for (int x = 0; x < Columns; ++x)
                visit(PointOf({x, y}));
    }

    std::string SpriteFor(Ground ground, LatticePoint point)
    {
        const ArtGround& art = *GroundArt(ground);
        return art.variants[std::size_t(Hash(point.a, point.b, 7) * float(art.variants.size()))];
    }

    const ArtGround* GroundArt(Ground ground) const
    {
        for (Ground tried = ground;; tried = Grounds[int(tried)].standIn) {
            if (const ArtGround* art = _art.FindGround(Grounds[int(tried)].brush))
                return art;
            if (Grounds[int(tried)].standIn == tried)
                throw std::runtime_error(fmt::format("the art has no ground \"{}\"", Grounds[int(tried)].brush));
        }
    }

    void ShapeCoast()
    {
        _ground.assign(Columns * Rows, Ground::Sea);
        _taken.assign(Columns * Rows, false);
        ForEachPoint([&](LatticePoint point) {
            const Vec2 world = CellOf(point).Position();
            const float heading = HeadingOf(point) * std::numbers::pi_v<float> / 180;
            const float edge =
                CoastRadius * (1 + 0.07f * std::sin(3 * heading + 0.7f) + 0.05f * std::sin(5 * heading + 2.1f) +
                               0.16f * (Noise(world.x / 420, world.y / 210, 1) - 0.5f));
            const float depth = LengthOf(point) / edge;
            const bool reefy = Noise(world.x / 260, world.y / 130, 2) > 0.52f;
            GroundAt(point) = depth < 0.86f   ? Ground::Grass
                              : depth < 1.0f  ? Ground::Beach
                              : depth < 1.1f  ? Ground::Shallows
                              : depth < 1.22f ? (reefy ? Ground::Reef : Ground::Shallows)
                              : depth < 1.3f  ? Ground::Shallows
                                              : Ground::Sea;
        });
    }

    /// Paves the cells of a road over grass and sand, up to the beach.
    void Pave(LatticePoint from, LatticePoint step, Ground road, int width, LatticePoint across)
    {
        for (LatticePoint point = from; Inside(point) && IsLand(GroundAt(point)) && GroundAt(point) != Ground::Beach;
             point = point + step)
            for (int lane = 0; lane < width; ++lane)
                if (const LatticePoint cell = point + LatticePoint{across.a * lane, across.b * lane};
                    GroundAt(cell) != Ground::Beach && IsLand(GroundAt(cell)))
                    GroundAt(cell) = road;
    }

    void LayRoads()
    {
        // A paved ring around the plaza, two lanes wide, with paved spokes through the plaza.
        ForEachPoint([&](LatticePoint point) {
            const int reach = std::max(std::abs(point.a), std::abs(point.b));
            const bool ring = reach == RingRadius || reach == RingRadius - 1;
            const bool spoke = reach < RingRadius && (point.a == 0 || point.a == -1 || point.b == 0 || point.b == -1);
            if ((ring || spoke) && GroundAt(point) == Ground::Grass)
                GroundAt(point) = Ground::Paving;
        });
        // Sandy tracks out to three shores, and a paved one down to the boardwalk.
        Pave({-RingRadius - 1, 0}, {-1, 0}, Ground::Sand, 1, {0, 1});
        Pave({0, RingRadius + 1}, {0, 1}, Ground::Sand, 1, {1, 0});
        Pave({0, -RingRadius - 1}, {0, -1}, Ground::Sand, 1, {1, 0});
        Pave({RingRadius + 1, -1}, {1, 0}, Ground::Paving, 2, {0, 1});
    }

    std::vector<LatticePoint> Footprint(LatticePoint anchor, std::array<int, 2> size) const
    {
        std::vector<LatticePoint> cells;
        for (int a = 0; a < size[0]; ++a)
            for (int b = 0; b < size[1]; ++b)
                cells.push_back({anchor.a - size[0] / 2 + a, anchor.b - size[1] / 2 + b});
        return cells;
    }

    /// A building stands on its front tile, the lowest on screen, and reaches up-right along its first measure and
    /// up-left along its second, as its pictures are drawn.
    static std::vector<LatticePoint> BuildingCells(LatticePoint front, std::array<int, 2> size)
    {
        std::vector<LatticePoint> cells;
        for (int right = 0; right < size[0]; ++right)
            for (int left = 0; left < size[1]; ++left)
                cells.push_back({front.a - left, front.b + right});
        return cells;
    }

    /// The tiles around a group of tiles, corners included.
    static std::vector<LatticePoint> Margin(const std::vector<LatticePoint>& cells)
    {
        std::set<std::pair<int, int>> inside, around;
        for (const LatticePoint cell : cells)
            inside.insert({cell.a, cell.b});
        for (const LatticePoint cell : cells)
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b)
                    if (!inside.contains({cell.a + a, cell.b + b}))
                        around.insert({cell.a + a, cell.b + b});
        std::vector<LatticePoint> margin;
        for (const auto& [a, b] : around)
            margin.push_back({a, b});
        return margin;
    }

    /// Every tile is one of the building's grounds and free, and so is the margin around it, but for roads.
    bool Fits(const ArtBuilding& art, LatticePoint front) const
    {
        const std::vector<LatticePoint> cells = BuildingCells(front, art.footprint);
        for (const LatticePoint cell : cells)
            if (!Inside(cell) || IsTaken(cell) ||
                std::ranges::find(art.grounds, Grounds[int(_ground[Slot(cell)])].brush) == art.grounds.end())
                return false;
        for (const LatticePoint cell : Margin(cells))
            if (!Inside(cell) || IsTaken(cell))
                return false;
        return true;
    }

    /// The fitting lot nearest to where it is wanted.
    std::optional<LatticePoint> FindLot(const ArtBuilding& art, LatticePoint wanted) const
    {
        for (int radius = 0; radius <= 6; ++radius)
            for (int a = -radius; a <= radius; ++a)
                for (int b = -radius; b <= radius; ++b)
                    if (std::max(std::abs(a), std::abs(b)) == radius && Fits(art, wanted + LatticePoint{a, b}))
                        return wanted + LatticePoint{a, b};
        return std::nullopt;
    }

    /// Out from the middle along a heading, the first tile of that ground.
    std::optional<LatticePoint> ShoreToward(float heading, std::string_view ground) const
    {
        const float radians = heading * std::numbers::pi_v<float> / 180;
        // A lattice step moves half a tile across and a quarter down or up, so headings are measured on screen.
        const Vec2 direction{std::cos(radians) / TileWidth * 2, std::sin(radians) / RowHeight};
        for (float distance = 0; distance < 2000; distance += 8) {
            const Vec2 world = direction * distance;
            const LatticePoint point{int(std::round((world.x - world.y) / 2)),
                                     int(std::round((world.x + world.y) / 2))};
            if (!Inside(point))
                break;
            if (Grounds[int(_ground[Slot(point)])].brush == ground)
                return point;
        }
        return std::nullopt;
    }

    std::vector<LatticePoint> Cells(const ArtBuilding&, LatticePoint anchor, std::array<int, 2> size,
                                    KeyObjectType type) const
    {
        return type == KeyObjectType::Tile ? Footprint(anchor, size) : BuildingCells(anchor, size);
    }

    Placed& Take(const ArtBuilding& art, LatticePoint anchor, std::array<int, 2> size, KeyObjectType type)
    {
        Placed& placed = _placed.emplace_back(Placed{&art, anchor, Cells(art, anchor, size, type), nullptr});
        for (const LatticePoint cell : placed.cells)
            _taken[Slot(cell)] = true;

        auto model = std::make_shared<KeyObjectModel>();
        model->ID = "KO_" + art.id;
        model->name = art.name;
        model->Position = CellOf(anchor).Position();
        model->KeyObjectType = type;
        model->AnimationSpeed = 1;
        placed.model = model;
        _result.world.KeyObjects.push_back(model);
        return placed;
    }

    void PlaceTileBuildings()
    {
        for (const ArtBuilding& art : _art.tileBuildings) {
            // The first is the plaza in the middle, the second the boardwalk out from the south-east shore.
            const bool plaza = &art == &_art.tileBuildings.front();
            std::array<int, 2> size = art.footprint;
            LatticePoint anchor{0, 0};
            if (!plaza) {
                size = {std::max(size[0], size[1]), std::min(size[0], size[1])};
                int shore = RingRadius;
                while (Inside(LatticePoint{shore, 0}) && GroundAt({shore, 0}) != Ground::Beach)
                    ++shore;
                anchor = {shore + size[0] / 2 - 1, 0};
            }
            Placed& placed = Take(art, anchor, size, KeyObjectType::Tile);
            const Vec2 start = CellOf(placed.cells.front()).Position();
            const Vec2 end = CellOf(placed.cells.back()).Position();
            placed.model->StartDissolve = start;
            placed.model->EndDissolve = end;
            AddStages(placed);
        }
    }

    void PlaceBuildings()
    {
        std::size_t lot = 0;
        std::size_t shore = 0;
        for (const ArtBuilding& art : _art.buildings) {
            std::optional<LatticePoint> front;
            const bool inland = std::ranges::find(art.grounds, "grass") != art.grounds.end() &&
                                std::ranges::find(art.grounds, "beach") == art.grounds.end();
            if (art.near) {
                front = FindLot(art, {(*art.near)[0], (*art.near)[1]});
            } else if (inland) {
                while (!front && lot < std::size(Lots))
                    front = FindLot(art, Lots[lot++]);
            } else {
                while (!front && shore < std::size(ShoreHeadings))
                    if (const auto wanted = ShoreToward(ShoreHeadings[shore++], art.grounds.front()))
                        front = FindLot(art, *wanted);
            }
            if (!front)
                throw std::runtime_error(fmt::format("there is no lot left for \"{}\"", art.id));
            Placed& placed = Take(art, *front, art.footprint, KeyObjectType::Object);
            AddStages(placed);
            if (!art.near)
                ConnectToRoad(placed);
            if (_result.landing.keyObjectId.empty())
                _result.landing = {placed.model->ID, placed.model->Position};
        }
    }

    /// A sandy track from the front of an outlying building to the nearest road, found breadth first.
    void ConnectToRoad(const Placed& placed)
    {
        std::map<std::pair<int, int>, LatticePoint> cameFrom;
        std::deque<LatticePoint> open;
        for (const LatticePoint cell : placed.cells) {
            cameFrom[{cell.a, cell.b}] = cell;
            open.push_back(cell);
        }
        while (!open.empty()) {
            const LatticePoint point = open.front();
            open.pop_front();
            for (const LatticePoint step : Steps) {
                const LatticePoint next = point + step;
                if (!Inside(next) || cameFrom.contains({next.a, next.b}) || !IsLand(GroundAt(next)))
                    continue;
                cameFrom[{next.a, next.b}] = point;
                if (IsRoad(GroundAt(next)) && !IsTaken(next)) {
                    for (LatticePoint back = point; !IsTaken(back); back = cameFrom[{back.a, back.b}])
                        if (GroundAt(back) == Ground::Grass)
                            GroundAt(back) = Ground::Sand;
                    return;
                }
                if (!IsTaken(next))
                    open.push_back(next);
            }
        }
    }

    void AddStages(Placed& placed)
    {
        const ArtBuilding& art = *placed.art;
        KeyObjectModel& model = *placed.model;
        for (std::size_t s = 0; s < art.stages.size(); ++s) {
            auto stage = std::make_shared<KeyObjectUpgradeModel>();
            stage->ID = fmt::format("{}_{}", model.ID, s);
            stage->Index = int(s);
            stage->IsTap = model.KeyObjectType == KeyObjectType::Object;
            const auto& looks = art.stages[s].looks;
            // A stage whose looks have a roof fades it while the camera looks closely; the lights under it wait for it.
            stage->IsRoof = std::ranges::any_of(
                looks, [](const ArtLook& look) { return std::ranges::any_of(look.parts, &ArtPart::roof); });
            std::vector<std::string> lightIds;
            for (const ArtLight& light : art.stages[s].lights) {
                const auto added = AddLight(light, model.Position, true);
                if (auto* underRoof = dynamic_cast<BaseUnderRoofLightModel*>(added.get()); underRoof && stage->IsRoof)
                    underRoof->RoofObjectId = stage->ID;
                lightIds.push_back(added->ID);
            }
            for (std::size_t l = 0; l < looks.size(); ++l) {
                auto look = std::make_shared<UpgradeVisualModel>();
                look->ID = looks[l].id.empty() ? fmt::format("{}_Visual_{}", stage->ID, l) : looks[l].id;
                // Two looks of a stage are there to choose from; a third waits to be earned.
                look->Locked = l >= 2;
                if (model.KeyObjectType == KeyObjectType::Tile)
                    LayTiles(*look, looks[l], placed.cells);
                else
                    AddParts(*look, looks[l], art.stages[s].effects, s > 0);
                AddEffects(*look, art.stages[s].effects, EffectsOrigin(placed));
                if (!lightIds.empty())
                    look->UpgradeLightModelsIds = lightIds;
                stage->UpgradeVisualModels.push_back(look);
            }
            if (model.KeyObjectType == KeyObjectType::Object)
                ChooseIcons(*stage, looks);
            model.KeyObjectUpgradeModels.push_back(stage);
        }

        // The building as a whole is drawn by the first upright part of its last stage, not by what sets a look apart.
        if (!art.stages.empty() && model.KeyObjectType == KeyObjectType::Object) {
            const auto& parts = art.stages.back().looks.at(0).parts;
            const auto first =
                std::ranges::find_if(parts, [](const ArtPart& part) { return part.layer == OBJECT_TYPE::SORT; });
            if (first != parts.end())
                model.DefaultSpriteName = first->sprite;
        }
    }

    /// Each look of a stage shows, in the window that chooses among them, the largest upright part that is its own:
    /// the looks of a stage share most of their parts, and icons of a shared one would all be alike. A look with
    /// nothing of its own, or a stage of one look, keeps its first upright part.
    void ChooseIcons(KeyObjectUpgradeModel& stage, const std::vector<ArtLook>& looks) const
    {
        const auto inEveryLook = [&](const std::string& sprite) {
            return std::ranges::all_of(looks, [&](const ArtLook& look) {
                return std::ranges::any_of(look.parts, [&](const ArtPart& part) { return part.sprite == sprite; });
            });
        };
        for (std::size_t l = 0; l < looks.size() && looks.size() > 1; ++l) {
            const ArtPart* icon = nullptr;
            for (const ArtPart& part : looks[l].parts)
                if (part.layer == OBJECT_TYPE::SORT && !inEveryLook(part.sprite) &&
                    (!icon || _art.PictureArea(part.sprite) > _art.PictureArea(icon->sprite)))
                    icon = &part;
            if (icon)
                stage.UpgradeVisualModels[l]->SpriteIcon = icon->sprite;
        }
    }

    /// A part that drops into place raises dust from its foot as it lands, and the foundation raises it again as
    /// the building goes.
    static void AddDust(UpgradeComponentModel& model, const ArtPart& part, bool foundation)
    {
        // When each arise has its part in place: the end of a drop or a slide, or the top of a swell before it
        // settles. Every part that lands raises its own dust, so that a rise reads part by part.
        static const std::map<std::string, float, std::less<>> Landings{
            {"One", 0.42f},   {"Two", 0.28f}, {"Three", 0.55f},    {"Four", 0.36f}, {"FourB", 0.4f},
            {"FourC", 0.4f},  {"Five", 0.3f}, {"Six", 0.3f},       {"Seven", 0.4f}, {"SevenA", 0.7f},
            {"Eight", 0.22f}, {"Nine", 0.5f}, {"Hedgerow_0", 0.7f}};
        const Vec2 foot{0.5f, 0.08f};
        if (part.arise)
            if (const auto landing = Landings.find(part.arise->preset); landing != Landings.end())
                model.AriseVFX = AnimationVFXModel{AnimationVFXType::Dust, foot, part.arise->delay + landing->second};
        if (foundation && part.disappear)
            model.DisappearVFX = AnimationVFXModel{AnimationVFXType::Dust, foot, part.disappear->delay};
    }

    /// A stage that a building reaches by an upgrade shows it with a gleam across its first upright part as it lands.
    void AddParts(UpgradeVisualModel& look, const ArtLook& art, const std::vector<ArtEffect>& effects, bool upgraded)
    {
        const auto upright =
            std::ranges::find_if(art.parts, [](const ArtPart& part) { return part.layer == OBJECT_TYPE::SORT; });
        const std::size_t gleaming = upgraded ? std::size_t(upright - art.parts.begin()) : art.parts.size();
        for (std::size_t p = 0; p < art.parts.size(); ++p) {
            ArtPart part = art.parts[p];
            for (const ArtEffect& effect : effects)
                if (const auto replaced = effect.replaces.find(part.sprite); replaced != effect.replaces.end())
                    part.sprite = replaced->second;
            auto model = std::make_shared<UpgradeComponentModel>();
            model->ID = part.id.empty() ? fmt::format("{}_Part_{}", look.ID, p) : part.id;
            model->ObjectType = part.layer;
            model->Scale = {1, 1};
            model->UpgradePosition = {part.offset, 0};
            model->SpriteName = part.sprite;
            model->NeedCollider = part.layer == OBJECT_TYPE::SORT;
            model->Roof = part.roof;
            if (part.arise)
                model->AnimationUpgradeModels.push_back(AnimationOf(*part.arise));
            if (part.skeletal) {
                if (model->AnimationUpgradeModels.empty())
                    model->AnimationUpgradeModels.push_back(std::make_shared<AnimationUpgradeModel>());
                AnimationUpgradeModel& arise = *model->AnimationUpgradeModels.front();
                arise.AnimationId = "Skeletal";
                arise.AnimationName = part.skeletal->clips;
                arise.AnimationClip = part.skeletal->clip;
                arise.Scale = {1, 1};
            }
            if (p == gleaming)
                model->AnimationUpgradeModels.push_back(AnimationOf({.preset = "Flare"}));
            if (part.disappear)
                model->DisappearingAnimationUpgradeModels.push_back(AnimationOf(*part.disappear));
            AddDust(*model, part, p == 0);
            look.UpgradeComponentModels.push_back(model);
            if (look.SpriteIcon.empty() && part.layer == OBJECT_TYPE::SORT)
                look.SpriteIcon = part.sprite;
        }
    }

    /// Where the offsets of a building's effects start, from its position: its anchor, whose tile its parts are drawn
    /// from, or for a tile building the middle of the ground it lays.
    Vec2 EffectsOrigin(const Placed& placed) const
    {
        if (placed.model->KeyObjectType == KeyObjectType::Object || placed.cells.empty())
            return Vec2(0);
        Vec2 sum(0);
        for (const LatticePoint cell : placed.cells)
            sum += CellOf(cell).Position();
        return sum / float(placed.cells.size()) - placed.model->Position;
    }

    /// The effects of a stage sort with its parts, in front of them.
    static void AddEffects(UpgradeVisualModel& look, const std::vector<ArtEffect>& effects, Vec2 origin)
    {
        for (const ArtEffect& art : effects) {
            auto effect = std::make_shared<UpgradeEffectModel>();
            effect->ID = fmt::format("{}_Effect_{}", look.ID, look.UpgradeEffectModels.size());
            effect->ObjectType = OBJECT_TYPE::SORT;
            effect->EffectPosition = {origin + art.offset, 0};
            effect->Scale = {1, 1};
            effect->PrefabName = art.effect;
            look.UpgradeEffectModels.push_back(effect);
        }
    }

    /// A light of a building's stage waits, dark, for a look of that stage to stand; a decoration's burns at once.
    std::shared_ptr<LightModel> AddLight(const ArtLight& art, Vec2 carrier, bool ofKeyObject)
    {
        const bool underRoof = art.kind.starts_with("underRoof");
        std::shared_ptr<LightModel> light =
            underRoof ? std::make_shared<BaseUnderRoofLightModel>() : std::make_shared<LightModel>();
        light->ID = fmt::format("Light_{}", _result.world.Lights.size() + 1);
        light->Name = art.sprite;
        light->Type = art.kind;
        light->Position = carrier + art.offset;
        light->Scale = {1, 1};
        light->HEXcolor = art.color;
        light->Fade = art.fade;
        light->Turn = true;
        light->IsKoLight = ofKeyObject;
        _result.world.Lights.push_back(light);
        return light;
    }

    static std::shared_ptr<AnimationUpgradeModel> AnimationOf(const ArtAnimation& art)
    {
        auto animation = std::make_shared<AnimationUpgradeModel>();
        animation->AnimationId = art.preset;
        animation->Delay = art.delay;
        return animation;
    }

    void LayTiles(UpgradeVisualModel& look, const ArtLook& art, const std::vector<LatticePoint>& cells)
    {
        if (art.variants.empty())
            throw std::runtime_error(fmt::format("the look \"{}\" lays no tiles", art.name));
        look.SpriteIcon = art.variants.front();
        auto& tiles = look.UpgradeTileModels.emplace();
        for (const LatticePoint point : cells) {
            const Cell cell = CellOf(point);
            auto tile = std::make_shared<UpgradeTileModel>();
            tile->Position = cell.Position();
            tile->IndexSource = cell.Index();
            tile->Even = cell.IsShifted();
            tile->Name = art.variants[std::size_t(Hash(point.a, point.b, 11) * float(art.variants.size()))];
            tiles.push_back(tile);
        }
    }

    /// Flower beds around every other building, and in the corners of the ring.
    void PlantGardens()
    {
        int count = 0;
        for (const Placed& placed : _placed) {
            if (placed.model->KeyObjectType != KeyObjectType::Object || count++ % 2 == 0)
                continue;
            for (const LatticePoint cell : Margin(placed.cells))
                if (Inside(cell) && !IsTaken(cell) && GroundAt(cell) == Ground::Grass)
                    GroundAt(cell) = Ground::Garden;
        }
        for (const LatticePoint corner :
             {LatticePoint{-7, -7}, LatticePoint{7, 7}, LatticePoint{7, -7}, LatticePoint{-7, 7}})
            for (const LatticePoint cell : Footprint(corner, {2, 2}))
                if (!IsTaken(cell) && GroundAt(cell) == Ground::Grass)
                    GroundAt(cell) = Ground::Garden;
    }

    /// The open sea has no tiles: the water under the world shows there, moving.
    void TileTheGround()
    {
        ForEachPoint([&](LatticePoint point) {
            if (GroundAt(point) == Ground::Sea)
                return;
            const Cell cell = CellOf(point);
            auto tile = std::make_shared<TileModel>();
            tile->Position = cell.Position();
            tile->IndexSource = cell.Index();
            tile->Even = cell.IsShifted();
            tile->Name = SpriteFor(GroundAt(point), point);
            _result.world.Tiles.push_back(tile);
        });
    }

    /// Whether nothing stands on the tile, nor next to a building, so that a decoration may.
    bool IsOpen(LatticePoint point) const
    {
        if (!Inside(point) || IsTaken(point))
            return false;
        for (const LatticePoint step : Steps)
            if (Inside(point + step) && IsTaken(point + step))
                return false;
        return true;
    }

    void Decorate()
    {
        std::vector<LatticePoint> open;
        ForEachPoint([&](LatticePoint point) {
            // Roads stay clear to walk on; what belongs to a street stands beside it.
            if (IsOpen(point) && GroundAt(point) != Ground::Sea && !IsRoad(GroundAt(point)) && LengthOf(point) > 2)
                open.push_back(point);
        });
        for (std::size_t i = open.size(); i > 1; --i)
            std::swap(open[i - 1], open[std::size_t(_chance.Below(int(i)))]);

        const float density = float(DecorationGoal) / float(open.size()) * 2.6f;
        std::set<std::pair<int, int>> used;
        int placedCount = 0;
        for (const LatticePoint point : open) {
            if (placedCount == DecorationGoal)
                break;
            const Vec2 world = CellOf(point).Position();
            // Decorations gather in groves and leave clearings.
            const float chance = density * Grounds[int(GroundAt(point))].decorations;
            if (used.contains({point.a, point.b}) || !_chance.OneIn(chance * Noise(world.x / 300, world.y / 150, 3)))
                continue;
            const std::string& ground = Grounds[int(GroundAt(point))].brush;
            const bool streetSide = IsBesidePaving(point) && _chance.OneIn(0.7f);
            std::vector<const ArtDecoration*> fitting;
            for (const ArtDecoration& decoration : _art.decorations)
                if (std::ranges::find(decoration.grounds, ground) != decoration.grounds.end() &&
                    (!streetSide || std::ranges::find(decoration.grounds, "paving") != decoration.grounds.end()) &&
                    FitsDecoration(decoration, point, used))
                    fitting.push_back(&decoration);
            if (fitting.empty())
                continue;
            const ArtDecoration& decoration = *_chance.PickFrom(fitting);
            for (const LatticePoint cell : Footprint(point, decoration.footprint))
                used.insert({cell.a, cell.b});

            auto object = std::make_shared<SortObjectModel>();
            object->ID = fmt::format("Sort_{}", ++placedCount);
            object->Name = decoration.sprite;
            object->ObjectType = decoration.layer;
            object->BrushSide = BrushSide::CENTER;
            object->RotateX = _chance.OneIn(0.5f);
            object->Scale = {1, 1};
            object->Position = world + Vec2{_chance.Between(-8, 8), _chance.Between(-4, 4)};
            _result.world.SortObjects.push_back(object);
            if (decoration.light) {
                ArtLight light = *decoration.light;
                if (object->RotateX)
                    light.offset.x = -light.offset.x;
                AddLight(light, object->Position, false);
            }
            for (const ArtEffect& effect : decoration.effects) {
                const Vec2 offset{object->RotateX ? -effect.offset.x : effect.offset.x, effect.offset.y};
                // Just in front of what carries it.
                AddPrefab(effect.effect, object->Position + offset, object->Position.y - 1);
            }
        }
        fmt::print("{} decorations on {} open tiles\n", placedCount, open.size());
    }

    bool IsBesidePaving(LatticePoint point) const
    {
        return std::ranges::any_of(Steps, [&](LatticePoint step) {
            return Inside(point + step) && _ground[Slot(point + step)] == Ground::Paving;
        });
    }

    bool FitsDecoration(const ArtDecoration& decoration, LatticePoint point, const std::set<std::pair<int, int>>& used)
    {
        const std::string& ground = Grounds[int(GroundAt(point))].brush;
        for (const LatticePoint cell : Footprint(point, decoration.footprint))
            if (!IsOpen(cell) || used.contains({cell.a, cell.b}) || Grounds[int(GroundAt(cell))].brush != ground)
                return false;
        return true;
    }

    void LockZones()
    {
        auto& zones = _result.world.LockZones.emplace();
        int land = 0;
        std::set<std::pair<int, int>> locked;
        for (const ZonePlan& plan : ZonePlans) {
            auto zone = std::make_shared<LockZoneModel>();
            zone->ID = plan.id;
            zone->Type = LockZoneType::Cloud;
            zone->EnabledAtStart = true;
            std::set<std::pair<int, int>> inZone;
            ForEachPoint([&](LatticePoint point) {
                const float heading = HeadingOf(point);
                if (!IsLand(GroundAt(point)) || LengthOf(point) < OpenRadius || heading < plan.from ||
                    heading > plan.to)
                    return;
                inZone.insert({point.a, point.b});
                // A tile building's own tiles replace the ground there, so a zone cannot hold them.
                if (!IsTakenByTiles(point)) {
                    zone->TilesIds.push_back(CellOf(point).Key());
                    locked.insert({point.a, point.b});
                }
                if (point.a % 4 == 0 && point.b % 4 == 0)
                    AddCloud(*zone, point);
            });
            for (const Placed& placed : _placed)
                if (placed.model->KeyObjectType == KeyObjectType::Object &&
                    inZone.contains({placed.anchor.a, placed.anchor.b}))
                    zone->KeyObjectIds.push_back(placed.model->ID);
            zones.push_back(zone);
        }
        ForEachPoint([&](LatticePoint point) { land += IsLand(GroundAt(point)); });
        fmt::print("{} land tiles, {:.0f}% of them in lock zones\n", land, 100.0 * double(locked.size()) / land);
    }

    bool IsTakenByTiles(LatticePoint point) const
    {
        for (const Placed& placed : _placed)
            if (placed.model->KeyObjectType == KeyObjectType::Tile &&
                std::ranges::find(placed.cells, point) != placed.cells.end())
                return true;
        return false;
    }

    void AddCloud(LockZoneModel& zone, LatticePoint point)
    {
        if (_art.clouds.empty())
            return;
        auto cloud = std::make_shared<LockZoneDecorModel>();
        cloud->ID = fmt::format("Clouds_{}", _clouds++);
        cloud->Name = _chance.PickFrom(_art.clouds);
        cloud->Flip = _chance.OneIn(0.5f);
        const float size = _chance.Between(1, 1.4f);
        cloud->Scale = {size, size};
        cloud->Position = CellOf(point).Position() + Vec2{_chance.Between(-24, 24), _chance.Between(-12, 12)};
        zone.LockZoneDecorModels.push_back(cloud);
    }

    /// The open tile of that ground nearest to the heading, out from the middle.
    std::optional<LatticePoint> FindToward(float heading, Ground ground) const
    {
        std::optional<LatticePoint> best;
        float bestGap = 1000;
        ForEachPoint([&](LatticePoint point) {
            if (_ground[Slot(point)] != ground || !IsOpen(point))
                return;
            const float gap = std::abs(std::remainder(HeadingOf(point) - heading, 360.0f)) - LengthOf(point) / 100;
            if (gap < bestGap) {
                bestGap = gap;
                best = point;
            }
        });
        return best;
    }

    /// Boats and buoys that move on the water, from templates of their own.
    void AddPrefabs()
    {
        const struct {
            const char* prefab;
            Ground water;
            float heading;
        } placed[] = {
            {"WorldBobbingBoat", Ground::Shallows, 300},
            {"WorldBobbingBoat", Ground::Shallows, 200},
            {"WorldBobbingBoat", Ground::Shallows, 20},
            {"WorldSailboat", Ground::Sea, 330},
            {"WorldSailboat", Ground::Sea, 150},
            {"WorldBuoy", Ground::Sea, 270},
            {"WorldBuoy", Ground::Sea, 240},
        };
        for (const auto& [prefab, water, heading] : placed) {
            const auto point = FindToward(heading, water);
            if (!point)
                continue;
            _taken[Slot(*point)] = true;
            // Sorted among the rest by its height on the map, as every sorted object is.
            const Vec2 position = CellOf(*point).Position();
            AddPrefab(prefab, position, position.y);
        }
    }

    void AddPrefab(std::string prefab, Vec2 position, float depth)
    {
        auto model = std::make_shared<PrefabObjectModel>();
        model->ID = fmt::format("Prefab_{}", _result.world.Prefabs.size() + 1);
        model->PrefabName = std::move(prefab);
        model->Position = position;
        model->ZPosition = depth;
        _result.world.Prefabs.push_back(model);
    }

    void AddSound(LatticePoint point, const char* clip, Vec2 range)
    {
        auto sound = std::make_shared<SoundModel>();
        sound->ID = fmt::format("Sound_{}", _result.world.Sounds.size() + 1);
        sound->Position = CellOf(point).Position();
        sound->MinMaxDistance = range;
        sound->AudioClip = clip;
        sound->PlayOnAwake = true;
        sound->Loop = true;
        sound->IsWorldObject = true;
        _result.world.Sounds.push_back(sound);
    }

    void AddSounds()
    {
        for (int i = 0; i < 8; ++i)
            if (const auto shore = FindToward(float(i) * 45 + 10, Ground::Beach))
                AddSound(*shore, "waves", {250, 900});
        const char* birds[] = {"birds_01", "birds_02"};
        for (int i = 0; i < 4; ++i)
            if (const auto grove = FindToward(float(i) * 90 + 50, Ground::Grass))
                AddSound(*grove, birds[i % 2], {150, 600});
    }

    void AddPath(std::vector<LatticePoint> corners, PathType type = PathType::TileMode)
    {
        auto path = std::make_shared<PathModel>();
        path->ID = fmt::format("Path_{}", _result.world.Path.size() + 1);
        path->PathType = type;
        for (const LatticePoint corner : corners)
            if (Inside(corner))
                path->WayPoints.push_back(CellOf(corner).Position());
        _result.world.Path.push_back(path);
    }

    /// The last point of a road that runs from `from` by `step`.
    LatticePoint RoadEnd(LatticePoint from, LatticePoint step)
    {
        LatticePoint point = from;
        while (Inside(point + step) && IsRoad(GroundAt(point + step)))
            point = point + step;
        return point;
    }

    void AddPaths()
    {
        const int ring = RingRadius - 1;
        AddPath({{-ring, -ring}, {-ring, ring}, {ring, ring}, {ring, -ring}, {-ring, -ring}});
        AddPath({{ring, -1}, RoadEnd({ring, -1}, {1, 0})});
        AddPath({{-ring, 0}, RoadEnd({-ring, 0}, {-1, 0})});
        AddPath({{0, ring}, RoadEnd({0, ring}, {0, 1})});
        AddPath({{0, -ring}, RoadEnd({0, -ring}, {0, -1})});
        // Strolls along the ring road, each round two of its corners.
        AddPath({{-ring, -ring}, {-ring, ring}, {0, ring}});
        AddPath({{ring, ring}, {ring, -ring}, {0, -ring}});
        AddPath({{-ring, ring}, {ring, ring}, {ring, 0}});
        AddPath({{ring, -ring}, {-ring, -ring}, {-ring, 0}});
        AddPath({{ring, -1}, {ring, ring}, {-ring, ring}, {-ring, 0}});
        // Flights across the island for the birds, from shore to shore.
        const int wide = RingRadius + 4;
        AddPath({{-wide, -wide}, {-ring / 2, 0}, {ring / 2, ring}, {wide, wide}}, PathType::FreeMode);
        AddPath({{wide, -wide}, {0, -ring / 2}, {-wide, ring}}, PathType::FreeMode);
        AddPath({{-wide, ring}, {0, ring + 2}, {wide, 0}, {wide, -wide}}, PathType::FreeMode);
    }

    void MakeBrushes()
    {
        for (const ArtGround& ground : _art.grounds) {
            WorldEditorBrushConfig& config = _result.brushes.emplace_back();
            config.WorldEditorBrush.variants = ground.variants;
            config.WorldEditorBrush.type = ground.type;
            if (ground.border)
                config.WorldEditorBrush.border = WorldEditorBorder{*ground.border};
        }
    }

    const ArtCatalogue& _art;
    Chance _chance;
    /// The middle of the grid on the lattice.
    const LatticePoint _middle = ToLattice({Columns / 2, Rows / 2});
    std::vector<Ground> _ground;
    std::vector<bool> _taken;
    std::deque<Placed> _placed;
    int _clouds = 0;
    GeneratedWorld _result;
};

} // namespace

GeneratedWorld GenerateIsland(const ArtCatalogue& art)
{
    return IslandBuilder(art).Build();
}

} // namespace game
