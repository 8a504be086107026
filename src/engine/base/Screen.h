/// The screen: its size in pixels, fixed at start. A window of another size shows it scaled
/// and letterboxed, so game code only ever sees this size. The origin is bottom left.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    /// Set once by the platform (or the drive tool, or a test) before the game starts.
    static void setSize(int width, int height) {
        s_width = width > 0 ? width : 1;
        s_height = height > 0 ? height : 1;
    }

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
};

} // namespace engine
