/*
 * Paints the program's pictures with QPainter, so no image files are loaded here. CommandIcon,
 * TreeIcon and TypeTreeIcon choose a picture by number and hand a small paint function to Draw,
 * which supplies a transparent 16 by 16 pixmap and a painter with the ink pen. The shapes they
 * share may leave the pen, brush or font changed, so the order of calls inside a paint function
 * matters. Nothing is cached: each call paints anew. QPixmap needs a running QGuiApplication, so
 * the functions that paint must not be called before it exists.
 */
#include "res/Icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <functional>

#include "res/CommandTable.h"

namespace {

// QColor is a plain value, so unlike pixmaps these constants can be initialised before the
// application object exists.
const QColor kInk(40, 40, 60);
const QColor kPaper(255, 255, 250);
const QColor kBlue(40, 90, 200);
const QColor kGreen(40, 150, 60);
const QColor kRed(200, 50, 40);
const QColor kYellow(240, 200, 60);
const QColor kFace(210, 210, 255);

QPixmap Canvas(int size = 16) {
  QPixmap pm(size, size);
  // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
  pm.fill(Qt::transparent);
  return pm;
}

// Calls paint at once and only once, before it returns, so a lambda may capture local variables by
// reference.
QIcon Draw(const std::function<void(QPainter&)>& paint) {
  QPixmap pm = Canvas();
  QPainter p(&pm);
  // Without antialiasing the one-pixel lines stay sharp at this small size.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(kInk);
  paint(p);
  // Painting is finished before the icon takes the pixmap.
  p.end();
  return QIcon(pm);
}

// A sheet with its upper right corner cut by 4 pixels and two lines for the fold. With the default
// values the outline runs (3,1), (9,1), (13,5), (13,14), (3,14), and the fold lines meet at (9,5).
// Leaves the paper brush set.
void Page(QPainter& p, int x = 3, int y = 1, int w = 10, int h = 14) {
  QPolygon poly;
  poly << QPoint(x, y) << QPoint(x + w - 4, y) << QPoint(x + w, y + 4) << QPoint(x + w, y + h - 1)
       << QPoint(x, y + h - 1);
  p.setBrush(kPaper);
  p.drawPolygon(poly);
  p.drawLine(x + w - 4, y, x + w - 4, y + 4);
  p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

// The two directions are mirror images, each x becoming 16 - x: the tip is at 1 for left and at 15
// for right, the curve starts at 12 and at 4. Leaves pen and brush in the arrow's colour.
void Arrow(QPainter& p, bool left, QColor c) {
  p.setPen(QPen(c, 2));
  // drawPath also fills, so with a brush set the area under the curve would be coloured in.
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(left ? 12 : 4, 12);
  path.cubicTo(left ? 14 : 2, 4, left ? 6 : 10, 3, left ? 4 : 12, 6);
  p.drawPath(path);
  p.setPen(c);
  p.setBrush(c);
  QPolygon head;
  if (left)
    head << QPoint(1, 6) << QPoint(6, 2) << QPoint(6, 9);
  else
    head << QPoint(15, 6) << QPoint(10, 2) << QPoint(10, 9);
  p.drawPolygon(head);
}

// A class symbol with three sections. drawRect puts its right and bottom lines at x + w and y + h,
// so on the 16-pixel canvas neither sum may exceed 15. The dividers use integer division: y = 1
// and h = 13 put them at 5 and 9.
void ClassBox(QPainter& p, int x, int y, int w, int h) {
  p.setBrush(kFace);
  p.drawRect(x, y, w, h);
  p.drawLine(x, y + h / 3, x + w, y + h / 3);
  p.drawLine(x, y + 2 * h / 3, x + w, y + 2 * h / 3);
}

// arrangement is the command id itself; every value other than kCascade and kTileVert gives the
// windows one above the other.
void Windows(QPainter& p, int arrangement) {
  p.setBrush(kPaper);
  if (arrangement == cmd::kCascade) {
    // Each window is painted over the one before it, so the last lies on top. The third starts at
    // (7,7) and ends at (15,14), just inside the canvas.
    for (int i = 0; i < 3; ++i) {
      p.drawRect(1 + 3 * i, 1 + 3 * i, 8, 7);
      p.fillRect(2 + 3 * i, 2 + 3 * i, 7, 2, kBlue);
    }
  } else if (arrangement == cmd::kTileVert) {
    p.drawRect(1, 2, 6, 12);
    p.drawRect(8, 2, 6, 12);
    p.fillRect(2, 3, 5, 2, kBlue);
    p.fillRect(9, 3, 5, 2, kBlue);
  } else {
    p.drawRect(1, 1, 13, 6);
    p.drawRect(1, 8, 13, 6);
    p.fillRect(2, 2, 12, 2, kBlue);
    p.fillRect(2, 9, 12, 2, kBlue);
  }
}

void Magnifier(QPainter& p, bool plus) {
  p.setBrush(kPaper);
  p.drawEllipse(1, 1, 10, 10);
  p.setPen(QPen(kInk, 2));
  p.drawLine(10, 10, 14, 14);
  // Back to the thin pen, or the sign in the lens would be drawn as thick as the handle.
  p.setPen(kInk);
  p.drawLine(4, 6, 8, 6);
  if (plus) p.drawLine(6, 4, 6, 8);
}

// Centres a short text over the whole canvas. The size is given in pixels, so it does not change
// with the screen's resolution. Font and pen stay changed, so whoever draws lines after it has to
// set the pen again.
void Letter(QPainter& p, const QString& text, QColor c = kInk) {
  QFont f;
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(c);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

// Two boxes joined by an angled line that leaves the upper box at (5,3); triangle and diamond
// start at that same point. An id without a branch, such as 32787, gets the plain line.
void Connection(QPainter& p, int kind) {
  p.setBrush(kFace);
  p.drawRect(0, 0, 5, 5);
  p.drawRect(10, 10, 5, 5);
  p.drawLine(5, 3, 12, 3);
  p.drawLine(12, 3, 12, 10);
  if (kind == 32864) {  // inheritance: hollow triangle at the upper class
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(5, 3), QPoint(9, 0), QPoint(9, 6)}));
  } else if (kind == 32788) {  // composition: filled diamond
    p.setBrush(kInk);
    p.drawPolygon(QPolygon({QPoint(5, 3), QPoint(7, 1), QPoint(9, 3), QPoint(7, 5)}));
  } else if (kind == 32837) {  // link connection: dashed
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawLine(12, 3, 12, 10);
  } else if (kind == 32840) {
    Letter(p, "s", kBlue);
  } else if (kind == 32843) {
    Letter(p, "o", kBlue);
  }
}

