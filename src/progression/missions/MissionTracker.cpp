/*
 * Creates a mission's tracker by kind, turns its state into text and back, and decides when its
 * count completes it. Tables map a kind to its factory and, for kinds with a target of their own,
 * to their own text form; the rest share the default form. initialize starts the listening;
 * completeIfReached or forceCompletion settles the count, calls the kind's clear and raises
 * completedEvent. A tracker with clearAfterOnePlay starts again from 0 when GameModule::exitGame
 * is raised.
 */
#include "progression/missions/MissionTracker.h"

#include "progression/missions/MissionKinds.h"
#include "round/game/GameModule.h"

#include <charconv>
#include <fmt/format.h>

namespace {

// Each call of the returned function makes a new tracker, so missions do not share a count.
template <class T> MissionTracker::Factory maker() {
    return [] { return std::make_shared<T>(); };
}

} // namespace

const std::map<MissionRuleType, MissionTracker::Factory>& MissionTracker::typeFactories() {
    // Built on the first call, so it does not depend on the order in which static objects are set
    // up. For a kind without an entry, create returns null.
    static const std::map<MissionRuleType, Factory> factories{
        {MissionRuleType::CollectCoins, maker<CollectCoinsMission>()},
        {MissionRuleType::BreakDoor, maker<BreakDoorMission>()},
        {MissionRuleType::CollectPowerups, maker<CollectPowerupsMission>()},
        {MissionRuleType::BreakProps, maker<BreakPropsMission>()},
        {MissionRuleType::PlayWithWeapon, maker<PlayWithWeaponMission>()},
        {MissionRuleType::CompleteDailyWords, maker<DailyWordMission>()},
        {MissionRuleType::UseBoosts, maker<UseBoostMission>()},
    };
    return factories;
}

const std::map<MissionRuleType, MissionTracker::Serializer>& MissionTracker::serializers() {
    // These four kinds have a target besides the count. The table must list the same kinds as
    // deserializers, or a state would be written in one form and read in another.
    static const std::map<MissionRuleType, Serializer> table{
        {MissionRuleType::BreakProps, &BreakPropsMission::serialize},
        {MissionRuleType::CollectPowerups, &CollectPowerupsMission::serialize},
        {MissionRuleType::PlayWithWeapon, &PlayWithWeaponMission::serialize},
        {MissionRuleType::UseBoosts, &UseBoostMission::serialize},
    };
    return table;
}

const std::map<MissionRuleType, MissionTracker::Deserializer>& MissionTracker::deserializers() {
    static const std::map<MissionRuleType, Deserializer> table{
        {MissionRuleType::BreakProps, &BreakPropsMission::deserialize},
        {MissionRuleType::CollectPowerups, &CollectPowerupsMission::deserialize},
        {MissionRuleType::PlayWithWeapon, &PlayWithWeaponMission::deserialize},
        {MissionRuleType::UseBoosts, &UseBoostMission::deserialize},
    };
    return table;
}

MissionTracker::~MissionTracker() {
    // A virtual call to clear from here would no longer reach the kind's override, which is why
    // each kind calls clear in its own destructor. The exitGame handler is what remains to be
    // removed.
    clearTrackerEventListeners();
}

void MissionTracker::reset() {
    m_count = 0;
    resetListeners();
}

std::shared_ptr<MissionTracker> MissionTracker::create(MissionRuleType _type) {
    const auto& factories = typeFactories();
    const auto it = factories.find(_type);
    return it == factories.end() ? nullptr : it->second();
}

std::string MissionTracker::serializeState(MissionRuleType _type, const MissionTracker& _tracker) {
    const auto& table = serializers();
    const auto it = table.find(_type);
    return it == table.end() ? defaultSerializer(_tracker) : it->second(_tracker);
}

std::shared_ptr<MissionTracker> MissionTracker::deserializeState(MissionRuleType _type,
                                                                 std::string_view _serializedState) {
    const auto& table = deserializers();
    const auto it = table.find(_type);
    std::shared_ptr<MissionTracker> tracker =
        it == table.end() ? defaultDeserializer(_type, _serializedState) : it->second(_serializedState);
    // A tracker stored as finished, say 100 of 100, has nothing left to count, so its clear runs
    // at once.
    if (tracker && tracker->m_count >= tracker->m_requiredCount) tracker->clear();
    return tracker;
}

std::string MissionTracker::defaultSerializer(const MissionTracker& _tracker) {
    // The flag is one character with no separator after it: 12 of 100 across plays is "012!100",
    // the same within one play "112!100".
    return fmt::format("{}{}{}{}", _tracker.clearAfterOnePlay ? '1' : '0', _tracker.m_count,
                       SERIALIZATION_SEPARATOR, _tracker.m_requiredCount);
}

