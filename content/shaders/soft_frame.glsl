// A picture with a soft-edged rectangular hole.
// The hole's lower left and upper right corner, and the width of the edge inside it, in world units.
uniform vec4 _SoftClip;
uniform float _Softness = 1.0;

vec4 Shade()
{
    vec2 inside = smoothstep(0.0, _Softness, min(world - _SoftClip.xy, _SoftClip.zw - world));
    return Sample(uv) * tint * (1.0 - inside.x * inside.y);
}