// The face brush holds for each shape that sets none of its own. In 33005 the white disc has to
// come before the dark one, which would otherwise be covered. An id without a case leaves the
// picture transparent.
void State(QPainter& p, int id) {
  p.setBrush(kFace);
  switch (id) {
    case 33004: p.setBrush(kInk); p.drawEllipse(4, 4, 8, 8); break;
    case 33005:
      p.setBrush(Qt::white); p.drawEllipse(2, 2, 12, 12);
      p.setBrush(kInk); p.drawEllipse(5, 5, 6, 6); break;
    case 33006: p.drawRoundedRect(1, 3, 14, 10, 4, 4); break;
    case 33007: p.setBrush(Qt::white); p.drawEllipse(1, 1, 14, 14); Letter(p, "H"); break;
    case 33008: p.setBrush(Qt::white); p.drawEllipse(1, 1, 14, 14); Letter(p, "H*"); break;
    case 33009:
      p.drawRoundedRect(0, 0, 15, 15, 4, 4);
      p.setBrush(Qt::white);
      p.drawRoundedRect(3, 6, 9, 6, 2, 2); break;
    default: break;
  }
}

void Actor(QPainter& p) {
  p.setBrush(kYellow);
  p.drawEllipse(5, 0, 5, 5);
  p.drawLine(7, 5, 7, 10);
  p.drawLine(3, 7, 12, 7);
  p.drawLine(7, 10, 4, 15);
  p.drawLine(7, 10, 11, 15);
}

void Note(QPainter& p) {
  QPolygon poly({QPoint(1, 2), QPoint(11, 2), QPoint(14, 5), QPoint(14, 14), QPoint(1, 14)});
  p.setBrush(QColor(255, 255, 200));
  p.drawPolygon(poly);
  p.drawLine(4, 6, 10, 6);
  p.drawLine(4, 9, 11, 9);
}

