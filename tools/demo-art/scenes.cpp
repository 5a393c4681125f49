/*
 * Paints ten themed sets of five pictures each, with one public entry per theme that takes a
 * painter, the frame rectangle and a shot number. Each entry hands an array of five scene painters
 * to Show, which clamps the shot to 0..4 and brackets the call with save and restore, so a scene's
 * pen, brush, clip, transform and opacity never reach the caller. Every scene paints back to front
 * from the parts helpers and a few local ones, so later calls cover earlier ones and reordering
 * them changes the picture. Local random detail comes from QRandomGenerator objects built from
 * fixed seeds, so it is the same on every call.
 */
#include "scenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

#include "scene_parts.h"

namespace demo_art {
namespace {

using namespace parts;

using View = void (*)(QPainter&, const QRectF&);

// views is a reference to an array of exactly five function pointers; the brace lists at the call
// sites bind to it as temporaries. Out-of-range shots are clamped, not rejected: -2 paints picture
// 0 and 9 paints picture 4. The save/restore pair undoes every state change a scene leaves behind,
// including clips, transforms and opacity.
void Show(const View (&views)[5], QPainter& p, const QRectF& r, int shot) {
    p.save();
    views[std::clamp(shot, 0, 4)](p, r);
    p.restore();
}

// Courses of stone blocks, each a little lighter or darker than the next.
void StoneWall(QPainter& p, const QRectF& box, const QColor& stone, int rows, quint32 seed) {
    QRandomGenerator rng(seed);
    const double h = box.height() / rows;
    const double w = h * 2.2;
    p.setPen(QPen(stone.darker(170), h * 0.08));
    for (int row = 0; row < rows; ++row) {
        const double offset = (row % 2) * w / 2;
        for (double x = box.left() - offset; x < box.right(); x += w) {
            // Factors run 88..112, since bounded(25) gives 0..24. Below 100, lighter() darkens, so
            // blocks scatter both ways around the base colour. The generator is rebuilt from seed
            // on every call, so one seed always gives one pattern.
            p.setBrush(stone.lighter(88 + rng.bounded(25)));
            p.drawRect(QRectF(x, box.top() + row * h, w, h));
        }
    }
}

// Builds a round-topped arch filling box. Straight sides rise from the bottom to half the width
// below the top, then a half circle of diameter box.width() forms the cap. For a 100 × 300 box the
// sides rise 250 px and the cap has radius 50. The shape reads as an arch only when the height is
// at least half the width. Scenes use it both as a fill and as a clip path.
QPainterPath ArchShape(const QRectF& box) {
    QPainterPath path(box.bottomLeft());
    path.lineTo(box.left(), box.top() + box.width() / 2);
    // Starting at 180°, the left point where the side line ended, and sweeping -180° runs over the
    // top to the right point, so the arc joins both sides without a gap.
    path.arcTo(QRectF(box.left(), box.top(), box.width(), box.width()), 180, -180);
    path.lineTo(box.bottomRight());
    path.closeSubpath();
    return path;
}

// Light falling in slanting shafts from a window.
void LightShaft(QPainter& p, const QPolygonF& shape, const QColor& color) {
    QLinearGradient g(shape[0], shape[2]);
    g.setColorAt(0, color);
    g.setColorAt(1, QColor(color.red(), color.green(), color.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(shape);
}

// The outline hangs from top: it is w wide and 1.25w tall, with straight sides down to 0.55w, then
// two quadratic curves meeting at the point. A gold rim pen is 6% of w. The charge is two bars:
// the upright is 0.16w wide and runs from 0.12w to 1.07w below top, and the crossbar is 0.7w wide
// at 0.4w.
void Shield(QPainter& p, const QPointF& top, double w, const QColor& field, const QColor& charge) {
    QPainterPath shape(top + QPointF(-w / 2, 0));
    shape.lineTo(top + QPointF(w / 2, 0));
    shape.lineTo(top + QPointF(w / 2, w * 0.55));
    shape.quadTo(top + QPointF(w / 2, w * 1.05), top + QPointF(0, w * 1.25));
    shape.quadTo(top + QPointF(-w / 2, w * 1.05), top + QPointF(-w / 2, w * 0.55));
    shape.closeSubpath();
    p.setPen(QPen(QColor(210, 180, 90), w * 0.06));
    p.setBrush(field);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(charge);
    p.drawRect(QRectF(top.x() - w * 0.08, top.y() + w * 0.12, w * 0.16, w * 0.95));
    p.drawRect(QRectF(top.x() - w * 0.35, top.y() + w * 0.4, w * 0.7, w * 0.16));
}

// dir is the unit vector from hilt to tip and across is its perpendicular, so the guard stays
// square to the blade at any angle; hilt and tip must differ, or the division is by zero. For hilt
// (0, 0) and tip (0, 100), dir is (0, 1) and across is (-1, 0). The guard then spans x = ±3w, and
// the grip runs from the hilt to (0, -4w), away from the tip. The flat cap ends the blade exactly
// at tip.
void Sword(QPainter& p, const QPointF& hilt, const QPointF& tip, double w) {
    p.setPen(QPen(QColor(215, 220, 230), w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(hilt, tip);
    const QPointF dir = (tip - hilt) / std::hypot(tip.x() - hilt.x(), tip.y() - hilt.y());
    const QPointF across(-dir.y(), dir.x());
    p.setPen(QPen(QColor(200, 160, 60), w * 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt - across * w * 3, hilt + across * w * 3);
    p.setPen(QPen(QColor(90, 50, 30), w * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt, hilt - dir * w * 4);
}

// ---- O Último Cavaleiro -------------------------------------------------

void KnightCastle(QPainter& p, const QRectF& r, double cx, double groundFy, double scale,
                  const QColor& stone) {
    // cx and groundFy are fractions of r, and scale shrinks the whole castle about its base. The
    // curtain wall spans cx ± 0.3·scale and stands 0.24·scale of the height. With scale 1 in an
    // 800 × 600 frame, the towers are 96 px wide and 216 px tall (0.36 of the height), one at each
    // end of the wall.
    const double half = 0.3 * scale;
    Battlements(p, QRectF(At(r, cx - half, groundFy - 0.24 * scale), At(r, cx + half, groundFy)), 7,
                stone);
    // The towers come after the battlements, so they are painted over the wall's two ends.
    for (double side : {-1.0, 1.0}) {
        Tower(p, At(r, cx + side * half, groundFy), r.width() * 0.12 * scale,
              r.height() * 0.36 * scale, stone, QColor(160, 40, 40), QColor(60, 50, 60));
    }
    // Each flag's top point sits at the tower height (groundFy - 0.36·scale), raised by a further
    // 1.3 tower widths plus one flag size. The left flag is blue and the right gold.
    Flag(p,
         At(r, cx - half, groundFy - 0.36 * scale) -
             QPointF(0, r.width() * 0.12 * scale * 1.3 + Unit(r) * 0.1 * scale),
         Unit(r) * 0.1 * scale, QColor(30, 70, 160));
    Flag(p,
         At(r, cx + half, groundFy - 0.36 * scale) -
             QPointF(0, r.width() * 0.12 * scale * 1.3 + Unit(r) * 0.1 * scale),
         Unit(r) * 0.1 * scale, QColor(230, 190, 40));
    // The gate is a rounded rectangle 0.1·scale of the frame wide and tall, centred on cx and
    // standing on the ground line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 35));
    p.drawRoundedRect(QRectF(At(r, cx - 0.05 * scale, groundFy - 0.1 * scale),
                             At(r, cx + 0.05 * scale, groundFy)),
                      Unit(r) * 0.02, Unit(r) * 0.02);
}

// Places three clusters at x 0.1, 0.43 and 0.76, each plus up to 0.1 of jitter, at heights between
// fy and fy + 0.08. Each cluster is three translucent discs stepped 0.05·Unit to the right, with
// the middle one raised 0.02·Unit. Two generator values are used per cluster, so each seed gives
// one fixed layout.
void Clouds(QPainter& p, const QRectF& r, double fy, quint32 seed) {
    QRandomGenerator rng(seed);
    for (int i = 0; i < 3; ++i) {
        const QPointF c =
            At(r, 0.1 + i * 0.33 + 0.1 * rng.generateDouble(), fy + 0.08 * rng.generateDouble());
        for (int k = 0; k < 3; ++k)
            Disc(p, c + QPointF(k * Unit(r) * 0.05, (k == 1 ? -0.02 : 0) * Unit(r)),
                 Unit(r) * 0.045, QColor(255, 255, 255, 220));
    }
}

// Painted back to front: sky, clouds and the far ridge first, then the castle standing at 0.78.
// The nearer ridge at 0.86 and the forest along the bottom are painted after it, over its lower
// part.
void KnightCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(70, 120, 200), QColor(225, 240, 250), 0.7);
    Clouds(p, r, 0.42, 101);
    Ridge(p, r, 0.74, 0.08, QColor(110, 160, 90), 100, 5, false);
    KnightCastle(p, r, 0.5, 0.78, 1.0, QColor(175, 165, 150));
    Ridge(p, r, 0.86, 0.05, QColor(80, 130, 70), 110, 4, false);
    Forest(p, r, 0.99, 0.16, QColor(40, 90, 50), 120, 6);
}

// A scale of 0.55 makes the castle small, with its ground at 0.6. The road is one stroked cubic
// from the bottom edge at x 0.2 to (0.7, 0.62) near the castle. NoBrush is set first, because
// drawPath would otherwise also fill the region the open curve encloses with its chord.
void KnightDawnRoad(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(90, 110, 170), QColor(255, 190, 140), 0.75);
    Sun(p, At(r, 0.2, 0.62), Unit(r) * 0.1, QColor(255, 230, 170));
    Ridge(p, r, 0.62, 0.1, QColor(120, 110, 140), 130, 7, false);
    KnightCastle(p, r, 0.72, 0.6, 0.55, QColor(190, 160, 150));
    Ridge(p, r, 0.75, 0.06, QColor(90, 120, 80), 131, 5, false);
    QPainterPath road(At(r, 0.2, 1.0));
    road.cubicTo(At(r, 0.45, 0.85), At(r, 0.3, 0.75), At(r, 0.7, 0.62));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 170, 120), Unit(r) * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(road);
    // The traveller is 0.2 of the frame's height tall and stands on the road; the forest row after
    // it has its base at 1.02, below the bottom edge.
    Figure(p, At(r, 0.36, 0.86), r.height() * 0.2, QColor(40, 35, 50), false);
    Forest(p, r, 1.02, 0.3, QColor(40, 70, 50), 132, 5);
}

void KnightThroneRoom(QPainter& p, const QRectF& r) {
    // The floor starts at 0.7, and the stone courses cover only the wall above it.
    Room(p, r, 0.7, QColor(120, 110, 100), QColor(110, 95, 85));
    StoneWall(p, Box(r, 0, 0, 1, 0.7), QColor(120, 110, 100), 9, 140);
    for (double fx : {0.12, 0.88}) {  // tall windows with the daylight falling in
        // Each window is an arch 0.1 wide, from 0.1 to 0.5 high. Its shaft runs from the window's
        // top corners down to the bottom edge, shifted right to span fx - 0.02 to fx + 0.12, and
        // fades out at the bottom-right corner.
        const QRectF win = Box(r, fx - 0.05, 0.1, fx + 0.05, 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 225, 255));
        p.drawPath(ArchShape(win));
        LightShaft(
            p, QPolygonF{win.topLeft(), win.topRight(), At(r, fx + 0.12, 1), At(r, fx - 0.02, 1)},
            QColor(255, 250, 220, 90));
    }
    for (double fx : {0.3, 0.7}) {  // banners
        // Each banner hangs from 0.05 to 0.5, and its lower edge is notched up to 0.44 at the
        // centre, with a gold disc at 0.22. No pen is set here because the window loop already
        // cleared it.
        p.setBrush(QColor(150, 25, 30));
        p.drawPolygon(QPolygonF{At(r, fx - 0.05, 0.05), At(r, fx + 0.05, 0.05),
                                At(r, fx + 0.05, 0.5), At(r, fx, 0.44), At(r, fx - 0.05, 0.5)});
        Disc(p, At(r, fx, 0.22), Unit(r) * 0.05, QColor(230, 190, 60));
    }
    p.setBrush(QColor(160, 30, 35));  // the carpet
    // The carpet is a trapezoid 0.1 wide at the floor line that widens to 0.4 at the bottom edge,
    // giving depth.
    p.drawPolygon(QPolygonF{At(r, 0.45, 0.7), At(r, 0.55, 0.7), At(r, 0.7, 1), At(r, 0.3, 1)});
    p.setBrush(QColor(200, 160, 60));  // the empty throne
    // The throne is three layers drawn in order: a gold frame 0.12 wide from 0.3 to 0.7, then a
    // red inset back, then a gold seat bar at 0.58–0.64 painted over the inset's lower end.
    p.drawRoundedRect(Box(r, 0.44, 0.3, 0.56, 0.7), Unit(r) * 0.04, Unit(r) * 0.04);
    p.setBrush(QColor(120, 20, 30));
    p.drawRoundedRect(Box(r, 0.465, 0.36, 0.535, 0.6), Unit(r) * 0.02, Unit(r) * 0.02);
    p.setBrush(QColor(200, 160, 60));
    p.drawRect(Box(r, 0.43, 0.58, 0.57, 0.64));
    // The vignette comes last, so it lies over everything drawn before it.
    Vignette(p, r, 150);
}

void KnightArms(QPainter& p, const QRectF& r) {
    StoneWall(p, r, QColor(95, 88, 82), 7, 150);
    Glow(p, At(r, 0.5, 0.5), Unit(r) * 0.9, QColor(255, 190, 110, 70));
    // The two swords cross as diagonals and are drawn before the shield, so the shield lies over
    // them.
    Sword(p, At(r, 0.28, 0.12), At(r, 0.72, 0.95), Unit(r) * 0.035);
    Sword(p, At(r, 0.72, 0.12), At(r, 0.28, 0.95), Unit(r) * 0.035);
    Shield(p, At(r, 0.5, 0.12), Unit(r) * 0.58, QColor(30, 70, 160), QColor(235, 200, 70));
    // Two torches flank the arms at x 0.1 and 0.9, and the vignette is painted over them and the
    // wall.
    Torch(p, At(r, 0.1, 0.75), Unit(r) * 0.5);
    Torch(p, At(r, 0.9, 0.75), Unit(r) * 0.5);
    Vignette(p, r, 170);
}

void KnightMap(QPainter& p, const QRectF& r) {
    Parchment(p, r);
    // NoBrush keeps the river a stroked line; without it the open cubic would be filled with its
    // chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath river(At(r, 0.08, 0.3));
    river.cubicTo(At(r, 0.3, 0.2), At(r, 0.4, 0.8), At(r, 0.92, 0.7));
    p.setPen(QPen(QColor(70, 120, 170), Unit(r) * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    // Draws five peaks, at 0.62, 0.69, 0.76, 0.83 and 0.90; the next value, 0.97, fails the test.
    // sin(fx·20) raises or lowers each summit by up to 0.04, so the peaks differ without any
    // randomness.
    for (double fx = 0.62; fx < 0.92; fx += 0.07) {  // mountains
        p.setPen(QPen(QColor(110, 80, 50), Unit(r) * 0.012));
        p.setBrush(QColor(200, 175, 130));
        p.drawPolygon(QPolygonF{At(r, fx - 0.05, 0.42), At(r, fx, 0.18 + 0.04 * std::sin(fx * 20)),
                                At(r, fx + 0.05, 0.42)});
    }
    // Seven pines 0.05 apart; the odd ones stand 0.04 higher, so the row is staggered.
    for (int i = 0; i < 7; ++i)
        Pine(p, At(r, 0.12 + 0.05 * i, 0.88 - 0.04 * (i % 2)), r.height() * 0.14,
             QColor(60, 100, 60));
    // Two towers side by side with the same colours, the second shorter (0.12 against 0.16 of the
    // height).
    Tower(p, At(r, 0.46, 0.5), r.width() * 0.035, r.height() * 0.16, QColor(150, 120, 90),
          QColor(150, 40, 40), QColor(70, 50, 40));
    Tower(p, At(r, 0.52, 0.5), r.width() * 0.035, r.height() * 0.12, QColor(150, 120, 90),
          QColor(150, 40, 40), QColor(70, 50, 40));
    // The dotted route ends at (0.8, 0.56), next to the cross drawn at (0.84, 0.55).
    DottedPath(p,
               QPolygonF{At(r, 0.1, 0.65), At(r, 0.3, 0.55), At(r, 0.49, 0.55), At(r, 0.6, 0.62),
                         At(r, 0.8, 0.56)},
               QColor(140, 30, 20), Unit(r) * 0.025);
    Cross(p, At(r, 0.84, 0.55), Unit(r) * 0.04, QColor(150, 30, 20));
    Compass(p, At(r, 0.12, 0.2), Unit(r) * 0.1, QColor(90, 60, 35));
}

// ---- Areias do Oásis Perdido ------------------------------------------

void DesertCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(70, 130, 200), QColor(250, 220, 170), 0.6);
    // Three camels 0.1 apart, each a little lower, stand just above the far dune line at 0.6.
    Sun(p, At(r, 0.72, 0.4), Unit(r) * 0.08, QColor(255, 250, 220));
    Dune(p, r, 0.6, QColor(236, 190, 120), QColor(190, 130, 70), 40);
    for (int i = 0; i < 3; ++i)
        Camel(p, At(r, 0.12 + i * 0.1, 0.53 + i * 0.006), Unit(r) * 0.05, QColor(110, 70, 40));
    Palm(p, At(r, 0.55, 0.66), r.height() * 0.2, QColor(40, 90, 50));
    Palm(p, At(r, 0.64, 0.67), r.height() * 0.15, QColor(50, 100, 60));
    // The pool ellipse centred at (0.6, 0.69) is drawn after the palms, so it is painted over
    // their bases; the nearer dune at 0.82 comes last.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 160, 190));
    p.drawEllipse(At(r, 0.6, 0.69), r.width() * 0.12, r.height() * 0.015);
    Dune(p, r, 0.82, QColor(244, 200, 130), QColor(200, 140, 80), 50);
}

void DesertCaravan(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(70, 40, 100), QColor(255, 150, 70), 0.8);
    Sun(p, At(r, 0.65, 0.62), Unit(r) * 0.22, QColor(255, 200, 110));
    // The crest fill is bounded by the bottom corners, the left edge up to 0.78, and a cubic
    // across to 0.8 on the right.
    QPainterPath crest(At(r, 0, 1));
    crest.lineTo(At(r, 0, 0.78));
    crest.cubicTo(At(r, 0.3, 0.62), At(r, 0.6, 0.66), At(r, 1, 0.8));
    crest.lineTo(At(r, 1, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 40, 50));
    p.drawPath(crest);
    // Four camels at x 0.22, 0.36, 0.50 and 0.64. Only the y of crest.pointAtPercent is used; x
    // comes from fx. pointAtPercent measures along the whole path, including the left edge segment
    // before the cubic. Camels stand 0.03·Unit and walkers 0.04·Unit below that point. Walkers
    // appear for i = 0 and 2, at 0.07 to the right of their camel.
    for (int i = 0; i < 4; ++i) {
        const double fx = 0.22 + i * 0.14;
        const QPointF feet = crest.pointAtPercent(0.15 + i * 0.14);
        Camel(p, QPointF(At(r, fx, 0).x(), feet.y() + Unit(r) * 0.03), Unit(r) * 0.12,
              QColor(60, 28, 40));
        if (i % 2 == 0)
            Figure(p, QPointF(At(r, fx + 0.07, 0).x(), feet.y() + Unit(r) * 0.04), Unit(r) * 0.14,
                   QColor(60, 28, 40), false);
    }
}

void DesertOasis(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(60, 140, 220), QColor(200, 230, 250), 0.5);
    Dune(p, r, 0.5, QColor(240, 200, 140), QColor(200, 150, 90), 41);
    p.setPen(Qt::NoPen);
    // The gradient radius of 0.35 of the width is just wider than the pool's 0.33 half-width, so
    // the rim stops short of the end colour.
    QRadialGradient pool(At(r, 0.5, 0.72), r.width() * 0.35);
    pool.setColorAt(0, QColor(60, 170, 200));
    pool.setColorAt(1, QColor(30, 110, 150));
    p.setBrush(pool);
    p.drawEllipse(At(r, 0.5, 0.72), r.width() * 0.33, r.height() * 0.12);
    for (int i = 0; i < 12; ++i) {  // reeds on the bank
        // Twelve reeds 0.055 apart; their bases cycle through three heights, and each leans
        // 0.02·Unit left or right by turns.
        const QPointF base = At(r, 0.2 + i * 0.055, 0.8 + 0.02 * (i % 3));
        p.setPen(QPen(QColor(80, 130, 60), Unit(r) * 0.012, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, base + QPointF((i % 2 ? 1 : -1) * Unit(r) * 0.02, -Unit(r) * 0.1));
    }
    // Three palms of different heights frame the pool, and a figure stands at its near edge.
    Palm(p, At(r, 0.2, 0.75), r.height() * 0.6, QColor(40, 100, 50));
    Palm(p, At(r, 0.8, 0.78), r.height() * 0.7, QColor(30, 85, 45));
    Palm(p, At(r, 0.7, 0.7), r.height() * 0.4, QColor(50, 110, 60));
    Figure(p, At(r, 0.42, 0.7), r.height() * 0.18, QColor(90, 50, 40), false);
}

void DesertTomb(QPainter& p, const QRectF& r) {
    // The floor starts at 0.78, and six stone courses fill the wall above it.
    Room(p, r, 0.78, QColor(190, 140, 80), QColor(200, 160, 100));
    StoneWall(p, Box(r, 0, 0, 1, 0.78), QColor(180, 130, 75), 6, 160);
    QRandomGenerator rng(161);
    p.setPen(QPen(QColor(90, 50, 25), Unit(r) * 0.015, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 3; ++row) {  // rows of carved signs
        for (int col = 0; col < 8; ++col) {
            // Columns 0–3 run inward from the left (0.07 to 0.295) and columns 4–7 inward from the
            // right (0.93 to 0.705), which keeps the middle clear for the doorway at 0.43–0.57.
            const double fx = col < 4 ? 0.07 + col * 0.075 : 0.93 - (col - 4) * 0.075;
            const QPointF c = At(r, fx, 0.15 + row * 0.17);
            const double s = Unit(r) * 0.04;
            // One generator value per sign picks its shape: a circle, a vertical stroke, a
            // chevron, or an upper half arc. drawArc angles are in sixteenths of a degree, so
            // 180·16 is a half turn. The fixed seed keeps the inscription the same on every call.
            switch (rng.bounded(4)) {
                case 0:
                    p.drawEllipse(c, s * 0.5, s * 0.5);
                    break;
                case 1:
                    p.drawLine(c - QPointF(0, s * 0.6), c + QPointF(0, s * 0.6));
                    break;
                case 2:
                    p.drawPolyline(QPolygonF{c + QPointF(-s * 0.5, s * 0.5),
                                             c - QPointF(0, s * 0.6),
                                             c + QPointF(s * 0.5, s * 0.5)});
                    break;
                default:
                    p.drawArc(QRectF(c.x() - s * 0.5, c.y() - s * 0.5, s, s), 0, 180 * 16);
            }
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 15, 10));  // a sealed doorway in the middle
    p.drawRect(Box(r, 0.43, 0.3, 0.57, 0.78));
    // The lintel is 0.2 wide and sits on the doorway's top at 0.3, overhanging it by 0.03 on each
    // side.
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(Box(r, 0.4, 0.25, 0.6, 0.3));
    Torch(p, At(r, 0.3, 0.6), Unit(r) * 0.45);
    Torch(p, At(r, 0.7, 0.6), Unit(r) * 0.45);
    Vignette(p, r, 200);
}

void DesertNightCamp(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(5, 10, 35), QColor(40, 50, 100), 0.8);
    Stars(p, r, 160, 170, 0.7);
    Moon(p, At(r, 0.82, 0.2), Unit(r) * 0.08);
    Dune(p, r, 0.72, QColor(90, 80, 110), QColor(50, 45, 75), 171);
    Dune(p, r, 0.9, QColor(70, 60, 90), QColor(40, 35, 60), 172);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 90, 60));
    // The tent is a triangle from 0.2 to 0.44, and a smaller warm triangle painted over its base
    // is the lit opening.
    p.drawPolygon(QPolygonF{At(r, 0.2, 0.86), At(r, 0.32, 0.56), At(r, 0.44, 0.86)});
    p.setBrush(QColor(255, 180, 90));
    p.drawPolygon(QPolygonF{At(r, 0.3, 0.86), At(r, 0.32, 0.7), At(r, 0.35, 0.86)});
    // The campfire sits between the tent and the camel on the near dune.
    Flame(p, At(r, 0.58, 0.88), Unit(r) * 0.14);
    Camel(p, At(r, 0.78, 0.9), Unit(r) * 0.12, QColor(30, 25, 40));
}

