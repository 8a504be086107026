/*
 * Turns game events into sound. Every event enters through handleEvent: requests that carry a clip
 * id are played directly, the loading event fills the audio manager with clips, and all others
 * pass through the sound table and then the music table. That order matters, because the music
 * table changes the frenzy flag that the sound table reads. The manager comes from a template made
 * in awake; when it is missing, playing is skipped but loading still reports completion and the
 * mute button still follows the screens.
 */
#include "core/audio/AudioModule.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/modules/MenuCalls.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/resources/ResourcesHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"

namespace {

// Spelled out because the delay is the argument after the volume, so a delayed play has to pass
// both.
constexpr float DelayedPlayVolume = 1;
constexpr float SuccessDelay = 0.5f;    // seconds
constexpr float ScoreCountDelay = 0.5f; // seconds
constexpr float FanfareDelay = 0.25f;   // seconds
constexpr float EffectDelay = 0.1f;     // seconds: combos, power-up stings
constexpr float PitchPerBuildup = 4;    // semitones of the score sound per unit of frenzy build-up
constexpr int CountdownFrom = 5;        // seconds left from which each tick is counted aloud
constexpr int MaxCoinsReceivedAtOnce = 2;
// Appended to a folder name to find its extra clips, which are loaded only on stronger devices.
constexpr const char* OptionalSuffix = "-optional";
constexpr const char* SilentSuffix = "-silent";

constexpr std::string_view LoopSuffix = "-loop";

} // namespace

// Splits a clip name into the id it is played by and whether it loops. "Hit-1" and "Hit-2" both
// become "Hit" and so are takes of one sound, while "Rain-loop" becomes a looping "Rain". Music
// loops whatever its name.
AudioModule::ClipId AudioModule::idOfClip(std::string_view clipName, std::string_view category) {
    ClipId result{std::string(clipName), category == MusicCategory};
    // Looks only for a dash in the second last place, so takes have one character: "Hit-12" keeps
    // its full name. The loop suffix is not tried once this matches, so "Rain-loop-2" gives
    // "Rain-loop" and does not loop.
    if (clipName.size() >= 2 && clipName[clipName.size() - 2] == '-') {
        result.id = std::string(clipName.substr(0, clipName.size() - 2)); // a numbered take
    } else if (clipName.ends_with(LoopSuffix)) {
        result.id = std::string(clipName.substr(0, clipName.size() - LoopSuffix.size()));
        result.loops = true;
    }
    return result;
}

// Null until awake has run, and afterwards if the template gave no manager, so callers check
// before use.
engine::AudioManager* AudioModule::manager() const {
    return m_manager.get();
}

void AudioModule::awake() {
    if (engine::Object* made = ResourcesHelper::LoadAndInstantiate(ManagerTemplate)) {
        made->setName(std::string(ManagerTemplate));
        m_manager = made->getComponent<engine::AudioManager>();
    }
    if (!m_manager)
        engine::log::error("no audio manager in the template '{}': the game runs silent", ManagerTemplate);
    m_isInFrenzy = false;
}

// Replays the saved mute choice as an event instead of setting the volume here, so this module and
// any other listener take the same path as when the player toggles it. That path also writes the
// same value back to the save.
void AudioModule::start() {
    if (engine::AudioManager* audio = manager()) m_scoreSound = audio->item("ScoreSound");
    const bool muted = SaveManager::loadValueBool(DataKeys::AUDIO_MUTED);
    Kelvane::dispatchEvent(PEventObject{muted ? PEvent::ToggleAudioOff : PEvent::ToggleAudioOn});
}

// The cases that return early never reach the tables. The rest go to the sound table first: on
// ExitFrenzy it must still see the flag set to play "FrenzyOver", and on EnterFrenzy still see it
// clear to start "Frenzy".
void AudioModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::AvatarAnimation:
    case PEvent::EffectAudio:
        if (const auto* message = thisEvent.payload<MessagePEventObject>()) playKnown(message->m_message);
        return;
    case PEvent::SilenceableAudio:
        // During a frenzy the id gets the silent suffix, so "Hit" is looked up as "Hit-silent". If
        // no such sound exists, playKnown plays nothing.
        if (const auto* message = thisEvent.payload<MessagePEventObject>())
            playKnown(m_isInFrenzy ? message->m_message + SilentSuffix : message->m_message);
        return;
    case PEvent::LoadStateAudio:
        loadClips();
        return;
    default:
        break;
    }
    soundTable(thisEvent);
    musicTable(thisEvent);
}