std::shared_ptr<MissionTracker> MissionTracker::defaultDeserializer(MissionRuleType _type,
                                                                    std::string_view _serializedData) {
    // An empty text has no flag character, and substr(1) on it would throw.
    if (_serializedData.empty()) return nullptr;
    const std::vector<std::string_view> parts = pieces(_serializedData.substr(1));
    if (parts.size() < 2) return nullptr;
    const std::optional<int> count = parseNumber(parts[0]);
    const std::optional<int> required = parseNumber(parts[1]);
    if (!count || !required) return nullptr;
    std::shared_ptr<MissionTracker> tracker = create(_type);
    if (!tracker) return nullptr;
    // The stored numbers replace those the new tracker started with, and they are in place before
    // initializeDescriptions runs. A first character other than '1' means that progress carries
    // over between plays.
    tracker->m_requiredCount = *required;
    tracker->m_count = *count;
    tracker->clearAfterOnePlay = _serializedData.front() == '1';
    tracker->initializeDescriptions();
    return tracker;
}

void MissionTracker::initialize() {
    resetListeners();
    // Removed before it is added, so a second initialize does not leave two handlers.
    GameModule::exitGame.remove(this, &MissionTracker::resetIfPerPlayTracker);
    GameModule::exitGame.add(this, &MissionTracker::resetIfPerPlayTracker);
}

void MissionTracker::resetIfPerPlayTracker() {
    if (clearAfterOnePlay) reset();
}

void MissionTracker::clearTrackerEventListeners() {
    GameModule::exitGame.remove(this, &MissionTracker::resetIfPerPlayTracker);
}

void MissionTracker::forceCompletion() {
    // The full count makes the tracker store as finished and show 0 remaining. clear runs before
    // completedEvent is raised, so handlers meet a tracker that is already settled.
    m_count = m_requiredCount;
    clear();
    dispatchCompleted();
}

void MissionTracker::dispatchCompleted() {
    if (!completedEvent.empty()) completedEvent.raise();
}

void MissionTracker::completeIfReached() {
    if (m_count < m_requiredCount) return;
    // One step can overshoot: 48 of 50 plus 5 gives 53, which would show as -3 remaining, so the
    // count is cut back to 50.
    m_count = m_requiredCount;
    clear();
    dispatchCompleted();
}

std::string MissionTracker::getLongText() const {
    const std::string required = std::to_string(m_requiredCount);
    // The per-play format gets two arguments, the other a third with what is left: 12 of 100 gives
    // "88" for {2}.
    if (clearAfterOnePlay) return format(descriptionFormatLongOnePlay, {required, targetDescriptor});
    return format(descriptionFormatLong,
                  {required, targetDescriptor, std::to_string(m_requiredCount - m_count)});
}

std::string MissionTracker::getShortText() const {
    return format(descriptionFormatShort, {std::to_string(m_requiredCount), targetDescriptor});
}

std::string MissionTracker::format(std::string_view _format, const std::vector<std::string>& _arguments) {
    std::string out;
    out.reserve(_format.size() + 16);
    for (size_t i = 0; i < _format.size(); ++i) {
        // A '{' with a known index up to the next '}' is replaced; otherwise it is copied and the
        // scan moves on by one character. In "{ {0}" the first brace encloses " {0", which is no
        // number, so it stays, and {0} is still filled in. Inserted text is not scanned again.
        const size_t close = _format.find('}', i);
        if (_format[i] == '{' && close != std::string_view::npos) {
            if (const auto index = parseNumber(_format.substr(i + 1, close - i - 1));
                index && static_cast<size_t>(*index) < _arguments.size()) {
                out += _arguments[static_cast<size_t>(*index)];
                i = close;
                continue;
            }
        }
        out += _format[i];
    }
    return out;
}

std::vector<std::string_view> MissionTracker::pieces(std::string_view _serializedData) {
    // A text without a separator comes back as one piece, even when empty, so callers have to
    // check how many pieces they got. The pieces are views into the given text.
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t at = _serializedData.find(SERIALIZATION_SEPARATOR, start);
        out.push_back(_serializedData.substr(start, at == std::string_view::npos ? std::string_view::npos
                                                                                 : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::optional<int> MissionTracker::parseNumber(std::string_view _text) {
    // from_chars would accept a minus sign, so the first character must be a digit; format relies
    // on this when it uses the result as an index. "12x" fails because text is left over, and a
    // number too large for int fails through the error code.
    if (_text.empty() || _text.front() < '0' || _text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc{} || end != _text.data() + _text.size()) return std::nullopt;
    return value;
}
