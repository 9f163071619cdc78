// The solver's contradiction check and transitive entry routines.
#include "Layout.h"
#include "Text.h"
#include "Unit2.h"
#include "Unit3.h"

namespace puzzle {

bool ContradictionCheck(const StringGrid&, int, int, std::string (&)[64][64]) { return false; }
TransitiveResult TransitiveTarget(int, int, int, int, int, int) { return {}; }
void TransitiveEntry(TForm3&) {}

} // namespace puzzle
