// Lights up the cells of a hint, with a shimmer that runs across them all.
#pragma blend additive

vec4 Shade()
{
    float shimmer = 1.1 + 0.3 * sin((world.x - world.y) * 0.012 - _Time * 7.0);
    return Sample(uv) * tint * shimmer;
}
