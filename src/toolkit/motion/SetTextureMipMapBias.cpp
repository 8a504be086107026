/*
 * Sets the bias on the shared texture itself, so other users of that texture get it too.
 */
#include "toolkit/motion/SetTextureMipMapBias.h"

#include "engine/render/Texture.h"

void SetTextureMipMapBias::describe(engine::Fields& f) {
    f.add("tex", tex).add("bias", bias);
}

void SetTextureMipMapBias::start() {
    if (tex) tex->setMipMapBias(bias);
}
