#pragma once
// A connection of class, object and state diagrams.  (Being built.)
#include "model/ConnectionBase.h"

class CConnection : public CConnectionBase {
 public:
  CConnection() = default;
  void Draw(DrawContext&, CDrawServices&) override {}
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::ClassOrConnection; }
};
