// The open sea under the island. The repeating sea picture is read where the world lies (the water quad's texture
// coordinates follow the camera), drifting slowly, with a faint swell of light running across it, so that the sea never
// stands still. One read of the picture a pixel: it covers the screen. Opaque: it is the backdrop of the world.
#pragma blend opaque

vec4 Shade()
{
    vec4 sea = Sample(uv + vec2(_Time * 0.012, _Time * 0.005));
    float swell = 1.0 + 0.05 * sin(dot(uv, vec2(25.1, 12.6)) + _Time * 1.3);
    return vec4(sea.rgb * swell, 1.0) * tint;
}
