// Darkens what lies below: shadows and the light pass.
#pragma blend multiply

vec4 Shade()
{
    return Sample(uv) * tint;
}
