// A building picked out on the map: its sprites brighten towards a warm white as _FlashPower rises from 0 to 1.
uniform float _FlashPower = 0.0;

vec4 Shade()
{
    vec4 color = Sample(uv) * tint;
    return vec4(mix(color.rgb, vec3(1.0, 0.96, 0.84) * color.a, _FlashPower * 0.55), color.a);
}
