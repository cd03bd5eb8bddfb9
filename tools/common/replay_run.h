// Playing one room headless through the game's own frame loop, from a key script.
#pragma once

#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

#include "key_script.h"

struct ReplayEnd {
    long frames;        // frames played
    const char* ended;  // "exit", "death", "restart", "skip", "back" or "none"
};

// The screen as the last replay_room left it before the level end's flash: the last present
// of the room (or a picture that a frame drew over it). Made by the first replay_room.
extern BITMAP* replay_last_picture;

// Sets level, reads room_path as a command-line room with set_up_room, then plays one frame per
// entry of frames with those keys held. When the room ends it runs the level end and stops.
// after_frame, when given, is called after every frame but the last with the number of frames
// played, so that a caller can print every frame's state and the last one with how it ended.
ReplayEnd replay_room(const std::string& room_path, int level, const std::vector<KeyFrame>& frames,
                      const std::function<void(long)>& after_frame = nullptr);
