#pragma once

#include "engine/ui/mesh_graphic.h"

namespace engine {

struct Sprite;

/// A sprite stretched over its node's rectangle; without a sprite, a patch of plain colour. A node that was given no
/// size takes that of the sprite.
class Image : public MeshGraphic {
public:
    /// `Auto` keeps the borders of a nine-slice sprite at their size, where `Simple` stretches all alike.
    enum class Type { Auto, Simple, Tiled };

    /// The edge that a partly filled image grows from, or the way it sweeps round from twelve o'clock.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// Throws when no sprite has that name.
    void SetSprite(std::string_view name);
    /// Drawn in the place of the sprite while it is set; this is how a button shows its states.
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite);

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetPreserveAspect(bool preserve);

    /// Gives the node the size of the sprite.
    void SetNativeSize();

protected:
    void OnCreated() override;

private:
    void BuildMesh(const Rect& rect, Mesh& mesh) const override;
    const Texture* GetTexture() const override;
    const Sprite* ShownSprite() const { return _overrideSprite ? _overrideSprite.get() : _sprite.get(); }

    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Sprite> _overrideSprite;
    Type _type = Type::Auto;
    bool _preserveAspect = false;
    /// Scales the borders of a sliced image and the tiles of a tiled one.
    float _detailScale = 1;
    Fill _fill = Fill::Left;
    float _fillAmount = 1;
};

} // namespace engine
