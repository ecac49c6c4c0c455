// Adds light: glows, sparks and flashes.
#pragma blend additive

vec4 Shade()
{
    return Sample(uv) * tint;
}
