#pragma once

#include <QPainter>
#include <QRectF>

// Painted scenes for the demo games. Each draws into any rectangle; `shot` 0
// is the cover composition and 1..4 are the four screenshots, each a
// different view of the same world.
namespace demo_art {

void TowerScene(QPainter& p, const QRectF& r, int shot);
void ForestScene(QPainter& p, const QRectF& r, int shot);
void IslandScene(QPainter& p, const QRectF& r, int shot);
void DesertScene(QPainter& p, const QRectF& r, int shot);
void NoirScene(QPainter& p, const QRectF& r, int shot);
void SpaceScene(QPainter& p, const QRectF& r, int shot);
void KnightScene(QPainter& p, const QRectF& r, int shot);
void MountainScene(QPainter& p, const QRectF& r, int shot);
void PirateScene(QPainter& p, const QRectF& r, int shot);
void VillageScene(QPainter& p, const QRectF& r, int shot);

// Title lettering over the lower or upper part of a picture: outlined,
// shadowed serif capitals, wrapped to the width.
void TitleLettering(QPainter& p, const QRectF& r, const QString& text, const QColor& fill,
                    const QColor& outline, bool atTop);

}  // namespace demo_art
