/*
 * Draws a small fixed scene whose look answers to the quality settings. Render paints from back to
 * front on an image that may be smaller than the target, adds grain, then stretches the result.
 * Shapes are given in canvas units and reach pixels through SceneTransform. Pillars, reflections
 * and shadows are first drawn on images of their own, so that each can be blurred or coarsened
 * alone before it joins the picture.
 */
#include "StudioPreviewPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>
#include <QtMath>
#include <algorithm>

#include "StudioPreviewSettings.h"

namespace {
// The scene is laid out on a 640 x 400 canvas, scaled to the target's height and centred; a
// wider or narrower target shows more or less of the backdrop at the sides.
constexpr double kWidth = 640, kHeight = 400, kHorizon = 230;

// Height alone sets the scale, and the sideways shift centres the canvas. A 600 x 300 target gives
// scale 0.75 and shows 800 units of width, 160 more than the canvas, so canvas x 0 lands at pixel
// 60.
QTransform SceneTransform(QSize size) {
  const double scale = size.height() / kHeight;
  return QTransform::fromTranslate((size.width() / scale - kWidth) / 2 * scale, 0).scale(scale, scale);
}

// The part of the canvas a target shows, in canvas units.
QRectF Visible(const QPainter& p) {
  return p.transform().inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(p.device()->width(), p.device()->height())));
}
const QPointF kSphere(420, 250);
constexpr double kSphereRadius = 70;
const QRectF kBoxFront(150, 220, 130, 110);
constexpr double kBoxDepth = 45;
const QPointF kLamp(560, 60);

// The backdrop of the viewer's environment: sky and floor colours, top to bottom.
struct Backdrop {
  QColor skyTop, skyBottom, floorNear, floorFar;
};

// The first match wins, so the order counts: a name with both Dark and Blue gets the dark colours.
// An unknown or empty name falls through to the last set.
Backdrop BackdropOf(const QString& environment) {
  if (environment.contains("Dark"))
    return {QColor(20, 24, 36), QColor(52, 58, 76), QColor(60, 62, 70), QColor(30, 30, 36)};
  if (environment.contains("White") || environment == "Studio")
    return {QColor(250, 250, 252), QColor(236, 237, 240), QColor(226, 226, 230), QColor(190, 190, 196)};
  if (environment.contains("Blue"))
    return {QColor(120, 150, 200), QColor(190, 205, 230), QColor(170, 180, 200), QColor(120, 130, 150)};
  if (environment == "Outdoor" || environment == "City" || environment == "Road")
    return {QColor(110, 160, 225), QColor(205, 225, 245), QColor(150, 160, 140), QColor(95, 105, 90)};
  return {QColor(196, 214, 236), QColor(242, 244, 248), QColor(205, 205, 210), QColor(150, 150, 158)};
}

// Detail 0 gives 5 sides, 1 gives 19 and 2 or more gives 33. The first corner is at the top, since
// angles start at -90 degrees.
QPolygonF SpherePolygon(double levelOfDetail, QPointF center, double radius) {
  // Coarse detail shows the facets of the sphere's mesh.
  const int sides = 5 + qRound(std::clamp(levelOfDetail, 0.0, 2.0) * 14);
  QPolygonF polygon;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2 * M_PI * i / sides - M_PI / 2;
    polygon << center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return polygon;
}

QPolygonF BoxTop() {
  return QPolygonF({kBoxFront.topLeft(), kBoxFront.topRight(),
                    kBoxFront.topRight() + QPointF(kBoxDepth, -kBoxDepth / 2),
                    kBoxFront.topLeft() + QPointF(kBoxDepth, -kBoxDepth / 2)});
}

QPolygonF BoxSide() {
  return QPolygonF({kBoxFront.topRight(), kBoxFront.bottomRight(),
                    kBoxFront.bottomRight() + QPointF(kBoxDepth, -kBoxDepth / 2),
                    kBoxFront.topRight() + QPointF(kBoxDepth, -kBoxDepth / 2)});
}

