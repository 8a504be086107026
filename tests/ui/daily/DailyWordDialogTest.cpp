// The daily-word dialog's day stamps: done before the streak's day, active on it, future after,
// and a streak longer than the row shows every stamp done but the last, which stays active.
#include "CoreFixture.h"
#include "engine/widgets/UISprite.h"
#include "ui/daily/DailyChallengeDialog.h"

using namespace engine;

namespace {

class DailyWordDialog : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Object* root = Object::create("DailyWordDialog");
        root->setActive(false);
        dialog = root->addComponent<DailyChallengeDialog>();
        for (int i = 0; i < 5; ++i) {
            Object* day = Object::create("Day" + std::to_string(i), root);
            Object* face = Object::create("Face", day);
            faces.push_back(face->addComponent<UISprite>());
            auto* stamp = day->addComponent<DayStamp>();
            stamp->BGSprite_OBJ = face;
            stamp->DailyChallenge_MAIN_script = dialog;
            dialog->DayStamps.emplace_back(stamp);
        }
        root->setActive(true);
    }
    /// Each stamp's state by its colour: D done, A active, F future.
    std::string states() const {
        std::string out;
        for (const UISprite* face : faces) {
            const Color c = face->color();
            out += c == dialog->Color_Done     ? 'D'
                   : c == dialog->Color_Active ? 'A'
                   : c == dialog->Color_Future ? 'F'
                                               : '?';
        }
        return out;
    }
    DailyChallengeDialog* dialog = nullptr;
    std::vector<UISprite*> faces;
};

TEST_F(DailyWordDialog, TheStampsFollowTheStreak) {
    struct Case {
        int streak;
        const char* states;
    };
    for (const Case& c : {Case{0, "AFFFF"}, Case{2, "DDAFF"}, Case{4, "DDDDA"}, Case{7, "DDDDA"}}) {
        dialog->setDaysCompleted(c.streak);
        EXPECT_EQ(states(), c.states) << c.streak;
    }
}

} // namespace
