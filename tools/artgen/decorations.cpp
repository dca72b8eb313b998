#include "artwork.h"

void AddDecorations(ArtworkList&) {}