// Shrinking merges neighbouring pixels and enlarging smears them: at factor 7 a 480 x 300 image
// passes through 68 x 42. The floor of 1 keeps a tiny image from shrinking to nothing.
QImage Blurred(const QImage& image, int factor) {
  const QImage small = image.scaled(std::max(1, image.width() / factor), std::max(1, image.height() / factor),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DrawBackground(QPainter& p, const StudioPreviewSettings& s) {
  const Backdrop backdrop = BackdropOf(s.environment);
  QLinearGradient sky(0, 0, 0, kHorizon);
  sky.setColorAt(0, backdrop.skyTop);
  sky.setColorAt(1, backdrop.skyBottom);
  const QRectF visible = Visible(p);
  p.fillRect(QRectF(visible.left(), 0, visible.width(), kHorizon), sky);
  QLinearGradient floor(0, kHorizon, 0, kHeight);
  // floorNear colours the horizon end and floorFar the bottom edge.
  floor.setColorAt(0, backdrop.floorNear);
  floor.setColorAt(1, backdrop.floorFar);
  p.fillRect(QRectF(visible.left(), kHorizon, visible.width(), kHeight - kHorizon), floor);
  p.setPen(QPen(QColor(0, 0, 0, 28), 1));
  for (int i = -8; i <= 8; ++i)
    p.drawLine(QPointF(kWidth / 2 + i * 20, kHorizon), QPointF(kWidth / 2 + i * 90, kHeight));
  // The step grows before it is added, so the lines fall at 238, 248.8, 263.4 and so on, wider
  // apart towards the viewer.
  for (double y = kHorizon + 8, step = 8; y < kHeight; step *= 1.35, y += step)
    p.drawLine(QPointF(visible.left(), y), QPointF(visible.right(), y));
}

// Far pillars, blurred by depth of field.
void DrawPillars(QPainter& p, const StudioPreviewSettings& s, QSize size) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setTransform(SceneTransform(size));
    for (int i = 0; i < 5; ++i) {
      const QRectF pillar(40 + i * 130, 95, 22, 140);
      QLinearGradient shade(pillar.topLeft(), pillar.topRight());
      shade.setColorAt(0, QColor(120, 110, 100));
      shade.setColorAt(1, QColor(190, 180, 165));
      lp.fillRect(pillar, shade);
      lp.fillRect(QRectF(pillar.left() - 5, pillar.top() - 8, pillar.width() + 10, 8), QColor(150, 140, 128));
    }
  }
  p.save();
  // The layer already holds device pixels, so the scene transform must be off while it is drawn,
  // or it would be scaled twice. restore() brings it back for what is drawn next.
  p.resetTransform();
  p.drawImage(0, 0, s.depthOfField ? Blurred(layer, 7) : layer);
  p.restore();
}

// 0 draws nothing, 2 draws the sharp reflection and any other value the blurred one. The objects
// are painted later and cover what overlaps them.
void DrawGroundReflection(QPainter& p, const StudioPreviewSettings& s, QSize size) {
  if (s.groundReflection == 0) return;
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setTransform(SceneTransform(size));
    // Mirrored about each object's foot line.
    const double sphereFoot = kSphere.y() + kSphereRadius;
    lp.setBrush(QColor(200, 60, 50));
    lp.setPen(Qt::NoPen);
    // The foot line is y 320, so the centre at 250 is mirrored to 390.
    lp.drawPolygon(SpherePolygon(s.levelOfDetail, QPointF(kSphere.x(), 2 * sphereFoot - kSphere.y()), kSphereRadius));
    const double boxFoot = kBoxFront.bottom();
    lp.setBrush(QColor(60, 110, 190));
    lp.drawRect(QRectF(kBoxFront.left(), boxFoot, kBoxFront.width(), kBoxFront.height() * 0.8));
  }
  p.save();
  p.resetTransform();
  // Planar reflections are softer and fainter than ray-traced ones.
  p.setOpacity(s.groundReflection == 2 ? 0.5 : 0.3);
  p.drawImage(0, 0, s.groundReflection == 2 ? layer : Blurred(layer, 3));
  p.restore();
}