// ---- O Segredo da Floresta ---------------------------------------------

void MistyRows(QPainter& p, const QRectF& r, double firstFy, quint32 seed) {
    // Draws four rows of forest, each 0.12 lower than the one before. The rows get taller (0.26 to
    // 0.44 of the height), darker and denser (10, 13, 16 and 19 trees), using seeds seed to seed +
    // 3. The translucent haze fill after every row lands again on all earlier rows. So the first,
    // farthest row is veiled four times and the last row once.
    const QColor layers[] = {QColor(120, 150, 130), QColor(80, 115, 95), QColor(48, 80, 62),
                             QColor(24, 48, 36)};
    for (int i = 0; i < 4; ++i) {
        Forest(p, r, firstFy + i * 0.12, 0.26 + i * 0.06, layers[i], seed + i, 10 + i * 3);
        p.fillRect(r, QColor(230, 230, 210, 35));
    }
}

void ForestCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(255, 205, 160), QColor(170, 195, 175));
    Sun(p, At(r, 0.5, 0.42), Unit(r) * 0.1, QColor(255, 240, 200));
    // Four shafts start from a band 0.06 wide at the sun and reach the bottom edge over spans
    // 0.12–0.2, 0.34–0.42, 0.56–0.64 and 0.78–0.86. Each fades toward its bottom-right corner.
    for (int i = 0; i < 4; ++i) {
        LightShaft(p,
                   QPolygonF{At(r, 0.47, 0.42), At(r, 0.53, 0.42), At(r, 0.2 + i * 0.22, 1),
                             At(r, 0.12 + i * 0.22, 1)},
                   QColor(255, 245, 210, 50));
    }
    MistyRows(p, r, 0.6, 20);
    // Two quadratic curves run from the bottom edge at 0.3 up to a point at (0.5, 0.78) and back
    // down to 0.75. The path is left open, and the fill closes it along the bottom.
    QPainterPath path(At(r, 0.3, 1));
    path.quadTo(At(r, 0.5, 0.85), At(r, 0.5, 0.78));
    path.quadTo(At(r, 0.52, 0.85), At(r, 0.75, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 130, 100));
    p.drawPath(path);
    Figure(p, At(r, 0.5, 0.9), r.height() * 0.1, QColor(140, 40, 40), false);
}

