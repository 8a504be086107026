/*
 * Holds the atlas rectangles in a constant table and copies them into the class's static array,
 * which lookups then read. The array starts all zero, so setFrames has to run before getFrame can
 * return a usable rectangle. Writing and reading share one range check but treat a bad id
 * differently: a write is logged and dropped, a read quietly gives an empty frame.
 */
#include "toolkit/facade2d/T2DSpriteFrames.h"

#include "engine/base/Log.h"

namespace {

// Pairs an id with its rectangle, given as left, top, width and height, so the order of the rows
// carries no meaning.
struct Row {
    int id;
    T2DSpriteFrame frame;
};

// Where each frame stands in the "T2D" atlas (assets/T2D.svg), in texels from its top left.
constexpr Row AtlasRows[] = {
    {T2DSpriteFrames::DiscBackground, {928, 424, 408, 156}},
    {T2DSpriteFrames::DiscOrnament, {0, 524, 484, 500}},
    {T2DSpriteFrames::DiscWingLeft, {0, 319, 463, 204}},
    {T2DSpriteFrames::DiscWingRight, {473, 319, 463, 204}},
    {T2DSpriteFrames::DiscButtonLeaderboards, {741, 532, 121, 67}},
    {T2DSpriteFrames::DiscButtonAchievements, {1399, 815, 58, 106}},
    {T2DSpriteFrames::Background, {0, 1, 1024, 768}},
    {T2DSpriteFrames::BackgroundGradientOut, {741, 600, 128, 96}},
    {T2DSpriteFrames::BackgroundSolid, {749, 729, 127, 96}},
    {T2DSpriteFrames::BackgroundSunshine, {1115, 611, 113, 96}},
    {T2DSpriteFrames::BackgroundGradientIn, {870, 632, 127, 96}},
    {T2DSpriteFrames::MenuLogo, {0, 91, 781, 227}},
    {T2DSpriteFrames::SplashLogo, {0, 91, 781, 227}},
    {T2DSpriteFrames::ScreenBorder, {485, 922, 1536, 102}},
    {T2DSpriteFrames::PauseMiniButton, {1458, 866, 55, 55}},
    {T2DSpriteFrames::BackMiniButton, {863, 527, 55, 55}},
    {T2DSpriteFrames::PlayButton, {1103, 815, 104, 106}},
    {T2DSpriteFrames::RestartButton, {998, 711, 104, 106}},
    {T2DSpriteFrames::QuitButton, {1103, 708, 104, 106}},
    {T2DSpriteFrames::ShopContainer, {782, 91, 738, 227}},
    {T2DSpriteFrames::PlayMiniButton, {524, 674, 55, 55}},
    {T2DSpriteFrames::CloseButton, {1208, 824, 95, 97}},
    {T2DSpriteFrames::ButtonSoundOn, {1304, 825, 94, 96}},
    {T2DSpriteFrames::ButtonSoundOff, {1304, 728, 93, 96}},
    {T2DSpriteFrames::ButtonVarnoMenu, {998, 638, 70, 71}},
    {T2DSpriteFrames::VisitFacebook, {1337, 481, 371, 99}},
    {T2DSpriteFrames::VisitMoreGames, {1338, 383, 370, 97}},
    {T2DSpriteFrames::VisitPromo, {1338, 383, 370, 97}},
    {T2DSpriteFrames::StickerHighscore, {616, 588, 124, 108}},
    {T2DSpriteFrames::CoinsTextBackground, {921, 582, 69, 50}},
    {T2DSpriteFrames::MoveJoystick, {1521, 581, 343, 340}},
    {T2DSpriteFrames::AttackButton, {618, 697, 129, 128}},
    {T2DSpriteFrames::TabSelected, {1338, 324, 221, 58}},
    {T2DSpriteFrames::TabDeselected, {485, 529, 221, 58}},
    {T2DSpriteFrames::GSignIn, {1970, 1024, 78, 76}},
    {T2DSpriteFrames::GPGSButton, {1890, 1024, 80, 70}},
};

// With a FrameCount of 100, id 99 passes while 100 and -1 fail.
bool validId(int id) {
    return id >= 0 && id < T2DSpriteFrames::FrameCount;
}

} // namespace

void T2DSpriteFrames::setFrame(int _id, T2DSpriteFrame _frame) {
    if (!validId(_id)) {
        engine::log::error("atlas frame id {} is outside 0..{}", _id, FrameCount - 1);
        return;
    }
    m_frames[_id] = _frame;
}

// An all-zero result can mean a bad id or one that was not set, such as VisitYoutube (28) after
// setFrames; the caller can't tell the two apart.
T2DSpriteFrame T2DSpriteFrames::getFrame(int _frame) {
    return validId(_frame) ? m_frames[_frame] : T2DSpriteFrame{};
}

// Overwrites only the ids in the table, so a rectangle set by hand for another id is kept. Two ids
// may share a rectangle, as MenuLogo and SplashLogo do.
void T2DSpriteFrames::setFrames() {
    for (const Row& row : AtlasRows)
        setFrame(row.id, row.frame);
}
