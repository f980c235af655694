#pragma once
// The two pictures of the application bundle's Resources folder: the
// application's icon and the maker's logo. Each is read at the first call
// that finds it and kept from then on; while it cannot be read, every call
// looks for it again.
#include "toolkit/picture.h"

namespace prg {

// "Ikona.png": the application's icon; nullptr when it cannot be read.
toolkit::PicturePtr Ikona();
// "Marvok.png": the maker's logo; nullptr when it cannot be read.
toolkit::PicturePtr Marvok();

// Lets go of both kept pictures, as the end of the program does (tests).
void forgetPictures();

}  // namespace prg
