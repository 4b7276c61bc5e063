#version 440
// The warm shade of paper with a lamp behind it, deepening towards the edges.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    vec4 color;
    vec4 floats;
    vec2 maskScale;
    mat3 windowFromUv;
};

void main() {
    vec2 fromMiddle = uv - 0.5;
    float shade = 0.30 + 0.2 * dot(fromMiddle, fromMiddle);
    fragColor = vec4(0.62, 0.44, 0.16, 1.0) * shade * color;
}
