/*
 * Drawing helpers for demo scenes, each taking a QPainter and placing shapes by fractions of a
 * rectangle through At, with sizes from Unit. Random placement comes from a QRandomGenerator built
 * from the given seed, so the same seed always draws the same scene. Compound parts such as Moon,
 * Sun, Planet, Firework and Flame are layered from Glow and Disc, and later draws cover earlier
 * ones. Many helpers leave the painter's pen and brush changed, so each one sets its own before
 * drawing.
 */
#include "scene_parts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <tuple>
#include <utility>

namespace demo_art::parts {

// Points in fractions of the picture, so one scene serves every size.
QPointF At(const QRectF& r, double fx, double fy) {
    // Fractions outside 0..1 land outside r. Ridge, Forest and Rain use this to overshoot the
    // sides so their shapes leave no gap at the edges.
    return {r.left() + fx * r.width(), r.top() + fy * r.height()};
}

double Unit(const QRectF& r) {
    // Sizes derived from the shorter side keep shapes in proportion in both portrait and
    // landscape.
    return std::min(r.width(), r.height());
}

void Sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, double bottomFrac) {
    // The gradient ends at bottomFrac and pads below it. With bottomFrac 0.6, everything under 60%
    // of the height is flat bottom colour.
    QLinearGradient g(r.topLeft(), At(r, 0, bottomFrac));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void Glow(QPainter& p, const QPointF& c, double radius, QColor color) {
    QRadialGradient g(c, radius);
    g.setColorAt(0, color);
    // The outer stop is the same colour at alpha 0, so the glow fades into what lies beneath
    // instead of toward black.
    color.setAlpha(0);
    g.setColorAt(1, color);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

void Disc(QPainter& p, const QPointF& c, double radius, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, radius, radius);
}

void Stars(QPainter& p, const QRectF& r, int count, quint32 seed, double maxFy) {
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // maxFy limits how far down the stars go: 0.5 keeps them in the upper half.
        const QPointF c = At(r, rng.generateDouble(), rng.generateDouble() * maxFy);
        const double size = Unit(r) * (0.002 + 0.006 * rng.generateDouble());
        // bounded(135) yields 0..134, giving alpha from 120 to 254.
        p.setBrush(QColor(255, 250, 230, 120 + rng.bounded(135)));
        p.drawEllipse(c, size, size);
    }
}

void Moon(QPainter& p, const QPointF& c, double radius) {
    // The halo is drawn first, then the face, then two crater discs on top.
    Glow(p, c, radius * 3.2, QColor(255, 245, 200, 90));
    Disc(p, c, radius, QColor(250, 244, 214));
    Disc(p, c + QPointF(radius * 0.3, -radius * 0.2), radius * 0.22, QColor(226, 218, 184));
    Disc(p, c + QPointF(-radius * 0.35, radius * 0.3), radius * 0.16, QColor(230, 222, 190));
}

void Sun(QPainter& p, const QPointF& c, double radius, const QColor& color) {
    // The glow spans four radii at alpha 110, drawn before the disc so the disc covers its centre.
    Glow(p, c, radius * 4, QColor(color.red(), color.green(), color.blue(), 110));
    Disc(p, c, radius, color);
}

// A band of hills or mountains filled down to the bottom of the picture.
void Ridge(QPainter& p, const QRectF& r, double baseFy, double ampFy, const QColor& color,
           quint32 seed, int peaks, bool sharp) {
    QRandomGenerator rng(seed);
    // Starts at the bottom-left corner, rises to the first height and ends at the bottom right, so
    // the band is filled down to the picture's bottom.
    QPainterPath path(At(r, 0, 1));
    QPointF previous = At(r, -0.05, baseFy - ampFy * rng.generateDouble());
    path.lineTo(previous);
    for (int i = 1; i <= peaks; ++i) {
        // Peaks are spaced evenly from -0.05 to 1.05. With peaks 4, they fall at -0.05, 0.225,
        // 0.5, 0.775 and 1.05, each at a height between baseFy - ampFy and baseFy.
        const double fx = -0.05 + 1.1 * i / peaks;
        const QPointF next = At(r, fx, baseFy - ampFy * rng.generateDouble());
        if (sharp) {
            path.lineTo(next);
        } else {
            const double mx = (previous.x() + next.x()) / 2;
            // Both control points sit at the midpoint x but at each end's own height, giving a
            // flat tangent at every peak and valley.
            path.cubicTo(QPointF(mx, previous.y()), QPointF(mx, next.y()), next);
        }
        previous = next;
    }
    path.lineTo(At(r, 1.05, 1));
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

void Pine(QPainter& p, const QPointF& base, double h, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color.darker(130));
    // The trunk is 8% of h wide and 15% tall, drawn in a darker shade.
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.15, h * 0.08, h * 0.15));
    p.setBrush(color);
    // Each of the three tiers is 0.42h tall and starts 0.22h lower than the one above. Their
    // half-widths of 0.22h, 0.32h and 0.42h make the tiers overlap and widen downward.
    for (int tier = 0; tier < 3; ++tier) {
        const double top = base.y() - h + tier * h * 0.22;
        const double width = h * (0.22 + tier * 0.1);
        QPolygonF tri;
        tri << QPointF(base.x(), top) << QPointF(base.x() - width, top + h * 0.42)
            << QPointF(base.x() + width, top + h * 0.42);
        p.drawPolygon(tri);
    }
}

