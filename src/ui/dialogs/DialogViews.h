/// The views of the four modal dialogs: components on the roots of their templates, made by
/// `create` under the dialog root in front of everything (z -1600 of the canvas), and destroyed
/// when their dialog closes. Their widget buttons call the `UI_` operations, which raise the
/// view's events for the dialog object that owns the view.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/widgets/UIInput.h"
#include "engine/widgets/UILabel.h"

#include <string>
#include <string_view>

/// What every dialog view has: a title, a description, and its own removal.
class DialogView : public engine::Component {
public:
    /// How far in front of the dialog root a view sits, canvas units.
    static constexpr float FrontDepth = -1600;

    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UILabel> descriptionLabel;

    void setTitle(const std::string& text);
    void setDescription(const std::string& text);
    /// Destroys the view's object; safe to call twice.
    void destroy();
    void describe(engine::Fields& f) override;
    /// Takes every listener of `owner` off the view's events (a dialog that goes while open).
    virtual void dropListeners(const void* owner) { (void)owner; }

protected:
    /// Instantiates `templatePath`, takes its T and places it under the dialog root: moved to the
    /// front by `FrontDepth` keeping its world placement, or put exactly at the front.
    template <class T> static T* createView(std::string_view templatePath, bool exactlyAtFront) {
        return dynamic_cast<T*>(createFrom(templatePath, exactlyAtFront, [](engine::Object& o) {
            return static_cast<DialogView*>(o.getComponent<T>());
        }));
    }
    static void setLabel(const engine::Ref<engine::UILabel>& label, const std::string& text);
    virtual void forgetLabels() {}

private:
    static DialogView* createFrom(std::string_view templatePath, bool exactlyAtFront,
                                  DialogView* (*viewOf)(engine::Object&));
};

/// Two buttons: "Views/VarnoTwoButtonDialogUI".
class VarnoDialogUI : public DialogView {
public:
    static constexpr std::string_view TemplatePath = "Views/VarnoTwoButtonDialogUI";
    static VarnoDialogUI* create() { return createView<VarnoDialogUI>(TemplatePath, false); }

    engine::Ref<engine::UILabel> positiveLabel;
    engine::Ref<engine::UILabel> negativeLabel;
    engine::Signal<> positiveEvent;
    engine::Signal<> negativeEvent;

    void setPositiveLabel(const std::string& text) { setLabel(positiveLabel, text); }
    void setNegativeLabel(const std::string& text) { setLabel(negativeLabel, text); }
    void UI_onPositivePress();
    void UI_onNegativePress();
    void describe(engine::Fields& f) override;
    void dropListeners(const void* owner) override {
        positiveEvent.removeAll(owner);
        negativeEvent.removeAll(owner);
    }

protected:
    void forgetLabels() override;
};

/// Two buttons over a text field: "Views/VarnoInputDialogUI".
class VarnoInputDialogUI : public VarnoDialogUI {
public:
    static constexpr std::string_view TemplatePath = "Views/VarnoInputDialogUI";
    static VarnoInputDialogUI* create() { return createView<VarnoInputDialogUI>(TemplatePath, false); }

    engine::Ref<engine::UIInput> inputField;

    /// The text the field shows.
    std::string getCurrentInput() const;
    void describe(engine::Fields& f) override;
};

/// One button: "Views/VarnoOneButtonDialogUI".
class VarnoOneButtonDialogUI : public DialogView {
public:
    static constexpr std::string_view TemplatePath = "Views/VarnoOneButtonDialogUI";
    static VarnoOneButtonDialogUI* create() {
        return createView<VarnoOneButtonDialogUI>(TemplatePath, false);
    }

    engine::Ref<engine::UILabel> buttonLabel;
    engine::Signal<> positiveEvent;

    void setButtonLabel(const std::string& text) { setLabel(buttonLabel, text); }
    void UI_onPositivePress();
    void describe(engine::Fields& f) override;
    void dropListeners(const void* owner) override { positiveEvent.removeAll(owner); }

protected:
    void forgetLabels() override { buttonLabel = nullptr; }
};

/// A wait with an optional cancel button: "Views/VarnoWaitDialogUI".
class VarnoWaitDialogUI : public DialogView {
public:
    static constexpr std::string_view TemplatePath = "Views/VarnoWaitDialogUI";
    static VarnoWaitDialogUI* create() { return createView<VarnoWaitDialogUI>(TemplatePath, true); }

    engine::Ref<engine::UILabel> buttonLabel;
    engine::Ref<engine::Object> buttonRoot;
    engine::Signal<> canceledEvent;

    void setButtonLabel(const std::string& text) { setLabel(buttonLabel, text); }
    void disableButton();
    /// Nothing calls it.
    void enableButton();
    void UI_onButtonPress();
    void describe(engine::Fields& f) override;
    void dropListeners(const void* owner) override { canceledEvent.removeAll(owner); }

protected:
    void forgetLabels() override { buttonLabel = nullptr; }
};
