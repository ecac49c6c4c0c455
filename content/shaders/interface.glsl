// For images that flash, or take on the light of the time of day. The overlay's alpha is its strength.
uniform float _Highlight = 0.0;
uniform vec4 _OverlayColor = vec4(0.0, 0.0, 0.0, 0.0);

vec4 Shade()
{
    vec4 color = Sample(uv) * tint;
    vec3 lit = mix(color.rgb, color.rgb * _OverlayColor.rgb * 2.0, _OverlayColor.a);
    return vec4(mix(lit, vec3(color.a), _Highlight), color.a);
}
