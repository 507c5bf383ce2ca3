#include "platform/sdl/shaders.hpp"

namespace platform::shaders {

const char* const vertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_col;
uniform mat3 u_proj;
out vec2 v_uv;
out vec4 v_col;
void main() {
    vec3 p = u_proj * vec3(a_pos, 1.0);
    gl_Position = vec4(p.xy, 0.0, 1.0);
    v_uv = a_uv;
    v_col = a_col;
}
)";

const char* const sprite = R"(#version 330 core
in vec2 v_uv;
in vec4 v_col;
uniform sampler2D u_tex;
out vec4 o_col;
void main() { o_col = texture(u_tex, v_uv) * v_col; }
)";

const char* const shape = R"(#version 330 core
in vec2 v_uv;
in vec4 v_col;
out vec4 o_col;
void main() { o_col = v_col; }
)";

const char* const copy = R"(#version 330 core
in vec2 v_uv;
in vec4 v_col;
uniform sampler2D u_tex;
out vec4 o_col;
void main() { o_col = vec4(texture(u_tex, v_uv).rgb * v_col.rgb, 1.0); }
)";

// An old television: the picture bowed outward by u_u1 (0.1 or so; the corners fall off the
// glass), soft scanlines on the frame's own rows, a faint aperture grille, darker corners and a
// slight flicker driven by u_u2.
const char* const crt = R"(#version 330 core
in vec2 v_uv;
in vec4 v_col;
uniform sampler2D u_tex;
uniform vec2 u_src_size;
uniform vec2 u_out_size;
uniform float u_u1;
uniform float u_u2;
out vec4 o_col;
void main() {
    vec2 c = v_uv * 2.0 - 1.0;
    c *= 1.0 + c.yx * c.yx * u_u1;
    vec2 uv = c * 0.5 + 0.5;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) {
        o_col = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec3 col = texture(u_tex, uv).rgb;
    // Scanlines only as deep as the screen can show without beating against its pixels.
    float rows = u_out_size.y / max(u_src_size.y, 1.0);
    float depth = clamp((rows - 1.0) * 0.2, 0.05, 0.3);
    float scan = 0.5 + 0.5 * cos(6.2831853 * uv.y * u_src_size.y);
    col *= 1.0 - depth * scan;
    float m = mod(floor(gl_FragCoord.x), 3.0);
    vec3 grille = vec3(m == 0.0 ? 1.06 : 0.97, m == 1.0 ? 1.06 : 0.97, m == 2.0 ? 1.06 : 0.97);
    col *= grille;
    float edge = 1.0 - clamp(uv.x * uv.y * (1.0 - uv.x) * (1.0 - uv.y) * 16.0, 0.0, 1.0);
    col *= 1.0 - 0.6 * edge * edge;
    col *= 1.1 + 0.015 * sin(u_u2 * 1.3);
    o_col = vec4(col * v_col.rgb, 1.0);
}
)";

}  // namespace platform::shaders
