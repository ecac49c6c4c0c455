// The picture as it is. A renderer without a material draws the same.
#pragma blend normal

vec4 Shade()
{
    return Sample(uv) * tint;
}
