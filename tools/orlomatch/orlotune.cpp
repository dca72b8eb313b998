// The engine with tables of a tuning run: the same program, its static tables read from a file.
#include <cstdio>

#include "engine/piecesquaretables.h"
#include "engine/ucci.h"
#include "tablefile.h"

int main(int argc, char** argv) {
    orlo::RestoreStaticTables();
    if (argc >= 2 && !orlomatch::ReadTables(argv[1])) {
        std::fprintf(stderr, "%s: not a table file\n", argv[1]);
        return 1;
    }
    return orlo::RunEngine(argc, argv);
}
