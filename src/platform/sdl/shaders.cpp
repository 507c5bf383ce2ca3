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

// An old television. The game feeds it u_crt_sizes (the frame's width and height, then the
// tube's, three times as fine) and distortion (how far the glass bows, 0.12 or so: the corners
// fall off it). Scanlines darken between the frame's own rows, only as deep as the screen can
// show without beating against its pixels; the phosphor grille has a column per tube column where
// the screen is fine enough for them, else one per screen pixel; the corners darken. Written
// without branches or trigonometry: on a software rasteriser this pass runs over every pixel of
// the window each frame.
const char* const crt = R"(#version 330 core
in vec2 v_uv;
in vec4 v_col;
uniform sampler2D u_tex;
uniform vec2 u_out_size;
uniform vec4 u_crt_sizes;
uniform float distortion;
out vec4 o_col;
void main() {
    vec2 c = v_uv * 2.0 - 1.0;
    c *= 1.0 + c.yx * c.yx * distortion;
    vec2 uv = c * 0.5 + 0.5;
    vec3 col = texture(u_tex, uv).rgb;
    vec2 frame = max(u_crt_sizes.xy, vec2(1.0));
    float depth = clamp((u_out_size.y / frame.y - 1.0) * 0.2, 0.05, 0.3);
    float f = fract(uv.y * frame.y) * 2.0 - 1.0;
    col *= 1.0 - depth * f * f;
    float tube = max(u_crt_sizes.z, 1.0);
    float m = mod(floor(u_out_size.x >= tube ? uv.x * tube : gl_FragCoord.x), 3.0);
    col *= vec3(0.97) + vec3(0.09) * vec3(equal(vec3(m), vec3(0.0, 1.0, 2.0)));
    vec2 e = uv * (1.0 - uv);
    float edge = 1.0 - clamp(e.x * e.y * 16.0, 0.0, 1.0);
    float on_glass = step(0.0, min(e.x, e.y));
    col *= (1.1 - 0.66 * edge * edge) * on_glass;
    o_col = vec4(col * v_col.rgb, 1.0);
}
)";

}  // namespace platform::shaders
