// A lamp's glow, added into the picture of the lights (or, by day, straight into the scene): the glow's colour times
// the light's own colour and intensity. The glow's fade is eased so that its heart stays full and its rim dies away
// with no edge, even where the picture is stretched far beyond its pixels.
#pragma blend additive

vec4 Shade()
{
    vec4 glow = Sample(uv);
    float fade = glow.a;
    float eased = fade * fade * (3.0 - 2.0 * fade);
    return vec4(glow.rgb * (fade > 0.0 ? eased / fade : 0.0), eased) * tint;
}