void DrawGroundShadows(QPainter& p, const StudioPreviewSettings& s, QSize size) {
  if (!s.groundShadow) return;
  // The shadow map's resolution shows at the shadow's edges.
  const double resolution = std::clamp(s.shadowMapSize / 4096.0, 1.0 / 24, 1.0);
  const QSize mapSize(std::max(4, int(size.width() * resolution)), std::max(4, int(size.height() * resolution)));
  QImage map(mapSize, QImage::Format_ARGB32_Premultiplied);
  map.fill(Qt::transparent);
  {
    QPainter mp(&map);
    mp.setRenderHint(QPainter::Antialiasing);
    mp.setTransform(SceneTransform(mapSize));
    mp.setPen(Qt::NoPen);
    mp.setBrush(QColor(0, 0, 0, 110));
    // Cast away from the lamp, up and to the right.
    mp.drawEllipse(QRectF(kSphere.x() - 110, kSphere.y() + kSphereRadius - 22, 150, 38));
    mp.drawPolygon(QPolygonF({kBoxFront.bottomLeft(), kBoxFront.bottomRight(),
                              kBoxFront.bottomRight() + QPointF(-90, 26), kBoxFront.bottomLeft() + QPointF(-110, 26)}));
  }
  p.save();
  p.resetTransform();
  // Without smoothing, the enlarged map keeps its blocky pixels, which is how a small map shows.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(QPoint(0, 0), size), map);
  p.restore();
}

void DrawAmbientOcclusion(QPainter& p, const StudioPreviewSettings& s) {
  if (!s.ambientOcclusion) return;
  const double spread = 14 + 6 * s.ambientOcclusionBlur;
  auto contact = [&](QPointF center, double width) {
    QRadialGradient gradient(center, width / 2 + spread);
    gradient.setColorAt(0, QColor(0, 0, 0, 150));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // Squashes the round gradient to a quarter of its height about its own centre, so it lies flat
    // on the floor. For the sphere with blur 2, the radius is 30 + 26 = 56 across and 14 upwards.
    p.translate(center);
    p.scale(1, 0.25);
    p.translate(-center);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(center, width / 2 + spread, width / 2 + spread);
    p.restore();
  };
  contact(QPointF(kSphere.x(), kSphere.y() + kSphereRadius), 60);
  contact(QPointF(kBoxFront.center().x(), kBoxFront.bottom()), kBoxFront.width());
}

void DrawBox(QPainter& p, const StudioPreviewSettings& s) {
  const QPen outline = s.outline ? QPen(Qt::black, 2.5) : QPen(Qt::NoPen);
  p.setPen(outline);
  p.setBrush(QColor(70, 125, 205));
  p.drawRect(kBoxFront);
  p.setBrush(QColor(110, 160, 230));
  p.drawPolygon(BoxTop());
  p.setBrush(QColor(45, 90, 160));
  p.drawPolygon(BoxSide());
  if (s.objectShadow) {
    // The sphere's shadow falls on the box's side.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The ellipse reaches from x 272 to 348 while the side spans 280 to 325, so the clip keeps it
    // off the front and the floor. Clipping is turned off again for the sphere drawn next.
    p.setClipRegion(QRegion(BoxSide().toPolygon()));
    p.drawEllipse(QPointF(kBoxFront.right() + 30, kBoxFront.center().y() + 10), 38, 48);
    p.setClipping(false);
  }
}

