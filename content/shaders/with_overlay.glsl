// The picture, washed with white: a flash on an icon.
uniform float _Highlight = 0.0;

vec4 Shade()
{
    vec4 color = Sample(uv) * tint;
    return vec4(mix(color.rgb, vec3(color.a), _Highlight), color.a);
}
