/// The events of the bus: a code and, for some codes, a payload. Which class a code carries is
/// fixed (AddScore is always a ScorePEventObject, and so on); read it with `payload<T>()`, which
/// answers nullptr for any other class so a stray sender can never crash a receiver.
#pragma once

#include "core/events/PEvent.h"
#include "core/events/TextEnums.h"
#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

// A declaration is enough here, since the weapon event below only holds a reference to it.
class GearShopWeapon;

/// The kind of a score event.
enum class ScoreType { Normal = 0, MegaChain = 1, MegaCombo = 2, EpicChain = 3, EpicCombo = 4 };
enum class EffectTextStyle { Default = 0, Bounce = 1 };
/// The tab of the gear shop.
enum class ShopState { DEFAULT = 0, Weapons = 1, Upgrades = 2, Accessories = 3, RoomPacks = 4 };

// Names stand in the order of the enumerators, whose values run from 0 to 4 without gaps. A new
// tab needs its name at the matching position and a larger array size.
template <> struct engine::EnumNames<ShopState> {
    static constexpr std::array<std::string_view, 5> names{"DEFAULT", "Weapons", "Upgrades", "Accessories",
                                                           "RoomPacks"};
};

// Used directly for codes that carry no data; the derived classes add the payload fields.
class PEventObject {
public:
    explicit PEventObject(PEvent _event) : m_event(_event) {}
    // Being virtual, it lets an event be deleted through a base pointer, and it makes the class
    // polymorphic, which the dynamic_cast in payload() requires.
    virtual ~PEventObject() = default;

    // Matches base classes as well as the exact one: a NotificationPEventObject also answers to
    // payload<MessagePEventObject>(). The pointer refers to this event itself, so it must not be
    // kept longer than the event lives.
    template <class T> const T* payload() const { return dynamic_cast<const T*>(this); }

    // Tells a receiver which payload class to ask for.
    PEvent m_event;
};

class BoolPEventObject : public PEventObject {
public:
    BoolPEventObject(PEvent _event, bool _bool) : PEventObject(_event), m_bool(_bool) {}
    bool m_bool;
};

// Not interchangeable with the long event despite the shared field name: asking one for the
// other's class gives nullptr.
class IntPEventObject : public PEventObject {
public:
    IntPEventObject(PEvent _event, int32_t _int) : PEventObject(_event), m_int(_int) {}
    int32_t m_int;
};

/// Same field name as the int event, but the full 64 bits (the best score).
class LongPEventObject : public PEventObject {
public:
    LongPEventObject(PEvent _event, int64_t _int) : PEventObject(_event), m_int(_int) {}
    // Holds values past 2,147,483,647, the most the int event can carry.
    int64_t m_int;
};

class FloatPEventObject : public PEventObject {
public:
    FloatPEventObject(PEvent _event, float _float) : PEventObject(_event), m_float(_float) {}
    float m_float;
};

class MessagePEventObject : public PEventObject {
public:
    // Texts are taken by value and moved into place, so a temporary string is not copied.
    MessagePEventObject(PEvent _event, std::string _message)
        : PEventObject(_event), m_message(std::move(_message)) {}
    std::string m_message;
};

// Receivers that need only the text can read it as a MessagePEventObject and ignore the callback.
class CallbackMessagePEventObject : public MessagePEventObject {
public:
    CallbackMessagePEventObject(PEvent _event, std::string _message, std::function<void()> _callback)
        : MessagePEventObject(_event, std::move(_message)), callback(std::move(_callback)) {}
    // May be empty, and calling an empty std::function throws std::bad_function_call, so test it
    // before the call.
    std::function<void()> callback;
};

// Has a callback of its own but does not derive from CallbackMessagePEventObject, so a request for
// that class gives nullptr.
class NotificationPEventObject : public MessagePEventObject {
public:
    NotificationPEventObject(PEvent _event, std::string _message, bool _isScreenShottable,
                             std::function<void()> _callback)
        : MessagePEventObject(_event, std::move(_message)), isScreenShottable(_isScreenShottable),
          callback(std::move(_callback)) {}
    bool isScreenShottable;
    std::function<void()> callback;
};

