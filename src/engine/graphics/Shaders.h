#pragma once

/// The sources of the programs. TEXTURED is defined for those that sample a texture.
namespace Engine::Shaders {

inline constexpr const char* FlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 place;
out vec4 paint;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    place = uv;
    paint = color;
})";

inline constexpr const char* FlatFragment = R"(
uniform sampler2D picture;
in vec2 place;
in vec4 paint;
out vec4 result;

void main() {
    result = paint;
#ifdef TEXTURED
    result *= texture(picture, place);
#endif
})";

inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
uniform mat4 toClip, toCamera;
uniform vec4 tint, shade, rim;
uniform vec3 light;
uniform vec2 offset;
out vec2 place;
out vec4 paint;
out vec3 haze;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    place = uv + offset;

    vec3 facing = normalize(mat3(toCamera) * normal);
    vec3 sight = normalize((toCamera * vec4(position, 1.0)).xyz);
    float lit = smoothstep(-0.35, 0.85, dot(facing, light));
    float grazing = rim.a * pow(clamp(1.0 + dot(facing, sight), 0.0, 1.0), 2.5);
    paint = color * tint * vec4(mix(shade.rgb, vec3(1.0), lit) * (1.0 - grazing), 1.0);
    haze = rim.rgb * grazing;
})";

inline constexpr const char* MeshFragment = R"(
uniform sampler2D picture;
uniform float covers;
in vec2 place;
in vec4 paint;
in vec3 haze;
out vec4 result;

void main() {
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    texel = texture(picture, place);
#endif
    result = vec4(texel.rgb * paint.rgb + haze * texel.a, texel.a * covers) * paint.a;
})";

} // namespace Engine::Shaders
