// Draws the frame again, pushed about by a map in which red is rightwards, green upwards, and one half no push at all.
#pragma blend opaque
uniform sampler2D _DisplacementTex;
// The longest push, as a share of the screen.
uniform float _Strength = 0.04;

vec4 Shade()
{
    vec2 push = (texture(_DisplacementTex, uv).rg - 128.0 / 255.0) * 2.0;
    return texture(_ScreenTex, ScreenUv() - push * _Strength);
}
