// The time of day over the scene, drawn once over the whole view with the picture of the lights as its texture. The
// scene is multiplied by the mask's colour at its opacity, with the lights added to that mask, so that a lamp lights
// what lies around it in its own colour; a share of the lights also shines over the scene, so that lamps and windows
// glow. One pass over the screen's pixels, reading what has been drawn beneath.
#pragma blend opaque

// How far the lights brighten the scene that they fall on.
uniform float _LightStrength = 0.8;
// How much of the lights glows over it besides.
uniform float _GlowStrength = 0.45;

vec4 Shade()
{
    vec3 scene = texture(_ScreenTex, ScreenUv()).rgb;
    vec3 light = Sample(uv).rgb;
    vec3 mask = tint.rgb + vec3(1.0 - tint.a);
    return vec4(scene * (mask + light * _LightStrength) + light * _GlowStrength, 1.0);
}
