/// Registration of the 2D toolkit's component and resource classes, so content files can name
/// them and the font descriptions can be read. Call once at start, before anything is loaded.
#pragma once

void registerToolkit2DComponents();
void registerToolkit2DResources();
