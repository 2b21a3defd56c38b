// Tints a grey picture with the vertex colour by an overlay blend: the picture's mid grey (127)
// takes the vertex colour, lighter greys lighten it, darker greys darken it. A mid-grey vertex
// colour leaves the picture as it is. Texture colours arrive premultiplied; the vertex colour is
// straight, its alpha the opacity. The result is premultiplied again.
#ifdef GL_ES
precision mediump float;
#endif

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec3 picture = clamp(texel.rgb / texel.a, 0.0, 1.0);
    // 127 / 255 scaled to exactly one half, so that mid grey is the neutral tint.
    vec3 tint = min(v_color.rgb * (255.0 / 254.0), 1.0);
    vec3 darker = 2.0 * picture * tint;
    vec3 lighter = 1.0 - 2.0 * (1.0 - picture) * (1.0 - tint);
    vec3 blended = mix(darker, lighter, step(0.5, picture));
    float alpha = texel.a * v_color.a;
    gl_FragColor = vec4(blended * alpha, alpha);
}
