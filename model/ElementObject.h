#pragma once
// An object of an object diagram: a box with a head "name:class" over a body
// of attribute values, sized from its text at every layout.
#include <string>

#include "model/ElementBase.h"
#include "platform/core/Ui.h"

class CDiagramObject;

class CElementObject : public CElementBase {
 public:
  // The diagram that holds the object (not owned); null for a working copy.
  explicit CElementObject(CDiagramObject* owner = nullptr) : m_owner(owner) {}

  CDiagramObject* GetOwner() const { return m_owner; }
  std::string GetObjectName() const { return m_objectName; }
  void SetObjectName(const std::string& name) { m_objectName = name; }
  std::string GetClassName() const { return m_className; }
  void SetClassName(const std::string& name) { m_className = name; }
  // The body: one attribute entry per line ("name = value" or "name").
  std::string GetValues() const { return m_values; }
  void SetValues(const std::string& values) { m_values = values; }

  // Takes names, values and rectangle of the source; lays out again.
  void CopyFrom(const CElementObject& source);

  void Serialize(Archive& ar) override;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  // Runs the object dialog on a copy; on OK takes the copy and lays out
  // again, itself and its links.  1 on OK.
  int Edit() override;
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::Object; }

  // The head as last laid out, in zoomed units (the body is the device rectangle).
  const Rect& GetHeadRect() const { return m_headRect; }

 private:
  void Layout(DrawContext& dc, CDrawServices& view);

  CDiagramObject* m_owner;
  std::string m_values;
  std::string m_objectName;
  std::string m_className;
  Rect m_headRect;
};

// What the object dialog (template 192, "Objekt bearbeiten") edits: a copy
// of the object, handed back on OK, and the object's diagram, whose parent
// class diagram offers the class and attribute names.
struct EditObjectRequest : DialogRequest {
  static constexpr int kTemplateId = 192;
  explicit EditObjectRequest(const CElementObject& object) : DialogRequest(kTemplateId), owner(object.GetOwner()) {
    working.CopyFrom(object);
  }
  CElementObject working;
  CDiagramObject* owner;
};
