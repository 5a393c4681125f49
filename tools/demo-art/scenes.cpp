#include "scenes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringList>
#include <cmath>

namespace demo_art {
namespace {

// Points in fractions of the picture, so one scene serves every size.
QPointF At(const QRectF& r, double fx, double fy) {
    return {r.left() + fx * r.width(), r.top() + fy * r.height()};
}

double Unit(const QRectF& r) {
    return std::min(r.width(), r.height());
}

void Sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom,
         double bottomFrac = 1) {
    QLinearGradient g(r.topLeft(), At(r, 0, bottomFrac));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void Glow(QPainter& p, const QPointF& c, double radius, QColor color) {
    QRadialGradient g(c, radius);
    g.setColorAt(0, color);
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
        const QPointF c = At(r, rng.generateDouble(), rng.generateDouble() * maxFy);
        const double size = Unit(r) * (0.002 + 0.006 * rng.generateDouble());
        p.setBrush(QColor(255, 250, 230, 120 + rng.bounded(135)));
        p.drawEllipse(c, size, size);
    }
}

void Moon(QPainter& p, const QPointF& c, double radius) {
    Glow(p, c, radius * 3.2, QColor(255, 245, 200, 90));
    Disc(p, c, radius, QColor(250, 244, 214));
    Disc(p, c + QPointF(radius * 0.3, -radius * 0.2), radius * 0.22, QColor(226, 218, 184));
    Disc(p, c + QPointF(-radius * 0.35, radius * 0.3), radius * 0.16, QColor(230, 222, 190));
}

void Sun(QPainter& p, const QPointF& c, double radius, const QColor& color) {
    Glow(p, c, radius * 4, QColor(color.red(), color.green(), color.blue(), 110));
    Disc(p, c, radius, color);
}

// A band of hills or mountains filled down to the bottom of the picture.
void Ridge(QPainter& p, const QRectF& r, double baseFy, double ampFy, const QColor& color,
           quint32 seed, int peaks, bool sharp) {
    QRandomGenerator rng(seed);
    QPainterPath path(At(r, 0, 1));
    QPointF previous = At(r, -0.05, baseFy - ampFy * rng.generateDouble());
    path.lineTo(previous);
    for (int i = 1; i <= peaks; ++i) {
        const double fx = -0.05 + 1.1 * i / peaks;
        const QPointF next = At(r, fx, baseFy - ampFy * rng.generateDouble());
        if (sharp) {
            path.lineTo(next);
        } else {
            const double mx = (previous.x() + next.x()) / 2;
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
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.15, h * 0.08, h * 0.15));
    p.setBrush(color);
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
        const double h = r.height() * hFy * (0.7 + 0.5 * rng.generateDouble());
        Pine(p, At(r, fx, baseFy + 0.03 * rng.generateDouble()), h, color);
    }
}