void DrawSphere(QPainter& p, const StudioPreviewSettings& s) {
  QRadialGradient shade(kSphere + QPointF(25, -30), kSphereRadius * 1.4);
  shade.setColorAt(0, QColor(255, 170, 150));
  shade.setColorAt(0.5, QColor(210, 60, 50));
  shade.setColorAt(1, QColor(90, 20, 20));
  p.setPen(s.outline ? QPen(Qt::black, 2.5) : QPen(Qt::NoPen));
  p.setBrush(shade);
  const QPolygonF sphere = SpherePolygon(s.levelOfDetail, kSphere, kSphereRadius);
  p.drawPolygon(sphere);
  if (s.objectReflection > 0) {
    // The box seen in the sphere, clearer at the higher level.
    p.save();
    QPainterPath clip;
    clip.addPolygon(sphere);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 125, 205, s.objectReflection == 2 ? 170 : 80));
    p.drawRoundedRect(QRectF(kSphere.x() - kSphereRadius + 4, kSphere.y() - 5, 34, 40), 10, 10);
    p.restore();
  }
}

void DrawLamp(QPainter& p, const StudioPreviewSettings& s) {
  if (s.bloom) {
    // Quality 1 gives a radius of 48 and 5 gives 120; the sphere's highlight takes 0.6 of it.
    // Halos come first so that the bright cores stay on top.
    const double radius = 30 + 18 * std::clamp(s.bloomQuality, 1, 5);
    for (QPointF glow : {kLamp, kSphere + QPointF(25, -32)}) {
      QRadialGradient halo(glow, glow == kLamp ? radius : radius * 0.6);
      halo.setColorAt(0, QColor(255, 250, 220, 220));
      halo.setColorAt(1, QColor(255, 240, 200, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(halo);
      p.drawEllipse(glow, glow == kLamp ? radius : radius * 0.6, glow == kLamp ? radius : radius * 0.6);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 252, 230));
  p.drawEllipse(kLamp, 14, 14);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(kSphere + QPointF(25, -32), 9, 7);
}

// Too few samples per pixel leave grain that the denoiser removes.
void DrawGrain(QImage& image, const StudioPreviewSettings& s) {
  if (!s.rayTraced || s.denoiser) return;
  // One sample gives 0.35 of the pixel count, 4 samples 0.175 and 16 samples 0.0875. Points may
  // repeat, so the count is an upper limit on the pixels changed.
  const double density = std::clamp(0.35 / std::sqrt(std::max(1, s.samplesPerPixel)), 0.0, 0.35);
  // The fixed seed gives the same grain for the same size and settings, so repainting does not
  // make it flicker.
  QRandomGenerator random(7);
  const int count = int(image.width() * image.height() * density);
  for (int i = 0; i < count; ++i) {
    const int x = random.bounded(image.width()), y = random.bounded(image.height());
    const int v = random.bounded(2) ? 255 : 0;
    image.setPixel(x, y, qRgb(v, v, v));
  }
}
}  // namespace

QImage StudioPreviewPainter::Render(const StudioPreviewSettings& iSettings, QSize iSize) {
  // Downsampling renders fewer pixels and stretches them.
  const double factor = std::clamp(iSettings.downsampling, 1.0, 8.0);
  // Downsampling 2 turns 480 x 300 into 240 x 150. The floor of 1 keeps SceneTransform from
  // dividing by a zero scale.
  const QSize renderSize(std::max(1, int(iSize.width() / factor)), std::max(1, int(iSize.height() / factor)));
  QImage image(renderSize, QImage::Format_ARGB32_Premultiplied);
  // The antialiased edges of the backdrop blend with what the image held before.
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(SceneTransform(renderSize));
    // Floor effects come before the box and sphere that stand on them, and the lamp last so that
    // its glow lies over the rest.
    DrawBackground(p, iSettings);
    DrawPillars(p, iSettings, renderSize);
    DrawGroundReflection(p, iSettings, renderSize);
    DrawGroundShadows(p, iSettings, renderSize);
    DrawAmbientOcclusion(p, iSettings);
    DrawBox(p, iSettings);
    DrawSphere(p, iSettings);
    DrawLamp(p, iSettings);
  }
  // Grain goes in after the painter has ended and before stretching, so downsampling enlarges the
  // grains too.
  DrawGrain(image, iSettings);
  return renderSize == iSize ? image : image.scaled(iSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
