#include "artwork.h"

void AddBackgrounds(ArtworkList&) {}