// Object box and dashed line are common to all ids, and the switch adds the mark of the command on
// top. An id without a case shows the bare lifeline.
void Lifeline(QPainter& p, int id) {
  p.setBrush(kFace);
  p.drawRect(2, 0, 11, 4);
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  p.drawLine(7, 4, 7, 15);
  // Back to a solid pen, since the marks that set no pen would otherwise be dashed.
  p.setPen(kInk);
  switch (id) {
    case 33011: p.setBrush(Qt::white); p.drawRect(5, 6, 4, 8); break;
    case 33012: p.drawLine(7, 9, 15, 9); p.drawLine(12, 7, 15, 9); p.drawLine(12, 11, 15, 9); break;
    case 33013: p.setPen(QPen(kRed, 2)); p.drawLine(4, 9, 10, 15); p.drawLine(10, 9, 4, 15); break;
    case 33014: p.setPen(QPen(kGreen, 2)); p.drawLine(3, 12, 6, 15); p.drawLine(6, 15, 12, 8); break;
    case 33016: p.setBrush(Qt::white); p.drawRect(4, 6, 3, 8); p.drawRect(8, 8, 3, 6); break;
    case 33017: Letter(p, "+", kGreen); break;
    case 33018: Letter(p, "-", kRed); break;
    default: break;
  }
}

// The picture for a command without a drawing of its own: the first letter of its tooltip in a
// rounded box. kClose has the tooltip "Schließen" and gets "S"; an id without a tooltip gets "?".
QIcon Fallback(int id) {
  // The text is converted to QString first, so that left(1) takes a whole letter such as "Ö" and
  // not the first of its two UTF-8 bytes. Trimming keeps a leading blank from becoming the letter.
  const QString tip = QString::fromStdString(CommandToolTip(id)).trimmed();
  return Draw([&](QPainter& p) {
    p.setBrush(kFace);
    p.drawRoundedRect(1, 1, 13, 13, 3, 3);
    Letter(p, tip.isEmpty() ? QString("?") : tip.left(1));
  });
}

}  // namespace

