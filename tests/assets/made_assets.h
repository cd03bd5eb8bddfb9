// The asset maker run once per test process into a fresh folder, and its pictures read back.
#pragma once

#include <allegro.h>

#include <string>

// The folder that the maker wrote into (made on first use); fails the test if the maker failed.
const std::string& made_folder();
// Runs the maker into out_dir; returns its exit status.
int run_asset_maker(const std::string& out_dir);
// Reads a picture of the made folder as 32-bit pixels (nullptr if it cannot be read). Cached.
BITMAP* made_picture(const std::string& relative_path);
// Reads a picture as the game does, into its 16-bit screen format. Cached.
BITMAP* made_picture_16(const std::string& relative_path);
// The file's bytes.
std::string file_bytes(const std::string& path);
