/*
 * Maps an environment name to three fixed colours through case-sensitive tests, where the first
 * match wins and an unmatched name falls through to the grey at the end.
 */
#include "viewer3d/Viewer3DBackdrop.h"

Viewer3DBackdrop Viewer3DBackdrop::Of(const QString& iEnvironment) {
  // Tested first, so a name like "DarkBlue" gets these colours and not the blue ones.
  if (iEnvironment.contains("Dark")) return {QColor(20, 24, 36), QColor(52, 58, 76), QColor(70, 72, 80)};
  if (iEnvironment.contains("White") || iEnvironment == "Studio")
    return {QColor(245, 245, 248), QColor(245, 245, 248), QColor(220, 220, 224)};
  if (iEnvironment.contains("Blue")) return {QColor(90, 125, 185), QColor(190, 205, 230), QColor(170, 180, 200)};
  if (iEnvironment == "Outdoor" || iEnvironment == "City" || iEnvironment == "Road")
    return {QColor(80, 140, 220), QColor(205, 225, 245), QColor(150, 160, 140)};
  // No environment: the neutral studio grey.
  return {QColor(150, 160, 175), QColor(225, 228, 234), QColor(200, 200, 205)};
}