void Forest(QPainter& p, const QRectF& r, double baseFy, double hFy, const QColor& color,
            quint32 seed, int count) {
    QRandomGenerator rng(seed);
    for (int i = 0; i < count; ++i) {
        const double fx = rng.generateDouble() * 1.1 - 0.05;
        // Heights range from 0.7 to 1.2 times hFy of the picture height. Bases drop by up to 0.03
        // so the treeline is uneven, and later trees cover earlier ones.
        const double h = r.height() * hFy * (0.7 + 0.5 * rng.generateDouble());
        Pine(p, At(r, fx, baseFy + 0.03 * rng.generateDouble()), h, color);
    }
}

void Windows(QPainter& p, const QRectF& box, int cols, int rows, const QColor& lit, quint32 seed) {
    QRandomGenerator rng(seed);
    // Splits the box into 2 * cols + 1 columns and 2 * rows + 1 rows, with windows on the odd
    // cells so gaps match window size. With 3 columns, each cell is one seventh of the width.
    const double w = box.width() / (cols * 2 + 1);
    const double h = box.height() / (rows * 2 + 1);
    p.setPen(Qt::NoPen);
    for (int c = 0; c < cols; ++c) {
        for (int row = 0; row < rows; ++row) {
            // About one window in three stays dark.
            if (rng.bounded(3) == 0) continue;
            p.setBrush(lit);
            p.drawRect(QRectF(box.left() + (2 * c + 1) * w, box.top() + (2 * row + 1) * h, w, h));
        }
    }
}

