// The iris of a scene change: black outside a circle that shrinks as "radius" falls.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform float radius;
uniform vec2 resolution;  // pixels

varying vec2 v_pixel;

// The values of "radius".
const float kOpen = 0.7;
const float kNearlyShut = -2.0;
const float kShut = -10.0;

// Lengths in half diagonals of the screen.
const float kEdgeWidth = 0.06;
const float kPeephole = 0.2;

void main() {
    vec2 centre = 0.5 * resolution;
    float fromCentre = length((v_pixel - centre) / length(centre));
    float opening = radius > kNearlyShut
                        ? mix(kPeephole, 1.0 + kEdgeWidth, (radius - kNearlyShut) / (kOpen - kNearlyShut))
                        : kPeephole * (radius - kShut) / (kNearlyShut - kShut);
    gl_FragColor = vec4(0.0, 0.0, 0.0, smoothstep(opening - kEdgeWidth, opening, fromCentre));
}
