/*
 * Paints a knob from a KnobLook with QPainter in two layers. The body is a disc with a gradient
 * rim and a thin outline; the face is the sunk caption, the diode and the keyboard-focus ring.
 * PaintKnob draws both, while a caller that caches the body draws only PaintKnobFace over it. Each
 * function saves and restores the painter, so its hints, pens, fonts and rotation do not reach the
 * caller.
 */
#include "viewer/knob/KnobPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);

// A disc with a rim `width` pixels wide, lit from the top left when raised.
void paintDisc(QPainter& painter, const QRectF& rect, const QColor& face, int width, bool raised)
{
    if (width > 0) {
        // The gradient runs along the diagonal: raised puts the light at the top left and the
        // shadow at the bottom right; sunk swaps them.
        QLinearGradient rim(rect.topLeft(), rect.bottomRight());
        rim.setColorAt(0, raised ? Highlight : Shadow);
        rim.setColorAt(1, raised ? Shadow : Highlight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(rim);
        painter.drawEllipse(rect);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    // The face is inset by the rim width on every side. With width 0, no rim is drawn and the face
    // fills the whole rect.
    painter.drawEllipse(rect.adjusted(width, width, -width, -width));
}

} // namespace

void PaintKnobBody(QPainter& painter, const KnobLook& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset and the size minus 1 put the one-pixel outline on pixel centres: for
    // Taille 100 it spans 0.5 to 99.5.
    const QRectF body(0.5, 0.5, look.Taille - 1, look.Taille - 1);
    paintDisc(painter, body, look.Color, look.BevelBtn, true);
    painter.setPen(QPen(Shadow.darker(130), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(body);
    painter.restore();
}

void PaintKnobFace(QPainter& painter, const KnobLook& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The caption, sunk into the body: a light copy one pixel down-right
    // under the dark text.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(look.TexteBtnTaille);
    font.setBold(true);
    painter.setFont(font);
    painter.save();
    painter.translate(look.Taille / 2.0, look.Taille / 2.0);
    // QPainter turns clockwise on screen for positive degrees, while CaptionRotation counts
    // counterclockwise, hence the minus.
    painter.rotate(-look.CaptionRotation);
    const QRectF textBox(-look.Taille / 2.0, -look.Taille / 2.0, look.Taille, look.Taille);
    painter.setPen(Highlight);
    // The light copy goes first so that the dark text lands on top of it.
    painter.drawText(textBox.translated(1, 1), Qt::AlignCenter, look.TexteBtn);
    painter.setPen(Shadow.darker(160));
    painter.drawText(textBox, Qt::AlignCenter, look.TexteBtn);
    painter.restore();

    if (look.DiodeVisible && look.Diode.isValid()) {
        const QRectF diode = QRectF(look.Diode).adjusted(0.5, 0.5, -0.5, -0.5);
        paintDisc(painter, diode, look.DiodeColor, 1, false);
    }
    if (look.Focused) {
        // The ring sits 2.5 pixels inside the rim: with BevelBtn 2 it is inset 4.5 pixels from the
        // edge.
        const qreal inset = look.BevelBtn + 2.5;
        painter.setPen(QPen(Shadow.darker(160), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(0, 0, look.Taille, look.Taille).adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

void PaintKnob(QPainter& painter, const KnobLook& look)
{
    PaintKnobBody(painter, look);
    PaintKnobFace(painter, look);
}
