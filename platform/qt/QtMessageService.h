#pragma once
// Message boxes on QMessageBox: the text alone under the application's
// title, German button texts, the first button as default.
#include <QMessageBox>
#include <QString>
#include <vector>

#include "platform/core/Ui.h"

// The icon that a box shows: MsgIcon::Auto is the question icon for yes/no
// questions and the exclamation icon for every other box.
MsgIcon ResolveMessageIcon(MsgButtons buttons, MsgIcon icon);

struct MessageButton {
  QString text;
  MsgAnswer answer;
};
// The buttons of a box in their order ("Ja", "Nein", "Abbrechen", "OK", ...).
std::vector<MessageButton> MessageButtonsOf(MsgButtons buttons);

class QtMessageService : public MessageService {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon) override;
  MsgAnswer ShowTitled(const std::string& title, const std::string& text, MsgButtons buttons,
                       MsgIcon icon) override;
};
