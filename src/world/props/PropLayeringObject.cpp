/*
 * Moves a prop's listed parts to one physics layer, on a direct call or by operation name.
 */
#include "world/props/PropLayeringObject.h"

void PropLayeringObject::describe(engine::Fields& f) {
    f.add("transforms", transforms).add("myPropLayer", myPropLayer);
    f.operation<&PropLayeringObject::activate>("activate");
}

void PropLayeringObject::activate() {
    setLayers(myPropLayer);
}

void PropLayeringObject::setLayers(int _layer) {
    // References whose object is gone are skipped.
    for (size_t i = transforms.size(); i-- > 0;)
        if (engine::Object* part = transforms[i].get()) part->setLayer(_layer);
}
