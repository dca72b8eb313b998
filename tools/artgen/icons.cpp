#include "artwork.h"

void AddIcons(ArtworkList&) {}
