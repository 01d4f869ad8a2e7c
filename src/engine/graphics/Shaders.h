/*
 * GLSL for two kinds of program: a flat one that multiplies the vertex colour by an optional
 * picture, and a lit one for meshes. The vertex stages hand over `place`, `paint` and, for meshes,
 * `haze`, so these names must match in both stages.
 */
#pragma once

/// The sources of the programs. Each is built with or without TEXTURED and ERODED.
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

// Lighting happens in camera space, so `light` must be given there too. `sight` points away from
// the camera: a normal facing it gives a dot product of -1 and no rim, while one at the silhouette
// gives 0 and the full `rim.a`.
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
    paint = color * vec4(tint.rgb * mix(shade.rgb, vec3(1.0), lit) * (1.0 - grazing), 1.0);
    haze = rim.rgb * grazing;
})";

// With ERODED, `paint.a` is a threshold against the red channel. The clamp makes both ends
// complete: at 1 the depth is at least 0.26 and 0.26 * 3.9 exceeds 1, so no edge glows; at 0 it is
// at most -0.14 and nothing remains.
inline constexpr const char* MeshFragment = R"(
uniform sampler2D picture;
uniform vec4 tint, edge;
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
    result = vec4(texel.rgb * paint.rgb + haze * texel.a, texel.a * covers) * tint.a;
#ifdef ERODED
    float depth = paint.a - clamp(texel.r, 0.14, 0.74);
    float glow = clamp(1.0 - abs(depth) * (depth < 0.0 ? 7.2 : 3.9), 0.0, 1.0);
    result = mix(result * clamp(depth * 30.0 + 0.5, 0.0, 1.0), vec4(edge.rgb, 1.0), glow * glow * edge.a);
#else
    result *= paint.a;
#endif
})";

} // namespace Engine::Shaders
