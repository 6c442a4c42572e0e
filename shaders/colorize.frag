#version 440
// Recolours the source as a tinted glass over its grey version would: the pixel keeps its
// lightness (moved towards black or white by `lightness`, -1 to 1) and takes the given
// hue and saturation (0 to 1). Alpha is kept; the result is premultiplied again.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float hue;
    float saturation;
    float lightness;
};
layout(binding = 1) uniform sampler2D source;

float hueChannel(float p, float q, float t)
{
    t = fract(t);
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

vec3 hslToRgb(float h, float s, float l)
{
    if (s <= 0.0)
        return vec3(l);
    float q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    float p = 2.0 * l - q;
    return vec3(hueChannel(p, q, h + 1.0 / 3.0), hueChannel(p, q, h), hueChannel(p, q, h - 1.0 / 3.0));
}

void main()
{
    vec4 pixel = texture(source, qt_TexCoord0);
    vec3 straight = pixel.rgb / max(1.0 / 256.0, pixel.a);
    float light = (min(straight.r, min(straight.g, straight.b)) + max(straight.r, max(straight.g, straight.b))) / 2.0;
    float target = lightness < 0.0 ? 0.0 : 1.0;
    vec3 rgb = hslToRgb(clamp(hue, 0.0, 1.0), clamp(saturation, 0.0, 1.0), mix(light, target, clamp(abs(lightness), 0.0, 1.0)));
    fragColor = vec4(rgb * pixel.a, pixel.a) * qt_Opacity;
}
