/*
 * Shows a modal message box with its own button captions and turns the clicked button into an
 * answer. ShowTitled does the work: it settles the icon, adds the buttons from MessageButtonsOf in
 * order, chooses the default and escape buttons and looks up the clicked one; Show merely supplies
 * the application's display name as title.
 */
#include "platform/qt/QtMessageService.h"

#include <QApplication>
#include <QPushButton>

// An explicit icon wins; Auto depends on whether the buttons include a No.
MsgIcon ResolveMessageIcon(MsgButtons buttons, MsgIcon icon) {
  if (icon != MsgIcon::Auto) return icon;
  return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgIcon::Question
                                                                              : MsgIcon::Exclamation;
}

// The order matters: ShowTitled makes the first button the default and, where there is no Cancel,
// the last one the escape button. The list has at least one entry for every input.
std::vector<MessageButton> MessageButtonsOf(MsgButtons buttons) {
  const MessageButton ok{"OK", MsgAnswer::Ok}, cancel{"Abbrechen", MsgAnswer::Cancel},
      yes{"Ja", MsgAnswer::Yes}, no{"Nein", MsgAnswer::No}, retry{"Wiederholen", MsgAnswer::Retry};
  switch (buttons) {
    case MsgButtons::OkCancel:
      return {ok, cancel};
    case MsgButtons::YesNo:
      return {yes, no};
    case MsgButtons::YesNoCancel:
      return {yes, no, cancel};
    case MsgButtons::RetryCancel:
      return {retry, cancel};
    case MsgButtons::Ok:
      break;
  }
  return {ok};
}

namespace {
QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Stop:
      return QMessageBox::Critical;
    default:
      return QMessageBox::NoIcon;
  }
}

// The role tells Qt where the platform's layout places the button; the answer itself comes from
// the pairs kept in ShowTitled.
QMessageBox::ButtonRole RoleOf(MsgAnswer a) {
  switch (a) {
    case MsgAnswer::Yes:
      return QMessageBox::YesRole;
    case MsgAnswer::No:
      return QMessageBox::NoRole;
    case MsgAnswer::Cancel:
      return QMessageBox::RejectRole;
    default:
      return QMessageBox::AcceptRole;
  }
}
}  // namespace

MsgAnswer QtMessageService::Show(const std::string& text, MsgButtons buttons, MsgIcon icon) {
  return ShowTitled(QGuiApplication::applicationDisplayName().toStdString(), text, buttons, icon);
}

MsgAnswer QtMessageService::ShowTitled(const std::string& title, const std::string& text, MsgButtons buttons,
                                       MsgIcon icon) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(QString::fromStdString(text));
  // Keeps Qt from reading text that looks like markup as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QtIcon(ResolveMessageIcon(buttons, icon)));

  const std::vector<MessageButton> list = MessageButtonsOf(buttons);
  // The box owns the buttons, so these pointers hold only while it exists.
  std::vector<std::pair<QAbstractButton*, MsgAnswer>> made;
  QAbstractButton* escape = nullptr;
  for (const MessageButton& b : list) {
    QPushButton* button = box.addButton(b.text, RoleOf(b.answer));
    made.emplace_back(button, b.answer);
    if (b.answer == MsgAnswer::Cancel) escape = button;
  }
  box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
  // Escape and the close box answer Cancel where there is one; a box with
  // only OK answers OK, a yes/no question "no": answers that change nothing.
  if (!escape) escape = made.size() == 1 ? made.front().first : made.back().first;
  box.setEscapeButton(escape);

  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& [button, answer] : made)
    if (button == clicked) return answer;
  // Reached when the clicked button is none of ours, or null; the box then counts as dismissed
  // with Escape.
  for (const auto& [button, answer] : made)
    if (button == escape) return answer;
  return list.back().answer;
}
