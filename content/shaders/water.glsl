// The open sea under the island. The repeating sea picture is read where the world lies (the water quad's texture
// coordinates follow the camera), drifting slowly one way while a larger, fainter copy of it drifts across the other,
// and the whole sways a little, so that the sea never stands still. Opaque: it is the backdrop of the world.
#pragma blend opaque

vec4 Shade()
{
    vec2 sway = vec2(sin(uv.y * 6.2832 + _Time * 0.8), cos(uv.x * 6.2832 + _Time * 0.6)) * 0.012;
    vec4 sea = Sample(uv + sway + vec2(_Time * 0.012, _Time * 0.005));
    vec4 swell = Sample(uv * 0.61 - sway + vec2(-_Time * 0.006, _Time * 0.009) + vec2(0.37, 0.21));
    return vec4(mix(sea.rgb, swell.rgb, 0.38), 1.0) * tint;
}
