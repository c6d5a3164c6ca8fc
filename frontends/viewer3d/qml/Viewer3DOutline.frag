// Outline: dark lines where the depth jumps, at the silhouettes of the objects.
float linearDepth(vec2 uv)
{
    float near = CAMERA_PROPERTIES.x, far = CAMERA_PROPERTIES.y;
    float z = texture(DEPTH_TEXTURE, uv).r * 2.0 - 1.0;
    return 2.0 * near * far / (far + near - z * (far - near));
}

void MAIN()
{
    vec2 texel = 1.0 / INPUT_SIZE;
    float center = linearDepth(INPUT_UV);
    float jump = 0.0;
    jump = max(jump, abs(linearDepth(INPUT_UV + vec2(texel.x, 0.0)) - center));
    jump = max(jump, abs(linearDepth(INPUT_UV - vec2(texel.x, 0.0)) - center));
    jump = max(jump, abs(linearDepth(INPUT_UV + vec2(0.0, texel.y)) - center));
    jump = max(jump, abs(linearDepth(INPUT_UV - vec2(0.0, texel.y)) - center));
    float edge = step(0.06, jump / center);
    vec4 base = texture(INPUT, INPUT_UV);
    FRAGCOLOR = vec4(mix(base.rgb, vec3(0.08, 0.08, 0.1), edge * 0.85), base.a);
}