// Named constants and plain numbers are mixed in the switch, and a number that equals a listed
// constant does not compile as a second case: 32783 is kDelete and 32832 is kTransfer, so these
// palette buttons get the same pictures as the commands.
QIcon CommandIcon(int id) {
  switch (id) {
    case cmd::kNew: return Draw([](QPainter& p) { Page(p); Letter(p, "+", kGreen); });
    case cmd::kOpen:
      return Draw([](QPainter& p) {
        p.setBrush(kYellow);
        p.drawPolygon(QPolygon({QPoint(0, 4), QPoint(5, 4), QPoint(6, 5), QPoint(13, 5), QPoint(13, 13),
                                QPoint(0, 13)}));
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(QPolygon({QPoint(0, 13), QPoint(3, 8), QPoint(15, 8), QPoint(13, 13)}));
      });
    case cmd::kSave:
      return Draw([](QPainter& p) {
        p.setBrush(kBlue);
        p.drawRect(1, 1, 13, 13);
        p.fillRect(4, 2, 8, 5, Qt::white);
        p.fillRect(4, 10, 8, 4, QColor(200, 200, 200));
      });
    case cmd::kPrint:
      return Draw([](QPainter& p) {
        // The sheet comes first and ends at row 6; the printer's body starts at row 7, so the
        // paper seems to stick out of it.
        Page(p, 4, 0, 8, 7);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(0, 7, 15, 6);
        p.fillRect(11, 9, 2, 1, kGreen);
      });
    case cmd::kPrintPreview:
      return Draw([](QPainter& p) {
        Page(p, 1, 1, 10, 14);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(6, 6, 6, 6);
        p.drawLine(11, 11, 15, 15);
      });
    case cmd::kUndo: return Draw([](QPainter& p) { Arrow(p, true, kBlue); });
    case cmd::kRedo: return Draw([](QPainter& p) { Arrow(p, false, kBlue); });
    case cmd::kWorkspace:
      return Draw([](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(0, 1, 15, 13);
        p.fillRect(1, 2, 5, 12, kFace);
        p.drawLine(6, 1, 6, 14);
        p.drawLine(2, 4, 4, 4);
        p.drawLine(3, 7, 5, 7);
        p.drawLine(3, 10, 5, 10);
      });
    case cmd::kPalette:
      return Draw([](QPainter& p) {
        p.setBrush(kFace);
        for (int r = 0; r < 2; ++r)
          for (int c = 0; c < 2; ++c) p.drawRect(1 + 7 * c, 1 + 7 * r, 6, 6);
      });
    case cmd::kAddDiagram:
      return Draw([](QPainter& p) {
        ClassBox(p, 0, 0, 9, 9);
        Letter(p, "", kInk);
        p.setPen(QPen(kGreen, 2));
        p.drawLine(12, 8, 12, 15);
        p.drawLine(9, 12, 15, 12);
      });
    case cmd::kSettings:
      return Draw([](QPainter& p) {
        p.setBrush(QColor(180, 180, 190));
        p.drawEllipse(2, 2, 12, 12);
        p.setBrush(Qt::white);
        p.drawEllipse(6, 6, 4, 4);
        // Four teeth of 2 by 2 pixels around the wheel: i = 0 to 3 gives (0,7), (7,0), (14,7) and
        // (7,14), which is left, top, right and bottom.
        for (int i = 0; i < 4; ++i) p.fillRect(i % 2 ? 7 : (i == 0 ? 0 : 14), i % 2 ? (i == 1 ? 0 : 14) : 7, 2, 2, kInk);
      });
    case cmd::kTransfer:
      return Draw([](QPainter& p) {
        ClassBox(p, 0, 0, 7, 8);
        ClassBox(p, 8, 7, 7, 8);
        p.setPen(kGreen);
        p.drawLine(4, 9, 4, 12);
        p.drawLine(4, 12, 7, 12);
      });
    case cmd::kGenerateCode: return Draw([](QPainter& p) { Page(p); Letter(p, "{}", kBlue); });
    case cmd::kPageRaster:
      return Draw([](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(0, 0, 15, 15);
        p.setPen(QPen(kBlue, 1, Qt::DotLine));
        p.drawLine(7, 0, 7, 15);
        p.drawLine(0, 7, 15, 7);
      });
    case cmd::kZoomOut: return Draw([](QPainter& p) { Magnifier(p, false); });
    case cmd::kZoomIn: return Draw([](QPainter& p) { Magnifier(p, true); });
    case cmd::kCascade: case cmd::kTileHorz: case cmd::kTileVert:
      // The id goes along by value, because Windows tells the three arrangements apart by it.
      return Draw([id](QPainter& p) { Windows(p, id); });
    case cmd::kHelpIndex:
      return Draw([](QPainter& p) { p.setBrush(kYellow); p.drawEllipse(1, 1, 13, 13); Letter(p, "?"); });
    case cmd::kContextHelp:
      return Draw([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, 12), QPoint(4, 9), QPoint(7, 14), QPoint(8, 13),
                                QPoint(6, 8), QPoint(9, 8)}));
        p.setPen(kBlue);
        // Letter would centre the mark over the whole canvas, so a smaller font and a rectangle of
        // its own put it to the right of the pointer.
        QFont f;
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(8, 0, 8, 10), Qt::AlignCenter, "?");
      });
    case cmd::kAbout:
      return Draw([](QPainter& p) { p.setBrush(kBlue); p.drawEllipse(1, 1, 13, 13); Letter(p, "i", Qt::white); });
    case cmd::kDelete:
      return Draw([](QPainter& p) {
        p.setPen(QPen(kRed, 2));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
      });
    case 33000: case 32772: return Draw([](QPainter& p) { ClassBox(p, 2, 1, 11, 13); });
    case 32774:
      // The box has its dividers at rows 5 and 9, and the bar fills rows 6 to 8, so it marks the
      // middle section, the attributes.
      return Draw([](QPainter& p) { ClassBox(p, 1, 1, 13, 13); p.fillRect(3, 6, 9, 3, kGreen); });
    case 32776:
      // The same box with the bar in rows 10 to 12, between the lower divider and the bottom line
      // at 14: the operations.
      return Draw([](QPainter& p) { ClassBox(p, 1, 1, 13, 13); p.fillRect(3, 10, 9, 3, kGreen); });
    case 32864: case 32787: case 32788: case 32837: case 32840: case 32843:
      return Draw([id](QPainter& p) { Connection(p, id); });
    case 32799: return Draw([](QPainter& p) { ClassBox(p, 0, 0, 8, 9); Magnifier(p, false); });
    case 32794:
      // The second box is filled and covers a corner of the first, so the two look like a stack.
      return Draw([](QPainter& p) { ClassBox(p, 0, 0, 9, 10); ClassBox(p, 6, 5, 9, 10); });
    case 32842: case 32871: return Draw([](QPainter& p) { Note(p); });
    case 33010: case 33003:
      return Draw([](QPainter& p) {
        p.setBrush(kFace);
        p.drawRect(1, 3, 14, 10);
        p.drawLine(4, 7, 12, 7);
      });
    case 33011: case 33012: case 33013: case 33014: case 33016: case 33017: case 33018:
      // A new id in this group needs a case in Lifeline as well, or its picture does not differ
      // from the bare lifeline.
      return Draw([id](QPainter& p) { Lifeline(p, id); });
    case 33015:
      return Draw([](QPainter& p) {
        p.setBrush(kFace);
        p.drawRect(1, 1, 5, 4);
        p.drawRect(9, 1, 5, 4);
        p.drawRect(1, 10, 5, 4);
        p.drawRect(9, 10, 5, 4);
      });
    case 33004: case 33005: case 33006: case 33007: case 33008: case 33009:
      // State draws nothing for ids it does not know, so a label added here without a case there
      // gives an empty icon.
      return Draw([id](QPainter& p) { State(p, id); });
    case 32831:
      return Draw([](QPainter& p) {
        p.setBrush(kFace);
        p.drawRoundedRect(0, 0, 6, 5, 2, 2);
        p.drawRoundedRect(9, 10, 6, 5, 2, 2);
        p.drawLine(3, 5, 11, 10);
        p.drawLine(11, 10, 8, 10);
      });
    case 33001: return Draw([](QPainter& p) { Actor(p); });
    case 33002:
      return Draw([](QPainter& p) { p.setBrush(QColor(255, 255, 220)); p.drawEllipse(0, 3, 15, 10); });
    case 32861: case 32863:
      return Draw([](QPainter& p) {
        p.setBrush(kFace);
        p.drawRect(0, 0, 5, 5);
        p.drawRect(10, 10, 5, 5);
        p.drawLine(4, 4, 11, 11);
      });
    case cmd::kPaletteNone:
      return Draw([](QPainter& p) { p.setPen(QColor(150, 150, 150)); p.drawRect(2, 2, 11, 11); });
    default: return Fallback(id);
  }
}

