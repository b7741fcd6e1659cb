#pragma once
// "Editieren - Vererbung": the discriminator and the access of an
// inheritance (public, or private for any other stored value), with a small
// picture of the superclass (the connection's first end) above the
// subclass.  In an analysis diagram the access stays as it is.  OK writes,
// "Abbrechen" changes nothing.
#include <string>

#include "dialogs/DialogKit.h"

class CConnection;
class CDiagramClasses;
struct EditInheritanceRequest;

namespace inheritancedialog {
enum : int {
  kAccessGroup = 1209,
  kPublic = 1136,
  kPrivate = 1144,
  kDiscriminator = 1014,
  kPreview = 30020,  // holds the class boxes 1019 (upper) and 1026 (lower)
};
}  // namespace inheritancedialog

class CDlgEditInheritance : public CDlgBase {
 public:
  static constexpr int kTemplateId = 132;
  CDlgEditInheritance(CDiagramClasses* diagram, CConnection* connection, QWidget* parent = nullptr);
  explicit CDlgEditInheritance(EditInheritanceRequest& request);

  const std::string& FirstClassName() const { return m_firstClassName; }
  const std::string& SecondClassName() const { return m_secondClassName; }

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  void PaintPreview(DrawContext& dc, const Rect& area);

  int m_access = -1;
  std::string m_discriminator;
  CConnection* m_connection;
  CDiagramClasses* m_diagram;
  std::string m_firstClassName;
  std::string m_secondClassName;
};

DialogTemplate EditInheritanceTemplate();
