/*
 * Hands out one GDI font per distinct Font, made on first request and deleted with the cache, and
 * keeps a font selected so repeated draws skip reselecting it.
 */
#include "app/win32/font_cache.h"

#include "app/win32/win_text.h"

namespace vclock::win32 {

FontCache::~FontCache() {
    for (auto& entry : fonts_) DeleteObject(entry.second);
}

HFONT FontCache::get(const Font& font) {
    for (auto& entry : fonts_) {
        if (entry.first == font) return entry.second;
    }
    HFONT made = createFont(font);
    fonts_.emplace_back(font, made);
    return made;
}

void SelectedFont::select(HFONT font) {
    if (font == font_) return;
    HGDIOBJ before = SelectObject(dc_, font);
    if (!before) return;
    // Only the first successful selection records the context's original, which restore puts back.
    if (!original_) original_ = before;
    font_ = font;
}

void SelectedFont::restore() {
    if (original_) SelectObject(dc_, original_);
    original_ = nullptr;
    font_ = nullptr;
}

}  // namespace vclock::win32
