#pragma once
// "Fenster auswählen": one of the open diagram windows, picked by its
// caption; the frame offers it when its window menu cannot list them all.
#include <string>
#include <vector>

#include "dialogs/DialogKit.h"

struct SelectWindowRequest;

class CDlgSelectWindow : public CDlgBase {
 public:
  explicit CDlgSelectWindow(SelectWindowRequest& request, QWidget* parent = nullptr);

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  SelectWindowRequest& m_request;
};
