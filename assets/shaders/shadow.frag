// The spotlight: "color" everywhere but in a soft-edged circle.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform vec2 position;    // pixels
uniform float lightSize;  // the radius in pixels; 0 leaves no hole
uniform vec4 color;

varying vec2 v_pixel;

const float kClearShare = 0.85;  // of the radius

void main() {
    float shade = 1.0;
    if (lightSize > 0.0) shade = smoothstep(kClearShare, 1.0, length((v_pixel - position) / lightSize));
    gl_FragColor = vec4(color.rgb, 1.0) * (color.a * shade);
}
