#pragma once
// The name of a pseudo-state - history, deep history, start, end or group
// state - with the element's symbol drawn beside it while a project is
// open.  The window title names the kind; the caller takes the name.
#include <string>

#include "dialogs/DialogKit.h"

struct EditSmallStateRequest;

namespace smallstatedialog {
enum : int {
  kName = 1246,
  kSymbol = 1125,  // the square of history, start and end symbols
  kGroup = 1174,   // the frame of a group state
};
}  // namespace smallstatedialog

class CDlgEditSmallState : public CDlgBase {
 public:
  static constexpr int kTemplateId = 177;
  explicit CDlgEditSmallState(EditSmallStateRequest& request, QWidget* parent = nullptr);

  const std::string& GetName() const { return m_name; }
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  void PaintSymbol(DrawContext& dc, const Rect& area);
  void PaintGroup(DrawContext& dc, const Rect& area);

  std::string m_name;
  int m_kind;
  EditSmallStateRequest& m_request;
};

DialogTemplate EditSmallStateTemplate();
// The window title of the dialog for a SmallStateKind.
std::string SmallStateCaption(int kind);
