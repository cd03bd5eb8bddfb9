// The fuzz targets' frames and flashes take no time. Allegro's declaration makes this the
// library's own rest(), which the game's calls then reach.
#include <allegro.h>

void rest(unsigned int) {}
