#pragma once
// The class library's MessageDialog: a modal question with an icon, a
// message, an explanation and up to three buttons. The action button is the
// default (Return); the cancel button answers Escape. Tests answer dialogs
// through a responder instead of showing them.
#include <QString>

#include <functional>

namespace toolkit {

class MessageDialog;

struct MessageDialogButton {
  QString Caption;
  bool Visible = false;
};

class MessageDialog {
 public:
  enum IconKind { Note = 0, Caution = 1, Stop = 2, Question = 3 };

  MessageDialog();

  int Icon = Note;
  QString Title;
  QString Message;
  QString Explanation;
  MessageDialogButton ActionButton;
  MessageDialogButton CancelButton;
  MessageDialogButton AlternateActionButton;

  // Shows the dialog modally; answers the button pressed (the cancel button
  // when the dialog is closed otherwise).
  MessageDialogButton* ShowModal();

  // Tests: every ShowModal asks the responder instead of showing a window.
  using Responder = std::function<MessageDialogButton*(MessageDialog&)>;
  static void setResponder(Responder responder);
};

}  // namespace toolkit
