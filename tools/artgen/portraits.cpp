#include "artwork.h"

void AddPortraits(ArtworkList&) {}
