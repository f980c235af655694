#pragma once
// Sets, once per run, the texts of the user's language that stay fixed while
// the program runs, and puts the default categories on the category buttons.

namespace prg {

void jazyk();

}  // namespace prg
