// A lamp's glow, added into the picture of the lights (or, by day, straight into the scene): the glow's colour times
// the light's own colour and intensity. The glow's fade is eased so that its heart stays full and its rim dies away
// with no edge, even where the picture is stretched far beyond its pixels. A light may shape its own fade: below
// _threshold of the picture's fade it gives nothing, and it rises to full over the next _softness.
#pragma blend additive
uniform float _threshold = 0.0;
uniform float _softness = 1.0;

vec4 Shade()
{
    vec4 glow = Sample(uv);
    float fade = glow.a;
    float eased = smoothstep(_threshold, _threshold + max(_softness, 0.001), fade);
    return vec4(glow.rgb * (fade > 0.0 ? eased / fade : 0.0), eased) * tint;
}
