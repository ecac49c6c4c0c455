// For backdrops with no transparent pixel, which are quicker to draw unblended.
#pragma blend opaque

vec4 Shade()
{
    return Sample(uv) * tint;
}
