/*
 * Keeps the list of voices that decides what is playing, and lets a device follow it. A play
 * request picks a clip under its id, makes room under the voice limit and appends a voice; pausing
 * flips a flag and stopping erases the voice. The methods that end voices have no device at hand,
 * so they leave source numbers in a list that the next mirror or releaseSources hands back. In a
 * frame, mirror has to run before advance, so that a new voice starts on the device at the
 * position it was asked for, before its clock moves on.
 */
#include "engine/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Ref<AudioManager> g_instance;

// Beyond four octaves either way the library clamps its own speed, and the clocks would part.
constexpr float MaxPitchSemitones = 48;
// A clock this close to the end of its clip has ended: frame times summed as floats fall short
// by a few millionths of a second.
constexpr double EndToleranceSeconds = 1e-6;

// Twelve semitones double the speed: 12 gives 2, 0 gives 1, -12 gives 0.5. With the clamp the
// result stays within 1/16 to 16.
float rateOf(float semitones) {
    return std::exp2(std::clamp(semitones, -MaxPitchSemitones, MaxPitchSemitones) / 12.0f);
}

} // namespace

void AudioManager::CategorySetting::describe(Fields& fields) {
    fields.add("name", name).add("volume", volume);
}

void AudioManager::ItemSetting::describe(Fields& fields) {
    fields.add("id", id).add("category", category).add("clips", clips);
    fields.add("volume", volume).add("pitch", pitch).add("loop", loop);
}

AudioManager* AudioManager::instance() {
    return g_instance.get();
}

void AudioManager::describe(Fields& fields) {
    fields.add("voiceLimit", m_voiceLimit).add("volume", m_globalVolume);
    fields.add("categories", m_categorySettings).add("items", m_itemSettings);
}

void AudioManager::awake() {
    // The loaded settings go back through their own setters to be brought into range: a limit of 0
    // becomes 1, a volume of 1.5 becomes 1.
    setVoiceLimit(m_voiceLimit);
    setGlobalVolume(m_globalVolume);
    for (const CategorySetting& setting : m_categorySettings)
        createCategory(setting.name).setVolume(setting.volume);
    for (const ItemSetting& setting : m_itemSettings) {
        // createCategory finds or makes, so an item may name a category that has no setting of its
        // own.
        AudioItem& item = createCategory(setting.category).addClip(setting.id, nullptr);
        for (const auto& clip : setting.clips)
            item.addClip(clip);
        item.setVolume(setting.volume);
        item.setPitch(setting.pitch);
        item.setLoop(setting.loop);
    }
    g_instance = this;
    // The system is what calls advance each frame; without it no voice's clock moves.
    if (AudioSystem* system = World::current().system<AudioSystem>()) {
        system->attach(*this);
    } else {
        log::warning("{}: no audio system in the world, so its sounds never end", object().name());
    }
}

void AudioManager::onDestroy() {
    // The device can outlive this manager, so detach has to hand back the sources while the voices
    // that name them still exist.
    if (AudioSystem* system = World::current().system<AudioSystem>()) system->detach(*this);
    // A manager that woke later may have taken over as the instance, and it must stay when this
    // older one goes.
    if (g_instance.get() == this) g_instance.reset();
}

void AudioManager::onApplicationPause(bool paused) {
    if (AudioSystem* system = World::current().system<AudioSystem>()) system->suspend(paused);
}

// ---- categories and items -----------------------------------------------------------------------

AudioCategory& AudioManager::createCategory(std::string_view name) {
    // Returning the existing category keeps names unique. Categories sit behind unique_ptr, so
    // references to them, such as the one each item holds, survive growth of the vector.
    if (AudioCategory* existing = category(name)) return *existing;
    return *m_categories.emplace_back(std::make_unique<AudioCategory>(*this, std::string(name)));
}

AudioCategory* AudioManager::category(std::string_view name) const {
    for (const auto& c : m_categories)
        if (c->name() == name) return c.get();
    return nullptr;
}

// Items sharing an id line up in the order they were added: item() returns the front one, while
// pick draws from all of them.
void AudioManager::indexItem(AudioItem& item) {
    auto found = m_itemsById.find(item.id());
    if (found == m_itemsById.end()) found = m_itemsById.emplace(item.id(), std::vector<AudioItem*>{}).first;
    found->second.push_back(&item);
}

AudioItem* AudioManager::item(std::string_view id) const {
    auto found = m_itemsById.find(id);
    return found == m_itemsById.end() || found->second.empty() ? nullptr : found->second.front();
}

bool AudioManager::isValid(std::string_view id) const {
    auto found = m_itemsById.find(id);
    if (found == m_itemsById.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const AudioItem* item) { return !item->clips().empty(); });
}

// ---- sounds -------------------------------------------------------------------------------------

