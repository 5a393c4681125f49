/*
 * Declares the painting helpers the scene painters are assembled from. Each takes the QPainter to
 * draw with, then either the frame rectangle, with positions as fractions of it, or pixel anchor
 * points and sizes such as base, c and h. At, Box and Unit turn fractions into pixels for callers.
 * The other helpers draw into the painter, so a later call paints over an earlier one and call
 * order sets the stacking. Several helpers also take a quint32 seed, which callers vary from layer
 * to layer.
 */
#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

// The pieces the demo scenes are painted from. Positions given as fractions
// (fx, fy) are relative to the rectangle `r`, so a piece serves every size.
namespace demo_art::parts {

// Callers also pass fractions outside 0..1, such as -0.1 or 2.6, to place points beyond the
// frame's edges.
QPointF At(const QRectF& r, double fx, double fy);
// Scenes take sub-rectangles made this way, such as a window or a cave mouth, and pass them on as
// the frame r of further helpers, so fractions nest.
QRectF Box(const QRectF& r, double fx0, double fy0, double fx1, double fy1);
// Strokes, radii and figure sizes in the scenes are multiples of this one length, so they scale
// with the frame instead of staying fixed in pixels.
double Unit(const QRectF& r);

// Skies, lights and weather.
void Sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom,
         double bottomFrac = 1);
void Glow(QPainter& p, const QPointF& c, double radius, QColor color);
void Disc(QPainter& p, const QPointF& c, double radius, const QColor& color);
// maxFy is a fraction of r's height; scenes pass values from 0.3 up to 1.0.
void Stars(QPainter& p, const QRectF& r, int count, quint32 seed, double maxFy);
void Moon(QPainter& p, const QPointF& c, double radius);
void Sun(QPainter& p, const QPointF& c, double radius, const QColor& color);
void Rain(QPainter& p, const QRectF& r, quint32 seed);
void Snow(QPainter& p, const QRectF& r, int count, quint32 seed);
void Lightning(QPainter& p, const QPointF& from, const QPointF& to, double width, quint32 seed);
void Firework(QPainter& p, const QPointF& c, double radius, const QColor& color, quint32 seed);
void Vignette(QPainter& p, const QRectF& r, int alpha);

// Land, water and plants.
void Ridge(QPainter& p, const QRectF& r, double baseFy, double ampFy, const QColor& color,
           quint32 seed, int peaks, bool sharp);
// base and h are pixels, unlike the fractional Fy arguments of Ridge and Forest; scenes derive h
// from r.height().
void Pine(QPainter& p, const QPointF& base, double h, const QColor& color);
// Scenes pass baseFy above 1 (up to 1.1), which places the row's base below the bottom edge of the
// frame.
void Forest(QPainter& p, const QRectF& r, double baseFy, double hFy, const QColor& color,
            quint32 seed, int count);
void Water(QPainter& p, const QRectF& r, double topFy, const QColor& top, const QColor& bottom,
           const QColor& glint, double glintFx, quint32 seed);
void Dune(QPainter& p, const QRectF& r, double baseFy, const QColor& light, const QColor& dark,
          quint32 seed);
void Palm(QPainter& p, const QPointF& base, double h, const QColor& color);
void BigTree(QPainter& p, const QPointF& base, double h, const QColor& trunk, const QColor& crown);

// Buildings, ships and things.
void Windows(QPainter& p, const QRectF& box, int cols, int rows, const QColor& lit, quint32 seed);
// base, w and h are pixels; scenes compute w from r.width() and h from r.height().
void Tower(QPainter& p, const QPointF& base, double w, double h, const QColor& body,
           const QColor& roof, const QColor& window);
void Battlements(QPainter& p, const QRectF& wall, int count, const QColor& color);
void Flag(QPainter& p, const QPointF& top, double size, const QColor& color);
void Ship(QPainter& p, const QPointF& c, double s, const QColor& hull, const QColor& sail);
void House(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof,
           const QColor& window);
void Bunting(QPainter& p, const QPointF& a, const QPointF& b, double sag, quint32 seed);
void Planet(QPainter& p, const QPointF& c, double radius, const QColor& light, const QColor& dark,
            bool ring);
// Scenes stack two skylines, a paler one with baseFy 0.8 and a darker one with baseFy 1.0 at the
// bottom edge.
void Skyline(QPainter& p, const QRectF& r, double baseFy, const QColor& color, const QColor& lit,
             quint32 seed);
void Flame(QPainter& p, const QPointF& base, double h);
void Torch(QPainter& p, const QPointF& base, double h);
void Candle(QPainter& p, const QPointF& base, double h);
void Lantern(QPainter& p, const QPointF& c, double s, const QColor& frame);
void Chest(QPainter& p, const QRectF& box, bool open);

// Figures.
void Figure(QPainter& p, const QPointF& feet, double h, const QColor& color, bool hat);
void Camel(QPainter& p, const QPointF& feet, double s, const QColor& color);
void Cat(QPainter& p, const QPointF& feet, double s, const QColor& color, const QColor& eyes);

// Rooms and maps.
void Room(QPainter& p, const QRectF& r, double floorFy, const QColor& wall, const QColor& floor);
void Parchment(QPainter& p, const QRectF& r);
void DottedPath(QPainter& p, const QPolygonF& points, const QColor& color, double width);
void Cross(QPainter& p, const QPointF& c, double s, const QColor& color);
void Compass(QPainter& p, const QPointF& c, double s, const QColor& color);
void Blob(QPainter& p, const QPointF& c, double rx, double ry, const QColor& fill,
          const QColor& edge, quint32 seed);

}  // namespace demo_art::parts
