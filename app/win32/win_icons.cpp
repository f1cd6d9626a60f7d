/*
 * Turns pictures into Windows icons and cursors. Both go through fromPicture, which copies the
 * pixels into a 32-bit colour bitmap, builds a one-bit mask from the alpha, makes the icon with
 * CreateIconIndirect and then deletes both bitmaps, as the icon keeps its own copies. A cursor
 * differs only in its hot spot and the fIcon flag.
 */
#include "app/win32/win_icons.h"

#include <cstdint>
#include <vector>

#include "app/pointer/pointer_image.h"

namespace vclock::win32 {
namespace {

// An icon, or a cursor pointing at `hotSpot`.
HICON fromPicture(const Picture& picture, BOOL isIcon, Point hotSpot = {}) {
    const int w = picture.width;
    const int h = picture.height;
    if (w <= 0 || h <= 0) return nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    // Negative height makes the bitmap top-down, so row y in memory is row y of the picture, as
    // out[y * w + x] assumes.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!color) return nullptr;

    // The mask: one bit per pixel, rows padded to 16 bits; set means transparent.
    const int stride = (w + 15) / 16 * 2;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(stride) * h, 0);
    auto* out = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = picture.at(x, y);
            // Only alpha 0 counts as transparent; every other alpha is written as fully opaque.
            const bool transparent = (p >> 24) == 0;
            out[y * w + x] = transparent ? 0 : (p | 0xff000000u);
            // The leftmost pixel is a byte's top bit: x = 10 sets bit 0x20 of byte 1 in its row;
            // with w = 20 each row is (20 + 15) / 16 * 2 = 4 bytes.
            if (transparent) mask[static_cast<std::size_t>(y) * stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    HBITMAP maskBitmap = CreateBitmap(w, h, 1, 1, mask.data());

    ICONINFO iconInfo{};
    iconInfo.fIcon = isIcon;
    iconInfo.xHotspot = static_cast<DWORD>(hotSpot.x);
    iconInfo.yHotspot = static_cast<DWORD>(hotSpot.y);
    iconInfo.hbmColor = color;
    iconInfo.hbmMask = maskBitmap;
    // Without a mask no icon is made, but the colour bitmap is still deleted below.
    HICON made = maskBitmap ? CreateIconIndirect(&iconInfo) : nullptr;
    DeleteObject(color);
    if (maskBitmap) DeleteObject(maskBitmap);
    return made;
}

}  // namespace

HICON createIcon(const Icon& icon, int size) {
    // best may find no image, and then there is no icon.
    const Icon::Image* image = icon.best(size);
    return image ? fromPicture(*image->picture, TRUE) : nullptr;
}

HCURSOR createCursor(const Picture& picture) {
    return static_cast<HCURSOR>(fromPicture(picture, FALSE, pointerHotSpot(picture)));
}

}  // namespace vclock::win32
