#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "app/runtime/font.h"

namespace vclock::win32 {

// The few layout fonts, each made once and kept for the run.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    HFONT get(const Font& font);

private:
    std::vector<std::pair<Font, HFONT>> fonts_;
};

// The font a device context holds, kept selected from one text to the next.
// Under Wine every selection of a font reads the X resource files anew, so
// a context that measures or draws the same font over and over selects it
// once. Its owner puts the context's own font back before deleting it.
class SelectedFont {
public:
    explicit SelectedFont(HDC dc) : dc_(dc) {}
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

    void select(HFONT font);
    // Selects the font the context came with.
    void restore();

private:
    HDC dc_;
    HFONT font_ = nullptr;
    HGDIOBJ original_ = nullptr;
};

}  // namespace vclock::win32
