/// A rectangle of an atlas texture in texels, which a sprite shows: x and y of its top-left
/// corner (y counted from the top of the texture), its size, and whether it is mirrored.
#pragma once

struct T2DSpriteFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool flipX = false;
    bool flipY = false;

    constexpr T2DSpriteFrame() = default;
    constexpr T2DSpriteFrame(int _x, int _y, int _width, int _height)
        : x(_x), y(_y), width(_width), height(_height) {}
    constexpr T2DSpriteFrame(int _x, int _y, int _width, int _height, bool _flipX, bool _flipY)
        : x(_x), y(_y), width(_width), height(_height), flipX(_flipX), flipY(_flipY) {}

    friend constexpr bool operator==(const T2DSpriteFrame&, const T2DSpriteFrame&) = default;
};
