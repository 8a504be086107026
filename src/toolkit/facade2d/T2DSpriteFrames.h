/// The toolkit's table of named atlas rectangles for the sprites of the "T2D" atlas, by frame
/// id. Only a controller that the game never makes reads it.
#pragma once

#include "toolkit/sprites/T2DSpriteFrame.h"

#include <array>

class T2DSpriteFrames {
public:
    static constexpr int FrameCount = 100; // ids run 0..99

    static constexpr int DiscBackground = 1;
    static constexpr int DiscOrnament = 2;
    static constexpr int DiscWingLeft = 3;
    static constexpr int DiscWingRight = 4;
    static constexpr int DiscButtonLeaderboards = 5;
    static constexpr int DiscButtonAchievements = 6;
    static constexpr int Background = 7;
    static constexpr int BackgroundGradientOut = 8;
    static constexpr int BackgroundSolid = 9;
    static constexpr int BackgroundSunshine = 10;
    static constexpr int BackgroundGradientIn = 11;
    static constexpr int MenuLogo = 12;
    static constexpr int SplashLogo = 13;
    static constexpr int ScreenBorder = 14;
    static constexpr int PauseMiniButton = 15;
    static constexpr int BackMiniButton = 16;
    static constexpr int PlayButton = 17;
    static constexpr int RestartButton = 18;
    static constexpr int QuitButton = 19;
    static constexpr int ShopContainer = 20;
    static constexpr int PlayMiniButton = 21;
    static constexpr int CloseButton = 22;
    static constexpr int ButtonSoundOn = 23;
    static constexpr int ButtonSoundOff = 24;
    static constexpr int ButtonVarnoMenu = 25;
    static constexpr int VisitFacebook = 26;
    static constexpr int VisitMoreGames = 27;
    static constexpr int VisitYoutube = 28;
    static constexpr int VisitPromo = 30;
    static constexpr int StickerHighscore = 40;
    static constexpr int NotificationCenter = 43;
    static constexpr int CanopicJar = 44;
    static constexpr int Scarab = 45;
    static constexpr int GameCenterButton = 46;
    static constexpr int CoinsTextBackground = 50;
    static constexpr int MoveJoystick = 53;
    static constexpr int AttackButton = 54;
    static constexpr int LightBlade = 55;
    static constexpr int Bat = 56;
    static constexpr int GolfClub = 57;
    static constexpr int Hammer = 58;
    static constexpr int Katana = 59;
    static constexpr int LightBlade_stroke = 60;
    static constexpr int Bat_stroke = 61;
    static constexpr int GolfClub_stroke = 62;
    static constexpr int Hammer_stroke = 63;
    static constexpr int Katana_stroke = 64;
    static constexpr int TabSelected = 65;
    static constexpr int TabDeselected = 66;
    static constexpr int GaugeBackground = 67;
    static constexpr int GaugeFill = 68;
    static constexpr int GSignIn = 71;
    static constexpr int GPGSButton = 72;

    /// Stores a copy at `_id`; ids outside 0..99 are refused with a log line.
    static void setFrame(int _id, T2DSpriteFrame _frame);
    /// A copy of the frame at `_frame`; all zero when it was never set or the id is outside 0..99.
    static T2DSpriteFrame getFrame(int _frame);
    /// Fills the table with the atlas's rectangles; every other id stays (0, 0, 0, 0).
    static void setFrames();

private:
    static inline std::array<T2DSpriteFrame, FrameCount> m_frames{};
};
