/// The game's modules: `Kelvane::addModules` is defined beside this, and the modules' classes
/// are registered here so content can name them.
#pragma once

void registerModuleComponents();
