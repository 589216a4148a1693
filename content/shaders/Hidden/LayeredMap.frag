// Puts one layer of a LayeredMap on the result of those before it.
uniform sampler2D _MainTex;  // the result so far: a target of this one's size
uniform sampler2D layerMask, layerMap;
uniform vec4 layerMul, layerWriteMask;
uniform int layerOp;           // eLayerOperation
uniform int layerMaskChannel;  // eMaskChannel
uniform int layerInverseMask;
in vec2 uv;
out vec4 pixel;

vec4 Combine(vec4 below, vec4 layer) {
    if (layerOp == 1) return below * layer;
    if (layerOp == 2) return below + layer;
    if (layerOp == 3) return below - layer;
    if (layerOp == 4) return layer - below;
    return layer;
}

void main() {
    vec4 below = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec4 layer = texture(layerMap, uv) * layerMul;

    vec4 weight = texture(layerMask, uv);
    if (layerMaskChannel < 4) weight = vec4(weight[layerMaskChannel]);
    if (layerInverseMask != 0) weight = 1.0 - weight;

    pixel = mix(below, clamp(Combine(below, layer), 0.0, 1.0), weight * layerWriteMask);
}