// The ids here arrive in messages from elsewhere, so an unknown one is dropped quietly.
void AudioModule::playKnown(const std::string& id) {
    engine::AudioManager* audio = manager();
    if (audio && audio->isValid(id)) audio->play(id);
}

void AudioModule::loadClips() {
    if (engine::AudioManager* audio = manager()) {
        const auto addFolder = [audio](std::string_view category, const std::string& folder) {
            engine::AudioCategory& into = audio->createCategory(category);
            for (const auto& clip : engine::Resources::loadAll<engine::AudioClip>(folder)) {
                // Several clips may give the same id; each is added under it with its own loop
                // setting.
                const ClipId clipId = idOfClip(clip->name(), category);
                into.addClip(clipId.id, clip).setLoop(clipId.loops);
            }
        };
        for (std::string_view folder : folderNamesToLoad)
            addFolder(folder, std::string(folder));
        // Tier 1 loads the plain folders only; tier 2 and up adds the optional ones under the same
        // category names, so the ids to play do not depend on the device.
        if (TheDevice::performanceTier() > 1)
            for (std::string_view folder : folderNamesToLoad)
                addFolder(folder, std::string(folder) + OptionalSuffix);
    }
    // Sent even without a manager, so that whoever waits for the loading to end is not held up by
    // missing audio.
    Kelvane::dispatchEvent(PEventObject{PEvent::LoadStateAudioComplete});
}

