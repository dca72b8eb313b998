#include "artwork.h"

void AddPieces(ArtworkList&) {}
