/// Registration of the 3D half of the presentation toolkit (touch, 3D objects and buttons, screen
/// effects, small motions, texture frames and quality), so content files can name its classes.
/// Call once at start, before any scene or template is read.
#pragma once

void registerToolkit3DComponents();
