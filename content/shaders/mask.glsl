// The time of day over the scene, drawn once over the whole view with the picture of the lights as its texture: the
// scene is multiplied by the mask's colour at its opacity, with the lights added to that mask, so that a lamp lights what
// lies around it in its own colour, up to twice as bright as by day at its heart. The glows themselves are added over it
// afterwards.
#pragma blend multiply

// How far the lights brighten the scene that they fall on.
uniform float _LightStrength = 0.45;

vec4 Shade()
{
    // The multiply blend scales the scene by rgb + 1 - alpha: rgb, with an opaque alpha, up to 1; past that the alpha
    // makes up the rest.
    vec3 factor = tint.rgb + vec3(1.0 - tint.a) + Sample(uv).rgb * _LightStrength;
    float brightest = max(factor.r, max(factor.g, factor.b));
    float alpha = clamp(2.0 - brightest, 0.0, 1.0);
    return vec4(clamp(factor - vec3(1.0 - alpha), 0.0, 1.0), alpha);
}
