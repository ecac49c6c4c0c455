// For FlipImageEffect: along the axes in extra.xy, what lies beyond the sprite's corner extra.zw is mirrored back in.
vec4 Shade()
{
    return Sample(mix(uv, extra.zw - abs(uv - extra.zw), extra.xy)) * tint;
}
