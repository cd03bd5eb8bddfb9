// Playing one room headless through the game's own frame loop, from a key script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "key_script.h"

struct ReplayEnd {
    long frames;        // frames played
    const char* ended;  // "exit", "death", "restart", "skip", "back" or "none"
};

// Sets level, reads room_path as a command-line room with set_up_room, then plays one frame per
// entry of frames with those keys held. When the room ends it runs the level end and stops.
// after_frame, when given, is called after every frame but the last with the number of frames
// played, so that a caller can print every frame's state and the last one with how it ended.
// Presents as the room driver's presenting says.
ReplayEnd replay_room(const std::string& room_path, int level, const std::vector<KeyFrame>& frames,
                      const std::function<void(long)>& after_frame = nullptr);
// replay_room from the run state at process start (black screen and back buffers), presenting
// only the room's last frame: `screen` is left with the room's last present, or a picture that
// its last frame drew over it, never the level end's flash. A room that ends before the script
// does is played again from the same start up to that frame, without after_frame, to present
// it. The presenting setting is put back afterwards.
ReplayEnd replay_room_to_picture(const std::string& room_path, int level,
                                 const std::vector<KeyFrame>& frames,
                                 const std::function<void(long)>& after_frame = nullptr);