void ForestPath(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(230, 235, 210), QColor(190, 210, 190));
    MistyRows(p, r, 0.45, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 95, 70));
    p.drawPolygon(QPolygonF{At(r, 0.47, 0.7), At(r, 0.53, 0.7), At(r, 0.75, 1), At(r, 0.25, 1)});
    for (int i = 0; i < 6; ++i) {  // stepping stones, larger towards us
        // t runs from 0 to 1. Stones alternate sides by ±0.03·(1 + 3t) and grow with t: stone 0
        // sits at (0.47, 0.72) with a half-width of 0.012 of the frame, and stone 5 at (0.62,
        // 0.97) with 0.052.
        const double t = i / 5.0;
        p.setBrush(QColor(170, 165, 150));
        p.drawEllipse(At(r, 0.5 + (i % 2 ? 0.03 : -0.03) * (1 + t * 3), 0.72 + t * 0.25),
                      r.width() * (0.012 + 0.04 * t), r.height() * (0.01 + 0.03 * t));
    }
    // Both trees have their base below the bottom edge and are taller than the frame, so they run
    // off it at top and bottom.
    BigTree(p, At(r, 0.08, 1.02), r.height() * 1.2, QColor(40, 30, 25), QColor(30, 60, 40));
    BigTree(p, At(r, 0.93, 1.02), r.height() * 1.1, QColor(40, 30, 25), QColor(25, 55, 35));
    // The shaft is drawn last, over the trees and the path.
    LightShaft(p, QPolygonF{At(r, 0.6, 0), At(r, 0.7, 0), At(r, 0.6, 1), At(r, 0.45, 1)},
               QColor(255, 250, 220, 70));
}

void ForestCottage(QPainter& p, const QRectF& r) {
    Room(p, r, 0.72, QColor(130, 85, 50), QColor(120, 80, 50));
    p.setPen(QPen(QColor(80, 50, 30), Unit(r) * 0.01));
    // Seven plank lines at 0.1 to 0.7, all above the floor line at 0.72.
    for (double fy = 0.1; fy < 0.72; fy += 0.1) p.drawLine(At(r, 0, fy), At(r, 1, fy));
    const QRectF win = Box(r, 0.6, 0.12, 0.85, 0.55);  // the window onto the forest
    // The view is painted with win as its frame, so the Sky and Forest fractions are relative to
    // the window. The clip keeps the forest, based at 1.1 of the window, inside the window.
    // restore removes the clip before the frame and mullion are stroked.
    p.save();
    p.setClipRect(win);
    Sky(p, win, QColor(200, 230, 200), QColor(150, 190, 150));
    Forest(p, win, 1.1, 0.8, QColor(50, 100, 60), 33, 6);
    p.restore();
    p.setPen(QPen(QColor(70, 45, 25), Unit(r) * 0.03));
    p.setBrush(Qt::NoBrush);
    p.drawRect(win);
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    LightShaft(p, QPolygonF{win.topLeft(), win.topRight(), At(r, 0.6, 1), At(r, 0.3, 1)},
               QColor(255, 250, 220, 60));
    for (int i = 0; i < 5; ++i) {  // bundles of herbs drying under the beam
        const QPointF top = At(r, 0.08 + i * 0.09, 0.05);
        // Each bundle hangs from a string 0.12 of the height long. Its ellipse is centred 0.2 down
        // with a half-height of 0.09, so it starts at 0.11 and overlaps the string's end. Red
        // rises by 15 from one bundle to the next.
        p.setPen(QPen(QColor(60, 40, 25), Unit(r) * 0.008));
        p.drawLine(top, top + QPointF(0, r.height() * 0.12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70 + i * 15, 120, 60));
        p.drawEllipse(top + QPointF(0, r.height() * 0.2), r.width() * 0.022, r.height() * 0.09);
    }
    p.setBrush(QColor(90, 55, 30));  // table
    // The tabletop runs from 0.66 to 0.72, and two thin legs go down to 0.95.
    p.drawRect(Box(r, 0.05, 0.66, 0.55, 0.72));
    p.drawRect(Box(r, 0.08, 0.72, 0.11, 0.95));
    p.drawRect(Box(r, 0.49, 0.72, 0.52, 0.95));
    const QColor glass[] = {QColor(70, 150, 120, 220), QColor(160, 70, 120, 220),
                            QColor(200, 170, 60, 220)};
    // Three bottles stand on the table; the middle one (i = 1) starts 0.03 higher, so it is the
    // tallest.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(glass[i]);
        p.drawRoundedRect(Box(r, 0.1 + i * 0.08, 0.5 - 0.03 * (i % 2), 0.15 + i * 0.08, 0.66),
                          Unit(r) * 0.02, Unit(r) * 0.02);
    }
    Candle(p, At(r, 0.44, 0.66), Unit(r) * 0.2);
    Vignette(p, r, 160);
}

void ForestFairyRing(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(10, 20, 30), QColor(20, 45, 45));
    // The ground fill from 0.68 is painted over the bases of the forest row at 0.7.
    Forest(p, r, 0.7, 0.6, QColor(8, 25, 20), 40, 14);
    p.fillRect(Box(r, 0, 0.68, 1, 1), QColor(15, 40, 30));
    Glow(p, At(r, 0.5, 0.78), Unit(r) * 0.7, QColor(120, 255, 200, 70));
    for (int i = 0; i < 9; ++i) {  // glowing mushrooms in a ring
        // Nine mushrooms sit around an ellipse centred at (0.5, 0.8), with radii of 0.3 of the
        // width and 0.1 of the height. sin(a) also sets each size, from 0.03·Unit at the top of
        // the ring to 0.09·Unit at the bottom. So the lower, nearer mushrooms are larger.
        const double a = 2 * M_PI * i / 9;
        const QPointF base = At(r, 0.5 + 0.3 * std::cos(a), 0.8 + 0.1 * std::sin(a));
        const double s = Unit(r) * (0.06 + 0.03 * std::sin(a));
        Glow(p, base - QPointF(0, s), s * 2.2, QColor(140, 255, 210, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 240, 220));
        // Each stem is 0.3s wide and s tall, topped by a cap that is the upper half chord of a
        // 1.2s × s ellipse.
        p.drawRect(QRectF(base.x() - s * 0.15, base.y() - s, s * 0.3, s));
        p.setBrush(QColor(120, 240, 200));
        p.drawChord(QRectF(base.x() - s * 0.6, base.y() - s * 1.5, s * 1.2, s), 0, 180 * 16);
    }
    // 25 fireflies, two generator values each, spread across the width and from 0.2 to 0.8 of the
    // height.
    QRandomGenerator rng(41);
    for (int i = 0; i < 25; ++i) {  // fireflies
        const QPointF c = At(r, rng.generateDouble(), 0.2 + 0.6 * rng.generateDouble());
        Glow(p, c, Unit(r) * 0.03, QColor(255, 250, 150, 200));
        Disc(p, c, Unit(r) * 0.006, QColor(255, 255, 200));
    }
}

void ForestOldTree(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(60, 40, 90), QColor(230, 140, 110), 0.9);
    Ridge(p, r, 0.75, 0.1, QColor(60, 50, 80), 50, 6, false);
    Forest(p, r, 0.85, 0.3, QColor(40, 35, 60), 51, 12);
    BigTree(p, At(r, 0.5, 0.95), r.height() * 0.95, QColor(35, 25, 30), QColor(30, 40, 45));
    p.fillRect(Box(r, 0, 0.9, 1, 1), QColor(25, 25, 35));
    // The pale glow is placed on the big tree at 0.72; the figure carries a lantern placed beside
    // it.
    Glow(p, At(r, 0.5, 0.72), Unit(r) * 0.18, QColor(180, 255, 220, 150));
    Figure(p, At(r, 0.3, 0.95), r.height() * 0.22, QColor(20, 15, 25), false);
    Lantern(p, At(r, 0.34, 0.78), Unit(r) * 0.04, QColor(30, 20, 20));
}

// ---- Crime na Garoa (painted in colour, saved in grey) -----------------

void StreetLamp(QPainter& p, const QPointF& top, double h) {
    // top is the lamp head and the post runs h pixels downward from it. The glow comes first, so
    // the post and the bright head lie over it.
    Glow(p, top, h * 0.6, QColor(255, 250, 220, 150));
    p.setPen(QPen(QColor(10, 10, 10), h * 0.04));
    p.drawLine(top, top + QPointF(0, h));
    Disc(p, top, h * 0.06, QColor(255, 250, 230));
}

void NoirCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(25, 25, 30), QColor(120, 120, 125));
    Glow(p, At(r, 0.7, 0.45), Unit(r) * 0.3, QColor(220, 220, 220, 60));
    // The far skyline, based at 0.8, is paler; the near one is based at the bottom edge. The lamp,
    // the hatted figure standing on the bottom edge, and the rain are painted over both.
    Skyline(p, r, 0.8, QColor(55, 55, 58), QColor(200, 200, 170), 60);
    Skyline(p, r, 1.0, QColor(22, 22, 24), QColor(235, 225, 190), 70);
    StreetLamp(p, At(r, 0.35, 0.6), r.height() * 0.4);
    Figure(p, At(r, 0.55, 1.0), r.height() * 0.3, QColor(6, 6, 6), true);
    Rain(p, r, 80);
}

void NoirStreet(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(20, 20, 24), QColor(80, 80, 85), 0.6);
    Skyline(p, r, 0.55, QColor(40, 40, 44), QColor(210, 205, 180), 61);
    // The street gradient runs from the street line at 0.62 to the bottom, darkening toward the
    // viewer.
    QLinearGradient wet(At(r, 0, 0.62), r.bottomLeft());  // the wet street
    wet.setColorAt(0, QColor(60, 60, 64));
    wet.setColorAt(1, QColor(20, 20, 22));
    p.fillRect(Box(r, 0, 0.62, 1, 1), wet);
    for (int i = 0; i < 4; ++i) {
        // Four lamps at x 0.12, 0.37, 0.62 and 0.87, shrinking from 0.5 to 0.26 of the height.
        // Each head sits at 0.62 - 0.9h, so each post ends 0.1h below the street line. For i = 0,
        // the head is at 0.17 and the foot at 0.67.
        const double fx = 0.12 + i * 0.25, h = 0.5 - i * 0.08;
        StreetLamp(p, At(r, fx, 0.62 - h * 0.9), r.height() * h);
        LightShaft(p,
                   QPolygonF{At(r, fx - 0.01, 0.64), At(r, fx + 0.01, 0.64), At(r, fx + 0.02, 1),
                             At(r, fx - 0.02, 1)},
                   QColor(255, 250, 220, 120));  // its reflection in the puddles
    }
    Figure(p, At(r, 0.64, 0.95), r.height() * 0.55, QColor(5, 5, 5), true);
    Rain(p, r, 81);
}

