#version 440
// The picture through a mask of another size; floats.xy is the picture's corner on the mask.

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
    vec2 onMask = uv * maskScale + floats.xy;
    vec2 inside = step(0.0, onMask) * step(onMask, vec2(1.0));
    fragColor = texture(mainTex, uv) * color * texture(maskTex, onMask).a * inside.x * inside.y;
}
