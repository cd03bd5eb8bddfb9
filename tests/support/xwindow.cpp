#include "xwindow.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "shell/shell.h"
#include "test_support.h"

#ifndef PLINTH_PROGRAM
#define PLINTH_PROGRAM "plinth"
#endif
#ifndef PLINTH_BUILD_DIR
#define PLINTH_BUILD_DIR "."
#endif

void sleep_ms(int ms) {
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0) {
    }
}

static bool on_path(const char* program) {
    const char* path = getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool window_tools_present() {
    for (const char* tool : {"Xvfb", "xdpyinfo", "xwininfo", "xprop", "xdotool", "import"})
        if (!on_path(tool)) return false;
    return true;
}

std::string plinth_program() {
    const char* other = getenv("PLINTH_PROGRAM");
    return other && *other ? other : PLINTH_PROGRAM;
}

std::string read_file(const std::string& path) {
    std::string text;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
    return text;
}

static void redirect(int fd, const std::string& file) {
    const int to =
        open(file.empty() ? "/dev/null" : file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (to >= 0) {
        dup2(to, fd);
        close(to);
    }
}

// Starts argv in its own process group, so that stop() can end it with all its children.
static pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::string& dir, const std::string& stdout_file,
                   const std::string& stderr_file) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setpgid(0, 0);
    for (const std::string& e : env) {
        if (e.find('=') == std::string::npos)
            unsetenv(e.c_str());
        else
            putenv(strdup(e.c_str()));
    }
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, 0);
    redirect(1, stdout_file);
    redirect(2, stderr_file);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

static int status_of(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

// Waits up to timeout_ms for pid; returns its status, or -1 (still running) on timeout.
static int wait_pid(pid_t pid, int timeout_ms) {
    for (int waited = 0;; waited += 10) {
        int raw = 0;
        const pid_t done = waitpid(pid, &raw, WNOHANG);
        if (done == pid) return status_of(raw);
        if (done < 0) return -1;
        if (waited >= timeout_ms) return -1;
        sleep_ms(10);
    }
}

// Asks the process group to end (Xvfb then removes its lock file), and kills it after a second.
static void kill_group(pid_t pid) {
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    if (wait_pid(pid, 1000) != -1) return;
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int raw;
    waitpid(pid, &raw, 0);
}

int run_program(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::string& dir, const std::string& stdout_file,
                const std::string& stderr_file, int timeout_ms) {
    const pid_t pid = spawn(argv, env, dir, stdout_file, stderr_file);
    if (pid < 0) return -1;
    const int status = wait_pid(pid, timeout_ms);
    if (status == -1) {
        kill_group(pid);
        return -1;
    }
    return status;
}

WindowGame::WindowGame() {
    char pattern[] = "/tmp/plinth-window-XXXXXX";
    const char* made = mkdtemp(pattern);
    work_dir = made ? made : "/tmp";
}

WindowGame::~WindowGame() {
    stop();
    // The screenshots and the game's output stay behind only when a test failed, to look at.
    if (!::testing::Test::HasFailure() && work_dir != "/tmp") {
        std::error_code ignored;
        std::filesystem::remove_all(work_dir, ignored);
    }
}

int WindowGame::run_x_tool(const std::vector<std::string>& argv, std::string* out, int timeout_ms) {
    const std::string out_file = work_dir + "/tool.out";
    const int status = run_program(argv, {"DISPLAY=:" + std::to_string(display)}, "", out_file,
                                   work_dir + "/tool.err", timeout_ms);
    if (out) *out = read_file(out_file);
    return status;
}

// Reads the display number that Xvfb writes to its -displayfd pipe once it accepts clients;
// -1 when it writes none within timeout_ms.
static int read_display_number(int fd, int timeout_ms) {
    std::string text;
    for (int waited = 0; waited < timeout_ms && text.find('\n') == std::string::npos;) {
        pollfd ready{fd, POLLIN, 0};
        const int n = poll(&ready, 1, 100);
        waited += 100;
        if (n <= 0) continue;
        char buf[16];
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got <= 0) break;  // Xvfb ended without a display
        text.append(buf, got);
    }
    if (text.find('\n') == std::string::npos) return -1;
    return std::atoi(text.c_str());
}

bool WindowGame::start_display() {
    if (xvfb_pid > 0) return true;
    // Xvfb takes a display number that no other server holds and says which: no guessing at
    // numbers that other programs on the machine may be using.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    fcntl(fds[1], F_SETFD, 0);  // the write end goes to Xvfb
    const std::string size = std::to_string(screen_w) + "x" + std::to_string(screen_h) + "x16";
    const pid_t pid = spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp"},
        {}, "", "", work_dir + "/xvfb.err");
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    display = read_display_number(fds[0], 20000);
    close(fds[0]);
    if (display >= 0) {
        for (int waited = 0; waited < 10000; waited += 50) {
            if (run_x_tool({"xdpyinfo"}, nullptr, 2000) == 0) {
                xvfb_pid = pid;
                return true;
            }
            sleep_ms(50);
        }
    }
    kill_group(pid);
    display = -1;
    return false;
}

bool WindowGame::start(const std::vector<std::string>& args, const std::string& dir,
                       bool find_window) {
    if (!start_display()) return false;
    std::vector<std::string> argv = {plinth_program()};
    argv.insert(argv.end(), args.begin(), args.end());
    game_pid = spawn(argv, {"DISPLAY=:" + std::to_string(display)},
                     dir.empty() ? std::string(PLINTH_BUILD_DIR) : dir, work_dir + "/game.out",
                     work_dir + "/game.err");
    if (game_pid < 0) return false;
    exit_status = -1;
    return !find_window || focus_window();
}

