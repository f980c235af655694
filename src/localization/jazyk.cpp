#include "localization/jazyk.h"

#include "app/prg.h"

namespace prg {

void jazyk() { jmenoSlozky = QStringLiteral("Vornex"); }

}  // namespace prg
