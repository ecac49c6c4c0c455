// Brightens what lies below without burning out to white.
#pragma blend screen

vec4 Shade()
{
    return Sample(uv) * tint;
}
