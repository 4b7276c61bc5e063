#version 440
// A layer cut to a circle, a little darker at its rim.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    float radius = 2.0 * length(qt_TexCoord0 - 0.5);
    vec4 seen = texture(source, qt_TexCoord0);
    seen.rgb *= 1.0 - 0.2 * smoothstep(0.78, 1.0, radius);
    fragColor = seen * (1.0 - smoothstep(0.99, 1.0, radius)) * qt_Opacity;
}
