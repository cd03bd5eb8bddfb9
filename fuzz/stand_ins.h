// The game brought up for the reader-and-rules fuzz target: every picture, the screen and the
// back buffers one pixel, every sound a silent stand-in, so a frame costs the rules alone.
#pragma once

// Brings Allegro up with no system driver and gives every image and sample handle a stand-in;
// nothing is read from disk. Exits with status 1 when Allegro cannot start.
void start_with_stand_ins();
