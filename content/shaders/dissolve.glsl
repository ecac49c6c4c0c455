// A part of a building turning from one picture into another: the old picture gives way to the new one behind a
// ragged front with a glowing rim, which crosses the part along _DissolveEnd (x: across its width, y: up its height)
// as _DissolveScale runs from 0 to 1. The new picture is the sprite drawn, at _Rect of its texture; the old one is read
// from _OldTex at _OldRect, so the two may lie in different textures and no atlas layout is asked of the parts.
uniform sampler2D _OldTex;
uniform vec4 _OldRect;
uniform vec4 _Rect;
uniform vec4 _DissolveEnd;
uniform float _DissolveScale = 0.0;

float Hash(vec2 cell)
{
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

vec4 Shade()
{
    vec2 local = (uv - _Rect.xy) / _Rect.zw;
    vec4 shown = Sample(uv) * tint;
    vec4 old = texture(_OldTex, _OldRect.xy + local * _OldRect.zw) * tint;
    float along = dot(local, _DissolveEnd.xy) / max(_DissolveEnd.x + _DissolveEnd.y, 1.0);
    float ragged = along + (Hash(floor(local * 14.0)) - 0.5) * 0.1;
    float front = mix(-0.1, 1.1, _DissolveScale);
    float turned = 1.0 - smoothstep(front - 0.03, front, ragged);
    float rim = 1.0 - smoothstep(0.0, 0.04, abs(ragged - front));
    vec4 color = mix(old, shown, turned);
    return color + vec4(1.0, 0.9, 0.6, 1.0) * (rim * 0.8 * max(shown.a, old.a));
}
