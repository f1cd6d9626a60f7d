/*
 * Turns the core's drawing calls into QPainter calls. qtRect, qtColor and qtFont convert the
 * core's rectangles, colours and fonts, and each QtPainter method draws through the wrapped
 * painter_. The desktop's colours are read from the palette on first use and kept. Text and frame
 * drawing save and restore the painter, so their clip, font and pen end with the call.
 */
#include "app/qt/qt_painter.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "app/qt/picture_image.h"
#include "app/window/scale.h"
#include "app/window/system_colors.h"

namespace vclock::qt {
// Width and height carry over as they are: a Rect at left 10 and 5 wide covers columns 10 to 14.
QRect qtRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

namespace {

Color fixed(const QColor& c) {
    return Color::rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue()));
}

// The desktop's colours, read once from the application's palette.
const SystemColors& systemColors() {
    // A static local is built once, on the first call, so later palette changes are not seen.
    static const SystemColors colors = [] {
        const QPalette palette = QGuiApplication::palette();
        return SystemColors{fixed(palette.color(QPalette::WindowText)), fixed(palette.color(QPalette::Button)),
                            fixed(palette.color(QPalette::ButtonText)), fixed(palette.color(QPalette::Dark))};
    }();
    return colors;
}

}  // namespace

QColor qtColor(Color c) {
    // The colour is first resolved against the cached desktop colours, then converted.
    const Color shown = resolve(c, systemColors());
    return QColor(shown.r, shown.g, shown.b);
}

QFont qtFont(const Font& font) {
    // The layout names Windows fonts; fontconfig puts fonts of the same
    // widths in their place (app/qt/fonts), else the desktop's sans-serif.
    QFont result(QString::fromStdString(font.family));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(fontPixelSize(font));
    result.setBold(font.bold);
    return result;
}

void QtPainter::setClip(const Rect& clip) { painter_.setClipRect(qtRect(clip)); }

void QtPainter::fillRect(const Rect& area, Color color) { painter_.fillRect(qtRect(area), qtColor(color)); }

void QtPainter::drawPicture(const Picture& picture, Point at) {
    painter_.drawImage(QPoint(at.x, at.y), imageOf(picture));
}

void QtPainter::drawPictureScaled(const Picture& picture, const Rect& target) {
    painter_.drawImage(qtRect(target), imageOf(picture));
}

void QtPainter::drawText(const std::string& text, const Rect& box, const Font& font, Color color, Align align,
                         bool wrap) {
    int flags = Qt::AlignTop;
    // The alignment sets only the horizontal flag; text always starts at the top of the box.
    flags |= align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    if (wrap) flags |= Qt::TextWordWrap;
    painter_.save();
    // IntersectClip keeps any clip from setClip, and restore() brings that clip back afterwards.
    painter_.setClipRect(qtRect(box), Qt::IntersectClip);
    painter_.setFont(qtFont(font));
    painter_.setPen(qtColor(color));
    painter_.drawText(qtRect(box), flags, QString::fromStdString(text));
    painter_.restore();
}

void QtPainter::drawFrameBorder(const Rect& box, Color color) {
    painter_.save();
    painter_.setPen(qtColor(color));
    painter_.setBrush(Qt::NoBrush);
    // A one-pixel pen covers width+1 pixels, so width-1 keeps the border inside the box: 10 wide
    // draws 10 columns.
    painter_.drawRect(QRect(box.left, box.top, box.width - 1, box.height - 1));
    painter_.restore();
}

}  // namespace vclock::qt
