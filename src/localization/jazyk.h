#pragma once
// Sets, once per run, the texts of the user's language that stay fixed while
// the program runs, and puts the default categories on the category buttons.

namespace prg {

// English texts for the language "en", Czech ones for "cs" (letter case
// ignored); any other language sets no texts and no default categories.
void jazyk();

}  // namespace prg
