/// The progress counter of one mission: listens to one signal of the game, counts what matches
/// its target and reports when the required count is reached. Each rule kind derives from it
/// (MissionKinds.h); the tables here make, write and read the kinds by their `MissionRuleType`.
///
/// Stored text: "1" for a per-play tracker or "0" for a cumulative one, the count, "!", the
/// required count, then the kind's own fields, each after a "!" ("010!25!6").
#pragma once

#include "engine/base/Signal.h"
#include "progression/missions/MissionRuleType.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MissionTracker {
public:
    using Factory = std::function<std::shared_ptr<MissionTracker>()>;
    using Serializer = std::function<std::string(const MissionTracker&)>;
    /// Nothing for a damaged text.
    using Deserializer = std::function<std::shared_ptr<MissionTracker>(std::string_view)>;

    static constexpr char SERIALIZATION_SEPARATOR = '!';

    /// One maker per kind; a new tracker draws its own random requirement and listens at once.
    static const std::map<MissionRuleType, Factory>& typeFactories();
    /// The kinds with fields of their own: BreakProps, CollectPowerups, PlayWithWeapon, UseBoosts.
    static const std::map<MissionRuleType, Serializer>& serializers();
    static const std::map<MissionRuleType, Deserializer>& deserializers();

    virtual ~MissionTracker();

    engine::Signal<> completedEvent;
    /// Per-play: the count goes back to 0 when a round is left unfinished.
    bool clearAfterOnePlay = false;
    /// What is counted, as the texts name it ("Coins", "Doors").
    std::string targetDescriptor = "Things";
    /// {0} required count, {1} target, {2} remaining count.
    std::string descriptionFormatLong = "Do {0} things.\n{1} left.";
    /// {0} required count, {1} target.
    std::string descriptionFormatLongOnePlay = "Do {0} things in one play.";
    std::string descriptionFormatShort = "Do {0} things.";

    int requiredCount() const { return m_requiredCount; }
    void setRequiredCount(int _requiredCount) { m_requiredCount = _requiredCount; }
    /// 0..requiredCount.
    int count() const { return m_count; }
    void setCount(int _count) { m_count = _count; }

    /// Sets the target text and formats from the kind and its target.
    virtual void initializeDescriptions() = 0;
    /// Stops listening to the counted signal.
    virtual void clear() = 0;
    /// Count 0, listening again.
    virtual void reset();
    /// Listens to the counted signal (never twice).
    virtual void resetListeners() = 0;

    static std::shared_ptr<MissionTracker> create(MissionRuleType _type);
    static std::string serializeState(MissionRuleType _type, const MissionTracker& _tracker);
    /// A tracker read back (a reached count is cleared at once); nothing for a damaged text.
    static std::shared_ptr<MissionTracker> deserializeState(MissionRuleType _type,
                                                            std::string_view _serializedState);
    static std::string defaultSerializer(const MissionTracker& _tracker);
    /// A fresh tracker of the kind with the stored head applied; nothing for a damaged head.
    static std::shared_ptr<MissionTracker> defaultDeserializer(MissionRuleType _type,
                                                               std::string_view _serializedData);

    /// Listens, and resets a per-play tracker each time a round is left.
    void initialize();
    void resetIfPerPlayTracker();
    /// Stops the per-play reset.
    void clearTrackerEventListeners();
    /// Count = required count, stops listening, reports completion.
    void forceCompletion();
    void dispatchCompleted();

    std::string getLongText() const;
    std::string getShortText() const;

    /// "{0}", "{1}" ... of `_format` replaced by the arguments, in order.
    static std::string format(std::string_view _format, const std::vector<std::string>& _arguments);
    /// The "!" pieces of a stored tracker text.
    static std::vector<std::string_view> pieces(std::string_view _serializedData);
    /// A plain decimal number without sign; nothing for anything else.
    static std::optional<int> parseNumber(std::string_view _text);

protected:
    /// The common test after each counted signal: at the required count, clamp, stop listening
    /// and report.
    void completeIfReached();

private:
    int m_requiredCount = 0;
    int m_count = 0;
};
