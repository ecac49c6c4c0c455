// The old paving of a tile building, drawn over the new one that already lies beneath it, and eaten away by a ragged
// front with a warm, glowing rim. The front crosses from _DissolveStart to _DissolveEnd (points of the world) as
// _DissolveScale runs from 0 to 1; all the old tiles share one material, so the front runs across them as one.
uniform vec4 _DissolveStart;
uniform vec4 _DissolveEnd;
uniform float _DissolveScale = 0.0;

float Hash(vec2 cell)
{
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

// Value noise at about a quarter of a tile, so that the front frays into pebbles rather than pixels.
float Noise(vec2 at)
{
    vec2 cell = floor(at);
    vec2 f = fract(at);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), f.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), f.x), f.y);
}

vec4 Shade()
{
    vec2 axis = _DissolveEnd.xy - _DissolveStart.xy;
    float along = dot(world - _DissolveStart.xy, axis) / max(dot(axis, axis), 1.0);
    float ragged = along + (Noise(world * 0.06) - 0.5) * 0.22;
    // Beyond both ends, so that nothing is eaten at 0 and nothing is left at 1.
    float front = mix(-0.15, 1.15, _DissolveScale);
    float kept = smoothstep(front, front + 0.025, ragged);
    float rim = 1.0 - smoothstep(0.0, 0.05, abs(ragged - front - 0.012));
    vec4 color = Sample(uv) * tint;
    return color * kept + vec4(1.0, 0.86, 0.55, 1.0) * (rim * 0.85 * color.a);
}
