/*
 * Each dialog first checks its responder, a std::function held in a function-local static. When a
 * responder is set, it supplies the answer and no dialog is shown. Otherwise a modal QFileDialog
 * is built and run, and cancelling gives a nil FolderItem.
 */
#include "toolkit/file_dialogs.h"

#include <QFileDialog>

namespace toolkit {

namespace {
OpenResponder& openResponder() {
  static OpenResponder r;
  return r;
}
SaveResponder& saveResponder() {
  static SaveResponder r;
  return r;
}
}  // namespace

void setOpenResponder(OpenResponder responder) { openResponder() = std::move(responder); }
void setSaveResponder(SaveResponder responder) { saveResponder() = std::move(responder); }

FolderItem GetOpenFolderItem(const QString& filter) {
  // The responder gets only the filter, and whatever it returns, nil included, is the answer.
  if (openResponder()) return openResponder()(OpenRequest{filter});
  QFileDialog dialog;
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilter(filter);
  // Both a rejected dialog and an accepted one with nothing selected give the default, nil
  // FolderItem.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return FolderItem(dialog.selectedFiles().first());
}

FolderItem SaveAsDialog::ShowModal() {
  // The responder receives the whole SaveAsDialog, so it can check every field that was set.
  if (saveResponder()) return saveResponder()(*this);
  QFileDialog dialog;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog, so that the button captions can be set.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setWindowTitle(Title);
  // A nil InitialDirectory leaves Qt's own starting folder.
  if (!InitialDirectory.isNull()) dialog.setDirectory(InitialDirectory.NativePath());
  // The suggested name is passed even when it is empty.
  dialog.selectFile(SuggestedFileName);
  if (!Filter.isEmpty()) dialog.setNameFilter(Filter);
  // An empty caption keeps Qt's default label for that button.
  if (!ActionButtonCaption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, ActionButtonCaption);
  if (!CancelButtonCaption.isEmpty()) dialog.setLabelText(QFileDialog::Reject, CancelButtonCaption);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return FolderItem(dialog.selectedFiles().first());
}

}  // namespace toolkit
