#pragma once
// The request with which the state view opens the transition dialog.
// Plain C++: the view fills it in, the dialog side runs the dialog on it.
#include "model/ElementEvent.h"
#include "platform/core/Ui.h"

// "Transition": the trigger that labels a transition, edited on a copy of
// the transition's label (with the label's owner, the state diagram); after
// OK the view takes the copy back.
struct EditTransitionRequest : DialogRequest {
  static constexpr int kTemplateId = 202;
  explicit EditTransitionRequest(const CElementEvent& label)
      : DialogRequest(kTemplateId), working(label.GetOwner(), label) {}
  CElementEvent working;
};