void NoirOffice(QPainter& p, const QRectF& r) {
    Room(p, r, 0.8, QColor(110, 100, 90), QColor(70, 60, 50));
    const QRectF win = Box(r, 0.55, 0.1, 0.9, 0.6);
    p.fillRect(win, QColor(180, 180, 190));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {  // blinds, and their stripes thrown across the room
        // Eight slats 0.0625 apart (0.5/8) fill the window from 0.1 to 0.6. Each 0.03 slat leaves
        // a 0.0325 gap. The light through each gap is thrown down and left to x 0.05, dropping by
        // 0.3 to 0.35, and fades toward that far end.
        const double fy = 0.1 + i * 0.0625;
        p.fillRect(Box(r, 0.55, fy, 0.9, fy + 0.03), QColor(60, 55, 50));
        LightShaft(p,
                   QPolygonF{At(r, 0.55, fy + 0.03), At(r, 0.55, fy + 0.0625),
                             At(r, 0.05, fy + 0.35), At(r, 0.05, fy + 0.3)},
                   QColor(230, 225, 200, 70));
    }
    p.setBrush(QColor(30, 25, 22));  // desk
    p.drawRect(Box(r, 0.1, 0.62, 0.6, 0.7));
    p.drawRect(Box(r, 0.12, 0.7, 0.2, 1));
    p.drawRect(Box(r, 0.5, 0.7, 0.58, 1));
    // The lamp's glow is painted before the shade, so the shade (an upper half chord) and its stem
    // lie over it.
    Glow(p, At(r, 0.2, 0.55), Unit(r) * 0.35, QColor(255, 240, 190, 150));
    p.setBrush(QColor(40, 60, 40));  // desk lamp
    p.drawChord(Box(r, 0.14, 0.48, 0.26, 0.62), 0, 180 * 16);
    p.drawRect(Box(r, 0.195, 0.55, 0.205, 0.62));
    p.setBrush(QColor(15, 15, 15));  // the hat on the desk
    // The hat is a flat brim ellipse with a rounded crown painted over its middle.
    p.drawEllipse(At(r, 0.42, 0.615), r.width() * 0.07, r.height() * 0.015);
    p.drawRoundedRect(Box(r, 0.38, 0.55, 0.46, 0.615), Unit(r) * 0.02, Unit(r) * 0.02);
    p.setBrush(QColor(240, 235, 220));
    p.drawRect(Box(r, 0.27, 0.605, 0.34, 0.62));
    Vignette(p, r, 180);
}

void NoirCabaret(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(15, 12, 14));
    for (int side = 0; side < 2; ++side) {  // curtains
        for (int i = 0; i < 5; ++i) {
            // fx is each fold's left edge. The left curtain takes 0, 0.05 … 0.2 and the right
            // 0.95, 0.9 … 0.75, so each curtain is 0.25 wide. The three-stop gradient across each
            // 0.05 strip gives it a bright centre.
            const double fx = side ? 1 - 0.05 * (i + 1) : 0.05 * i;
            QLinearGradient fold(At(r, fx, 0), At(r, fx + 0.05, 0));
            fold.setColorAt(0, QColor(120, 20, 30));
            fold.setColorAt(0.5, QColor(200, 50, 60));
            fold.setColorAt(1, QColor(90, 10, 20));
            p.fillRect(Box(r, fx, 0, fx + 0.05, 1), fold);
        }
    }
    // The valance across the top is painted over the curtains' upper ends.
    p.fillRect(Box(r, 0, 0, 1, 0.12), QColor(140, 25, 35));
    LightShaft(p, QPolygonF{At(r, 0.47, 0), At(r, 0.53, 0), At(r, 0.65, 0.95), At(r, 0.35, 0.95)},
               QColor(255, 250, 220, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 230, 120));
    // The light pool is centred at 0.93 with a half-height of 0.05. The stage fill drawn next
    // starts at 0.93, so only the pool's upper half stays visible.
    p.drawEllipse(At(r, 0.5, 0.93), r.width() * 0.16, r.height() * 0.05);
    p.fillRect(Box(r, 0, 0.93, 1, 1), QColor(50, 30, 20));
    Figure(p, At(r, 0.5, 0.93), r.height() * 0.6, QColor(10, 10, 10), false);
    // The microphone stand is a pale line from the stage up to 0.5, topped by a small disc.
    p.setPen(QPen(QColor(200, 200, 200), Unit(r) * 0.012));
    p.drawLine(At(r, 0.56, 0.93), At(r, 0.56, 0.5));
    Disc(p, At(r, 0.56, 0.49), Unit(r) * 0.02, QColor(200, 200, 200));
    // Eight heads 0.125 apart are centred on the bottom edge, so only their upper halves fall
    // inside the frame.
    for (int i = 0; i < 8; ++i)  // heads of the audience
        Disc(p, At(r, 0.06 + i * 0.125, 1.0), Unit(r) * 0.09, QColor(5, 5, 5));
}

void NoirViaduct(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(30, 30, 36), QColor(100, 100, 105));
    Skyline(p, r, 0.5, QColor(60, 60, 64), QColor(220, 215, 190), 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 28));
    // The deck and piers merge into one path and are filled once. Each pier is 0.22 wide, from the
    // deck to the bottom edge, minus an ellipse that reaches 0.3 below the frame. The ellipse's
    // upper half cuts a round arch. Piers start at 0.02, 0.28, 0.54 and 0.80, and the last ends at
    // 1.02, past the right edge.
    QPainterPath bridge;
    bridge.addRect(Box(r, 0, 0.45, 1, 0.55));
    for (int i = 0; i < 4; ++i) {
        QPainterPath pier;
        const double fx = 0.02 + i * 0.26;
        pier.addRect(Box(r, fx, 0.55, fx + 0.22, 1));
        QPainterPath hole;
        hole.addEllipse(Box(r, fx + 0.03, 0.6, fx + 0.19, 1.3));
        bridge = bridge.united(pier.subtracted(hole));
    }
    p.drawPath(bridge);
    // Seven lamps with heads at 0.3; their posts, 0.15 of the height long, end on the deck's top
    // at 0.45.
    for (int i = 0; i < 7; ++i) StreetLamp(p, At(r, 0.07 + i * 0.145, 0.3), r.height() * 0.15);
    Figure(p, At(r, 0.4, 0.45), r.height() * 0.12, QColor(10, 10, 10), true);
    Rain(p, r, 82);
}

// ---- A Ilha das Gaivotas -----------------------------------------------

void Gulls(QPainter& p, const QRectF& r, int count, double fy, const QColor& color, quint32 seed) {
    // Each gull is an open V of two quadratic curves meeting at g and is only stroked (NoBrush).
    // Gulls fall at x 0.1–0.9 and heights fy to fy + 0.15, with wings 0.03–0.05·Unit long. Three
    // generator values are used per gull, so count and seed together fix the flock.
    QRandomGenerator rng(seed);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, Unit(r) * 0.012, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const QPointF g = At(r, 0.1 + 0.8 * rng.generateDouble(), fy + 0.15 * rng.generateDouble());
        const double s = Unit(r) * (0.03 + 0.02 * rng.generateDouble());
        QPainterPath wings(g + QPointF(-s, -s * 0.3));
        wings.quadTo(g + QPointF(-s * 0.5, -s * 0.6), g);
        wings.quadTo(g + QPointF(s * 0.5, -s * 0.6), g + QPointF(s, -s * 0.3));
        p.drawPath(wings);
    }
}

void IslandCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(200, 90, 100), QColor(255, 210, 130), 0.62);
    Sun(p, At(r, 0.62, 0.56), Unit(r) * 0.1, QColor(255, 240, 170));
    Gulls(p, r, 4, 0.4, QColor(70, 40, 50), 30);
    // The water's glint is at x 0.62, the same x as the sun.
    Water(p, r, 0.62, QColor(240, 140, 110), QColor(40, 60, 110), QColor(255, 235, 180), 0.62, 31);
    // The cubic rises from the left edge at 0.66 and comes back down at 0.48. closeSubpath adds
    // the flat base along 0.66.
    QPainterPath island(At(r, 0.0, 0.66));
    island.cubicTo(At(r, 0.1, 0.52), At(r, 0.35, 0.54), At(r, 0.48, 0.66));
    island.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 50));
    p.drawPath(island);
    Palm(p, At(r, 0.22, 0.58), r.height() * 0.2, QColor(60, 35, 45));
    p.setBrush(QColor(70, 40, 50));  // the lighthouse on the point
    // The lighthouse is a tapered shape from 0.6 up to 0.47, and a glow is placed at its top.
    p.drawPolygon(
        QPolygonF{At(r, 0.36, 0.6), At(r, 0.38, 0.47), At(r, 0.41, 0.47), At(r, 0.43, 0.6)});
    Glow(p, At(r, 0.395, 0.46), Unit(r) * 0.06, QColor(255, 250, 200, 220));
    Ship(p, At(r, 0.82, 0.7), Unit(r) * 0.07, QColor(60, 35, 45), QColor(255, 230, 200));
}

void IslandBeach(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(90, 170, 230), QColor(210, 235, 250), 0.45);
    Clouds(p, r, 0.08, 32);
    Water(p, r, 0.45, QColor(40, 170, 190), QColor(30, 120, 170), QColor(255, 255, 255), 0.5, 33);
    // The sand is bounded by the bottom corners and a cubic shoreline. The pen set next strokes
    // every side of it, so the foam line also traces the frame's sides and bottom.
    QPainterPath sand(At(r, 0, 1));
    sand.lineTo(At(r, 0, 0.7));
    sand.cubicTo(At(r, 0.3, 0.62), At(r, 0.7, 0.75), At(r, 1, 0.65));
    sand.lineTo(At(r, 1, 1));
    p.setPen(QPen(QColor(255, 255, 255, 200), Unit(r) * 0.025));  // foam on the shore
    p.setBrush(QColor(240, 215, 160));
    p.drawPath(sand);
    // The closed chest and the diary lie on the sand; the tall palm on the right and the gulls are
    // painted over the scene last.
    Chest(p, Box(r, 0.55, 0.78, 0.7, 0.9), false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 40));  // the soaked diary
    p.drawPolygon(
        QPolygonF{At(r, 0.35, 0.86), At(r, 0.43, 0.84), At(r, 0.45, 0.9), At(r, 0.37, 0.92)});
    Palm(p, At(r, 0.9, 0.95), r.height() * 0.9, QColor(40, 90, 50));
    Gulls(p, r, 5, 0.15, QColor(60, 60, 70), 34);
}

void IslandLighthouse(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(8, 15, 40), QColor(40, 60, 100), 0.7);
    Stars(p, r, 90, 35, 0.6);
    Water(p, r, 0.7, QColor(30, 50, 90), QColor(5, 15, 35), QColor(200, 220, 255), 0.6, 36);
    QPainterPath cliff(At(r, 0, 1));
    cliff.lineTo(At(r, 0, 0.55));
    cliff.lineTo(At(r, 0.3, 0.58));
    cliff.lineTo(At(r, 0.38, 0.8));
    cliff.lineTo(At(r, 0.45, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 22, 35));
    p.drawPath(cliff);
    // The beam is a thin wedge: its first two vertices are one pixel apart at the lamp, and it
    // opens to the right edge between 0.2 and 0.5. It fades toward (1, 0.5).
    const QPointF lamp = At(r, 0.18, 0.18);
    LightShaft(p, QPolygonF{lamp, lamp + QPointF(0, 1), At(r, 1.0, 0.5), At(r, 1.0, 0.2)},
               QColor(255, 250, 200, 150));
    for (int band = 0; band < 4; ++band) {  // the striped tower
        p.setBrush(band % 2 ? QColor(200, 50, 50) : QColor(230, 230, 230));
        // Four bands, each 0.09 tall, rise from 0.58 up to 0.22. Each band narrows 0.005 per side,
        // so the tower tapers. Band 0 at the base is white, and colours alternate upward.
        const double t0 = 0.58 - band * 0.09, t1 = t0 - 0.09;
        p.drawPolygon(QPolygonF{At(r, 0.14 + band * 0.005, t0), At(r, 0.145 + band * 0.005, t1),
                                At(r, 0.215 - band * 0.005, t1), At(r, 0.22 - band * 0.005, t0)});
    }
    // The lamp's glow is painted after the tower, and the dark cap above the lamp is painted last.
    Glow(p, lamp, Unit(r) * 0.15, QColor(255, 250, 200, 230));
    p.setBrush(QColor(40, 40, 50));
    p.drawPolygon(QPolygonF{At(r, 0.155, 0.15), At(r, 0.18, 0.1), At(r, 0.205, 0.15)});
}

