// The title box and the photo view.
#pragma once

namespace vlm {

void ShowTitleBox();
void UnpackPhoto();
void ShowPhoto(int team, int driver);

}  // namespace vlm
