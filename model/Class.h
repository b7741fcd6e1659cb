#pragma once
// A class box of a class diagram.  (Its members, record and drawing are
// being built; for now it has a name.)
#include <string>

#include "model/ElementBase.h"

class CClass : public CElementBase {
 public:
  CClass() = default;
  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& n) { m_name = n; }
  void Draw(DrawContext&, CDrawServices&) override {}
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::ClassOrConnection; }

 private:
  std::string m_name;
};
