// What the engine tests share: tables built once per test program.
#pragma once

#include "engine/tables.h"

namespace orlo {

struct EngineTables {
    static void Ensure() {
        static const bool bBuilt = [] {
            InitPopcountTable();
            PregenerateTables();
            return true;
        }();
        (void)bBuilt;
    }
};

}  // namespace orlo
