#pragma once
// The class library's open and save dialogs, filtered by a file type. Tests
// answer them through responders instead of showing them.
#include "toolkit/folder_item.h"

#include <functional>

namespace toolkit {

// The open dialog: the chosen file, or nil when cancelled.
FolderItem GetOpenFolderItem(const QString& filter);

class SaveAsDialog {
 public:
  QString Title;
  QString SuggestedFileName;
  QString ActionButtonCaption;
  QString CancelButtonCaption;
  FolderItem InitialDirectory;
  QString Filter;

  // The file the user named, or nil when cancelled.
  FolderItem ShowModal();
};

struct OpenRequest {
  QString filter;
};
using OpenResponder = std::function<FolderItem(const OpenRequest&)>;
using SaveResponder = std::function<FolderItem(const SaveAsDialog&)>;
void setOpenResponder(OpenResponder responder);
void setSaveResponder(SaveResponder responder);

}  // namespace toolkit
