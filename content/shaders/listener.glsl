// Sets back a listener of a dialogue: most of the colour drained and the contrast eased towards a light grey, so that
// the picture pales without turning darker or changing its hue.
uniform float _Saturation = 0.5;
uniform float _Contrast = 0.65;
uniform float _Grey = 0.8;

vec4 Shade()
{
    vec4 color = Sample(uv) * tint;
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 drained = mix(vec3(brightness), color.rgb, _Saturation);
    // The colours are premultiplied: the grey is laid over as much of the picture as there is.
    return vec4(mix(vec3(_Grey * color.a), drained, _Contrast), color.a);
}
