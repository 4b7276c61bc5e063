#version 440
// uv runs from the top-left corner. Textures, the colour and the result are premultiplied by alpha.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    vec4 color;
    vec4 floats;
    vec2 maskScale;
    mat3 windowFromUv;
};
layout(binding = 1) uniform sampler2D mainTex;
layout(binding = 2) uniform sampler2D maskTex;

void main() {
    fragColor = texture(mainTex, uv) * color * texture(maskTex, uv * maskScale).a;
}
