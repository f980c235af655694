#pragma once
// The special folders of the class library, mapped to Linux places. Tests
// redirect each of them with setOverride().
#include "toolkit/folder_item.h"

namespace toolkit {

class SpecialFolder {
 public:
  enum Kind { UserHome, Applications, Preferences, Documents, Resources };

  static FolderItem get(Kind kind);
  static FolderItem UserHomeFolder() { return get(UserHome); }
  static FolderItem ApplicationsFolder() { return get(Applications); }
  static FolderItem PreferencesFolder() { return get(Preferences); }
  static FolderItem DocumentsFolder() { return get(Documents); }
  static FolderItem ResourcesFolder() { return get(Resources); }

  static void setOverride(Kind kind, const QString& path);
  static void clearOverrides();
};

}  // namespace toolkit
