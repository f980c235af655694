/*
 * ShowModal either hands the dialog to the responder set through setResponder or builds a
 * QMessageBox from the fields. It runs that box modally and maps the clicked button back to one of
 * the three button members, so callers compare the answer by address.
 */
#include "toolkit/message_dialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {
MessageDialog::Responder& responder() {
  // One responder shared by every dialog, created on first use.
  static MessageDialog::Responder r;
  return r;
}
}  // namespace

MessageDialog::MessageDialog() {
  // Only the action button starts visible; the Cancel and "Don't Save" captions are ready but stay
  // hidden until Visible is set.
  ActionButton.Caption = QStringLiteral("OK");
  ActionButton.Visible = true;
  CancelButton.Caption = QStringLiteral("Cancel");
  AlternateActionButton.Caption = QStringLiteral("Don't Save");
}

void MessageDialog::setResponder(Responder r) { responder() = std::move(r); }

MessageDialogButton* MessageDialog::ShowModal() {
  if (responder()) return responder()(*this);
  QMessageBox box;
  // Texts from outside (a server's version text, say) show as they are.
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(Title);
  box.setText(Message);
  box.setInformativeText(Explanation);
  switch (Icon) {
    case Caution: box.setIcon(QMessageBox::Warning); break;
    case Stop: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    // Note and any value outside the enum show the information icon.
    default: box.setIcon(QMessageBox::Information); break;
  }
  QPushButton* action = ActionButton.Visible ? box.addButton(ActionButton.Caption, QMessageBox::AcceptRole) : nullptr;
  QPushButton* alternate =
      AlternateActionButton.Visible ? box.addButton(AlternateActionButton.Caption, QMessageBox::DestructiveRole) : nullptr;
  QPushButton* cancel = CancelButton.Visible ? box.addButton(CancelButton.Caption, QMessageBox::RejectRole) : nullptr;
  if (action) box.setDefaultButton(action);
  if (cancel) box.setEscapeButton(cancel);
  box.exec();
  QAbstractButton* pressed = box.clickedButton();
  if (pressed && pressed == action) return &ActionButton;
  if (pressed && pressed == alternate) return &AlternateActionButton;
  // Escape, closing the window, or no click at all all land here, even when the cancel button was
  // not shown.
  return &CancelButton;
}

}  // namespace toolkit