void IslandGrotto(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(255, 150, 100), QColor(255, 220, 150), 0.6);
    Sun(p, At(r, 0.5, 0.55), Unit(r) * 0.1, QColor(255, 240, 180));
    Water(p, r, 0.6, QColor(240, 150, 110), QColor(60, 70, 110), QColor(255, 235, 180), 0.5, 37);
    // The rock is the whole frame minus an elliptical mouth that reaches 1.15, past the bottom, so
    // the opening runs down to the floor.
    QPainterPath rock;
    rock.addRect(r);
    QPainterPath mouth;
    mouth.addEllipse(Box(r, 0.22, 0.2, 0.78, 1.15));
    QLinearGradient stone(r.topLeft(), r.bottomLeft());
    stone.setColorAt(0, QColor(40, 30, 35));
    stone.setColorAt(1, QColor(70, 50, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawPath(rock.subtracted(mouth));
    // The stalactites are filled with the stone gradient, which is still the brush from the rock
    // fill.
    for (int i = 0; i < 6; ++i) {  // stalactites along the rim
        const double fx = 0.28 + i * 0.09;
        p.drawPolygon(QPolygonF{At(r, fx - 0.02, 0.22), At(r, fx, 0.32 + 0.04 * (i % 2)),
                                At(r, fx + 0.02, 0.22)});
    }
    p.fillRect(Box(r, 0, 0.85, 1, 1), QColor(60, 45, 40));
    Chest(p, Box(r, 0.1, 0.75, 0.24, 0.88), true);
    Figure(p, At(r, 0.72, 0.9), r.height() * 0.35, QColor(20, 15, 20), false);
}

void IslandMap(QPainter& p, const QRectF& r) {
    Parchment(p, r);
    p.setPen(QPen(QColor(90, 120, 150, 150), Unit(r) * 0.01));
    for (int i = 0; i < 6; ++i) {  // little wave marks
        // Six marks 0.16 apart, alternating between heights 0.15 and 0.8. Each mark is the upper
        // half arc of a 0.06 × 0.04·Unit rectangle whose top-left corner is w.
        const QPointF w = At(r, 0.1 + i * 0.16, 0.15 + 0.65 * (i % 2));
        p.drawArc(QRectF(w.x(), w.y(), Unit(r) * 0.06, Unit(r) * 0.04), 0, 180 * 16);
    }
    // The large outer blob is the island and the smaller green blob lies on it; both use their own
    // seeds.
    Blob(p, At(r, 0.5, 0.52), r.width() * 0.28, r.height() * 0.3, QColor(200, 185, 120),
         QColor(110, 80, 45), 38);
    Blob(p, At(r, 0.47, 0.5), r.width() * 0.15, r.height() * 0.15, QColor(120, 150, 80),
         QColor(80, 100, 50), 39);
    // The route ends at (0.62, 0.4), beside the cross at (0.64, 0.38).
    DottedPath(p, QPolygonF{At(r, 0.28, 0.7), At(r, 0.4, 0.6), At(r, 0.55, 0.68), At(r, 0.62, 0.4)},
               QColor(140, 30, 20), Unit(r) * 0.025);
    Cross(p, At(r, 0.64, 0.38), Unit(r) * 0.04, QColor(150, 30, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 50, 40));
    p.drawRect(Box(r, 0.71, 0.5, 0.73, 0.6));
    Compass(p, At(r, 0.87, 0.25), Unit(r) * 0.12, QColor(90, 60, 35));
    Ship(p, At(r, 0.15, 0.35), Unit(r) * 0.06, QColor(90, 60, 35), QColor(235, 215, 170));
}

// ---- A Lenda da Montanha Gélida ----------------------------------------

void Aurora(QPainter& p, const QRectF& r, double fy, int alpha) {
    // Draws three ribbons, each a cubic from x -0.1 to 1.1, so both ends leave the frame. Each
    // ribbon starts 0.06 lower than the one before. Each is stroked twice with the same alpha: a
    // wide green band, then a thin pale core along its middle.
    for (int i = 0; i < 3; ++i) {
        QPainterPath ribbon(At(r, -0.1, fy + i * 0.06));
        ribbon.cubicTo(At(r, 0.3, fy - 0.2 + i * 0.05), At(r, 0.6, fy + 0.15),
                       At(r, 1.1, fy - 0.1 + i * 0.05));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(80, 255, 170, alpha), Unit(r) * 0.07));
        p.drawPath(ribbon);
        p.setPen(QPen(QColor(160, 255, 220, alpha), Unit(r) * 0.015));
        p.drawPath(ribbon);
    }
}

void MountainCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(8, 20, 50), QColor(60, 110, 150), 0.7);
    Aurora(p, r, 0.22, 70);
    Stars(p, r, 60, 130, 0.45);
    // Three ridges from far to near: the two far ones are sharp-peaked and the near one rounded.
    // The small figure and lantern stand on the near one.
    Ridge(p, r, 0.5, 0.3, QColor(200, 215, 235), 140, 5, true);
    Ridge(p, r, 0.62, 0.15, QColor(120, 140, 170), 150, 7, true);
    Ridge(p, r, 0.75, 0.06, QColor(225, 235, 248), 160, 4, false);
    Figure(p, At(r, 0.6, 0.72), r.height() * 0.07, QColor(30, 30, 50), false);
    Lantern(p, At(r, 0.63, 0.67), Unit(r) * 0.015, QColor(40, 30, 30));
}

void MountainBlizzard(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(90, 105, 130), QColor(190, 200, 215));
    Ridge(p, r, 0.5, 0.3, QColor(150, 165, 185), 141, 5, true);
    // The translucent whitish fill after the far ridge washes it out. The near ridge, figure and
    // lantern are painted afterwards and stay crisp, and snow goes last over everything.
    p.fillRect(r, QColor(220, 225, 235, 90));
    Ridge(p, r, 0.75, 0.1, QColor(235, 240, 248), 142, 4, false);
    Figure(p, At(r, 0.42, 0.85), r.height() * 0.4, QColor(40, 40, 60), false);
    Lantern(p, At(r, 0.5, 0.62), Unit(r) * 0.04, QColor(40, 30, 30));
    for (int i = 0; i < 4; ++i)  // footprints behind the shepherd
        Disc(p, At(r, 0.33 - i * 0.07, 0.86 + i * 0.025), Unit(r) * 0.015, QColor(170, 180, 200));
    Snow(p, r, 220, 143);
}

void MountainIceCave(QPainter& p, const QRectF& r) {
    // The outside view is painted with mouth as its frame inside a clip to the arch. The ice is
    // then the whole frame minus the same arch, so the two meet on one edge.
    const QRectF mouth = Box(r, 0.3, 0.2, 0.7, 0.95);
    p.save();
    p.setClipPath(ArchShape(mouth));
    Sky(p, mouth, QColor(10, 20, 50), QColor(50, 90, 140));
    Aurora(p, mouth, 0.4, 110);
    Stars(p, mouth, 30, 144, 0.7);
    p.restore();
    QPainterPath ice;
    ice.addRect(r);
    QRadialGradient g(At(r, 0.5, 0.6), r.width() * 0.6);
    g.setColorAt(0, QColor(120, 190, 230));
    g.setColorAt(1, QColor(20, 50, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ice.subtracted(ArchShape(mouth)));
    // Sixteen icicles at fx = i/15, from the left edge to the right. Each is 0.08–0.23 of the
    // height long, from one generator value.
    QRandomGenerator rng(145);
    p.setBrush(QColor(200, 235, 255, 200));
    for (int i = 0; i < 16; ++i) {  // icicles
        const double fx = i / 15.0, len = 0.08 + 0.15 * rng.generateDouble();
        p.drawPolygon(QPolygonF{At(r, fx - 0.02, 0), At(r, fx, len), At(r, fx + 0.02, 0)});
    }
    // The icy floor strip from 0.9 is painted before the fire and figure, which stand on it.
    p.fillRect(Box(r, 0, 0.9, 1, 1), QColor(170, 210, 235));
    Flame(p, At(r, 0.2, 0.9), Unit(r) * 0.14);
    Figure(p, At(r, 0.1, 0.93), r.height() * 0.3, QColor(30, 30, 50), false);
}

void MountainDawn(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(120, 110, 180), QColor(255, 180, 150), 0.7);
    Sun(p, At(r, 0.8, 0.55), Unit(r) * 0.08, QColor(255, 230, 180));
    Ridge(p, r, 0.5, 0.35, QColor(240, 180, 180), 146, 6, true);
    Ridge(p, r, 0.7, 0.15, QColor(170, 140, 170), 147, 7, true);
    Ridge(p, r, 0.85, 0.05, QColor(245, 235, 240), 148, 4, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 90, 80));  // the shepherd's stone hut, smoke rising
    // The hut walls span 0.2–0.32; the roof triangle overhangs them by 0.02 on each side.
    p.drawRect(Box(r, 0.2, 0.72, 0.32, 0.84));
    p.setBrush(QColor(80, 60, 55));
    p.drawPolygon(QPolygonF{At(r, 0.18, 0.72), At(r, 0.26, 0.62), At(r, 0.34, 0.72)});
    // The smoke is four puffs rising up and to the right. Each grows by 0.01·Unit and fades by 25
    // alpha, from 140 to 65.
    for (int i = 0; i < 4; ++i)
        Disc(p, At(r, 0.29 + i * 0.02, 0.55 - i * 0.09), Unit(r) * (0.03 + i * 0.01),
             QColor(230, 230, 240, 140 - i * 25));
    for (int i = 0; i < 6; ++i)  // sheep
        Disc(p, At(r, 0.45 + i * 0.06, 0.9 + 0.02 * (i % 2)), Unit(r) * 0.035,
             QColor(250, 248, 240));
}

void MountainLake(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(5, 15, 40), QColor(30, 70, 100), 0.6);
    Stars(p, r, 80, 149, 0.5);
    Aurora(p, r, 0.25, 90);
    Ridge(p, r, 0.6, 0.25, QColor(90, 115, 150), 150, 6, true);
    // The water is a flat fill from the ridge line at 0.6 down to the bottom, painted over
    // anything below it.
    p.fillRect(Box(r, 0, 0.6, 1, 1), QColor(12, 30, 55));
    p.save();  // the lake mirrors the sky
    // Together the three calls map a point at height y to top + 1.2·h - (y - top), that is
    // fraction f to 1.2 - f. The mirror line is f = 0.6, the water's edge. So the ridge base stays
    // on that line, and the aurora at 0.25 reappears around 0.95.
    p.translate(0, r.top() + r.height() * 1.2);
    p.scale(1, -1);
    p.translate(0, -r.top());
    // The reflection repeats the upright aurora and ridge with the same arguments and seed, at
    // 0.45 opacity; restore resets both the transform and the opacity.
    p.setOpacity(0.45);
    Aurora(p, r, 0.25, 90);
    Ridge(p, r, 0.6, 0.25, QColor(90, 115, 150), 150, 6, true);
    p.restore();
    // The near shore strip from 0.9 is painted over the lower part of the reflection.
    p.fillRect(Box(r, 0, 0.9, 1, 1), QColor(15, 20, 30));
}

// ---- Estação Órbita Zero -----------------------------------------------

void Station(QPainter& p, const QPointF& hub, double s) {
    // hub is the centre and s the truss's half-length. The panels are 0.6s square, from s to 1.6s
    // on each side, each ruled by three lines at 1.15, 1.3 and 1.45 s. The body disc and its
    // glowing core come last, over the truss.
    p.setPen(QPen(QColor(200, 205, 215), s * 0.1));
    p.drawLine(hub - QPointF(s, 0), hub + QPointF(s, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 160));
    p.drawRect(QRectF(hub.x() - s * 1.6, hub.y() - s * 0.3, s * 0.6, s * 0.6));
    p.drawRect(QRectF(hub.x() + s, hub.y() - s * 0.3, s * 0.6, s * 0.6));
    p.setPen(QPen(QColor(120, 150, 210), s * 0.03));
    for (double dx : {-1.45, -1.3, -1.15, 1.15, 1.3, 1.45})
        p.drawLine(hub + QPointF(dx * s, -s * 0.3), hub + QPointF(dx * s, s * 0.3));
    Disc(p, hub, s * 0.3, QColor(225, 228, 235));
    Disc(p, hub, s * 0.1, QColor(255, 200, 90));
}

void SpaceCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(4, 6, 20), QColor(30, 16, 60));
    // The nebula glow comes before the stars, so the stars lie over it. The ringed planet and the
    // small one are painted over both, and the station comes last.
    Glow(p, At(r, 0.3, 0.4), Unit(r) * 0.5, QColor(120, 60, 160, 70));
    Stars(p, r, 140, 90, 1.0);
    Planet(p, At(r, 0.45, 0.5), Unit(r) * 0.36, QColor(120, 200, 255), QColor(20, 40, 110), true);
    Planet(p, At(r, 0.15, 0.12), Unit(r) * 0.06, QColor(255, 190, 140), QColor(120, 50, 30), false);
    Station(p, At(r, 0.72, 0.2), Unit(r) * 0.12);
}

