// Drains the colour from what is locked or cannot be pressed.
uniform float _Amount = 1.0;

vec4 Shade()
{
    vec4 color = Sample(uv) * tint;
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(color.rgb, vec3(brightness), _Amount), color.a);
}
