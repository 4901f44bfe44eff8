/*
 * Paints the 12 × 12 title-strip buttons. face() fills rows toned like the strip, paints a shaded
 * sphere as the body, then draws the symbol over it, all on one painter, so the symbol covers the
 * body. mask() is built apart from the faces and marks the round part of the button.
 */
#include "TitleButtons.h"

#include "FrameTones.h"
#include "Palette.h"
#include "Shading.h"

#include <QPainter>

namespace TitleButtons {

namespace {

// Pixel centres lie on half coordinates, so the centre (6, 6) is the corner shared by the four
// middle pixels.
const QPointF Centre(Size / 2.0, Size / 2.0);

// Shifts by Top so each button row takes the tone of the strip row it covers: button row 0 gets
// strip row 2.
QColor stripTone(int y) { return FrameTones::header(y + Top); }

void paintButtonBody(QPainter& painter, bool pressed)
{
    if (pressed) {
        // The pressed body uses FrameRaised, the same colour paintSymbol uses to blank the back
        // window of the restore symbol.
        Shading::paintSphere(painter, Centre, 5.6, Palette::FrameRaised);
        // A sunken button: the shadow of its rim falls on its upper part.
        Shading::paintGlow(painter, Centre + QPointF(0, -1.5), 0.0, 5.0, QColor(0, 0, 0, 90));
        return;
    }
    Shading::paintSphere(painter, Centre, 5.6, Palette::SteelMid);
}

QColor symbolColour(TitleSymbol symbol, bool pressed)
{
    if (pressed)
        return Palette::Glow;
    // Unpressed, only the close symbol is dark red and minimise and maximise use FrameDeep;
    // pressed, all three glow.
    return symbol == TitleSymbol::Close ? QColor(120, 10, 10) : Palette::FrameDeep;
}

void paintSymbol(QPainter& painter, TitleSymbol symbol, bool pressed)
{
    const QColor colour = symbolColour(symbol, pressed);
    switch (symbol) {
    case TitleSymbol::Minimize:
        painter.fillRect(3, 7, 6, 2, colour);
        return;
    case TitleSymbol::Maximize:
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        if (pressed) { // two overlapping windows: restore the normal size
            // With a one-pixel pen and no antialiasing, drawRect(5, 3, 4, 4) outlines pixels 5 to
            // 9 across and 3 to 7 down.
            painter.drawRect(5, 3, 4, 4);
            // Blanks the front window's area in the body colour so the back window's lines do not
            // show through it; it has to come between the two outlines.
            painter.fillRect(3, 5, 5, 5, Palette::FrameRaised);
            painter.drawRect(3, 5, 4, 4);
            return;
        }
        // Outlines pixels 3 to 8, and the line along row 4 thickens the top edge into a title bar.
        painter.drawRect(3, 3, 5, 5);
        painter.drawLine(3, 4, 8, 4);
        return;
    case TitleSymbol::Close:
        // Only the cross is antialiased; face() makes a new painter for each picture, so the hint
        // does not carry over to other faces.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 1.7, Qt::SolidLine, Qt::RoundCap));
        // Both strokes cross at (6, 6), the button centre.
        painter.drawLine(QPointF(3.8, 3.8), QPointF(8.2, 8.2));
        painter.drawLine(QPointF(8.2, 3.8), QPointF(3.8, 8.2));
        return;
    }
}

} // namespace

QImage face(TitleSymbol symbol, bool pressed)
{
    QImage image = FrameTones::rows(Size, Size, stripTone);
    QPainter painter(&image);
    paintButtonBody(painter, pressed);
    paintSymbol(painter, symbol, pressed);
    return image;
}

QImage mask()
{
    QImage image = Shading::canvas(Size, Size, Qt::white);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const QPointF offset = QPointF(x + 0.5, y + 0.5) - Centre;
            // Pixel (0, 6) has offset (-5.5, 0.5) and 30.5 ≤ 36, so it turns black; corner pixel
            // (0, 0) gives 60.5 and stays white.
            if (QPointF::dotProduct(offset, offset) <= 6.0 * 6.0)
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
    return image;
}

} // namespace TitleButtons