void SpacePorthole(QPainter& p, const QRectF& r) {
    QLinearGradient metal(r.topLeft(), r.bottomLeft());
    metal.setColorAt(0, QColor(70, 78, 92));
    metal.setColorAt(1, QColor(35, 40, 50));
    p.fillRect(r, metal);
    p.setPen(QPen(QColor(25, 28, 36), Unit(r) * 0.01));
    // Seams at x 0.1, 0.3, 0.5, 0.7 and 0.9 divide the metal wall.
    for (double fx = 0.1; fx < 1; fx += 0.2) p.drawLine(At(r, fx, 0), At(r, fx, 1));
    const QPointF c = At(r, 0.42, 0.5);
    const double radius = Unit(r) * 0.4;
    // The view inside is clipped to the round window. The planet is offset down and right, so part
    // of it is cut off by the rim. restore removes the clip before the rim is stroked.
    QPainterPath window;
    window.addEllipse(c, radius, radius);
    p.save();
    p.setClipPath(window);
    p.fillRect(r, QColor(3, 5, 15));
    Stars(p, r, 80, 91, 1.0);
    Planet(p, c + QPointF(radius * 0.3, radius * 0.6), radius * 0.8, QColor(120, 200, 255),
           QColor(20, 40, 110), false);
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The rim pen is 0.12 of the radius wide and centred on the window's edge. The bolts sit at
    // 1.13 radius, just outside it, one every 45°.
    p.setPen(QPen(QColor(150, 160, 175), radius * 0.12));
    p.drawEllipse(c, radius, radius);
    for (int i = 0; i < 8; ++i) {  // bolts round the rim
        const double a = 2 * M_PI * i / 8;
        Disc(p, c + QPointF(std::cos(a), std::sin(a)) * radius * 1.13, radius * 0.03,
             QColor(200, 205, 215));
    }
    // The silhouette's feet are at 1.05, below the bottom edge, and it is 0.8 of the height tall,
    // so it rises over the right side.
    Figure(p, At(r, 0.8, 1.05), r.height() * 0.8, QColor(15, 15, 22), false);
    p.fillRect(r, QColor(255, 40, 40, 25));  // the alarm light over everything
}

void SpaceCorridor(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(30, 32, 40));
    const QRectF door = Box(r, 0.42, 0.3, 0.58, 0.7);
    // One-point perspective: each quad joins one side of the frame to the matching side of the
    // door, in the order left, right, ceiling, floor, each with its own shade.
    const QPolygonF walls[] = {
        {r.topLeft(), door.topLeft(), door.bottomLeft(), r.bottomLeft()},
        {r.topRight(), door.topRight(), door.bottomRight(), r.bottomRight()},
        {r.topLeft(), r.topRight(), door.topRight(), door.topLeft()},
        {r.bottomLeft(), r.bottomRight(), door.bottomRight(), door.bottomLeft()}};
    const QColor shades[] = {QColor(70, 75, 88), QColor(60, 64, 76), QColor(45, 48, 58),
                             QColor(85, 88, 98)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(shades[i]);
        p.drawPolygon(walls[i]);
    }
    p.setPen(QPen(QColor(20, 22, 28), Unit(r) * 0.01));
    for (double t : {0.25, 0.5, 0.7, 0.85}) {  // ribs of the corridor
        // Each rib moves the frame's corners toward the door's by t. In an 800 × 600 frame the
        // door spans (336, 180)–(464, 420), so the t = 0.5 rib runs from (168, 90) to (632, 510).
        const QRectF rib(r.topLeft() + (door.topLeft() - r.topLeft()) * t,
                         r.bottomRight() + (door.bottomRight() - r.bottomRight()) * t);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rib);
    }
    for (double t : {0.15, 0.55}) {  // red alarm lamps
        // Each lamp sits on the line from the frame's top-left corner to the door's at t and is
        // mirrored across the centre. Its size scales by 1 - 0.6t: 0.91 at t = 0.15 and 0.67 at t
        // = 0.55, so the farther pair is smaller.
        const QPointF lamp = r.topLeft() + (door.topLeft() - r.topLeft()) * t + QPointF(0, 0);
        const QPointF lampRight(r.right() - (lamp.x() - r.left()), lamp.y());
        for (const QPointF& at : {lamp, lampRight}) {
            Glow(p, at + QPointF(0, Unit(r) * 0.05), Unit(r) * 0.3 * (1 - t * 0.6),
                 QColor(255, 30, 30, 150));
            Disc(p, at + QPointF(0, Unit(r) * 0.05), Unit(r) * 0.03 * (1 - t * 0.6),
                 QColor(255, 120, 110));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 150, 170));
    p.drawRect(door);
    p.setBrush(QColor(250, 200, 60));
    // The door gets a yellow band 0.1 of its height across its middle, and a red tint over the
    // whole frame follows.
    p.drawRect(QRectF(door.left(), door.center().y() - door.height() * 0.05, door.width(),
                      door.height() * 0.1));
    p.fillRect(r, QColor(255, 0, 0, 30));
}

void SpaceConsole(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(8, 10, 18));
    const QRectF screen = Box(r, 0.3, 0.08, 0.7, 0.72);
    p.setPen(QPen(QColor(70, 75, 90), Unit(r) * 0.03));
    p.setBrush(QColor(10, 20, 30));
    p.drawRoundedRect(screen, Unit(r) * 0.04, Unit(r) * 0.04);
    const QPointF eye = screen.center();  // the station's mind, watching
    Glow(p, eye, Unit(r) * 0.35, QColor(255, 80, 40, 120));
    // The rings are drawn from the largest (0.21·Unit) inward, with alpha 200, 160 and 120, so the
    // outer ring is the most opaque.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(255, 140, 60, 80 + i * 40), Unit(r) * 0.012));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(eye, Unit(r) * 0.07 * i, Unit(r) * 0.07 * i);
    }
    Disc(p, eye, Unit(r) * 0.06, QColor(255, 210, 120));
    for (double fx : {0.05, 0.75}) {  // side screens full of readings
        const QRectF side = Box(r, fx, 0.2, fx + 0.2, 0.62);
        p.setPen(QPen(QColor(60, 65, 80), Unit(r) * 0.02));
        p.setBrush(QColor(8, 30, 25));
        p.drawRect(side);
        // Each side screen seeds its own generator from fx·100, which truncates to 5 and 75. So
        // the two screens show different but fixed line lengths, each 30–85% of the screen's
        // width.
        QRandomGenerator rng(static_cast<quint32>(fx * 100));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 240, 160));
        for (int line = 0; line < 7; ++line) {
            const double w = side.width() * (0.3 + 0.55 * rng.generateDouble());
            p.drawRect(QRectF(side.left() + side.width() * 0.08,
                              side.top() + side.height() * (0.1 + line * 0.12), w,
                              side.height() * 0.05));
        }
    }
    QLinearGradient desk(At(r, 0, 0.78), r.bottomLeft());
    desk.setColorAt(0, QColor(60, 64, 76));
    desk.setColorAt(1, QColor(25, 27, 34));
    p.fillRect(Box(r, 0, 0.78, 1, 1), desk);
    // Colours for the 14 buttons come from a seeded generator, and the buttons alternate between
    // rows at 0.86 and 0.91.
    QRandomGenerator rng(92);
    for (int i = 0; i < 14; ++i) {  // buttons
        const QColor colours[] = {QColor(255, 80, 60), QColor(80, 200, 255), QColor(255, 210, 80)};
        Disc(p, At(r, 0.08 + i * 0.065, 0.86 + 0.05 * (i % 2)), Unit(r) * 0.018,
             colours[rng.bounded(3)]);
    }
}

void SpaceExterior(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(3, 4, 12));
    Stars(p, r, 120, 93, 1.0);
    // The planet's edge is a circle centred 2.6 frame heights below the top, with a radius of 1.25
    // widths, so only its top arc can enter the frame. For 800 × 600 the centre is at y 1560 and
    // the top at 560, leaving a 40 px band. The stops brighten from 0.8 to 0.97 toward the rim and
    // fade to transparent at 1.
    QRadialGradient limb(At(r, 0.5, 2.6), r.width() * 1.25);  // the planet's curve below
    limb.setColorAt(0.8, QColor(30, 80, 160));
    limb.setColorAt(0.97, QColor(120, 200, 255));
    limb.setColorAt(1.0, QColor(120, 200, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(limb);
    p.drawEllipse(At(r, 0.5, 2.6), r.width() * 1.25, r.width() * 1.25);
    Sun(p, At(r, 0.9, 0.15), Unit(r) * 0.06, QColor(255, 255, 230));
    const QPointF hub = At(r, 0.45, 0.42);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 195, 210), Unit(r) * 0.05));
    // The orbit ring is stroked before the station, so the station is painted over it.
    p.drawEllipse(hub, r.width() * 0.2, r.height() * 0.14);
    Station(p, hub, Unit(r) * 0.25);
}

// ---- Piratas do Atlântico Sul ------------------------------------------

void PirateCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(10, 20, 45), QColor(40, 70, 110), 0.6);
    Stars(p, r, 70, 180, 0.5);
    Moon(p, At(r, 0.3, 0.45), Unit(r) * 0.08);
    // The water's glint is at x 0.3, the same x as the moon.
    Water(p, r, 0.62, QColor(30, 60, 100), QColor(5, 15, 35), QColor(230, 235, 200), 0.3, 190);
    Ship(p, At(r, 0.62, 0.78), Unit(r) * 0.25, QColor(40, 25, 20), QColor(225, 215, 185));
}

void PirateDeck(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(10, 20, 45), QColor(50, 80, 120), 0.55);
    Stars(p, r, 60, 181, 0.45);
    Moon(p, At(r, 0.2, 0.2), Unit(r) * 0.08);
    // The glint at x 0.2 matches the moon's x; the distant ship and its three lit windows sit on
    // the horizon at 0.55.
    Water(p, r, 0.55, QColor(30, 60, 100), QColor(5, 15, 35), QColor(230, 235, 200), 0.2, 191);
    Ship(p, At(r, 0.7, 0.56), Unit(r) * 0.1, QColor(20, 15, 15), QColor(120, 120, 130));
    for (int i = 0; i < 3; ++i)  // lit stern windows of the governor's ship
        Disc(p, At(r, 0.66 + i * 0.025, 0.575), Unit(r) * 0.007, QColor(255, 210, 120));
    p.fillRect(Box(r, 0, 0.8, 1, 1), QColor(60, 35, 20));  // our deck and rail
    p.fillRect(Box(r, 0, 0.66, 1, 0.7), QColor(80, 50, 30));
    // Balusters 0.02 wide, every 0.06 from 0.02 to 0.98, seventeen in all, fill the gap between
    // rail and deck.
    for (double fx = 0.02; fx < 1; fx += 0.06)
        p.fillRect(Box(r, fx, 0.7, fx + 0.02, 0.8), QColor(70, 42, 25));
    Figure(p, At(r, 0.35, 0.95), r.height() * 0.5, QColor(15, 10, 12), true);
    Lantern(p, At(r, 0.9, 0.6), Unit(r) * 0.05, QColor(30, 20, 15));
}

void PirateStorm(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(20, 22, 30), QColor(70, 80, 95));
    Lightning(p, At(r, 0.25, 0), At(r, 0.35, 0.6), Unit(r) * 0.012, 182);
    // The faint bluish fill over the whole frame lightens everything drawn so far, including the
    // lightning.
    p.fillRect(r, QColor(180, 200, 255, 25));
    p.save();
    // The ship is drawn at the origin after translating to (0.6, 0.62) and rotating -14°, so it
    // heels about its own position; restore undoes both.
    p.translate(At(r, 0.6, 0.62));
    p.rotate(-14);
    Ship(p, QPointF(0, 0), Unit(r) * 0.22, QColor(30, 20, 18), QColor(170, 165, 150));
    p.restore();
    QRandomGenerator rng(183);
    for (int row = 0; row < 3; ++row) {  // breaking waves, nearer ones darker
        QPainterPath wave(At(r, -0.05, 1));
        const double base = 0.6 + row * 0.14;
        wave.lineTo(At(r, -0.05, base));
        // Each row starts at a base of 0.6, 0.74 or 0.88. It adds a quadratic crest every 0.2 from
        // -0.05 to 1.05, seven per row, each peaking 0.1–0.16 above the base. The last crest ends
        // at 1.25, so the row runs past both sides. Later rows are painted on top with darker
        // fills, for example (14, 31, 45) for row 2.
        for (double fx = -0.05; fx < 1.1; fx += 0.2) {
            const double crest = base - 0.1 - 0.06 * rng.generateDouble();
            wave.quadTo(At(r, fx + 0.08, crest), At(r, fx + 0.2, base));
        }
        wave.lineTo(At(r, 1.1, 1));
        p.setPen(QPen(QColor(220, 230, 240, 160), Unit(r) * 0.015));
        p.setBrush(QColor(30 - row * 8, 55 - row * 12, 75 - row * 15));
        p.drawPath(wave);
    }
    Rain(p, r, 184);
}