// Numbers 3 to 8 are pairs of a closed folder (odd) and an open one (even). Numbers 1 and 2 share
// one picture, and from 9 on each number is a picture of its own. Anything else, 0 included, gives
// the blank page.
QIcon TreeIcon(int image) {
  const bool open = image % 2 == 0;
  switch (image) {
    case 1: case 2:  // project
      return Draw([](QPainter& p) {
        p.setBrush(kBlue);
        p.drawRect(1, 3, 13, 11);
        p.fillRect(3, 1, 9, 3, kBlue);
        p.fillRect(3, 6, 9, 5, Qt::white);
      });
    case 3: case 4: case 5: case 6: case 7: case 8: {  // folders: groups and models
      // The pairs 3/4, 5/6 and 7/8 are yellow, blue and green. Image 6, for example, is the blue
      // folder, open.
      const QColor c = image <= 4 ? kYellow : image <= 6 ? QColor(120, 180, 255) : QColor(120, 220, 140);
      return Draw([c, open](QPainter& p) {
        p.setBrush(c);
        p.drawPolygon(QPolygon({QPoint(0, 3), QPoint(5, 3), QPoint(6, 4), QPoint(14, 4), QPoint(14, 13),
                                QPoint(0, 13)}));
        // The lighter front flap is drawn over the folder's body, so it has to come second.
        if (open) {
          p.setBrush(c.lighter(130));
          p.drawPolygon(QPolygon({QPoint(0, 13), QPoint(3, 7), QPoint(15, 7), QPoint(14, 13)}));
        }
      });
    }
    case 9: case 10:  // general class diagrams
      return Draw([image](QPainter& p) {
        ClassBox(p, 1, 1, 13, 13);
        // The band fills rows 2 to 4, above the divider at row 5. Blue and green are the colours
        // of folders 5/6 and 7/8, so a change of colour has to be made in both places.
        p.fillRect(2, 2, 12, 3, image == 9 ? QColor(120, 180, 255) : QColor(120, 220, 140));
      });
    case 11: return Draw([](QPainter& p) { ClassBox(p, 0, 0, 8, 9); ClassBox(p, 7, 6, 8, 9); });
    case 12: return Draw([](QPainter& p) { Actor(p); });
    // From here to 15 the tree reuses the drawings of the commands, so a change to one of those
    // shows in the tree too.
    case 13: return CommandIcon(33003);
    case 14: return Draw([](QPainter& p) { Lifeline(p, 33011); });
    case 15: return Draw([](QPainter& p) { State(p, 33006); });
    default: return Draw([](QPainter& p) { Page(p); });
  }
}

