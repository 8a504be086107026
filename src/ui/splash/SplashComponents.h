/// Small components of the splash and the menu layer: the splash picture that suits the screen,
/// a switch that stops the toolkit's 2D sprite layer drawing, the store badge, and a module that
/// turns the 3D menu camera off through a round. The shipped scenes use only `SelectSplashSize`;
/// the others are there for scenes that want them.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UISprite.h"

#include <memory>
#include <string>

/// Puts the splash picture on the texture widget of its object: `tex` on screens whose larger
/// side is 1024 pixels or more, else its "-low" version.
class SelectSplashSize : public engine::Component {
public:
    static constexpr int FullSizeFrom = 1024; // pixels, the larger screen side
    std::string tex = "varno-splash";

    /// The path the picture is loaded from on a screen of this size.
    static std::string texturePathFor(const std::string& tex, int width, int height);

    void awake() override;
    void describe(engine::Fields& f) override { f.add("tex", tex); }
};

/// Disables the renderer of every active object named "FSpriteEngine" when it starts.
class DisableUI : public engine::Component {
public:
    static constexpr const char* SpriteEngineName = "FSpriteEngine";
    void start() override;
};

/// Puts `androidTex` on `image` when it starts; `iosTex` is not used.
class BadgeSelector : public engine::Component {
public:
    engine::Ref<engine::UITexture> image;
    std::shared_ptr<engine::Texture> androidTex;
    std::shared_ptr<engine::Texture> iosTex;

    void start() override;
    void describe(engine::Fields& f) override;
};

/// Turns the 3D menu camera off when a round starts and on when it is left. The controller does
/// not register it.
class DisableUi3DOnInGameModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& _thisEvent) override;
};

/// Room for a platform's own alert box; the game's dialogs are its own widgets.
class NativeDialog {};

/// Room for a platform's achievements. The controller does not register it.
class NewCheevosModuleAmazon : public AbstractModule {};

/// Marks a screen for a platform's hardware back key; the back stack does the work.
class AndroidBackButton : public engine::Component {};