class CoinPEventObject : public PEventObject {
public:
    CoinPEventObject(PEvent _event, int32_t _coinCount, bool _isInGameEarnedCoin)
        : PEventObject(_event), coinCount(_coinCount), isInGameEarnedCoin(_isInGameEarnedCoin) {}
    int32_t coinCount; // negative when coins are spent
    bool isInGameEarnedCoin;
};

// Expresses the combo level with the same enumeration that score events use for their kind.
class ComboPEventObject : public PEventObject {
public:
    ComboPEventObject(PEvent _event, ScoreType _currentComboLevel)
        : PEventObject(_event), currentComboLevel(_currentComboLevel) {}
    ScoreType currentComboLevel;
};

// Carries everything needed to show one text, so its receiver has no need to ask the sender for
// more.
class EffectTextPEventObject : public PEventObject {
public:
    EffectTextPEventObject(PEvent _event, std::string _message, FontColor _fontColor, float _fontSize,
                           FAlign _xAlign, FAlign _yAlign, EffectTextStyle _style, int32_t _queuePriority)
        : PEventObject(_event), message(std::move(_message)), fontColor(_fontColor), fontSize(_fontSize),
          xAlign(_xAlign), yAlign(_yAlign), style(_style), queuePriority(_queuePriority) {}
    std::string message;
    FontColor fontColor;
    float fontSize;
    FAlign xAlign;
    FAlign yAlign;
    EffectTextStyle style;
    int32_t queuePriority;
};

/// A floating score text at a world position; the position comes first.
class ScoreTextPEventObject : public EffectTextPEventObject {
public:
    ScoreTextPEventObject(engine::vec3 _position, PEvent _event, std::string _message, FontColor _fontColor,
                          float _fontSize, FAlign _xAlign, FAlign _yAlign, EffectTextStyle _style,
                          int32_t _queuePriority)
        : EffectTextPEventObject(_event, std::move(_message), _fontColor, _fontSize, _xAlign, _yAlign, _style,
                                 _queuePriority),
          position(_position) {}
    // The one field added to the effect text. As payload<EffectTextPEventObject>() matches this
    // class too, a receiver that handles both must ask for the score text first.
    engine::vec3 position;
};

// Carries the points together with the circumstances they were earned in, so one event serves
// receivers interested in either.
class ScorePEventObject : public PEventObject {
public:
    ScorePEventObject(PEvent _event, int32_t _scoreCount, ScoreType _scoreType, bool _frenzy,
                      float _frenzyBuildup, bool _tutorial)
        : PEventObject(_event), scoreCount(_scoreCount), scoreType(_scoreType), frenzy(_frenzy),
          frenzyBuildup(_frenzyBuildup), tutorial(_tutorial) {}
    int32_t scoreCount;
    ScoreType scoreType;
    bool frenzy;
    float frenzyBuildup;
    bool tutorial; // points given in the tutorial; receivers ignore them
};

// Holds one value in one of two widths, and the object itself does not record which; the receiver
// has to know it from the event code.
class PostGamePEventObject : public PEventObject {
public:
    // The argument's type picks the constructor: an int64_t of 500 sets lastGameValue to 500 and
    // leaves lastIntGameValue at 0.
    PostGamePEventObject(PEvent _event, int64_t _lastGameValue, std::string _weaponName)
        : PEventObject(_event), lastGameValue(_lastGameValue), weaponName(std::move(_weaponName)) {}
    // An int of 500 lands here and leaves lastGameValue at 0. Changing the type of a sender's
    // variable therefore silently moves the value to the other field.
    PostGamePEventObject(PEvent _event, int32_t _lastIntGameValue, std::string _weaponName)
        : PEventObject(_event), lastIntGameValue(_lastIntGameValue), weaponName(std::move(_weaponName)) {}
    int64_t lastGameValue = 0;
    int32_t lastIntGameValue = 0;
    std::string weaponName;
};

class ShopStatePEventObject : public PEventObject {
public:
    ShopStatePEventObject(PEvent _event, ShopState _shopState)
        : PEventObject(_event), shopState(_shopState) {}
    ShopState shopState;
};

// Passes a reference to the weapon, not a copy of its data.
class WeaponPEventObject : public PEventObject {
public:
    WeaponPEventObject(PEvent _event, engine::Ref<GearShopWeapon> _weapon)
        : PEventObject(_event), m_weapon(_weapon) {}
    // Can be empty, so check what get() returns before using it.
    engine::Ref<GearShopWeapon> m_weapon;
};
