// The picture's shape, filled with the renderer's colour: hit flashes and drop shadows.

vec4 Shade()
{
    return tint * Sample(uv).a;
}
