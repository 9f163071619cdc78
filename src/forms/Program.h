// The program's three windows, created in the order main, composer, solver and wired so that
// each handler reaches the windows it reads and writes.
#pragma once

#include "forms/MainUnit.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"

namespace puzzle {

struct Program {
    TMainform Mainform;
    TForm2 Form2;
    TForm3 Form3;

    Program() {
        Mainform.Form2 = &Form2;
        Mainform.Form3 = &Form3;
        Form2.Mainform = &Mainform;
        Form3.Mainform = &Mainform;
        Form3.Form2 = &Form2;
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

} // namespace puzzle
