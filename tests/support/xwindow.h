// Real-window tests: the real plinth program under a private Xvfb display, keys sent with
// xdotool, screenshots taken with ImageMagick's import and loaded with load_bitmap.
//
// A test program made with plinth_window_test() gets its own main(): it returns
// WINDOW_TEST_SKIP (CTest then reports the test as skipped) when the X tools are missing, and
// otherwise brings Allegro up headless (start_test_game) so that screenshots and the game's own
// images can be loaded and compared at the game's colour depth.
//
//     WindowGame game;
//     ASSERT_TRUE(game.start({"room.map"}));         // display, then the game, window focused
//     game.pass_title_and_menu();                     // splash, title, Enter, menu, Enter
//     game.key_down("Right"); sleep_ms(300); game.key_up("Right");
//     BITMAP* shot = game.screenshot("after_move");   // cells compared with area_shows()
//     destroy_bitmap(shot);
//     EXPECT_EQ(game.wait_for_exit(20000), 0);
//
// The destructor kills the game and Xvfb, so a failing test leaves nothing running.
#pragma once

#include <allegro.h>
#include <sys/types.h>

#include <string>
#include <vector>

// Exit status of a window test program when Xvfb, xdpyinfo, xwininfo, xprop, xdotool or import
// is missing.
constexpr int WINDOW_TEST_SKIP = 77;

// Whether every X tool that the harness runs is on PATH.
bool window_tools_present();
// Sleeps for real (rest() is the simulated clock in test programs).
void sleep_ms(int ms);

struct WindowGame {
    int display = -1;      // the X display number, :display
    pid_t xvfb_pid = -1;   // the private X server
    pid_t game_pid = -1;   // the plinth process, -1 once it has been waited for
    int exit_status = -1;  // the game's exit status once it has ended (128 + signal if killed)
    long window = 0;       // the game's X window id, 0 until found
    int window_x = 0, window_y = 0;  // the window's top-left corner on the root window
    std::string work_dir;  // a fresh folder for screenshots and the game's captured output
    // Xvfb's screen; the game's window is looked for at this size. Set before start().
    int screen_w = 640, screen_h = 480;
    // The whole factor by which the game enlarges its picture, centred on the screen;
    // screenshot() samples one pixel of each square.
    int picture_scale = 1;

    WindowGame();
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Starts Xvfb (screen_w x screen_h, 16 bits) on a free display number and waits until it
    // answers.
    bool start_display();
    // Starts the display if needed, then plinth (the build's binary) in dir with args, its
    // stdout and stderr captured; with find_window, waits for its window and focuses it.
    bool start(const std::vector<std::string>& args, const std::string& dir = "",
               bool find_window = true);
    // Finds the game's window (waiting up to timeout_ms), its position, and gives it the focus.
    bool focus_window(int timeout_ms = 10000);

    // Key names are X keysyms as xdotool takes them: Right, Left, Up, Down, Return, Escape,
    // Control_L, Tab, a, ... Each waits until xdotool has sent the event.
    void key_down(const std::string& keysym);
    void key_up(const std::string& keysym);
    void tap_key(const std::string& keysym);  // down and up
    // Holds keysym for ms milliseconds of real time.
    void hold_key(const std::string& keysym, int ms);
    // Waits out the splash (2 s), presses Return at the title, and Return again in the main
    // menu, so that the first room is running when it returns.
    void pass_title_and_menu();

    // The game's 640x480 picture (taken from the root window at the window's position, or
    // sampled from the enlarged picture; the whole screen stays in work_dir/name_root.bmp),
    // loaded at the current colour depth and saved as work_dir/name.bmp (convert it to PNG to
    // look at it).
    // The caller destroys the bitmap. nullptr when the capture fails.
    BITMAP* screenshot(const std::string& name);
    // Polls screenshots until picture_ok(shot) holds or timeout_ms passes; returns whether it did.
    template <typename Pred>
    bool wait_for_picture(Pred picture_ok, int timeout_ms, const std::string& name = "poll");

    // Whether the game is still running.
    bool running();
    // Waits up to timeout_ms for the game to end; returns its exit status, or -1 on timeout.
    int wait_for_exit(int timeout_ms);
    // Kills the game (if still running) and Xvfb.
    void stop();

    // What the game wrote so far.
    std::string game_stdout() const;
    std::string game_stderr() const;

    // Runs a program with DISPLAY set to this display; returns its exit status and its stdout.
    int run_x_tool(const std::vector<std::string>& argv, std::string* out = nullptr,
                   int timeout_ms = 10000);
};

template <typename Pred>
bool WindowGame::wait_for_picture(Pred picture_ok, int timeout_ms, const std::string& name) {
    for (int waited = 0;; waited += 100) {
        BITMAP* shot = screenshot(name);
        const bool ok = shot && picture_ok(shot);
        if (shot) destroy_bitmap(shot);
        if (ok) return true;
        if (waited >= timeout_ms) return false;
        sleep_ms(100);
    }
}

// Whether the screenshot shot shows the full-screen picture image at (0, 0) at nearly every pixel
// sampled on a 7-pixel grid (a cursor or text may cover a little of it); magenta pixels are not
// compared.
bool shot_shows_picture(BITMAP* shot, BITMAP* image);

// Runs a program in dir with the environment changed by env (a NAME=value entry sets NAME, a
// bare NAME removes it), waits up to timeout_ms (then kills it) and returns its exit status
// (128 + signal when killed, -1 when it could not run); its stdout and stderr go to the files
// named, or to /dev/null.
int run_program(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::string& dir, const std::string& stdout_file,
                const std::string& stderr_file, int timeout_ms);
// Reads a whole file ("" when missing).
std::string read_file(const std::string& path);
// The plinth program to run: $PLINTH_PROGRAM when set (to try another build), else this build's.
std::string plinth_program();