void AudioModule::soundTable(const PEventObject& e) {
    engine::AudioManager* audio = manager();
    if (!audio) return;
    switch (e.m_event) {
    case PEvent::EnterGame:
        // A mark left behind by a routine that never reached the end of its frame would keep
        // addScore from starting another, and the score sound would stay away.
        m_playScoreSoundOnEndOfFrame = false;
        break;
    case PEvent::ExitGame:
    case PEvent::DiscButtonReleaseOutside:
        audio->stopCategory("Avatar");
        break;
    case PEvent::Pause:
        audio->pauseCategory("Ingame");
        audio->pauseCategory("Music2");
        break;
    case PEvent::Resume:
        audio->stopCategory("Avatar");
        audio->unpauseCategory("Ingame");
        audio->unpauseCategory("Music2");
        break;
    // EnterTutorial has no row of its own: the tutorial sends "CountdownTutorial" itself as an
    // EffectAudio as it starts, and a row here would play it a second time on top.
    case PEvent::TutorialDone:
        audio->play("Success", DelayedPlayVolume, SuccessDelay);
        break;
    case PEvent::EnterFrenzy:
        // A repeated EnterFrenzy leaves the running sound alone, because the flag is already set
        // by then.
        if (!m_isInFrenzy) {
            audio->stop("Frenzy");
            audio->play("Frenzy");
            // The time stop paused this category before the sound began, so it is paused again
            // here. TimerSleepEnded resumes everything.
            if (m_isTimeStopped) audio->pauseCategory("Music2");
        }
        break;
    case PEvent::ExitFrenzy:
        audio->stop("Frenzy");
        if (m_isInFrenzy) audio->play("FrenzyOver"); // the music table clears the flag after this
        break;
    case PEvent::StartCountdown:
        audio->play("Countdown");
        break;
    case PEvent::TimerTick:
        // A tick of 5 plays "CountdownGameOver5" and one of 6 is silent, so a sound must exist for
        // each number from CountdownFrom down.
        if (const auto* tick = e.payload<IntPEventObject>(); tick && tick->m_int <= CountdownFrom)
            audio->play("CountdownGameOver" + std::to_string(tick->m_int));
        break;
    case PEvent::AddScore:
        addScore(e);
        break;
    case PEvent::ActivatePoweUp:
        audio->play("powerup-pickup");
        break;
    case PEvent::StartUpdatingScores:
        audio->play("ScoreCount", DelayedPlayVolume, ScoreCountDelay);
        break;
    case PEvent::StopUpdatingScores:
        audio->stopCategory("Avatar");
        audio->play("ScoreCountDing");
        break;
    case PEvent::StopUpdatingCoins:
        audio->stopCategory("Avatar");
        if (Kelvane::gameMode() != GameMode::Car) audio->play("CoinCountDing");
        break;
    case PEvent::Fanfare:
        if (const auto* fanfare = e.payload<IntPEventObject>()) {
            const char* id = fanfare->m_int == 3   ? "FanfareRich"
                             : fanfare->m_int == 5 ? "FanfareHighScore"
                                                   : "FanfareBasic";
            audio->play(id, DelayedPlayVolume, FanfareDelay);
        }
        break;
    case PEvent::PreScreenShotEffects:
        audio->play("CameraShutter");
        break;
    case PEvent::DoubleSpeedStarted:
        audio->play("PowerupCoffee", DelayedPlayVolume, EffectDelay);
        break;
    case PEvent::CoinsReceived:
        // Coins can arrive in quick succession; while two of these sounds are playing, a further
        // one is left out.
        if (audio->playingCount("CoinsReceived") < MaxCoinsReceivedAtOnce) audio->play("CoinsReceived");
        break;
    case PEvent::NoCoins:
        audio->play("Attention");
        break;
    case PEvent::ButtonToggle:
    case PEvent::ButtonRelease:
        audio->play("ButtonRelease");
        break;
    case PEvent::ButtonLocked:
        audio->play("ButtonLocked");
        break;
    case PEvent::DiscButtonPress:
        audio->stopCategory("Avatar");
        audio->play("ButtonPress");
        break;
    case PEvent::DiscButtonRelease:
        audio->stopCategory("Avatar");
        audio->play("ButtonRelease");
        break;
    case PEvent::ButtonAppear:
        audio->play("ButtonAppear");
        break;
    case PEvent::ToggleAudioOff:
        SaveManager::saveValue(DataKeys::AUDIO_MUTED, true);
        // Muting only lowers the global volume. Nothing is stopped, and later events go on
        // starting sounds as usual.
        audio->setGlobalVolume(0);
        break;
    case PEvent::ToggleAudioOn:
        SaveManager::saveValue(DataKeys::AUDIO_MUTED, false);
        audio->setGlobalVolume(1);
        break;
    case PEvent::SetFrenzyBuildup:
        // Only remembered here; addScore turns it into the pitch of the next score sound.
        if (const auto* buildup = e.payload<FloatPEventObject>()) m_currentFrenzyBuildup = buildup->m_float;
        break;
    case PEvent::EpicEffect:
        if (!audio->isPlaying("EpicCombo")) audio->play("EpicCombo", DelayedPlayVolume, EffectDelay);
        break;
    case PEvent::DoubleSizeStarted:
        audio->play("PowerupGrowup", DelayedPlayVolume, EffectDelay);
        break;
    default:
        break;
    }
}

void AudioModule::addScore(const PEventObject& e) {
    const auto* score = e.payload<ScorePEventObject>();
    // An event with no score payload or with a negative count makes no sound, combos included.
    if (!score || score->scoreCount < 0) return;
    if (!m_isInFrenzy && m_scoreSound) {
        if (engine::AudioItem::Clip* clip = m_scoreSound->firstClip()) {
            // A build-up of 0.5 raises the sound by 2 semitones. The pitch is set on every score,
            // so the last one in a frame decides how that frame's single sound is heard.
            clip->pitchSemitones = PitchPerBuildup * m_currentFrenzyBuildup;
            // However many points come in one frame, they make one score sound at its end.
            if (!m_playScoreSoundOnEndOfFrame) {
                m_playScoreSoundOnEndOfFrame = true;
                startRoutine(playScoreSoundAtEndOfFrame());
            }
        }
    }
    // Used below without a null check, since soundTable calls this only after making its own.
    engine::AudioManager* audio = manager();
    if (score->scoreType == ScoreType::MegaCombo && !audio->isPlaying("MegaCombo"))
        audio->play("MegaCombo", DelayedPlayVolume, EffectDelay);
    if (score->scoreType == ScoreType::EpicCombo && !audio->isPlaying("EpicCombo"))
        audio->play("EpicCombo", DelayedPlayVolume, EffectDelay);
}

