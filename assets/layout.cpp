/*
 * Turns layout tables into a window's elements, accessibility data and tab stops. Each element row
 * adds one element, or a run of frame-set members, then sets its look, text, visibility, tab
 * index, catalogued picture and finally its box. Names are looked up with Window::element, which
 * throws when the layout lacks them, so a named container must come from an earlier row.
 */
#include "assets/layout.h"

namespace vclock {

PictureHandle pictureFor(const Artwork& artwork, PictureRef ref, int index) {
    // at() throws std::out_of_range outside the set; -1 from a single row becomes a huge index, so
    // set pictures need member rows.
    const auto at = [index](const auto& set) { return set.at(static_cast<std::size_t>(index)); };
    switch (ref) {
        case PictureRef::None: return nullptr;
        case PictureRef::ExitNormal: return artwork.exitNormal;
        case PictureRef::ExitPressed: return artwork.exitPressed;
        case PictureRef::Smoke: return at(artwork.smoke);
        case PictureRef::Door: return at(artwork.door);
        case PictureRef::ClosedDoor: return artwork.closedDoor;
        case PictureRef::Hour: return at(artwork.hour);
        case PictureRef::Second: return at(artwork.second);
    }
    return nullptr;
}

namespace {

void addOne(Window& window, const ElementSpec& spec, int index, const Artwork& artwork) {
    // The container must already exist, so its row comes earlier in the table.
    Element* container = spec.container ? &window.element(spec.container) : nullptr;
    Element& e = window.add(spec.kind, spec.name, index, container);
    e.setLook(spec.look);
    e.setText(spec.text);
    e.setVisible(spec.visible);
    e.setTabIndex(spec.tabIndex);
    // The picture first, then the table's box: the layout gives every
    // starting size, also where it differs from the picture's.
    e.setPicture(pictureFor(artwork, spec.picture, index));
    e.setBounds(spec.left, spec.top, spec.width, spec.height);
}

}  // namespace

void addElements(Window& window, std::span<const ElementSpec> table, const Artwork& artwork) {
    for (const ElementSpec& spec : table) {
        if (spec.firstIndex < 0) {
            addOne(window, spec, -1, artwork);
            continue;
        }
        // A row from 5 to 2 steps by -1 and adds members 5, 4, 3 and 2.
        const int step = spec.firstIndex <= spec.lastIndex ? 1 : -1;
        // The index is checked after adding, so equal first and last indices add one member.
        for (int i = spec.firstIndex;; i += step) {
            addOne(window, spec, i, artwork);
            if (i == spec.lastIndex) break;
        }
    }
}

void addAccessibility(Window& window, const char* windowName, std::span<const AccessibleSpec> table) {
    window.setAccessibleName(windowName);
    for (const AccessibleSpec& spec : table) {
        window.presentAccessibly(window.element(spec.element),
                                 {spec.role, spec.name ? spec.name : "", spec.description ? spec.description : ""});
    }
}

void addTabStops(Window& window, std::span<const char* const> inTabOrder) {
    // Numbering starts at 0 and follows the list, whatever tab index the layout row gave.
    int tabIndex = 0;
    for (const char* name : inTabOrder) {
        Element& e = window.element(name);
        e.setTabIndex(tabIndex++);
        e.setTabStop(true);
    }
}

}  // namespace vclock
