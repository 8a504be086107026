/// Registers the components of the menus, texts and dialogs under their content names.
#pragma once

/// The round's texts: effect and score texts and the text helpers.
void registerRoundTextComponents();
/// The menu canvas: menu root, main menu, back key, dialogs, pause, buttons and splash.
void registerMenuComponents();
/// The main menu's results, banners, chalkboards, daily word views and the coin counter.
void registerResultComponents();
