// A bell-shaped blur over five by five samples.
precision mediump float;

uniform sampler2D u_texture;
// From one sample to the next, in texture coordinates.
uniform vec2 blurSize;
// Taken off the blurred colour.
uniform vec4 substract;

varying vec4 v_color;
varying vec2 v_texCoord;

vec4 blurredRow(vec2 middle)
{
    vec2 across = vec2(blurSize.x, 0.0);
    return (texture2D(u_texture, middle) * 6.0 +
            (texture2D(u_texture, middle - across) + texture2D(u_texture, middle + across)) * 4.0 +
            texture2D(u_texture, middle - 2.0 * across) + texture2D(u_texture, middle + 2.0 * across)) / 16.0;
}

void main()
{
    vec2 down = vec2(0.0, blurSize.y);
    vec4 blurred = (blurredRow(v_texCoord) * 6.0 +
                    (blurredRow(v_texCoord - down) + blurredRow(v_texCoord + down)) * 4.0 +
                    blurredRow(v_texCoord - 2.0 * down) + blurredRow(v_texCoord + 2.0 * down)) / 16.0;
    gl_FragColor = (blurred - substract) * v_color;
}