bool AudioManager::pick(std::string_view id, AudioItem*& item, const AudioItem::Clip*& clip) {
    // Two passes: the first counts the clips under the id, the second walks the items to find the
    // drawn one. On failure item and clip are left untouched.
    auto found = m_itemsById.find(id);
    size_t total = 0;
    if (found != m_itemsById.end())
        for (const AudioItem* i : found->second)
            total += i->clips().size();
    // The flag says whether the id has a clip, not whether a voice starts: startVoice can still
    // refuse the play at the voice limit.
    played.raise(id, total == 0);
    if (total == 0) {
        // The insert succeeds once per id, so a sound missing on every frame warns a single time.
        if (m_reportedMissing.emplace(id).second) log::warning("no sound '{}'", id);
        return false;
    }
    // Every clip under the id is equally likely, however the clips are spread over its items.
    // A single clip draws nothing, so adding a sound's only take keeps the game's random sequence.
    size_t index = total > 1 ? static_cast<size_t>(Random::range(0, static_cast<int>(total))) : 0;
    // Turns the overall index into an item and a clip of it. With items of 2 and 3 clips, index 3
    // passes the first item, becomes 1 and lands on the second clip of the second item.
    for (AudioItem* i : found->second) {
        if (index < i->clips().size()) {
            item = i;
            clip = &i->clips()[index];
            return true;
        }
        index -= i->clips().size();
    }
    return false;
}

bool AudioManager::play(std::string_view id, float volume, float delaySeconds, float startSeconds) {
    AudioItem* item = nullptr;
    const AudioItem::Clip* clip = nullptr;
    return pick(id, item, clip) && startVoice(*item, *clip, volume, delaySeconds, startSeconds, false);
}

bool AudioManager::startVoice(AudioItem& item, const AudioItem::Clip& clip, float volume, float delay,
                              float start, bool music) {
    // Paused and waiting voices count toward the limit too.
    if (static_cast<int>(m_voices.size()) >= m_voiceLimit) {
        // Voices are kept in start order, so the first one that is not the music is the oldest.
        auto oldest = std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return !v.music; });
        // playMusic ends the old track first, so there is at most one music voice. This refusal
        // therefore needs a limit of 1 with music live.
        if (oldest == m_voices.end()) return false;
        // Copied out because erasing shifts the voices, and the iterator would then show another
        // voice's serial to the predicate.
        const uint64_t serial = oldest->serial;
        endVoices([serial](const Voice& v) { return v.serial == serial; });
    }
    Voice voice;
    voice.serial = m_nextSerial++;
    voice.item = &item;
    voice.clip = clip.clip;
    voice.length = clip.clip->seconds();
    // Semitones add before they become a speed: an item at 12 with a clip at -5 plays at 7
    // semitones, about 1.5 times as fast.
    voice.rate = rateOf(item.pitch() + clip.pitchSemitones);
    // Fixed for the life of the voice: 0.5 for the play, 0.8 for the item and 0.5 for the clip
    // give 0.2. The category's volume is left out because mirror applies it every frame.
    voice.volume = std::clamp(volume, 0.0f, 1.0f) * item.volume() * clip.volume;
    // Looping wraps the position with fmod, which gives NaN for a length of 0, so an empty clip
    // plays once and ends.
    voice.loop = (item.loop() || music) && voice.length > 0;
    voice.music = music;
    voice.delay = std::max(0.0f, delay);
    voice.position = std::max(0.0f, start);
    // A start beyond the end wraps: 7 seconds into a 3 second loop begins at 1. Without a loop the
    // position stays past the end, and advance drops the voice once any delay is over.
    if (voice.loop) voice.position = std::fmod(voice.position, voice.length);
    m_voices.push_back(std::move(voice));
    return true;
}

// Sources are numbered from 0 and -1 means none. Those of ended voices keep sounding on the device
// until the queued release is carried out.
void AudioManager::endVoices(const std::function<bool(const Voice&)>& which) {
    std::erase_if(m_voices, [&](const Voice& v) {
        if (!which(v)) return false;
        if (v.source >= 0) m_releasedSources.push_back(v.source);
        return true;
    });
}

void AudioManager::stop(std::string_view id) {
    endVoices([id](const Voice& v) { return v.item->id() == id; });
}

bool AudioManager::isPlaying(std::string_view id) const {
    return std::any_of(m_voices.begin(), m_voices.end(), [id](const Voice& v) { return v.item->id() == id; });
}

int AudioManager::playingCount(std::string_view id) const {
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(),
                                          [id](const Voice& v) { return !v.paused && v.item->id() == id; }));
}

// ---- music --------------------------------------------------------------------------------------

bool AudioManager::playMusic(std::string_view id) {
    // The old track ends before the new id is looked up, so an id without a clip leaves no music
    // at all.
    stopMusic();
    AudioItem* item = nullptr;
    const AudioItem::Clip* clip = nullptr;
    return pick(id, item, clip) && startVoice(*item, *clip, 1, 0, 0, true);
}

void AudioManager::stopMusic() {
    endVoices([](const Voice& v) { return v.music; });
}

void AudioManager::pauseMusic() {
    for (Voice& v : m_voices)
        if (v.music) v.paused = true;
}

