/*
 * Reads the level on demand: -665 means not asked yet, while an unknown -666 is kept like a real
 * answer.
 */
#include "services/platform/VarnoAndroidTools.h"

#include "services/platform/ServicePlatform.h"

int VarnoAndroidTools::apiLevel() {
    if (m_apiLevel == ANDROID_API_UNINITIALIZED) m_apiLevel = ServicePlatform::readAndroidApiLevel();
    return m_apiLevel;
}