// Uses a numbering of its own: 0 and 1 are the closed and the open yellow folder, which TreeIcon
// has as 3 and 4.
QIcon TypeTreeIcon(int image) {
  switch (image) {
    case 0: return TreeIcon(3);
    case 1: return TreeIcon(4);
    case 2: return Draw([](QPainter& p) { p.setBrush(kPaper); p.drawRect(1, 1, 13, 13); Letter(p, "T", kBlue); });
    case 3:
      return Draw([](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(1, 1, 13, 13);
        // Three bars, each two pixels high, at rows 3 to 4, 7 to 8 and 11 to 12.
        for (int y : {4, 8, 12}) p.fillRect(4, y - 1, 8, 2, kGreen);
      });
    case 4: return Draw([](QPainter& p) { p.setBrush(kGreen); p.drawEllipse(5, 5, 5, 5); });
    case 5: return Draw([](QPainter& p) { ClassBox(p, 1, 1, 13, 13); });
    case 6: return Draw([](QPainter& p) { p.setBrush(kBlue); p.drawRect(4, 5, 7, 5); });
    case 7: return Draw([](QPainter& p) { p.setBrush(kRed); p.drawRoundedRect(3, 5, 10, 5, 2, 2); });
    // TreeIcon has no case for 0, so this is its blank page.
    default: return TreeIcon(0);
  }
}

// Painted at a fixed size of 400 by 240 with all positions in pixels; another size means moving
// the boxes and the text as well. Antialiasing is on here, unlike in Draw, because the slanting
// line and the large letters profit from it.
QPixmap SplashPixmap() {
  QPixmap pm(400, 240);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 400, 240);
  g.setColorAt(0, QColor(20, 40, 110));
  g.setColorAt(1, QColor(70, 120, 210));
  // The gradient covers the whole pixmap, which is why no fill() is needed before it.
  p.fillRect(pm.rect(), g);
  // a small class diagram as the picture
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(210, 210, 255));
  const QRect a(40, 40, 90, 70), b(40, 140, 90, 60), c(260, 60, 100, 80);
  for (const QRect& r : {a, b, c}) {
    p.drawRect(r);
    p.drawLine(r.left(), r.top() + 20, r.right(), r.top() + 20);
  }
  // Both left boxes start at x = 40 and are 90 wide, so their centres have the same x and the line
  // is vertical, from y = 109 to 140.
  p.drawLine(a.center().x(), a.bottom(), b.center().x(), b.top());
  p.drawLine(a.right(), a.center().y(), c.left(), c.center().y());
  // If this font is not installed, Qt takes a substitute, and the width of the text changes. Right
  // alignment keeps its end at the same place.
  QFont f("Liberation Serif");
  f.setPixelSize(48);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(140, 150, 250, 70), Qt::AlignRight | Qt::AlignVCenter, "Kavor");
  f.setPixelSize(13);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRect(140, 205, 250, 25), Qt::AlignRight | Qt::AlignVCenter, "Objektorientierte Analyse und Entwurf");
  return pm;
}

// Paints on a 32 by 32 pixmap of its own, since Draw works only at 16 pixels. It is the only size
// in the icon; QIcon scales it down where a smaller one is wanted.
QIcon AppIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(kInk, 2));
  p.setBrush(kFace);
  p.drawRect(3, 3, 16, 14);
  p.drawLine(3, 8, 19, 8);
  p.setBrush(QColor(120, 220, 140));
  // Drawn second, so that it covers the lower right corner of the first box.
  p.drawRect(13, 15, 16, 14);
  p.drawLine(13, 20, 29, 20);
  return QIcon(pm);
}
