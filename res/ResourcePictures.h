#pragma once
// The program's own pictures, drawn in code at start-up and registered by
// resource number: as packed bitmaps for the drawing code without Qt and as
// images for the Qt side.  Call once after the application object exists.
void RegisterResourcePictures();

// Bitmap numbers of the member-visibility icons of the class box.
constexpr int kBitmapVisibilityPrivate = 126;
constexpr int kBitmapVisibilityPublic = 207;
