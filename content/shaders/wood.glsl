// For WoodenUiElement: a grain that follows the layout (extra.xy), under the light of the time of day.
uniform vec4 _OverlayColor = vec4(0.0, 0.0, 0.0, 0.0);

vec4 Shade()
{
    vec4 color = Sample(uv) * tint;
    float rings = sin(extra.y * 420.0 + 3.0 * sin(extra.x * 14.0 + extra.y * 50.0));
    vec3 grained = color.rgb * (1.0 - 0.08 * smoothstep(0.5, 1.0, rings));
    return vec4(mix(grained, grained * _OverlayColor.rgb * 2.0, _OverlayColor.a), color.a);
}