void PirateCabin(QPainter& p, const QRectF& r) {
    Room(p, r, 0.75, QColor(110, 65, 35), QColor(90, 55, 30));
    const QRectF win = Box(r, 0.25, 0.1, 0.75, 0.5);  // the stern windows
    // The night view is painted with win as its frame inside a clip, so the moon and water
    // fractions are relative to the window.
    p.save();
    p.setClipRect(win);
    Sky(p, win, QColor(10, 20, 45), QColor(40, 70, 110));
    Moon(p, At(win, 0.7, 0.3), Unit(win) * 0.15);
    Water(p, win, 0.65, QColor(30, 60, 100), QColor(5, 15, 35), QColor(230, 235, 200), 0.7, 185);
    p.restore();
    p.setPen(QPen(QColor(60, 35, 20), Unit(r) * 0.02));
    p.setBrush(Qt::NoBrush);
    // Five mullions at quarters, including both edges, and one transom at half height, then the
    // window's outline.
    for (int i = 0; i <= 4; ++i) p.drawLine(At(win, i / 4.0, 0), At(win, i / 4.0, 1));
    p.drawLine(At(win, 0, 0.5), At(win, 1, 0.5));
    p.drawRect(win);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 20));  // table with the chart
    p.drawRect(Box(r, 0.2, 0.62, 0.8, 0.7));
    p.drawRect(Box(r, 0.25, 0.7, 0.29, 1));
    p.drawRect(Box(r, 0.71, 0.7, 0.75, 1));
    p.setBrush(QColor(230, 210, 160));
    // The chart lies on the tabletop. The candle, the lantern and the sword hanging on the right
    // wall come after it.
    p.drawPolygon(
        QPolygonF{At(r, 0.3, 0.64), At(r, 0.55, 0.63), At(r, 0.57, 0.655), At(r, 0.32, 0.665)});
    Candle(p, At(r, 0.68, 0.64), Unit(r) * 0.16);
    Lantern(p, At(r, 0.1, 0.3), Unit(r) * 0.07, QColor(40, 25, 15));
    Sword(p, At(r, 0.88, 0.3), At(r, 0.95, 0.75), Unit(r) * 0.02);
    Vignette(p, r, 170);
}

void PirateChart(QPainter& p, const QRectF& r) {
    Parchment(p, r);
    const QPointF rose = At(r, 0.5, 0.5);
    p.setPen(QPen(QColor(140, 100, 60, 110), Unit(r) * 0.006));
    // Sixteen rhumb lines every 22.5° from the rose, each as long as the frame is wide.
    for (int i = 0; i < 16; ++i) {  // rhumb lines
        const double a = M_PI * i / 8;
        p.drawLine(rose, rose + QPointF(std::cos(a), std::sin(a)) * r.width());
    }
    p.save();
    // The coast blob is centred on the left edge and clipped to a margin 4% in from the sides and
    // 6% from top and bottom, which leaves the chart's border clear.
    p.setClipRect(Box(r, 0.04, 0.06, 0.96, 0.94));
    Blob(p, At(r, 0.05, 0.5), r.width() * 0.12, r.height() * 0.45, QColor(190, 170, 110),
         QColor(110, 80, 45), 186);  // the coast
    p.restore();
    Blob(p, At(r, 0.72, 0.3), r.width() * 0.06, r.height() * 0.1, QColor(190, 170, 110),
         QColor(110, 80, 45), 187);
    Blob(p, At(r, 0.85, 0.72), r.width() * 0.08, r.height() * 0.13, QColor(190, 170, 110),
         QColor(110, 80, 45), 188);
    // The compass is painted on the rose, over the rhumb lines.
    Compass(p, rose, Unit(r) * 0.13, QColor(90, 60, 35));
    DottedPath(p, QPolygonF{At(r, 0.17, 0.6), At(r, 0.35, 0.8), At(r, 0.6, 0.75), At(r, 0.84, 0.7)},
               QColor(140, 30, 20), Unit(r) * 0.025);
    Cross(p, At(r, 0.85, 0.7), Unit(r) * 0.04, QColor(150, 30, 20));
    Ship(p, At(r, 0.35, 0.3), Unit(r) * 0.07, QColor(90, 60, 35), QColor(235, 215, 170));
}

// ---- A Torre do Feiticeiro ---------------------------------------------

void TowerCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(12, 14, 48), QColor(92, 60, 130));
    Stars(p, r, 90, 11, 0.6);
    Moon(p, At(r, 0.72, 0.45), Unit(r) * 0.09);
    Ridge(p, r, 0.78, 0.1, QColor(46, 36, 86), 3, 6, false);
    // The tower's base at 0.92 lies below the ridge line at 0.78, and the forest row along the
    // bottom is painted over it.
    Tower(p, At(r, 0.45, 0.92), r.width() * 0.16, r.height() * 0.45, QColor(90, 80, 110),
          QColor(60, 30, 80), QColor(255, 214, 120));
    Forest(p, r, 1.0, 0.2, QColor(16, 24, 36), 5, 10);
}

void TowerValley(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(20, 18, 60), QColor(120, 80, 140));
    Stars(p, r, 80, 12, 0.6);
    Moon(p, At(r, 0.2, 0.22), Unit(r) * 0.09);
    Ridge(p, r, 0.6, 0.12, QColor(50, 40, 90), 13, 6, false);
    // The distant tower stands on the far ridge at 0.52; the traveller and the lantern are placed
    // beside each other in the foreground.
    Tower(p, At(r, 0.7, 0.52), r.width() * 0.035, r.height() * 0.3, QColor(80, 70, 100),
          QColor(50, 30, 70), QColor(255, 210, 110));
    Ridge(p, r, 0.8, 0.08, QColor(30, 30, 60), 14, 5, false);
    Forest(p, r, 1.0, 0.35, QColor(14, 20, 32), 15, 14);
    Figure(p, At(r, 0.35, 0.92), r.height() * 0.18, QColor(10, 10, 20), false);
    Lantern(p, At(r, 0.385, 0.8), Unit(r) * 0.03, QColor(20, 15, 15));
}

void TowerStairs(QPainter& p, const QRectF& r) {
    // The gradient runs dark–light–dark across the width, giving the wall its curve; course lines
    // every 0.1 follow.
    QLinearGradient curve(r.topLeft(), r.topRight());  // the round wall of the stairwell
    curve.setColorAt(0, QColor(30, 25, 40));
    curve.setColorAt(0.5, QColor(110, 95, 110));
    curve.setColorAt(1, QColor(30, 25, 40));
    p.fillRect(r, curve);
    p.setPen(QPen(QColor(40, 30, 45, 160), Unit(r) * 0.008));
    for (double fy = 0.05; fy < 1; fy += 0.1) p.drawLine(At(r, 0, fy), At(r, 1, fy));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {  // steps winding up and away
        // Step centres follow a cosine from angle 0.1π to 1.4π. Step 0 sits at x 0.86, y 0.95 and
        // is 0.2 wide; step 8 sits at x 0.38, y 0.10 and is 0.1 wide. darker() runs from 100
        // (unchanged) to 190, so higher steps recede into shadow. Each step is a tread 0.05 tall
        // with a darker riser 0.04 tall below it.
        const double t = i / 8.0;
        const double fx = 0.5 + 0.38 * std::cos(M_PI * (0.1 + t * 1.3));
        const double fy = 0.95 - t * 0.85;
        const double w = 0.2 * (1 - t * 0.5);
        p.setBrush(QColor(150, 135, 140).darker(100 + int(t * 90)));
        p.drawRect(Box(r, fx - w / 2, fy - 0.05, fx + w / 2, fy));
        p.setBrush(QColor(60, 50, 60));
        p.drawRect(Box(r, fx - w / 2, fy, fx + w / 2, fy + 0.04));
    }
    Torch(p, At(r, 0.15, 0.5), Unit(r) * 0.35);
    Torch(p, At(r, 0.85, 0.3), Unit(r) * 0.25);
    Cat(p, At(r, 0.52, 0.93), Unit(r) * 0.1, QColor(10, 10, 15), QColor(250, 220, 80));
    Vignette(p, r, 200);
}

void TowerCat(QPainter& p, const QRectF& r) {
    StoneWall(p, r, QColor(60, 55, 75), 6, 16);
    const QRectF win = Box(r, 0.3, 0.05, 0.7, 0.8);
    // The night view is painted with win as its frame inside a clip to the arch. The arch is
    // stroked again after restore so its edge is crisp.
    p.save();
    p.setClipPath(ArchShape(win));
    Sky(p, win, QColor(15, 15, 50), QColor(70, 50, 110));
    Stars(p, win, 30, 17, 0.8);
    Moon(p, At(win, 0.5, 0.4), Unit(win) * 0.28);
    p.restore();
    p.setPen(QPen(QColor(40, 35, 50), Unit(r) * 0.03));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ArchShape(win));
    p.fillRect(Box(r, 0.25, 0.8, 0.75, 0.86), QColor(90, 80, 95));  // the sill
    // The cat's feet are on the sill at 0.8, and its size is 0.32·Unit, so it fills much of the
    // window.
    Cat(p, At(r, 0.5, 0.8), Unit(r) * 0.32, QColor(8, 8, 12), QColor(255, 220, 70));
    Vignette(p, r, 150);
}

void TowerStudy(QPainter& p, const QRectF& r) {
    Room(p, r, 0.65, QColor(70, 50, 90), QColor(60, 40, 40));
    p.setPen(QPen(QColor(230, 210, 150, 120), Unit(r) * 0.006));  // a star chart on the wall
    const QPointF chart[] = {At(r, 0.1, 0.15), At(r, 0.18, 0.1), At(r, 0.25, 0.2), At(r, 0.2, 0.32),
                             At(r, 0.3, 0.35)};
    // Five stars are joined by four lines into one chain, then a disc is drawn on each star.
    for (int i = 1; i < 5; ++i) p.drawLine(chart[i - 1], chart[i]);
    for (const QPointF& star : chart) Disc(p, star, Unit(r) * 0.012, QColor(250, 230, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 35, 25));  // desk
    p.drawRect(Box(r, 0, 0.7, 1, 1));
    const QPointF ball = At(r, 0.55, 0.5);
    Glow(p, ball, Unit(r) * 0.4, QColor(190, 120, 255, 140));
    // The gradient is centred 0.05·Unit up and left of the ball's centre, so its bright stop is
    // off-centre as a highlight.
    QRadialGradient glass(ball - QPointF(Unit(r) * 0.05, Unit(r) * 0.05), Unit(r) * 0.2);
    glass.setColorAt(0, QColor(240, 220, 255));
    glass.setColorAt(1, QColor(110, 60, 190));
    p.setBrush(glass);
    p.drawEllipse(ball, Unit(r) * 0.15, Unit(r) * 0.15);
    p.setBrush(QColor(150, 110, 50));
    p.drawRect(
        QRectF(ball.x() - Unit(r) * 0.1, ball.y() + Unit(r) * 0.13, Unit(r) * 0.2, Unit(r) * 0.07));
    p.setBrush(QColor(240, 230, 200));  // the open book
    // The two pages share the spine edge from (0.3, 0.72) to (0.32, 0.86).
    p.drawPolygon(
        QPolygonF{At(r, 0.15, 0.74), At(r, 0.3, 0.72), At(r, 0.32, 0.86), At(r, 0.16, 0.88)});
    p.drawPolygon(
        QPolygonF{At(r, 0.3, 0.72), At(r, 0.45, 0.74), At(r, 0.44, 0.88), At(r, 0.32, 0.86)});
    const QColor potions[] = {QColor(80, 220, 120), QColor(230, 80, 90), QColor(90, 140, 255)};
    for (int i = 0; i < 3; ++i) {
        // Each potion is a glow above, a round body disc, and a neck in the same colour darkened
        // by 140, drawn over the body's top.
        const QPointF b = At(r, 0.74 + i * 0.07, 0.72);
        Glow(p, b - QPointF(0, Unit(r) * 0.06), Unit(r) * 0.08, potions[i]);
        Disc(p, b - QPointF(0, Unit(r) * 0.05), Unit(r) * 0.045, potions[i]);
        p.setBrush(potions[i].darker(140));
        p.drawRect(QRectF(b.x() - Unit(r) * 0.012, b.y() - Unit(r) * 0.14, Unit(r) * 0.024,
                          Unit(r) * 0.06));
    }
    Candle(p, At(r, 0.08, 0.75), Unit(r) * 0.25);
    Vignette(p, r, 170);
}

// ---- Assombração na Vila São João --------------------------------------

