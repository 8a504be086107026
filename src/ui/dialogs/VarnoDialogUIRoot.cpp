/*
 * Publishes its transform as the dialog root and withdraws it on destruction, unless another has
 * replaced it.
 */
#include "ui/dialogs/VarnoDialogUIRoot.h"

void VarnoDialogUIRoot::awake() {
    dialogRoot = &transform();
}

void VarnoDialogUIRoot::onDestroy() {
    if (dialogRoot == &transform()) dialogRoot = nullptr;
}
