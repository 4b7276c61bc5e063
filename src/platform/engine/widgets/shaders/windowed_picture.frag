#version 440
// A picture seen through a round window: only what lies inside the circle inscribed in the window shows,
// a little darker towards its rim. windowFromUv takes uv to the window's square, 0 to 1 across it.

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
    float radius = 2.0 * length((windowFromUv * vec3(uv, 1.0)).xy - 0.5);
    vec4 seen = texture(mainTex, uv) * color * texture(maskTex, uv * maskScale).a;
    seen.rgb *= 1.0 - 0.2 * smoothstep(0.78, 1.0, radius);
    fragColor = seen * (1.0 - smoothstep(0.99, 1.0, radius));
}