void Houses(QPainter& p, const QRectF& r, double topFy, double groundFy, int shift) {
    // Four houses 0.2 wide at x 0.03, 0.28, 0.53 and 0.78; the odd ones start 0.03 lower at the
    // top. shift rotates the wall palette, so with shift 1 house 0 takes the second colour. Every
    // wall colour is darkened by the factor 140.
    const QColor walls[] = {QColor(240, 220, 160), QColor(190, 220, 200), QColor(240, 180, 150),
                            QColor(200, 200, 240)};
    for (int i = 0; i < 4; ++i) {
        const double fx = 0.03 + i * 0.25;
        House(p, QRectF(At(r, fx, topFy + 0.03 * (i % 2)), At(r, fx + 0.2, groundFy)),
              walls[(i + shift) % 4].darker(140), QColor(140, 60, 50), QColor(255, 210, 110));
    }
}

void Bonfire(QPainter& p, const QPointF& base, double s) {
    // Two logs cross above base, and the flame, 1.3s tall, is drawn over them.
    p.setPen(QPen(QColor(80, 50, 30), s * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(-s * 0.6, s * 0.1), base + QPointF(s * 0.5, -s * 0.2));
    p.drawLine(base + QPointF(s * 0.6, s * 0.1), base + QPointF(-s * 0.5, -s * 0.2));
    Flame(p, base, s * 1.3);
}

void VillageCover(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(25, 20, 60), QColor(200, 90, 80), 0.75);
    Stars(p, r, 50, 200, 0.4);
    Moon(p, At(r, 0.78, 0.45), Unit(r) * 0.06);
    Ridge(p, r, 0.62, 0.08, QColor(50, 40, 70), 210, 5, false);
    // The ground fill from 0.82 is painted over anything the houses leave below their ground line.
    Houses(p, r, 0.62, 0.82, 0);
    p.fillRect(Box(r, 0, 0.82, 1, 1), QColor(60, 40, 40));
    // The bunting runs from -0.02 to 1.02, so it passes both edges.
    Bunting(p, At(r, -0.02, 0.5), At(r, 1.02, 0.5), r.height() * 0.04, 220);
    Bonfire(p, At(r, 0.5, 0.93), Unit(r) * 0.12);
}

void VillageDance(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(20, 15, 45), QColor(90, 40, 70), 0.6);
    Stars(p, r, 40, 201, 0.3);
    Houses(p, r, 0.35, 0.62, 1);
    p.fillRect(Box(r, 0, 0.62, 1, 1), QColor(70, 45, 40));
    Bunting(p, At(r, -0.02, 0.12), At(r, 1.02, 0.12), r.height() * 0.05, 221);
    Glow(p, At(r, 0.5, 0.8), Unit(r) * 0.7, QColor(255, 150, 50, 110));
    Bonfire(p, At(r, 0.5, 0.85), Unit(r) * 0.18);
    for (int i = 0; i < 8; ++i) {  // the quadrilha dancing round the fire
        // Eight dancers around an ellipse centred at (0.5, 0.86), starting 0.3 rad in. depth =
        // sin(a) moves a dancer down by up to 0.1 and sets its height from 0.24 to 0.36 of the
        // frame, so nearer dancers are lower and taller. Dancers 0, 3 and 6 wear hats.
        const double a = 2 * M_PI * i / 8 + 0.3;
        const double depth = std::sin(a);
        Figure(p, At(r, 0.5 + 0.38 * std::cos(a), 0.86 + 0.1 * depth),
               r.height() * (0.3 + 0.06 * depth), QColor(25, 15, 20), i % 3 == 0);
    }
}

void VillageChapel(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(10, 12, 35), QColor(50, 60, 100), 0.8);
    Stars(p, r, 70, 202, 0.6);
    Moon(p, At(r, 0.75, 0.25), Unit(r) * 0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 215, 200));  // the chapel, white in the moonlight
    // The nave, gable and bell tower share one pale colour; the tower's roof, the door and the lit
    // windows are painted over them.
    p.drawRect(Box(r, 0.3, 0.45, 0.6, 0.9));
    p.drawPolygon(QPolygonF{At(r, 0.27, 0.45), At(r, 0.45, 0.25), At(r, 0.63, 0.45)});
    p.drawRect(Box(r, 0.41, 0.12, 0.49, 0.3));
    p.setBrush(QColor(150, 70, 50));
    p.drawPolygon(QPolygonF{At(r, 0.4, 0.12), At(r, 0.45, 0.04), At(r, 0.5, 0.12)});
    p.setBrush(QColor(80, 50, 40));
    p.drawPath(ArchShape(Box(r, 0.41, 0.62, 0.49, 0.9)));
    p.setBrush(QColor(255, 210, 110));
    p.drawPath(ArchShape(Box(r, 0.33, 0.55, 0.37, 0.68)));
    p.drawPath(ArchShape(Box(r, 0.53, 0.55, 0.57, 0.68)));
    Glow(p, At(r, 0.58, 0.33), Unit(r) * 0.2, QColor(200, 230, 255, 90));
    // The figure is translucent (alpha 150) and stands on a pale glow beside the chapel.
    Figure(p, At(r, 0.58, 0.41), r.height() * 0.22, QColor(230, 240, 255, 150), true);
    p.fillRect(Box(r, 0, 0.9, 1, 1), QColor(30, 25, 35));
    // Two houses: the right one has lit windows, the left one dark windows.
    House(p, Box(r, 0.75, 0.65, 0.95, 0.9), QColor(60, 55, 80), QColor(50, 30, 40),
          QColor(255, 200, 100));
    House(p, Box(r, 0.04, 0.68, 0.2, 0.9), QColor(60, 55, 80), QColor(50, 30, 40),
          QColor(40, 35, 50));
}

void VillageTable(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(30, 20, 50), QColor(120, 60, 70));
    Glow(p, At(r, 0.9, 0.5), Unit(r) * 0.8, QColor(255, 150, 50, 120));
    Bunting(p, At(r, -0.02, 0.05), At(r, 1.02, 0.05), r.height() * 0.08, 223);
    const QRectF cloth = Box(r, 0, 0.55, 1, 1);  // the checked tablecloth
    // The cells are squares one fifth of the cloth's height. Columns are added while their left
    // edge is inside the cloth, so the last may overhang. In an 800 × 600 frame the cells are 54
    // px and 15 columns end at 810. Colours alternate on the parity of row + column.
    const double cell = cloth.height() / 5;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col * cell < cloth.width(); ++col) {
            p.fillRect(QRectF(cloth.left() + col * cell, cloth.top() + row * cell, cell, cell),
                       (row + col) % 2 ? QColor(230, 220, 210) : QColor(200, 40, 50));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    p.drawEllipse(At(r, 0.19, 0.68), r.width() * 0.14, r.height() * 0.12);
    for (int i = 0; i < 6; ++i) {  // pé de moleque on a plate
        p.setBrush(QColor(140, 90, 40));
        // Six pieces in a 3 × 2 grid: i % 3 picks the column and i / 3 the row.
        p.drawRoundedRect(QRectF(At(r, 0.09 + (i % 3) * 0.065, 0.6 + (i / 3) * 0.08),
                                 QSizeF(r.width() * 0.055, r.height() * 0.07)),
                          Unit(r) * 0.01, Unit(r) * 0.01);
    }
    for (int i = 0; i < 3; ++i) {  // corn cobs
        // Each cob is drawn at the origin after translate and rotate (-30°, -20°, -10°), with a
        // green husk ellipse at its right end. save/restore keeps the transforms from piling up
        // between cobs.
        p.save();
        p.translate(At(r, 0.45 + i * 0.06, 0.62));
        p.rotate(-30 + i * 10);
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(QPointF(0, 0), r.width() * 0.06, r.height() * 0.05);
        p.setBrush(QColor(120, 160, 60));
        p.drawEllipse(QPointF(r.width() * 0.06, 0), r.width() * 0.025, r.height() * 0.035);
        p.restore();
    }
    for (int i = 0; i < 2; ++i) {  // mugs of quentão, steaming
        const QRectF mug(At(r, 0.72 + i * 0.1, 0.5), QSizeF(r.width() * 0.06, r.height() * 0.15));
        p.setBrush(QColor(235, 240, 250));
        p.drawRoundedRect(mug, Unit(r) * 0.01, Unit(r) * 0.01);
        p.setBrush(QColor(40, 90, 170));
        // A blue band at 40% of the mug's height, then a faint steam disc just above the mug.
        p.drawRect(
            QRectF(mug.left(), mug.top() + mug.height() * 0.4, mug.width(), mug.height() * 0.15));
        Disc(p, mug.center() - QPointF(0, mug.height() * 0.9), Unit(r) * 0.03,
             QColor(255, 255, 255, 70));
    }
    Lantern(p, At(r, 0.95, 0.3), Unit(r) * 0.06, QColor(40, 25, 20));
}

void VillageFireworks(QPainter& p, const QRectF& r) {
    Sky(p, r, QColor(8, 8, 30), QColor(50, 30, 70), 0.8);
    Stars(p, r, 40, 204, 0.5);
    Firework(p, At(r, 0.25, 0.28), Unit(r) * 0.2, QColor(255, 120, 120), 205);
    Firework(p, At(r, 0.62, 0.2), Unit(r) * 0.25, QColor(255, 220, 100), 206);
    Firework(p, At(r, 0.85, 0.4), Unit(r) * 0.15, QColor(120, 220, 255), 207);
    Ridge(p, r, 0.75, 0.05, QColor(30, 25, 45), 208, 5, false);
    QRandomGenerator rng(209);
    for (int i = 0; i < 14; ++i) {  // the village far below, its windows lit
        // Fourteen houses 0.068 apart, their tops jittered by up to 0.03 by the generator, each
        // with one lit window at its centre.
        const QPointF c = At(r, 0.05 + i * 0.068, 0.74 + 0.03 * rng.generateDouble());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 28, 45));
        p.drawRect(QRectF(c, QSizeF(r.width() * 0.05, r.height() * 0.08)));
        Disc(p, c + QPointF(r.width() * 0.025, r.height() * 0.04), Unit(r) * 0.008,
             QColor(255, 200, 100));
    }
    // A warm glow over the village is painted before the dark foreground from 0.86, which covers
    // its lower part.
    Glow(p, At(r, 0.5, 0.8), Unit(r) * 0.15, QColor(255, 150, 50, 150));
    p.fillRect(Box(r, 0, 0.86, 1, 1), QColor(15, 12, 22));
    // Two figures stand on the bottom edge, the taller one with a hat.
    Figure(p, At(r, 0.15, 1.0), r.height() * 0.3, QColor(5, 5, 10), true);
    Figure(p, At(r, 0.22, 1.0), r.height() * 0.26, QColor(5, 5, 10), false);
}

}  // namespace

// Shot 0 is the cover, and 1–4 are the road, throne room, arms and map. Show clamps any other
// value, so -1 gives the cover and 7 the map.
void KnightScene(QPainter& p, const QRectF& r, int shot) {
    Show({KnightCover, KnightDawnRoad, KnightThroneRoom, KnightArms, KnightMap}, p, r, shot);
}
void DesertScene(QPainter& p, const QRectF& r, int shot) {
    Show({DesertCover, DesertCaravan, DesertOasis, DesertTomb, DesertNightCamp}, p, r, shot);
}
void ForestScene(QPainter& p, const QRectF& r, int shot) {
    Show({ForestCover, ForestPath, ForestCottage, ForestFairyRing, ForestOldTree}, p, r, shot);
}
void NoirScene(QPainter& p, const QRectF& r, int shot) {
    Show({NoirCover, NoirStreet, NoirOffice, NoirCabaret, NoirViaduct}, p, r, shot);
}
void IslandScene(QPainter& p, const QRectF& r, int shot) {
    Show({IslandCover, IslandBeach, IslandLighthouse, IslandGrotto, IslandMap}, p, r, shot);
}
void MountainScene(QPainter& p, const QRectF& r, int shot) {
    Show({MountainCover, MountainBlizzard, MountainIceCave, MountainDawn, MountainLake}, p, r,
         shot);
}
void SpaceScene(QPainter& p, const QRectF& r, int shot) {
    Show({SpaceCover, SpacePorthole, SpaceCorridor, SpaceConsole, SpaceExterior}, p, r, shot);
}
void PirateScene(QPainter& p, const QRectF& r, int shot) {
    Show({PirateCover, PirateDeck, PirateStorm, PirateCabin, PirateChart}, p, r, shot);
}
void TowerScene(QPainter& p, const QRectF& r, int shot) {
    Show({TowerCover, TowerValley, TowerStairs, TowerCat, TowerStudy}, p, r, shot);
}
void VillageScene(QPainter& p, const QRectF& r, int shot) {
    Show({VillageCover, VillageDance, VillageChapel, VillageTable, VillageFireworks}, p, r, shot);
}

}  // namespace demo_art
