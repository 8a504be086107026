/// Registration of the application core's component and resource classes, so content files can
/// name them. Call once at start, before any scene or template is read.
#pragma once

void registerCoreComponents();
void registerCoreResources();
