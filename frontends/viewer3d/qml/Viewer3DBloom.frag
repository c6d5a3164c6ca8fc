// Bloom: the bright parts of the picture glow into their neighbourhood; the quality is the
// radius, in taps, of the glow.
void MAIN()
{
    vec4 base = texture(INPUT, INPUT_UV);
    vec2 texel = 2.0 / INPUT_SIZE;
    vec3 glow = vec3(0.0);
    float taps = 0.0;
    for (int x = -radius; x <= radius; ++x) {
        for (int y = -radius; y <= radius; ++y) {
            vec3 c = texture(INPUT, INPUT_UV + vec2(float(x), float(y)) * texel).rgb;
            float bright = max(0.0, max(c.r, max(c.g, c.b)) - threshold);
            glow += c * bright;
            taps += 1.0;
        }
    }
    FRAGCOLOR = vec4(base.rgb + strength * glow / taps, base.a);
}
