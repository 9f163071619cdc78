// What the tests of the attribute dialog and the clue editor share: a 3 x 4 puzzle of names, wines
// and prices whose labels hold 24 to 27, and the dialogs' fields by object name.
#pragma once

#include "engine/Puzzle.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

inline engine::Puzzle Wines() {
    engine::Puzzle p;
    p.attributes = 3;
    p.records = 4;
    p.labels = {{"Priscilla", "Kurt", "Ana", "Bojan"}, {"shiraz", "port", "merlot", "cvi\xe8" "ek"}, {"$24", "$25", "$26", "$27"}};
    return p;
}

// The dialog's field `name`; a failure when it has none.
template <typename T> T* Field(const QWidget& dialog, const QString& name) {
    T* field = dialog.findChild<T*>(name);
    EXPECT_NE(field, nullptr) << name.toStdString();
    return field;
}
