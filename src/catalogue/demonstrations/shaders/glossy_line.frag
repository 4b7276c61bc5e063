#version 440
// The picture inside the mask, under a highlight that is shifted by floats.xy, with y up.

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
layout(binding = 3) uniform sampler2D alphaTex;

void main() {
    float highlight = texture(alphaTex, uv + vec2(-floats.x, floats.y)).a;
    fragColor = texture(mainTex, uv) * color * texture(maskTex, uv).a * highlight;
}
