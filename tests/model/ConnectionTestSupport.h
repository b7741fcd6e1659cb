#pragma once
// A bare element with a rectangle, as the end of connections under test,
// and the joining that the diagrams do when they make or load a connection.
#include "model/Connection.h"

class TestBox : public CElementBase {
 public:
  explicit TestBox(const Rect& r) { SetRect(r); }
  void Draw(DrawContext&, CDrawServices&) override {}
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::InfoBox; }
};

inline void Join(CConnection& c, CElementBase* end1, CElementBase* end2, int kind) {
  c.SetKind(kind);
  c.SetEnd1(end1);
  c.SetEnd2(end2);
  end1->AttachConnection(&c);
  if (end2 != end1) end2->AttachConnection(&c);
}