void Tower(QPainter& p, const QPointF& base, double w, double h, const QColor& body,
           const QColor& roof, const QColor& window) {
    const QRectF shaft(base.x() - w / 2, base.y() - h, w, h);
    QLinearGradient shade(shaft.topLeft(), shaft.topRight());
    shade.setColorAt(0, body.lighter(125));
    shade.setColorAt(1, body.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(shaft);
    QPolygonF cone;
    // The cone roof is 1.3w tall and overhangs the shaft by 0.15w on each side.
    cone << QPointF(base.x(), shaft.top() - w * 1.3)
         << QPointF(shaft.left() - w * 0.15, shaft.top())
         << QPointF(shaft.right() + w * 0.15, shaft.top());
    p.setBrush(roof);
    p.drawPolygon(cone);
    // The blue channel is fixed at 80 whatever the window colour.
    Glow(p, QPointF(base.x(), shaft.top() + h * 0.2), w * 0.9,
         QColor(window.red(), window.green(), 80, 120));
    p.setBrush(window);
    p.drawRoundedRect(QRectF(base.x() - w * 0.14, shaft.top() + h * 0.12, w * 0.28, h * 0.14),
                      w * 0.1, w * 0.1);
    p.drawRoundedRect(QRectF(base.x() - w * 0.1, shaft.top() + h * 0.5, w * 0.2, h * 0.1), w * 0.08,
                      w * 0.08);
}

void Battlements(QPainter& p, const QRectF& wall, int count, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(wall);
    // count merlons with count - 1 gaps of equal width. A wall 90 wide with count 5 gives step 10
    // and merlons at 0, 20, 40, 60 and 80, each 8 tall.
    const double step = wall.width() / (count * 2 - 1);
    for (int i = 0; i < count; ++i) {
        p.drawRect(QRectF(wall.left() + i * 2 * step, wall.top() - step * 0.8, step, step * 0.8));
    }
}

void Flag(QPainter& p, const QPointF& top, double size, const QColor& color) {
    p.setPen(QPen(QColor(60, 50, 40), size * 0.06));
    p.drawLine(top, top + QPointF(0, size));
    // The cloth is 0.8 size wide, with wavy top and bottom edges running from the pole top down to
    // 0.4 size.
    QPainterPath cloth(top);
    cloth.cubicTo(top + QPointF(size * 0.3, -size * 0.1), top + QPointF(size * 0.5, size * 0.15),
                  top + QPointF(size * 0.8, size * 0.05));
    cloth.lineTo(top + QPointF(size * 0.8, size * 0.4));
    cloth.cubicTo(top + QPointF(size * 0.5, size * 0.5), top + QPointF(size * 0.3, size * 0.25),
                  top + QPointF(0, size * 0.4));
    cloth.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(cloth);
}

void Water(QPainter& p, const QRectF& r, double topFy, const QColor& top, const QColor& bottom,
           const QColor& glint, double glintFx, quint32 seed) {
    const QRectF sea(At(r, 0, topFy), r.bottomRight());
    QLinearGradient g(sea.topLeft(), sea.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(sea, g);
    QRandomGenerator rng(seed);
    for (int i = 0; i < 40; ++i) {
        // Raising a uniform value to the power 1.6 crowds glints toward the horizon: 0.5 lands
        // about a third of the way down the water.
        const double fy = topFy + (1 - topFy) * std::pow(rng.generateDouble(), 1.6);
        // The spread widens with depth, from ±0.04 at the horizon, so the glints fan out as a cone
        // below glintFx.
        const double spread = 0.04 + (fy - topFy) * 0.5;
        const double fx = glintFx + (rng.generateDouble() - 0.5) * spread * 2;
        const double len = r.width() * (0.02 + 0.06 * rng.generateDouble());
        QColor c = glint;
        c.setAlpha(90 + rng.bounded(120));
        p.setPen(QPen(c, Unit(r) * 0.008, Qt::SolidLine, Qt::RoundCap));
        const QPointF a = At(r, fx, fy);
        p.drawLine(a, a + QPointF(len, 0));
    }
}

void Ship(QPainter& p, const QPointF& c, double s, const QColor& hull, const QColor& sail) {
    // The hull lies below c and the masts rise above it, since y grows downward.
    QPainterPath body(c + QPointF(-s, 0));
    body.lineTo(c + QPointF(s, 0));
    body.lineTo(c + QPointF(s * 0.7, s * 0.35));
    body.lineTo(c + QPointF(-s * 0.75, s * 0.35));
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(hull);
    p.drawPath(body);
    p.setPen(QPen(hull.darker(150), s * 0.05));
    for (double mx : {-0.4, 0.25}) {
        p.drawLine(c + QPointF(s * mx, 0), c + QPointF(s * mx, -s * 1.3));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(sail);
    for (double mx : {-0.4, 0.25}) {
        for (int k = 0; k < 2; ++k) {
            // Each mast carries two sails, with k = 1 placing the lower one 0.55s further down.
            QPainterPath sheet(c + QPointF(s * (mx - 0.3), -s * (1.2 - k * 0.55)));
            sheet.lineTo(c + QPointF(s * (mx + 0.3), -s * (1.2 - k * 0.55)));
            sheet.quadTo(c + QPointF(s * (mx + 0.4), -s * (0.95 - k * 0.55)),
                         c + QPointF(s * (mx + 0.28), -s * (0.72 - k * 0.55)));
            sheet.lineTo(c + QPointF(s * (mx - 0.28), -s * (0.72 - k * 0.55)));
            sheet.quadTo(c + QPointF(s * (mx - 0.2), -s * (0.95 - k * 0.55)),
                         c + QPointF(s * (mx - 0.3), -s * (1.2 - k * 0.55)));
            p.drawPath(sheet);
        }
    }
    Flag(p, c + QPointF(s * 0.25, -s * 1.55), s * 0.3, QColor(20, 20, 20));
}

void House(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof,
           const QColor& window) {
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(box);
    QPolygonF top;
    top << QPointF(box.left() - box.width() * 0.1, box.top())
        << QPointF(box.center().x(), box.top() - box.height() * 0.55)
        << QPointF(box.right() + box.width() * 0.1, box.top());
    p.setBrush(roof);
    p.drawPolygon(top);
    p.setBrush(window);
    p.drawRect(QRectF(box.left() + box.width() * 0.15, box.top() + box.height() * 0.25,
                      box.width() * 0.22, box.height() * 0.25));
    // The door reaches the bottom of the box (0.4 + 0.6) and is a darkened wall colour.
    p.setBrush(wall.darker(170));
    p.drawRect(QRectF(box.left() + box.width() * 0.58, box.top() + box.height() * 0.4,
                      box.width() * 0.25, box.height() * 0.6));
}

// The little paper flags of a São João festival, hung on a sagging string.
void Bunting(QPainter& p, const QPointF& a, const QPointF& b, double sag, quint32 seed) {
    const QColor colours[] = {QColor(230, 57, 70), QColor(255, 183, 3), QColor(42, 157, 143),
                              QColor(69, 123, 157), QColor(244, 132, 95)};
    QRandomGenerator rng(seed);
    const int count = 14;
    // Each flag is 70% of the even spacing, so gaps stay between flags.
    const double size = (b.x() - a.x()) / count * 0.7;
    p.setPen(QPen(QColor(60, 40, 30), size * 0.06));
    QPainterPath string(a);
    // A quadratic curve's midpoint is (a + 2 * control + b) / 4. Putting the control at the chord
    // midpoint plus 2 * sag therefore makes the string hang exactly sag below the chord at its
    // centre.
    string.quadTo((a + b) / 2 + QPointF(0, sag * 2), b);
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        // pointAtPercent measures by length along the curve, so flags are evenly spaced along the
        // string.
        const QPointF at = string.pointAtPercent(t);
        p.setBrush(colours[rng.bounded(5)]);
        QPolygonF flag;
        flag << at + QPointF(-size / 2, 0) << at + QPointF(size / 2, 0)
             << at + QPointF(size / 2, size) << at + QPointF(0, size * 0.7)
             << at + QPointF(-size / 2, size);
        p.drawPolygon(flag);
    }
}

void Planet(QPainter& p, const QPointF& c, double radius, const QColor& light, const QColor& dark,
            bool ring) {
    // Offsetting the gradient centre up and left makes the planet look lit from that side.
    QRadialGradient g(c - QPointF(radius * 0.4, radius * 0.4), radius * 1.5);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    Glow(p, c, radius * 1.35, QColor(light.red(), light.green(), light.blue(), 70));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    if (ring) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 210, 170, 190), radius * 0.12));
        // The ring is an outline ellipse 1.8r wide and 0.45r tall, drawn over the planet.
        p.drawEllipse(c, radius * 1.8, radius * 0.45);
    }
}

