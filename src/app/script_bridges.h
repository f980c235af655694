#pragma once
// Bridges to the application's compiled scripts. Each bridge runs its script
// with the values in order: a 32-bit integer as an integer parameter, any
// other value as its text; an empty list runs the script without any. A
// missing or failing script does not stop the caller.
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace prg {

// Script 168: opens the URL in the web browser. (URL)
void OtevriSafari(const QVariantList& parameters);
inline void OtevriSafari(const QString& url) { OtevriSafari(QVariantList{url}); }

// Script 169: shows an item in a file manager window, selected. (native path)
void FindFinderTarget(const QVariantList& parameters);
inline void FindFinderTarget(const QString& nativePath) { FindFinderTarget(QVariantList{nativePath}); }

// Script 170: hands an e-mail message to the user's mail program.
// (address, subject, body)
void PosliMail(const QVariantList& parameters);
inline void PosliMail(const QString& address, const QString& subject, const QString& body) {
  PosliMail(QVariantList{address, subject, body});
}

// The parameters a bridge gives its script for these values.
QVariantList scriptParameters(const QVariantList& values);

// Registers the program's own scripts under their numbers, leaving alone
// any number that already has one (tests register theirs first).
void registerDefaultScripts();

// What the program's own scripts do, with their ways out to the desktop
// given, so that each can be tried alone.
// 169: asks the file manager to show the item (showItems answers whether it
// did); else opens the folder that holds it.
void revealItem(const QString& nativePath, const std::function<bool(const QUrl& item)>& showItems,
                const std::function<void(const QUrl& folder)>& openUrl);
// 170: the mailto: URL of a message; every part percent-encoded, so that no
// text can add a header of its own.
QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body);

}  // namespace prg
