#include "artwork.h"

void AddBoards(ArtworkList&) {}
