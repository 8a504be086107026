/*
 * Reads the saved boost count when a game is entered and keeps the answer for the clock ticks that
 * follow. A tick with the right number of seconds then starts star mode.
 */
#include "round/endblast/SuperRandomBlastMegaHyperModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "round/starmode/StarMode.h"

namespace {
constexpr int FlashTextPriority = 100;

void blast() {
    Kelvane::dispatchEvent(PEventObject{PEvent::EndBlast});
}
void flashText(const char* text) {
    Kelvane::dispatchEvent(EffectTextPEventObject{PEvent::EffectText, text, FontColor::Epic, 1.5f,
                                                  FAlign::CENTER, FAlign::CENTER, EffectTextStyle::Bounce,
                                                  FlashTextPriority});
}
} // namespace

void SuperRandomBlastMegaHyperModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterGame:
        // Read once on entry, so a count saved later in the round changes nothing until the next
        // EnterGame.
        isEnabled = SaveManager::loadValueInt(DataKeys::BOOST_ENDBLAST) > 0;
        break;
    case PEvent::TimerTick:
        // The test is for equality, so ticks of 9 and below don't start star mode again.
        if (const auto* tick = thisEvent.payload<IntPEventObject>();
            isEnabled && tick && tick->m_int == SecondsLeftForBlast)
            StarMode::StartPowerUp();
        break;
    default:
        break;
    }
}

// Six flashes over 1.1 s, with "END" at 0.3 s and "BLAST" at 0.7 s.
engine::Routine SuperRandomBlastMegaHyperModule::flash() {
    blast();
    co_await engine::seconds(0.2f);
    blast();
    co_await engine::seconds(0.1f);
    blast();
    flashText("END");
    co_await engine::seconds(0.3f);
    blast();
    co_await engine::seconds(0.1f);
    flashText("BLAST");
    co_await engine::seconds(0.1f);
    blast();
    co_await engine::seconds(0.3f);
    blast();
}
