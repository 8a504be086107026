/*
 * Ties the text names used in content files to the component classes of the 3D toolkit. A single
 * function makes a run of ComponentTypes::add calls, each taking the class as template argument
 * and its name as a string; no call uses the result of another. The includes supply the class
 * definitions, so a new component needs both its include and an add line here before content can
 * name it.
 */
#include "toolkit/Toolkit3DComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "toolkit/buttons/Button3D.h"
#include "toolkit/buttons/T3DEventButtons.h"
#include "toolkit/buttons/T3DToggleButton.h"
#include "toolkit/buttons/T3DToggleButtonGroup.h"
#include "toolkit/buttons/ToggleButton3D.h"
#include "toolkit/effects/AttentionBouncer.h"
#include "toolkit/effects/Flasher.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"
#include "toolkit/effects/VarnoCurves.h"
#include "toolkit/motion/DestroyMessages.h"
#include "toolkit/motion/LookAtGameCamera.h"
#include "toolkit/motion/LoopingMotions.h"
#include "toolkit/motion/MarkerObject.h"
#include "toolkit/motion/RotateThis.h"
#include "toolkit/motion/ScaleToSize.h"
#include "toolkit/motion/ScreenFits.h"
#include "toolkit/motion/SetTextureMipMapBias.h"
#include "toolkit/motion/SineFloater.h"
#include "toolkit/motion/SingleMeshFrame.h"
#include "toolkit/motion/SwitchT3DCameraToOrthoOnShopModule.h"
#include "toolkit/motion/VisibilityTracking.h"
#include "toolkit/touch/RaycastTouchesToMouseDown.h"
#include "toolkit/touch/TouchablEcomponent.h"
#include "toolkit/touch/TouchableCollider.h"
#include "toolkit/uv/TextureAnimation.h"
#include "toolkit/uv/TextureOptimizer.h"
#include "toolkit/uv/UvFrame.h"
#include "toolkit/uv/UvFramesSelector.h"

using engine::ComponentTypes;

// The strings repeat the class names letter for letter, but the compiler does not tie the two
// together. Renaming a class leaves its string as it was, and changing a string changes the name
// that content has to use.
void registerToolkit3DComponents() {
    // Touch.
    ComponentTypes::add<RaycastTouchesToMouseDown>("RaycastTouchesToMouseDown");
    ComponentTypes::add<TouchableCollider>("TouchableCollider");
    // The capital E in the middle is in both the class and the string; correcting the string alone
    // would break content that uses this spelling.
    ComponentTypes::add<TouchablEcomponent>("TouchablEcomponent");

    // 3D buttons.
    ComponentTypes::add<T3DDisabledButton>("T3DDisabledButton");
    // The base T3DButton has no line here: its onButtonRelease is pure virtual, so no object of it
    // can be made. T3DEventButton and T3DEventActionButton inherit its describe, and with it the
    // outsideAnimationComponent field and the two operations.
    ComponentTypes::add<T3DEventButton>("T3DEventButton");
    ComponentTypes::add<T3DEventActionButton>("T3DEventActionButton");
    ComponentTypes::add<T3DToggleButton>("T3DToggleButton");
    // Unlike T3DButton, this base has a default body for each of its handlers, so content can use
    // it without a subclass.
    ComponentTypes::add<Button3D>("Button3D");
    ComponentTypes::add<ToggleButton3D>("ToggleButton3D");
    ComponentTypes::add<T3DToggleButtonGroup>("T3DToggleButtonGroup");

    // Curves and screen effects.
    ComponentTypes::add<VarnoCurves>("VarnoCurves");
    ComponentTypes::add<VarnoCurveObject>("VarnoCurveObject");
    ComponentTypes::add<ScreenFlasher>("ScreenFlasher");
    ComponentTypes::add<ScreenBorderFlasher>("ScreenBorderFlasher");
    ComponentTypes::add<ScreenDimmer>("ScreenDimmer");
    ComponentTypes::add<AttentionBouncer>("AttentionBouncer");
    ComponentTypes::add<Flasher>("Flasher");

    // Small motions and display behaviours.
    ComponentTypes::add<RotateThis>("RotateThis");
    ComponentTypes::add<RotateThisLocal>("RotateThisLocal");
    ComponentTypes::add<SineFloater>("SineFloater");
    // The "_animation" ending, here and on the next line, is part of the class name and therefore
    // of the name content must write.
    ComponentTypes::add<YouSpinMeAround_animation>("YouSpinMeAround_animation");
    ComponentTypes::add<PingPongMotion_animation>("PingPongMotion_animation");
    ComponentTypes::add<LookAtGameCamera>("LookAtGameCamera");
    ComponentTypes::add<FitToScreen>("FitToScreen");
    ComponentTypes::add<FitToScreenWidth>("FitToScreenWidth");
    ComponentTypes::add<ScaleToSize>("ScaleToSize");
    ComponentTypes::add<SelfDestroy>("SelfDestroy");
    ComponentTypes::add<MoveRootToChildsPositionOnDestroy>("MoveRootToChildsPositionOnDestroy");
    ComponentTypes::add<SetTextureMipMapBias>("SetTextureMipMapBias");
    ComponentTypes::add<SingleMeshFrame>("SingleMeshFrame");
    ComponentTypes::add<VisibilityTracking>("VisibilityTracking");
    ComponentTypes::add<MarkerObject>("MarkerObject");
    ComponentTypes::add<SwitchT3DCameraToOrthoOnShopModule>("SwitchT3DCameraToOrthoOnShopModule");

    // Texture frames and quality.
    ComponentTypes::add<UvFrame>("UvFrame");
    ComponentTypes::add<UvFramesSelector>("UvFramesSelector");
    ComponentTypes::add<TextureOptimizer>("TextureOptimizer");
    ComponentTypes::add<TextureAnimation>("TextureAnimation");
}
