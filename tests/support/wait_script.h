// Driving the game through its waits: keys that change at given waits, a look at the screen
// during every wait, and a guard against the game ending the test program on its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "key_script.h"
#include "pictures.h"
#include "test_support.h"

// An exit() during a test that did not ask for one would end the program with status 0 and
// look like success; while armed, the guard turns such an exit into status 99.
void arm_exit_guard();
void disarm_exit_guard();

// The frames of a key script; throws std::invalid_argument naming a bad token.
std::vector<KeyFrame> parse_script_or_fail(const std::string& script);

// Keys by wait: token 0 is held from the start, token i from the start of wait i (0-based) on;
// the last token stays held. Before the keys change, probe (when given) looks at the game as
// the wait begins. More than max_waits waits means the game is stuck: the run is stopped.
void script_keys_by_wait(const std::string& script,
                         std::function<void(size_t wait)> probe = nullptr, size_t max_waits = 2000);