void Rain(QPainter& p, const QRectF& r, quint32 seed) {
    QRandomGenerator rng(seed);
    p.setPen(QPen(QColor(220, 220, 220, 70), Unit(r) * 0.005));
    for (int i = 0; i < 160; ++i) {
        // x runs from -0.1 to 1.1 so the leftward slant leaves no bare strip at either side.
        const QPointF a = At(r, rng.generateDouble() * 1.2 - 0.1, rng.generateDouble());
        p.drawLine(a, a + QPointF(-r.width() * 0.02, r.height() * 0.06));
    }
}

void Skyline(QPainter& p, const QRectF& r, double baseFy, const QColor& color, const QColor& lit,
             quint32 seed) {
    QRandomGenerator rng(seed);
    double x = -0.02;
    // Places buildings left to right with widths of 0.06 to 0.16 and gaps of 0.005, so the loop
    // always ends after passing 1.02. Each building rises 0.15 to 0.5 above baseFy and reaches the
    // bottom.
    while (x < 1.02) {
        const double w = 0.06 + 0.1 * rng.generateDouble();
        const double h = 0.15 + 0.35 * rng.generateDouble();
        const QRectF building(At(r, x, baseFy - h), At(r, x + w, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRect(building);
        // Windows fill the upper 90% in three columns, with int(h * 20) rows: height 0.3 gives 6
        // rows. Each building's window seed is drawn from rng, so one seed fixes the whole
        // skyline.
        Windows(p, QRectF(building.topLeft(), QSizeF(building.width(), building.height() * 0.9)), 3,
                static_cast<int>(h * 20), lit, rng.generate());
        x += w + 0.005;
    }
}

void Dune(QPainter& p, const QRectF& r, double baseFy, const QColor& light, const QColor& dark,
          quint32 seed) {
    QRandomGenerator rng(seed);
    QPainterPath path(At(r, -0.1, 1));
    path.lineTo(At(r, -0.1, baseFy));
    // The crest falls between 0.2 and 0.8 across the width, about 0.1 above baseFy.
    const double crest = 0.2 + 0.6 * rng.generateDouble();
    path.cubicTo(At(r, crest * 0.5, baseFy - 0.12), At(r, crest - 0.1, baseFy - 0.15),
                 At(r, crest, baseFy - 0.1));
    path.cubicTo(At(r, crest + 0.2, baseFy - 0.02), At(r, 0.9, baseFy + 0.05), At(r, 1.1, baseFy));
    path.lineTo(At(r, 1.1, 1));
    path.closeSubpath();
    // A horizontal gradient across ±0.2 of the crest makes the left face light and the right face
    // dark, with the colours padded beyond that.
    QLinearGradient g(At(r, crest - 0.2, 0), At(r, crest + 0.2, 0));
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void Palm(QPainter& p, const QPointF& base, double h, const QColor& color) {
    p.setPen(QPen(color.darker(120), h * 0.06, Qt::SolidLine, Qt::RoundCap));
    const QPointF top = base + QPointF(h * 0.15, -h);
    QPainterPath trunk(base);
    trunk.quadTo(base + QPointF(h * 0.2, -h * 0.5), top);
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(QPen(color, h * 0.05, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        // Six fronds at 0.1π to 0.9π in steps of 0.16π. Their tips spread 0.45h sideways and sit
        // 0.15h below the top minus a small lift, so they droop.
        const double angle = M_PI * (0.1 + i * 0.16);
        const QPointF tip =
            top + QPointF(std::cos(angle) * h * 0.45, -std::sin(angle) * h * 0.2 + h * 0.15);
        QPainterPath leaf(top);
        // The control point is raised 0.12h above the midpoint to arch each frond.
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.12), tip);
        p.drawPath(leaf);
    }
}

QRectF Box(const QRectF& r, double fx0, double fy0, double fx1, double fy1) {
    return {At(r, fx0, fy0), At(r, fx1, fy1)};
}

void Snow(QPainter& p, const QRectF& r, int count, quint32 seed) {
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c = At(r, rng.generateDouble(), rng.generateDouble());
        // Unlike Stars, flakes cover the full height, with sizes of 0.4% to 1.4% of Unit and alpha
        // from 140 to 254.
        const double size = Unit(r) * (0.004 + 0.01 * rng.generateDouble());
        p.setBrush(QColor(255, 255, 255, 140 + rng.bounded(115)));
        p.drawEllipse(c, size, size);
    }
}

void Lightning(QPainter& p, const QPointF& from, const QPointF& to, double width, quint32 seed) {
    QRandomGenerator rng(seed);
    QPolygonF bolt;
    constexpr int kSteps = 7;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        // The end points stay fixed, and the six inner points shift sideways by up to six widths.
        const double jitter = (i == 0 || i == kSteps) ? 0 : (rng.generateDouble() - 0.5) * 2;
        bolt << from + (to - from) * t + QPointF(jitter * width * 6, 0);
    }
    p.setBrush(Qt::NoBrush);
    // A faint stroke four times as wide is drawn first as a halo, then the bright core on top.
    p.setPen(
        QPen(QColor(180, 200, 255, 90), width * 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(bolt);
    p.setPen(QPen(QColor(250, 250, 255), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(bolt);
}

void Firework(QPainter& p, const QPointF& c, double radius, const QColor& color, quint32 seed) {
    QRandomGenerator rng(seed);
    Glow(p, c, radius * 1.3, QColor(color.red(), color.green(), color.blue(), 70));
    for (int i = 0; i < 18; ++i) {
        // 18 rays, each turned by up to 0.1 radians and 0.75 to 1 radius long, run from 35% of
        // their length to the tip.
        const double angle = 2 * M_PI * i / 18 + rng.generateDouble() * 0.1;
        const double len = radius * (0.75 + 0.25 * rng.generateDouble());
        const QPointF dir(std::cos(angle), std::sin(angle));
        // Disc sets the pen to none, so the ray pen is set again on each pass.
        p.setPen(QPen(color, radius * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * len * 0.35, c + dir * len);
        Disc(p, c + dir * len, radius * 0.05, color.lighter(140));
    }
}

void Vignette(QPainter& p, const QRectF& r, int alpha) {
    // The radius is 0.6 of the diagonal and corners sit 0.5 of it from the centre, i.e. at 0.83.
    // Inside 0.55 it is clear, so corners reach about (0.83 - 0.55) / 0.45 ≈ 63% of alpha.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(r, g);
}

void BigTree(QPainter& p, const QPointF& base, double h, const QColor& trunk, const QColor& crown) {
    p.setPen(Qt::NoPen);
    p.setBrush(trunk);
    // The trunk tapers from 0.24h at the base to 0.1h at 0.6h.
    QPainterPath stem(base + QPointF(-h * 0.12, 0));
    stem.quadTo(base + QPointF(-h * 0.04, -h * 0.3), base + QPointF(-h * 0.05, -h * 0.6));
    stem.lineTo(base + QPointF(h * 0.05, -h * 0.6));
    stem.quadTo(base + QPointF(h * 0.04, -h * 0.3), base + QPointF(h * 0.12, 0));
    stem.closeSubpath();
    p.drawPath(stem);
    const QPointF c = base + QPointF(0, -h * 0.7);
    // Offsets and radii are fractions of h around the crown centre at 0.7h. A lighter disc after
    // them adds a highlight at the upper left.
    constexpr std::tuple<double, double, double> kPuffs[] = {{-0.22, 0.05, 0.22},
                                                             {0.22, 0.05, 0.22},
                                                             {0.0, -0.12, 0.27},
                                                             {-0.12, 0.12, 0.2},
                                                             {0.14, 0.12, 0.2}};
    for (const auto& [dx, dy, s] : kPuffs) {
        Disc(p, c + QPointF(dx * h, dy * h), s * h, crown);
    }
    Disc(p, c + QPointF(-h * 0.06, -h * 0.16), h * 0.12, crown.lighter(115));
}

void Flame(QPainter& p, const QPointF& base, double h) {
    Glow(p, base - QPointF(0, h * 0.4), h * 2.2, QColor(255, 170, 60, 110));
    const std::pair<double, QColor> layers[] = {
        {1.0, QColor(255, 120, 30)}, {0.62, QColor(255, 210, 90)}, {0.3, QColor(255, 250, 210)}};
    // Three nested teardrops at scale 1, 0.62 and 0.3 are drawn outer first, so the paler inner
    // ones lie on top.
    for (const auto& [scale, color] : layers) {
        const double w = h * 0.32 * scale, hh = h * scale;
        QPainterPath drop(base);
        drop.cubicTo(base + QPointF(-w * 1.6, 0), base + QPointF(-w * 0.6, -hh * 0.6),
                     base + QPointF(0, -hh));
        drop.cubicTo(base + QPointF(w * 0.6, -hh * 0.6), base + QPointF(w * 1.6, 0), base);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(drop);
    }
}

void Torch(QPainter& p, const QPointF& base, double h) {
    p.setPen(QPen(QColor(70, 45, 30), h * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base - QPointF(0, h * 0.6));
    // The flame base sits at 0.58h, just below the 0.6h stick top, so the two overlap.
    Flame(p, base - QPointF(0, h * 0.58), h * 0.45);
}

void Candle(QPainter& p, const QPointF& base, double h) {
    p.setPen(Qt::NoPen);
    QLinearGradient g(base - QPointF(h * 0.12, 0), base + QPointF(h * 0.12, 0));
    g.setColorAt(0, QColor(250, 240, 215));
    g.setColorAt(1, QColor(200, 180, 150));
    p.setBrush(g);
    p.drawRect(QRectF(base.x() - h * 0.12, base.y() - h * 0.7, h * 0.24, h * 0.7));
    // The flame starts at 0.72h, just above the 0.7h wax body.
    Flame(p, base - QPointF(0, h * 0.72), h * 0.3);
}

void Lantern(QPainter& p, const QPointF& c, double s, const QColor& frame) {
    Glow(p, c, s * 3, QColor(255, 200, 90, 120));
    p.setPen(QPen(frame, s * 0.12));
    p.setBrush(QColor(255, 220, 120));
    p.drawRoundedRect(QRectF(c.x() - s * 0.4, c.y() - s * 0.55, s * 0.8, s * 1.1), s * 0.15,
                      s * 0.15);
    p.drawLine(c + QPointF(0, -s * 0.55), c + QPointF(0, -s * 0.85));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, so 0 to 180 * 16 is the upper half circle forming the
    // handle.
    p.drawArc(QRectF(c.x() - s * 0.3, c.y() - s * 1.15, s * 0.6, s * 0.6), 0, 180 * 16);
}

void Chest(QPainter& p, const QRectF& box, bool open) {
    const QColor wood(120, 70, 35), band(200, 160, 60);
    p.setPen(Qt::NoPen);
    if (open) {
        // For an open chest, the raised lid and a gold ellipse are drawn before the body, which
        // then covers the lower part of the gold.
        Glow(p, QPointF(box.center().x(), box.top()), box.width() * 0.8, QColor(255, 220, 90, 150));
        p.setBrush(wood.darker(130));
        p.drawRect(
            QRectF(box.left(), box.top() - box.height() * 0.55, box.width(), box.height() * 0.5));
        p.setBrush(QColor(255, 210, 70));
        p.drawEllipse(QRectF(box.left() + box.width() * 0.08, box.top() - box.height() * 0.18,
                             box.width() * 0.84, box.height() * 0.4));
    }
    p.setBrush(wood);
    p.drawRect(box);
    p.setBrush(band);
    p.drawRect(
        QRectF(box.left(), box.top() + box.height() * 0.3, box.width(), box.height() * 0.12));
    p.drawRect(QRectF(box.center().x() - box.width() * 0.06, box.top() + box.height() * 0.25,
                      box.width() * 0.12, box.height() * 0.3));
    // A closed chest gets a domed lid on the top edge, drawn after the bands.
    if (!open) {
        QPainterPath lid(box.topLeft());
        lid.quadTo(QPointF(box.center().x(), box.top() - box.height() * 0.6), box.topRight());
        lid.closeSubpath();
        p.setBrush(wood.lighter(115));
        p.drawPath(lid);
    }
}

void Figure(QPainter& p, const QPointF& feet, double h, const QColor& color, bool hat) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPainterPath body(feet + QPointF(-h * 0.16, 0));
    body.lineTo(feet + QPointF(-h * 0.13, -h * 0.45));
    body.quadTo(feet + QPointF(-h * 0.14, -h * 0.78), feet + QPointF(0, -h * 0.8));
    body.quadTo(feet + QPointF(h * 0.14, -h * 0.78), feet + QPointF(h * 0.13, -h * 0.45));
    body.lineTo(feet + QPointF(h * 0.16, 0));
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(feet + QPointF(0, -h * 0.88), h * 0.09, h * 0.1);
    // The hat's brim and crown use the figure's colour.
    if (hat) {
        p.drawRect(QRectF(feet.x() - h * 0.17, feet.y() - h * 0.96, h * 0.34, h * 0.035));
        p.drawRoundedRect(QRectF(feet.x() - h * 0.09, feet.y() - h * 1.06, h * 0.18, h * 0.11),
                          h * 0.02, h * 0.02);
    }
}

void Camel(QPainter& p, const QPointF& feet, double s, const QColor& color) {
    p.setPen(QPen(color, s * 0.09, Qt::SolidLine, Qt::RoundCap));
    // Legs are thick lines drawn first, so the body ellipse covers their tops.
    for (double lx : {-0.45, -0.3, 0.3, 0.45}) {
        p.drawLine(feet + QPointF(lx * s, 0), feet + QPointF(lx * s * 0.9, -s * 0.75));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(feet.x() - s * 0.6, feet.y() - s * 1.15, s * 1.2, s * 0.5));
    p.drawEllipse(QRectF(feet.x() - s * 0.3, feet.y() - s * 1.45, s * 0.55, s * 0.55));
    QPainterPath neck(feet + QPointF(s * 0.45, -s * 1.0));
    neck.quadTo(feet + QPointF(s * 0.75, -s * 1.0), feet + QPointF(s * 0.8, -s * 1.45));
    neck.lineTo(feet + QPointF(s * 1.05, -s * 1.4));
    neck.lineTo(feet + QPointF(s * 1.02, -s * 1.28));
    neck.lineTo(feet + QPointF(s * 0.88, -s * 1.3));
    neck.quadTo(feet + QPointF(s * 0.8, -s * 0.85), feet + QPointF(s * 0.5, -s * 0.8));
    neck.closeSubpath();
    p.drawPath(neck);
}

void Cat(QPainter& p, const QPointF& feet, double s, const QColor& color, const QColor& eyes) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(feet.x() - s * 0.45, feet.y() - s * 1.1, s * 0.9, s * 1.1));
    const QPointF head = feet + QPointF(0, -s * 1.25);
    p.drawEllipse(head, s * 0.32, s * 0.28);
    for (double side : {-1.0, 1.0}) {
        p.drawPolygon(QPolygonF{head + QPointF(side * s * 0.3, -s * 0.05),
                                head + QPointF(side * s * 0.28, -s * 0.45),
                                head + QPointF(side * s * 0.05, -s * 0.22)});
    }
    QPainterPath tail(feet + QPointF(s * 0.35, -s * 0.1));
    tail.cubicTo(feet + QPointF(s * 0.9, -s * 0.05), feet + QPointF(s * 0.95, -s * 0.6),
                 feet + QPointF(s * 0.75, -s * 0.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, s * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    for (double side : {-1.0, 1.0}) {
        const QPointF eye = head + QPointF(side * s * 0.13, -s * 0.02);
        Glow(p, eye, s * 0.15, QColor(eyes.red(), eyes.green(), eyes.blue(), 120));
        p.setPen(Qt::NoPen);
        p.setBrush(eyes);
        p.drawEllipse(eye, s * 0.07, s * 0.055);
        p.setBrush(Qt::black);
        // The pupil is a narrow vertical slit, 0.015 by 0.045 of s.
        p.drawEllipse(eye, s * 0.015, s * 0.045);
    }
}

// A back wall and a floor seen from eye level, with boards running to the centre.
void Room(QPainter& p, const QRectF& r, double floorFy, const QColor& wall, const QColor& floor) {
    QLinearGradient w(r.topLeft(), At(r, 0, floorFy));
    w.setColorAt(0, wall.darker(160));
    w.setColorAt(1, wall);
    p.fillRect(QRectF(r.topLeft(), At(r, 1, floorFy)), w);
    QLinearGradient f(At(r, 0, floorFy), r.bottomLeft());
    f.setColorAt(0, floor.darker(130));
    f.setColorAt(1, floor);
    p.fillRect(QRectF(At(r, 0, floorFy), r.bottomRight()), f);
    p.setPen(QPen(floor.darker(150), Unit(r) * 0.006));
    for (int i = -6; i <= 6; ++i) {
        // 13 boards run from 0.09 steps at the wall line to 0.3 steps at the bottom, converging
        // toward the centre. The outer ones pass beyond the picture's sides.
        p.drawLine(At(r, 0.5 + i * 0.09, floorFy), At(r, 0.5 + i * 0.3, 1.0));
    }
    // The skirting line is drawn last, over the board ends.
    p.setPen(QPen(wall.darker(200), Unit(r) * 0.012));
    p.drawLine(At(r, 0, floorFy), At(r, 1, floorFy));
}

void Parchment(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(60, 38, 24));  // the table under the map
    // The sheet is inset 4% at the sides and 6% top and bottom, showing the table around it.
    const QRectF sheet = Box(r, 0.04, 0.06, 0.96, 0.94);
    QRadialGradient g(sheet.center(), std::hypot(sheet.width(), sheet.height()) * 0.55);
    g.setColorAt(0, QColor(246, 230, 190));
    g.setColorAt(0.7, QColor(226, 198, 145));
    g.setColorAt(1, QColor(170, 120, 70));
    p.setPen(QPen(QColor(120, 80, 40), Unit(r) * 0.01));
    p.setBrush(g);
    p.drawRect(sheet);
}

void DottedPath(QPainter& p, const QPolygonF& points, const QColor& color, double width) {
    // points must not be empty. Each point acts as the control of a curve ending at the midpoint
    // to the next, which smooths the polyline, and a straight segment finishes at the last point.
    QPainterPath path(points.front());
    for (int i = 1; i < points.size(); ++i) {
        const QPointF mid = (points[i - 1] + points[i]) / 2;
        path.quadTo(points[i - 1], mid);
    }
    path.lineTo(points.back());
    QPen pen(color, width, Qt::CustomDashLine, Qt::RoundCap);
    // The dash pattern is in pen widths: 1.5 on and 2 off, rounded into dots by the cap.
    pen.setDashPattern({1.5, 2.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Cross(QPainter& p, const QPointF& c, double s, const QColor& color) {
    p.setPen(QPen(color, s * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
    p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
}

void Compass(QPainter& p, const QPointF& c, double s, const QColor& color) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 2 * i;
        const QPointF tip(std::cos(a) * s, std::sin(a) * s);
        const QPointF side(std::cos(a + M_PI / 2) * s * 0.22, std::sin(a + M_PI / 2) * s * 0.22);
        // Angle 3π/2 points up, because y grows downward, so the red point marks the top.
        p.setBrush(i == 3 ? QColor(170, 40, 30) : color);
        p.drawPolygon(QPolygonF{c + tip, c + side, c - side});
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, s * 0.08));
    p.drawEllipse(c, s * 0.55, s * 0.55);
}

// A lumpy island or lake outline for maps.
void Blob(QPainter& p, const QPointF& c, double rx, double ry, const QColor& fill,
          const QColor& edge, quint32 seed) {
    QRandomGenerator rng(seed);
    QPolygonF outline;
    constexpr int kPoints = 14;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * M_PI * i / kPoints;
        // Each of the 14 points sits on the ellipse scaled by a random 0.75 to 1.15.
        const double k = 0.75 + 0.4 * rng.generateDouble();
        outline << c + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k);
    }
    // Starting at the midpoint between the last and first points makes the final curve end where
    // the path began, so the outline closes with no corner.
    QPainterPath path((outline[kPoints - 1] + outline[0]) / 2);
    for (int i = 0; i < kPoints; ++i) {
        path.quadTo(outline[i], (outline[i] + outline[(i + 1) % kPoints]) / 2);
    }
    p.setPen(QPen(edge, std::min(rx, ry) * 0.05));
    p.setBrush(fill);
    p.drawPath(path);
}

}  // namespace demo_art::parts