void Windows(QPainter& p, const QRectF& box, int cols, int rows, const QColor& lit, quint32 seed) {
    QRandomGenerator rng(seed);
    const double w = box.width() / (cols * 2 + 1);
    const double h = box.height() / (rows * 2 + 1);
    p.setPen(Qt::NoPen);
    for (int c = 0; c < cols; ++c) {
        for (int row = 0; row < rows; ++row) {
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
    cone << QPointF(base.x(), shaft.top() - w * 1.3)
         << QPointF(shaft.left() - w * 0.15, shaft.top())
         << QPointF(shaft.right() + w * 0.15, shaft.top());
    p.setBrush(roof);
    p.drawPolygon(cone);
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
    const double step = wall.width() / (count * 2 - 1);
    for (int i = 0; i < count; ++i) {
        p.drawRect(QRectF(wall.left() + i * 2 * step, wall.top() - step * 0.8, step, step * 0.8));
    }
}

void Flag(QPainter& p, const QPointF& top, double size, const QColor& color) {
    p.setPen(QPen(QColor(60, 50, 40), size * 0.06));
    p.drawLine(top, top + QPointF(0, size));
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
        const double fy = topFy + (1 - topFy) * std::pow(rng.generateDouble(), 1.6);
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
    const double size = (b.x() - a.x()) / count * 0.7;
    p.setPen(QPen(QColor(60, 40, 30), size * 0.06));
    QPainterPath string(a);
    string.quadTo((a + b) / 2 + QPointF(0, sag * 2), b);
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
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
        p.drawEllipse(c, radius * 1.8, radius * 0.45);
    }
}

void Rain(QPainter& p, const QRectF& r, quint32 seed) {
    QRandomGenerator rng(seed);
    p.setPen(QPen(QColor(220, 220, 220, 70), Unit(r) * 0.005));
    for (int i = 0; i < 160; ++i) {
        const QPointF a = At(r, rng.generateDouble() * 1.2 - 0.1, rng.generateDouble());
        p.drawLine(a, a + QPointF(-r.width() * 0.02, r.height() * 0.06));
    }
}

void Skyline(QPainter& p, const QRectF& r, double baseFy, const QColor& color, const QColor& lit,
             quint32 seed) {
    QRandomGenerator rng(seed);
    double x = -0.02;
    while (x < 1.02) {
        const double w = 0.06 + 0.1 * rng.generateDouble();
        const double h = 0.15 + 0.35 * rng.generateDouble();
        const QRectF building(At(r, x, baseFy - h), At(r, x + w, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRect(building);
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
    const double crest = 0.2 + 0.6 * rng.generateDouble();
    path.cubicTo(At(r, crest * 0.5, baseFy - 0.12), At(r, crest - 0.1, baseFy - 0.15),
                 At(r, crest, baseFy - 0.1));
    path.cubicTo(At(r, crest + 0.2, baseFy - 0.02), At(r, 0.9, baseFy + 0.05), At(r, 1.1, baseFy));
    path.lineTo(At(r, 1.1, 1));
    path.closeSubpath();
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
        const double angle = M_PI * (0.1 + i * 0.16);
        const QPointF tip =
            top + QPointF(std::cos(angle) * h * 0.45, -std::sin(angle) * h * 0.2 + h * 0.15);
        QPainterPath leaf(top);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.12), tip);
        p.drawPath(leaf);
    }
}

}  // namespace

void TowerScene(QPainter& p, const QRectF& r, int shot) {
    const QColor skyTop = shot == 3 ? QColor(40, 20, 70) : QColor(12, 14, 48);
    Sky(p, r, skyTop, QColor(92, 60, 130));
    Stars(p, r, 90, 11 + shot, 0.6);
    Moon(p, At(r, shot % 2 ? 0.25 : 0.72, 0.2), Unit(r) * 0.09);
    Ridge(p, r, 0.7, 0.15, QColor(46, 36, 86), 3 + shot, 6, false);
    if (shot == 2) {
        Forest(p, r, 0.95, 0.45, QColor(18, 30, 40), 7, 14);
        Tower(p, At(r, 0.5, 0.78), r.width() * 0.08, r.height() * 0.35, QColor(70, 62, 90),
              QColor(50, 30, 70), QColor(255, 210, 110));
    } else {
        const double scale = shot == 1 ? 1.5 : 1.0;
        Tower(p, At(r, 0.5, 0.88), r.width() * 0.16 * scale, r.height() * 0.5 * scale,
              QColor(90, 80, 110), QColor(60, 30, 80), QColor(255, 214, 120));
        Forest(p, r, 1.0, 0.25, QColor(16, 24, 36), 5 + shot, 10);
    }
    Ridge(p, r, 0.97, 0.05, QColor(14, 16, 30), 9, 5, false);
}

void ForestScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(255, 214, 170), QColor(160, 190, 170));
    Sun(p, At(r, 0.3 + 0.1 * shot, 0.35), Unit(r) * 0.08, QColor(255, 236, 190));
    const QColor layers[] = {QColor(120, 150, 130), QColor(80, 115, 95), QColor(48, 80, 62),
                             QColor(24, 48, 36)};
    for (int i = 0; i < 4; ++i) {
        Forest(p, r, 0.55 + i * 0.14, 0.28 + i * 0.06, layers[i], 20 + i + shot * 7, 10 + i * 3);
        p.fillRect(r, QColor(230, 230, 210, 35));  // mist between the rows
    }
    if (shot == 3) Glow(p, At(r, 0.5, 0.75), Unit(r) * 0.15, QColor(255, 255, 180, 160));
}

void IslandScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(255, 120, 90), QColor(255, 210, 130), 0.6);
    Sun(p, At(r, 0.6, 0.5 - 0.05 * shot), Unit(r) * 0.1, QColor(255, 240, 170));
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(70, 40, 50), Unit(r) * 0.01, Qt::SolidLine, Qt::RoundCap));
        const QPointF g = At(r, 0.2 + i * 0.12 + shot * 0.03, 0.2 + 0.05 * i);
        p.drawLine(g, g + QPointF(Unit(r) * 0.04, Unit(r) * 0.02));
        p.drawLine(g, g + QPointF(-Unit(r) * 0.04, Unit(r) * 0.02));
    }
    Water(p, r, 0.6, QColor(240, 140, 110), QColor(40, 60, 110), QColor(255, 235, 180), 0.6,
          31 + shot);
    QPainterPath island(At(r, 0.05, 0.64));
    island.cubicTo(At(r, 0.15, 0.52), At(r, 0.35, 0.52), At(r, 0.45, 0.64));
    island.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 50));
    p.drawPath(island);
    Palm(p, At(r, 0.25, 0.56), r.height() * 0.22, QColor(60, 35, 45));
    if (shot >= 2)
        Ship(p, At(r, 0.8, 0.66), Unit(r) * 0.08, QColor(60, 35, 45), QColor(255, 230, 200));
}

void DesertScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(90, 150, 210), QColor(250, 220, 170), 0.7);
    Sun(p, At(r, 0.75 - 0.1 * shot, 0.18), Unit(r) * 0.07, QColor(255, 250, 220));
    Dune(p, r, 0.6, QColor(236, 190, 120), QColor(190, 130, 70), 40 + shot);
    if (shot != 2) {
        Palm(p, At(r, 0.55, 0.6), r.height() * 0.2, QColor(40, 90, 50));
        Palm(p, At(r, 0.62, 0.61), r.height() * 0.15, QColor(50, 100, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 160, 190));
        p.drawEllipse(At(r, 0.6, 0.63), r.width() * 0.1, r.height() * 0.015);
    }
    Dune(p, r, 0.8, QColor(244, 200, 130), QColor(200, 140, 80), 50 + shot);
    if (shot == 3) {
        QPolygonF pyramid;
        pyramid << At(r, 0.1, 0.62) << At(r, 0.22, 0.42) << At(r, 0.34, 0.62);
        p.setBrush(QColor(200, 150, 90));
        p.drawPolygon(pyramid);
    }
}

void NoirScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(30, 30, 34), QColor(110, 110, 115));
    Glow(p, At(r, 0.7, 0.2), Unit(r) * 0.25, QColor(220, 220, 220, 60));
    Skyline(p, r, 0.75, QColor(45, 45, 48), QColor(200, 200, 170), 60 + shot);
    Skyline(p, r, 0.95, QColor(20, 20, 22), QColor(235, 225, 190), 70 + shot);
    // A street lamp and the detective's silhouette under it.
    const QPointF lamp = At(r, 0.3 + 0.15 * (shot % 2), 0.55);
    Glow(p, lamp, Unit(r) * 0.2, QColor(255, 250, 220, 150));
    p.setPen(QPen(QColor(10, 10, 10), Unit(r) * 0.02));
    p.drawLine(lamp, QPointF(lamp.x(), r.bottom()));
    Disc(p, lamp, Unit(r) * 0.025, QColor(255, 250, 230));
    const QPointF man = QPointF(lamp.x() + Unit(r) * 0.12, r.bottom());
    const double h = r.height() * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 8));
    p.drawRoundedRect(QRectF(man.x() - h * 0.12, man.y() - h * 0.8, h * 0.24, h * 0.8), h * 0.05,
                      h * 0.05);
    p.drawEllipse(QPointF(man.x(), man.y() - h * 0.88), h * 0.08, h * 0.09);
    p.drawRect(QRectF(man.x() - h * 0.16, man.y() - h * 0.95, h * 0.32, h * 0.03));
    p.drawRect(QRectF(man.x() - h * 0.08, man.y() - h * 1.04, h * 0.16, h * 0.1));
    Rain(p, r, 80 + shot);
}

void SpaceScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(4, 6, 20), QColor(30, 16, 60));
    Glow(p, At(r, 0.3, 0.4), Unit(r) * 0.5, QColor(120, 60, 160, 70));
    Stars(p, r, 140, 90 + shot, 1.0);
    Planet(p, At(r, shot % 2 ? 0.3 : 0.65, 0.62), Unit(r) * (shot == 2 ? 0.45 : 0.3),
           QColor(120, 200, 255), QColor(20, 40, 110), shot != 1);
    Planet(p, At(r, 0.2, 0.18), Unit(r) * 0.06, QColor(255, 190, 140), QColor(120, 50, 30), false);
    // The station: a hub, two arms and panels.
    const QPointF hub = At(r, 0.72, 0.25 + 0.05 * shot);
    const double s = Unit(r) * 0.12;
    p.setPen(QPen(QColor(200, 205, 215), s * 0.1));
    p.drawLine(hub - QPointF(s, 0), hub + QPointF(s, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 160));
    p.drawRect(QRectF(hub.x() - s * 1.6, hub.y() - s * 0.3, s * 0.6, s * 0.6));
    p.drawRect(QRectF(hub.x() + s, hub.y() - s * 0.3, s * 0.6, s * 0.6));
    Disc(p, hub, s * 0.3, QColor(225, 228, 235));
    Disc(p, hub, s * 0.1, QColor(255, 200, 90));
}

void KnightScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(110, 170, 230), QColor(225, 240, 250), 0.7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {  // clouds
        const QPointF c = At(r, 0.15 + i * 0.33 + shot * 0.05, 0.12 + 0.06 * (i % 2));
        for (int k = 0; k < 3; ++k)
            Disc(p, c + QPointF(k * Unit(r) * 0.05, 0), Unit(r) * 0.045,
                 QColor(255, 255, 255, 220));
    }
    Ridge(p, r, 0.7, 0.1, QColor(110, 160, 90), 100 + shot, 5, false);
    const double cx = shot == 2 ? 0.3 : 0.55;
    const QColor stone(170, 160, 145);
    Battlements(p, QRectF(At(r, cx - 0.3, 0.48), At(r, cx + 0.3, 0.72)), 7, stone);
    Tower(p, At(r, cx - 0.3, 0.72), r.width() * 0.12, r.height() * 0.4, stone, QColor(160, 40, 40),
          QColor(60, 50, 60));
    Tower(p, At(r, cx + 0.3, 0.72), r.width() * 0.12, r.height() * 0.4, stone, QColor(160, 40, 40),
          QColor(60, 50, 60));
    Flag(p, At(r, cx - 0.3, 0.06), Unit(r) * 0.12, QColor(30, 70, 160));
    Flag(p, At(r, cx + 0.3, 0.06), Unit(r) * 0.12, QColor(230, 190, 40));
    p.setBrush(QColor(60, 45, 35));
    p.drawRoundedRect(QRectF(At(r, cx - 0.05, 0.6), At(r, cx + 0.05, 0.72)), 4, 4);
    Ridge(p, r, 0.86, 0.06, QColor(80, 130, 70), 110 + shot, 4, false);
    Forest(p, r, 0.98, 0.18, QColor(40, 90, 50), 120 + shot, 6);
}

void MountainScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(8, 20, 50), QColor(60, 110, 150));
    // Aurora ribbons.
    for (int i = 0; i < 3; ++i) {
        QPainterPath ribbon(At(r, -0.1, 0.25 + i * 0.06));
        ribbon.cubicTo(At(r, 0.3, 0.05 + i * 0.05 + shot * 0.02), At(r, 0.6, 0.4),
                       At(r, 1.1, 0.15 + i * 0.05));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(80, 255, 170, 60), Unit(r) * 0.06));
        p.drawPath(ribbon);
    }
    Stars(p, r, 60, 130 + shot, 0.5);
    Ridge(p, r, 0.55, 0.35, QColor(200, 215, 235), 140 + shot, 5, true);
    Ridge(p, r, 0.7, 0.2, QColor(120, 140, 170), 150 + shot, 7, true);
    Ridge(p, r, 0.9, 0.1, QColor(235, 240, 250), 160 + shot, 4, false);
    Forest(p, r, 1.0, 0.2, QColor(20, 50, 60), 170 + shot, 8);
}

void PirateScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(10, 20, 45), QColor(40, 70, 110), 0.6);
    Stars(p, r, 70, 180 + shot, 0.5);
    Moon(p, At(r, 0.3 + 0.1 * shot, 0.2), Unit(r) * 0.08);
    Water(p, r, 0.6, QColor(30, 60, 100), QColor(5, 15, 35), QColor(230, 235, 200),
          0.3 + 0.1 * shot, 190 + shot);
    Ship(p, At(r, 0.62, 0.66), Unit(r) * (shot == 1 ? 0.3 : 0.2), QColor(40, 25, 20),
         QColor(225, 215, 185));
    if (shot == 3) {
        QPainterPath isle(At(r, 0.0, 0.62));
        isle.quadTo(At(r, 0.1, 0.5), At(r, 0.25, 0.62));
        p.setBrush(QColor(15, 25, 35));
        p.drawPath(isle);
    }
}

void VillageScene(QPainter& p, const QRectF& r, int shot) {
    Sky(p, r, QColor(25, 20, 60), QColor(200, 90, 80), 0.75);
    Stars(p, r, 50, 200 + shot, 0.4);
    Moon(p, At(r, 0.8 - 0.1 * shot, 0.15), Unit(r) * 0.06);
    Ridge(p, r, 0.6, 0.1, QColor(50, 40, 70), 210 + shot, 5, false);
    const QColor walls[] = {QColor(240, 220, 160), QColor(190, 220, 200), QColor(240, 180, 150),
                            QColor(200, 200, 240)};
    for (int i = 0; i < 4; ++i) {
        const double fx = 0.05 + i * 0.24;
        House(p, QRectF(At(r, fx, 0.55 + 0.03 * (i % 2)), At(r, fx + 0.18, 0.8)),
              walls[(i + shot) % 4].darker(140), QColor(140, 60, 50), QColor(255, 210, 110));
    }
    p.fillRect(QRectF(At(r, 0, 0.8), r.bottomRight()), QColor(60, 40, 40));
    Bunting(p, At(r, -0.02, 0.3), At(r, 1.02, 0.3), r.height() * 0.06, 220 + shot);
    // The bonfire of the festival.
    const QPointF fire = At(r, 0.5 + 0.1 * (shot - 2), 0.9);
    Glow(p, fire, Unit(r) * 0.25, QColor(255, 150, 50, 150));
    Disc(p, fire, Unit(r) * 0.05, QColor(255, 200, 80));
    Disc(p, fire - QPointF(0, Unit(r) * 0.04), Unit(r) * 0.03, QColor(255, 240, 170));
}

void TitleLettering(QPainter& p, const QRectF& r, const QString& text, const QColor& fill,
                    const QColor& outline, bool atTop) {
    QFont font("Liberation Serif");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(r.width() * 0.13));
    font.setCapitalization(QFont::AllUppercase);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    // Shrink until the longest word fits.
    for (const QString& word : text.split(' ')) {
        while (font.pixelSize() > 6 &&
               QFontMetricsF(font).horizontalAdvance(word.toUpper()) > r.width() * 0.92) {
            font.setPixelSize(font.pixelSize() - 1);
        }
    }
    const QFontMetricsF metrics(font);
    // Wrap word by word to 90 % of the width.
    QStringList lines;
    for (const QString& word : text.split(' ')) {
        if (!lines.isEmpty() &&
            metrics.horizontalAdvance((lines.back() + " " + word).toUpper()) < r.width() * 0.9) {
            lines.back() += " " + word;
        } else {
            lines << word;
        }
    }
    const double lineHeight = metrics.height() * 0.95;
    double y = atTop ? r.top() + r.height() * 0.05 + metrics.ascent()
                     : r.bottom() - r.height() * 0.05 - lineHeight * (lines.size() - 1) -
                           metrics.descent();
    for (const QString& line : lines) {
        QPainterPath path;
        const double x = r.center().x() - metrics.horizontalAdvance(line.toUpper()) / 2;
        path.addText(QPointF(x, y), font, line);
        p.setBrush(QColor(0, 0, 0, 110));
        p.setPen(Qt::NoPen);
        p.drawPath(path.translated(r.width() * 0.012, r.width() * 0.012));
        p.setPen(QPen(outline, r.width() * 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient g(QPointF(0, y - metrics.ascent()), QPointF(0, y));
        g.setColorAt(0, fill.lighter(130));
        g.setColorAt(1, fill);
        p.setBrush(g);
        p.drawPath(path);
        y += lineHeight;
    }
}

}  // namespace demo_art