engine::Routine AudioModule::playScoreSoundAtEndOfFrame() {
    co_await engine::endOfFrame();
    // The manager is fetched again after the wait, as it may have gone in the meantime.
    if (engine::AudioManager* audio = manager()) audio->play("ScoreSound");
    // Cleared even when nothing could be played, so the next score can start a new routine.
    m_playScoreSoundOnEndOfFrame = false;
}

// Leaves the track running when the player moves between menu and shop, instead of starting it
// over. The caller must have checked that there is a manager.
void AudioModule::playMenuMusicUnlessPlaying() {
    engine::AudioManager* audio = manager();
    const auto music = audio->musicId();
    if (!music || *music != "MenuMusic") audio->playMusic("MenuMusic");
}

void AudioModule::musicTable(const PEventObject& e) {
    // The mute button comes and goes with the menu screens, with or without a sound device.
    switch (e.m_event) {
    case PEvent::EnterMenu:
    case PEvent::EnterShop:
        MenuCalls::call(MenuCalls::muteButtonShow);
        break;
    case PEvent::EnterGame:
    case PEvent::EnterTutorial:
    case PEvent::ExitTutorial:
        MenuCalls::call(MenuCalls::muteButtonHide);
        break;
    default:
        break;
    }
    engine::AudioManager* audio = manager();
    if (!audio) return;
    switch (e.m_event) {
    case PEvent::EnterMenu:
        // After PrepareFanfare the next EnterMenu starts no music, leaving room for the fanfare;
        // FanfareOver starts it later. The flag is then cleared, so it holds for one entry only.
        if (!m_prepareFanfare) playMenuMusicUnlessPlaying();
        m_prepareFanfare = false;
        break;
    case PEvent::EnterShop:
    case PEvent::FanfareOver:
        playMenuMusicUnlessPlaying();
        break;
    case PEvent::EnterGame:
    case PEvent::EnterTutorial:
    case PEvent::ExitTutorial:
        audio->stopMusic();
        m_isInFrenzy = false;
        break;
    case PEvent::ExitGame:
    case PEvent::GameOver:
        // The game may be left from the pause screen, with music and "Ingame" sounds still paused.
        // No Resume follows in that case, so the music is resumed and stopped, and the paused
        // sounds are destroyed.
        audio->unpauseMusic();
        audio->stopMusic();
        audio->destroyPausedObjects("Ingame");
        m_isInFrenzy = false;
        break;
    case PEvent::StartGame:
    case PEvent::StartTutorial:
        audio->stopMusic();
        audio->playMusic("GameMusic");
        break;
    case PEvent::Pause:
        audio->pauseMusic();
        break;
    case PEvent::Resume:
        audio->unpauseMusic();
        break;
    case PEvent::EnterFrenzy:
        m_isInFrenzy = true;
        audio->stop("WhirlWind");
        audio->play("WhirlWind");
        // The music is turned down, not paused, so it runs on unheard and ExitFrenzy brings it
        // back at its current place.
        audio->setCategoryVolume("Music", 0);
        break;
    case PEvent::ExitFrenzy:
        m_isInFrenzy = false;
        audio->stop("WhirlWind");
        audio->setCategoryVolume("Music", 1);
        break;
    case PEvent::TimerSleepStarted:
        // Read by the sound table when a frenzy begins while time stands still.
        m_isTimeStopped = true;
        audio->stop("PowerupFreeze");
        audio->play("PowerupFreeze");
        audio->pauseCategory("Music");
        audio->pauseCategory("Music2");
        break;
    case PEvent::TimerSleepEnded:
        m_isTimeStopped = false;
        audio->unpauseAll();
        break;
    case PEvent::PrepareFanfare:
        m_prepareFanfare = true;
        break;
    case PEvent::CoinRollStarted:
        // Guards against a second roll on top of the first if the start is announced twice.
        if (!audio->isPlaying("CoinRoll")) audio->play("CoinRoll");
        break;
    case PEvent::CoinRollEnded:
        if (audio->isPlaying("CoinRoll")) audio->stop("CoinRoll");
        break;
    default:
        break;
    }
}
