/*
 * Fetches each arrow button's scene instance from MenuRoot, for ensureInstanceCaching to store.
 */
#include "ui/back/MenuNavigationButton.h"

#include "ui/menu/MenuRoot.h"

MenuBackButton* MenuBackButton::cachedInstanceFromMenuRoot() {
    return MenuRoot::getBackButtonCachedInstance();
}

MenuForwardButton* MenuForwardButton::cachedInstanceFromMenuRoot() {
    return MenuRoot::getForwardButtonCachedInstance();
}