void AudioManager::unpauseMusic() {
    for (Voice& v : m_voices)
        if (v.music) v.paused = false;
}

// The view points into the item's own id string, so it must not be kept longer than the item.
std::optional<std::string_view> AudioManager::musicId() const {
    for (const Voice& v : m_voices)
        if (v.music) return std::string_view(v.item->id());
    return std::nullopt;
}

// ---- categories at once -------------------------------------------------------------------------

void AudioManager::forVoicesOf(std::string_view name, const std::function<void(Voice&)>& change) {
    // The callback may change a voice in place but must not start or end voices, which would
    // invalidate this loop.
    for (Voice& v : m_voices)
        if (v.item->category().name() == name) change(v);
}

void AudioManager::pauseCategory(std::string_view name) {
    forVoicesOf(name, [](Voice& v) { v.paused = true; });
}

void AudioManager::unpauseCategory(std::string_view name) {
    forVoicesOf(name, [](Voice& v) { v.paused = false; });
}

void AudioManager::stopCategory(std::string_view name) {
    endVoices([name](const Voice& v) { return v.item->category().name() == name; });
}

void AudioManager::destroyPausedObjects(std::string_view name) {
    endVoices([name](const Voice& v) { return v.paused && v.item->category().name() == name; });
}

void AudioManager::setCategoryVolume(std::string_view name, float volume) {
    if (AudioCategory* c = category(name)) c->setVolume(volume);
}

void AudioManager::unpauseAll() {
    for (Voice& v : m_voices)
        v.paused = false;
}

// ---- the whole ----------------------------------------------------------------------------------

void AudioManager::setGlobalVolume(float volume) {
    // Just stored here; mirror passes it to the device each frame.
    m_globalVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioManager::setVoiceLimit(int voices) {
    m_voiceLimit = std::max(1, voices);
    // Lowering the limit ends the oldest sounds at once. With music and four sounds live, a limit
    // of 2 leaves the music and the newest sound.
    while (static_cast<int>(m_voices.size()) > m_voiceLimit) {
        auto oldest = std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return !v.music; });
        if (oldest == m_voices.end()) break;
        const uint64_t serial = oldest->serial;
        endVoices([serial](const Voice& v) { return v.serial == serial; });
    }
}

// ---- the frame ----------------------------------------------------------------------------------

void AudioManager::mirror(AudioDevice& device) {
    // Releases come first so that acquireSource below can reuse these sources in the same frame.
    for (int source : m_releasedSources)
        device.releaseSource(source);
    m_releasedSources.clear();
    device.setListenerGain(m_globalVolume);
    for (Voice& v : m_voices) {
        // Worked out anew each frame, so a change of category volume reaches voices that are
        // already sounding.
        const float gain = v.volume * v.item->category().volume();
        if (v.source < 0) {
            // A voice takes up a source only once it is due to be heard.
            if (v.paused || v.delay > 0) continue;
            v.source = device.acquireSource();
            if (v.source < 0) continue; // the library is out of voices: this one stays unheard
            // Starting from the clock's position lets a voice that found no source in earlier
            // frames join where it would be by now.
            device.start(v.source, v.clip, v.position, gain, v.rate, v.loop);
            v.sourcePaused = false;
            v.sourceGain = gain;
            continue;
        }
        // The device is told only of changes since the last mirror. A paused voice keeps its
        // source.
        if (v.paused != v.sourcePaused) {
            if (v.paused) {
                device.pause(v.source);
            } else {
                device.resume(v.source, v.position);
            }
            v.sourcePaused = v.paused;
        }
        if (gain != v.sourceGain) {
            device.setGain(v.source, gain);
            v.sourceGain = gain;
        }
    }
}

void AudioManager::advance(double seconds) {
    for (Voice& v : m_voices) {
        if (v.paused) continue;
        double left = seconds;
        if (v.delay > 0) {
            if (left < v.delay) {
                v.delay -= left;
                continue;
            }
            // The part of the frame after the delay counts as playing time: with 0.010 s of delay
            // left and a 0.016 s frame, the clip moves on by 0.006 s times the rate.
            left -= v.delay;
            v.delay = 0;
        }
        v.position += left * v.rate;
        // fmod also covers a frame longer than the clip, which wraps several times.
        if (v.loop) v.position = std::fmod(v.position, v.length);
    }
    // The delay test keeps a waiting voice alive even if its clip is empty or its start lies past
    // the end.
    endVoices([](const Voice& v) {
        return !v.loop && !v.paused && v.delay <= 0 && v.position >= v.length - EndToleranceSeconds;
    });
}

// Gives up the sources but not the voices: their clocks carry on, and a later mirror would start
// them on new sources at their current positions.
void AudioManager::releaseSources(AudioDevice& device) {
    for (int source : m_releasedSources)
        device.releaseSource(source);
    m_releasedSources.clear();
    for (Voice& v : m_voices) {
        if (v.source >= 0) device.releaseSource(v.source);
        v.source = -1;
    }
}

} // namespace engine