// The game's window is the one window of the screen's size among the root's children: Allegro
// names only a small helper window "plinth", so the search goes by size (nothing else runs on
// the display).
static long find_game_window(const std::string& children, const std::string& size) {
    std::stringstream lines(children);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(" " + size + "+") == std::string::npos) continue;
        const size_t id = line.find("0x");
        if (id != std::string::npos) return std::strtol(line.c_str() + id, nullptr, 16);
    }
    return 0;
}

bool WindowGame::focus_window(int timeout_ms) {
    for (int waited = 0; window == 0; waited += 50) {
        std::string children;
        if (run_x_tool({"xwininfo", "-root", "-children"}, &children) == 0)
            window = find_game_window(children,
                                      std::to_string(screen_w) + "x" + std::to_string(screen_h));
        if (window != 0) break;
        if (waited >= timeout_ms || !running()) return false;
        sleep_ms(50);
    }
    const std::string id = std::to_string(window);
    for (int waited = 0;; waited += 50) {
        std::string info;
        run_x_tool({"xwininfo", "-id", id}, &info);
        if (info.find("IsViewable") != std::string::npos) {
            const size_t x = info.find("Absolute upper-left X:");
            const size_t y = info.find("Absolute upper-left Y:");
            if (x != std::string::npos) window_x = std::atoi(info.c_str() + x + 22);
            if (y != std::string::npos) window_y = std::atoi(info.c_str() + y + 22);
            break;
        }
        if (waited >= timeout_ms || !running()) return false;
        sleep_ms(50);
    }
    // No window manager runs on the private display, so the test gives the focus itself.
    run_x_tool({"xdotool", "windowfocus", "--sync", id}, nullptr, 3000);
    return true;
}

void WindowGame::key_down(const std::string& keysym) {
    run_x_tool({"xdotool", "keydown", keysym});
}

void WindowGame::key_up(const std::string& keysym) {
    run_x_tool({"xdotool", "keyup", keysym});
}

void WindowGame::tap_key(const std::string& keysym) {
    key_down(keysym);
    sleep_ms(150);  // long enough for one 80 ms frame or 30 ms menu pass to see it held
    key_up(keysym);
}

void WindowGame::hold_key(const std::string& keysym, int ms) {
    key_down(keysym);
    sleep_ms(ms);
    key_up(keysym);
}

bool shot_shows_picture(BITMAP* shot, BITMAP* image) {
    const int mask = bitmap_mask_color(image);
    int sampled = 0, same = 0;
    for (int y = 0; y < image->h; y += 7)
        for (int x = 0; x < image->w; x += 7) {
            const int p = getpixel(image, x, y);
            if (p == mask) continue;
            const int q = getpixel(shot, x, y);
            ++sampled;
            same += getr(p) == getr(q) && getg(p) == getg(q) && getb(p) == getb(q);
        }
    return sampled > 0 && same * 100 >= sampled * 98;
}

void WindowGame::pass_title_and_menu() {
    // Return held through the splash leaves the title at its first pass and chooses the
    // menu's first entry at once. It is released once the game has shown one of the three
    // pictures and then none of them (the window is black before the splash).
    const auto before_play = [](BITMAP* shot) {
        return shot_shows_picture(shot, splash_image) ||
               shot_shows_picture(shot, title_screen_image) || shot_shows_picture(shot, menu_image);
    };
    key_down("Return");
    wait_for_picture(before_play, 10000, "menu_poll");
    wait_for_picture([&](BITMAP* shot) { return !before_play(shot); }, 15000, "menu_poll");
    key_up("Return");
}

BITMAP* WindowGame::screenshot(const std::string& name) {
    const std::string bmp = work_dir + "/" + name + "_root.bmp";
    if (run_x_tool({"import", "-window", "root", "BMP3:" + bmp}) != 0) return nullptr;
    BITMAP* root = load_bitmap(bmp.c_str(), nullptr);
    if (!root) return nullptr;
    BITMAP* shot = create_bitmap(640, 480);
    clear_to_color(shot, makecol(0, 0, 0));
    if (picture_scale == 1) {
        blit(root, shot, window_x, window_y, 0, 0, 640, 480);
    } else {
        const int left = window_x + (screen_w - 640 * picture_scale) / 2;
        const int top = window_y + (screen_h - 480 * picture_scale) / 2;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                putpixel(shot, x, y,
                         getpixel(root, left + x * picture_scale, top + y * picture_scale));
    }
    destroy_bitmap(root);
    save_bitmap((work_dir + "/" + name + ".bmp").c_str(), shot, nullptr);
    return shot;
}

bool WindowGame::running() {
    if (game_pid <= 0) return false;
    int raw = 0;
    if (waitpid(game_pid, &raw, WNOHANG) == game_pid) {
        exit_status = status_of(raw);
        game_pid = -1;
        return false;
    }
    return true;
}

int WindowGame::wait_for_exit(int timeout_ms) {
    if (game_pid <= 0) return exit_status;
    const int status = wait_pid(game_pid, timeout_ms);
    if (status == -1) return -1;
    exit_status = status;
    game_pid = -1;
    return status;
}

void WindowGame::stop() {
    if (game_pid > 0) kill_group(game_pid);
    game_pid = -1;
    if (xvfb_pid > 0) kill_group(xvfb_pid);
    xvfb_pid = -1;
}

std::string WindowGame::game_stdout() const {
    return read_file(work_dir + "/game.out");
}
std::string WindowGame::game_stderr() const {
    return read_file(work_dir + "/game.err");
}
