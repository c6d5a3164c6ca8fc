// Depth of field: the picture blurs with the distance of each pixel from the focus distance.
float linearDepth(vec2 uv)
{
    float near = CAMERA_PROPERTIES.x, far = CAMERA_PROPERTIES.y;
    float z = texture(DEPTH_TEXTURE, uv).r * 2.0 - 1.0;
    return 2.0 * near * far / (far + near - z * (far - near));
}

void MAIN()
{
    float depth = linearDepth(INPUT_UV);
    float blur = clamp(abs(depth - focusDistance) / focusRange, 0.0, 1.0) * maxBlur;
    vec2 texel = 1.0 / INPUT_SIZE;
    vec4 sum = texture(INPUT, INPUT_UV);
    float taps = 1.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5235988;
        for (int ring = 1; ring <= 2; ++ring) {
            vec2 offset = vec2(cos(angle), sin(angle)) * blur * float(ring) * 0.5 * texel;
            sum += texture(INPUT, INPUT_UV + offset);
            taps += 1.0;
        }
    }
    FRAGCOLOR = sum / taps;
}
