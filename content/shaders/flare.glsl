// A slanted gleam that crosses a sprite as _FlarePosition runs from 0 to 1. It is drawn over the sprite itself.
#pragma blend additive
uniform float _FlarePosition = 0.0;
// The sprite's corner and size in its atlas.
uniform vec4 _AtlasPosition;

vec4 Shade()
{
    vec2 inSprite = (uv - _AtlasPosition.xy) / _AtlasPosition.zw;
    float across = (inSprite.x + 1.0 - inSprite.y) * 0.5;
    float gleam = 1.0 - smoothstep(0.0, 0.14, abs(across - mix(-0.15, 1.15, _FlarePosition)));
    return vec4(0.7 * gleam * Sample(uv).a * tint.a);
}
