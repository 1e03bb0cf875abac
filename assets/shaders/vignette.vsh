// Places a flat quad and tells each fragment which pixel of the view it is.
attribute vec2 a_position;

uniform mat4 u_projection;
uniform vec2 u_pixelScale;

varying vec2 v_pixel;

void main() {
    v_pixel = a_position * u_pixelScale;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
