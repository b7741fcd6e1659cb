#pragma once
// The program's pictures, drawn in code: toolbar and palette buttons per
// command id, the workspace tree's images, the splash picture and the
// window icon.
#include <QIcon>
#include <QPixmap>

// A 16 x 16 picture for a toolbar or palette button; a neutral button face
// with the command's tooltip initial for commands without a picture of their own.
QIcon CommandIcon(int commandId);
// The workspace tree's image 1..16 (project, groups, models, diagrams).
QIcon TreeIcon(int image);
// The type-list editor's tree image 0..7 (bitmap 169): 0 the three roots,
// 2 standard type, 3 enumeration, 4 its entry, 5 elementary class, 6 its
// attribute, 7 its operation (1 is an opened root).
QIcon TypeTreeIcon(int image);
// The splash picture shown while the main window is being built.
QPixmap SplashPixmap();
// The program's window icon.
QIcon AppIcon();
