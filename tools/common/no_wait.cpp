// The game's waits, passed at once: a headless program plays frames as fast as they are worked
// out. Added to a program by plinth_headless_program() (CMakeLists.txt beside this file).
#include <allegro.h>

void rest(unsigned int) {}
