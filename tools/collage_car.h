// The racing car of the photo collage as a small solid model, drawn in any
// view over what a canvas already holds, with a depth test and black outlines.
// Bodywork takes palette index 208 + its car colour slot, the helmet 224 +
// its helmet slot, so the photo view can repaint both in a team's livery.
#pragma once

#include "tools/collage_canvas.h"

namespace vlm::collage {

struct View {
  double yaw;    // degrees the car is turned about the vertical; 0 shows its right side, nose to the right
  double pitch;  // degrees the viewer looks down; 90 is straight from above
  double scale;  // pixels per centimetre
  double x, y;   // where the point on the ground below the car's middle lands
};

void DrawCar(Canvas& canvas, const View& view);

// The ground outline under the car in the view (for its shadow).
std::vector<Vec2> CarFootprint(const View& view);

}  // namespace vlm::collage
