// Orlo: the engine program, which speaks UCCI on its standard input and output.
#include "engine/piecesquaretables.h"
#include "engine/ucci.h"

int main(int argc, char** argv) {
    orlo::RestoreStaticTables();
    return orlo::RunEngine(argc, argv);
}
