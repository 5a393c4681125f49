#pragma once

#include <QPainter>
#include <QRectF>

// Painted scenes for the demo games. `shot` 0 is the key art of the cover and
// thumbnail (portrait, leaving calm room for the title); 1..4 are the four
// screenshots (landscape), each a different view of the game's world.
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

}  // namespace demo_art
