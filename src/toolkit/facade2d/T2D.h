/// The entry point of the 2D layer: the one font engine through which all text is drawn, stepped
/// once a frame; creation of toolkit strings with an optional line height; safe destruction
/// through references; and a library of object templates loaded by folder.
///
/// The controller sets it up at creation (`setFontEngine`, `setResources("T2D")`) and calls
/// `update()` at the start of every frame. Static only: no instance is ever made.
#pragma once

#include "core/events/TextEnums.h"
#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"
#include "toolkit/fonts/FontEngine.h"
#include "toolkit/strings/T2DEntity.h"
#include "toolkit/strings/T2DString.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Camera;
class Template;
} // namespace engine

class T2D {
public:
    T2D() = delete;

    /// How far the text layer's mesh object stands behind where its sprite engine put it.
    static constexpr float TextLayerDepth = 4441;

    /// The font engine; nullptr until `setFontEngine` (or when the font could not be read).
    static FontEngine* fontEngine() { return s_fontEngine.get(); }
    /// Counts the font engines set up so far, so a string can tell that its engine was replaced.
    static int fontEngineGeneration() { return s_fontGeneration; }
    /// Makes the font engine of `fontFolder` ("Font" or "Font-low") with `maxCharacters` sprites
    /// on `layer`, without mesh resizing, and moves its mesh object back by `TextLayerDepth`.
    static void setFontEngine(std::string_view fontFolder, int maxCharacters, engine::Camera* cameraReference,
                              int layer);
    /// Loads every object template of the folder into the library, each under its own name.
    static void setResources(std::string_view _resourcesFolder);
    /// A copy of the named template, named after it, at `_position` or else where the template
    /// stands; nullptr (and a warning) when the library has no such template.
    static engine::Object* instantiate(std::string_view _prefabName,
                                       std::optional<engine::vec3> _position = std::nullopt);
    /// The text layer's frame step; it runs once a frame, however often it is called.
    static void update();

    /// A new string on the controller's object. A `_lineHeight` above -1 replaces the font's
    /// line height for this one layout; a later rebuild of the string uses the font's own.
    template <std::derived_from<T2DString> T = T2DString>
    static T* createString(std::string_view _text, engine::vec3 _position, float _size, FAlign _xAlignment,
                           FAlign _yAlignment, FontColor _fontColor, float _lineHeight = -1) {
        engine::Object* owner = T2DString::holderOf(_text);
        if (!owner) return nullptr;
        T* created = owner->addComponent<T>();
        FontEngine* font = fontEngine();
        const float savedLineHeight = font ? font->m_lineHeight : 0;
        if (font && _lineHeight > -1) font->m_lineHeight = _lineHeight;
        created->createEntity(_text, _position, _size, _xAlignment, _yAlignment, _fontColor);
        if (font) font->m_lineHeight = savedLineHeight;
        return created;
    }
    /// Sets the text of the referenced string, or makes one there when there is none.
    template <std::derived_from<T2DString> T>
    static void safeString(engine::Ref<T>& _variableReference, std::string_view _text, engine::vec3 _position,
                           float _size, FAlign _xAlignment, FAlign _yAlignment, FontColor _fontColor) {
        if (T* existing = _variableReference.get(); existing && !existing->isDestroyed()) {
            existing->setText(_text);
        } else {
            _variableReference =
                createString<T>(_text, _position, _size, _xAlignment, _yAlignment, _fontColor);
        }
    }
    /// Destroys what the reference holds and empties it; an empty reference is left alone.
    template <class T>
    requires std::derived_from<T, T2DEntity>
    static void safeDestroy(engine::Ref<T>& _referenceToDestroy) {
        if (T* target = _referenceToDestroy.get()) target->destroy();
        _referenceToDestroy.reset();
    }

    /// The template library by name.
    static const std::unordered_map<std::string, std::shared_ptr<engine::Template>>& prefabs() {
        return s_prefabs;
    }

private:
    static inline std::unique_ptr<FontEngine> s_fontEngine;
    static inline std::unordered_map<std::string, std::shared_ptr<engine::Template>> s_prefabs;
    static inline int64_t s_steppedFrame = -1;
    static inline int s_fontGeneration = 0;
};
