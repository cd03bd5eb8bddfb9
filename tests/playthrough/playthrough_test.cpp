// The whole game headless: splash, title and main menu, the fifteen shipped rooms played by the
// shortest solutions that the room checker finds for them, then the ending and the return.
// Every wait of the run is named by what the game is doing in it and what the screen shows, and
// the run's list of waits is compared whole with the one that the solutions call for.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "key_script.h"
#include "level/level.h"
#include "room_search.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

constexpr int LAST_LEVEL = 15;
constexpr int TITLE_PASSES = 2;  // ENTER goes down as the second title pass begins
constexpr int BLINK_PASSES = 19;

static std::string shipped_room(int room_level) {
    char name[16];
    snprintf(name, sizeof name, "maps/%02d.map", room_level);
    return std::string(PLINTH_SOURCE_DIR) + "/" + name;
}

static int shipped_room_count() {
    int count = 0;
    for (int n = 1; n <= LAST_LEVEL; ++n)
        if (FILE* f = fopen(shipped_room(n).c_str(), "r")) {
            fclose(f);
            ++count;
        }
    return count;
}

// ---- Pictures ----

static BITMAP* copy_of_bitmap(BITMAP* b) {
    BITMAP* c = create_bitmap(b->w, b->h);
    blit(b, c, 0, 0, 0, 0, b->w, b->h);
    return c;
}

// Whether the screen shows the pictures drawn one over the other, at (0, 0), over before.
static bool screen_shows(BITMAP* before, std::initializer_list<BITMAP*> pictures) {
    BITMAP* expected = copy_of_bitmap(before);
    for (BITMAP* p : pictures) draw_sprite(expected, p, 0, 0);
    const bool same = same_pixels(expected, screen);
    destroy_bitmap(expected);
    return same;
}

static std::string seen(bool shown, const std::string& what) {
    return shown ? what : "NOT " + what;
}

// ---- The plan: what the run must do ----

struct Plan {
    std::vector<std::vector<KeyFrame>> ways;  // by level - 1
    long reward_frame = 0;  // the frame of room 3 in which its way earns the reward, or 0
};

static std::string room_frame(int room_level, long frame) {
    return "room " + std::to_string(room_level) + " frame " + std::to_string(frame);
}

static std::string blink_pass(int pass) {
    return "blink pass " + std::to_string(pass) + ": " +
           (pass % 2 == 0 ? "last_image over last_image2" : "last_image2");
}

// The waits of the whole run as "ms what".
static std::vector<std::string> planned_waits(const Plan& plan) {
    std::vector<std::string> w = {"2000 splash_image"};
    for (int pass = 1; pass <= TITLE_PASSES; ++pass) w.push_back("80 title_screen_image");
    w.push_back("300 title kept");
    w.push_back("30 main menu left");
    for (int n = 1; n <= LAST_LEVEL; ++n) {
        const long moves = static_cast<long>(plan.ways[n - 1].size());
        for (long f = 1; f <= moves; ++f) {
            if (n == REWARD_LEVEL && f == plan.reward_frame)
                w.push_back("4000 reward cache_image in " + room_frame(n, f));
            w.push_back("80 " + room_frame(n, f));
        }
        w.push_back("200 end of room " + std::to_string(n) + " by its exit: flash_image");
    }
    w.push_back("700 scene_image_1");
    w.push_back("3000 scene_image_2");
    for (int pass = 0; pass < BLINK_PASSES; ++pass) w.push_back("80 " + blink_pass(pass));
    w.push_back("1000 last blink picture kept");
    w.push_back("play_game returned");
    return w;
}

// The frame of room 3 in which its way shows the reward, played by the game on its own.
static long reward_frame_of(const std::vector<KeyFrame>& way) {
    const std::string room = shipped_room(REWARD_LEVEL);
    command_line_room = room.c_str();
    for (TileRow& row : tile_map) row.fill(TILE_FLOOR);
    level = REWARD_LEVEL;
    set_up_room();
    for (size_t f = 0; f < way.size(); ++f) {
        hold_keys(way[f]);
        if (run_frame() == FrameOutcome::room_ends_now) break;
        if (reward_shown == 1) return static_cast<long>(f + 1);
    }
    return 0;
}

// ---- The run, in a child process ----

// Follows the run wait by wait: names each wait, and holds the keys of the next frame.
struct Driver {
    const Plan* plan;
    std::vector<std::string> names;  // one per wait
    BITMAP* before = nullptr;        // the screen as the previous wait began
    enum { before_play, frames, level_end, ending } phase = before_play;
    int title_passes = 0;
    int room = 0;
    long frames_done = 0;
    bool reward_seen = false;
    int ending_step = 0;
};

static void give_up(Driver& d, const std::string& why, int fd);

static std::string name_wait(Driver& d, int fd) {
    if (d.names.empty()) return seen(screen_shows(d.before, {splash_image}), "splash_image");
    if (d.phase == Driver::before_play) {
        if (menu_done == 1) {
            d.phase = Driver::frames;
            d.room = 1;
            hold_keys(d.plan->ways[0][0]);
            return "main menu left";
        }
        if (key[KEY_ENTER]) return seen(same_pixels(d.before, screen), "title kept");
        if (++d.title_passes == TITLE_PASSES) hold_keys({KEY_ENTER});
        return seen(screen_shows(d.before, {title_screen_image}), "title_screen_image");
    }
    if (d.phase == Driver::frames) {
        const std::vector<KeyFrame>& way = d.plan->ways[d.room - 1];
        if (reward_shown == 1 && !d.reward_seen) {
            d.reward_seen = true;
            return seen(screen_shows(d.before, {cache_image}), "reward cache_image") + " in " +
                   room_frame(d.room, d.frames_done + 1);
        }
        ++d.frames_done;
        const std::string frame = room_frame(d.room, d.frames_done);
        if (player_died == 1) give_up(d, "died in " + frame, fd);
        if (level != d.room) give_up(d, "restarted in " + frame, fd);
        if (level_done == 1) {
            d.phase = Driver::level_end;
            hold_keys({});
            return frame + (d.frames_done == static_cast<long>(way.size()) ? "" : " (early end)");
        }
        if (d.frames_done >= static_cast<long>(way.size()))
            give_up(d, "not finished after the way's last move, " + frame, fd);
        hold_keys(way[d.frames_done]);
        return frame;
    }
    if (d.phase == Driver::level_end) {
        const bool by_exit = level_done == 1 && player_died == 0 && level == d.room;
        std::string name = "end of room " + std::to_string(d.room) +
                           (by_exit ? " by its exit: " : " NOT by its exit: ") +
                           seen(screen_shows(d.before, {flash_image}), "flash_image");
        d.frames_done = 0;
        if (++d.room <= LAST_LEVEL) {
            d.phase = Driver::frames;
            hold_keys(d.plan->ways[d.room - 1][0]);
        } else {
            d.phase = Driver::ending;
        }
        return name;
    }
    const int step = d.ending_step++;
    if (step == 0) return seen(screen_shows(d.before, {scene_image_1}), "scene_image_1");
    if (step == 1) return seen(screen_shows(d.before, {scene_image_2}), "scene_image_2");
    const int pass = step - 2;
    if (pass < BLINK_PASSES) {
        const bool shown = pass % 2 == 0 ? screen_shows(d.before, {last_image2, last_image})
                                         : screen_shows(d.before, {last_image2});
        return seen(shown, blink_pass(pass));
    }
    if (pass == BLINK_PASSES) return seen(same_pixels(d.before, screen), "last blink picture kept");
    return "a wait after the ending";
}

// Writes the waits named so far, each with its length, then "last" as the final line.
static void report(const Driver& d, const std::string& last, int fd) {
    std::string text;
    for (size_t i = 0; i < d.names.size(); ++i)
        text +=
            (i < rest_calls.size() ? std::to_string(rest_calls[i]) : "?") + " " + d.names[i] + "\n";
    text += last + "\n";
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
}

static void give_up(Driver& d, const std::string& why, int fd) {
    report(d, "gave up: " + why, fd);
    _exit(3);
}

[[noreturn]] static void run_whole_game(const Plan& plan, int fd) {
    alarm(120);                                   // a run that never ends is ended
    if (chdir(PLINTH_SOURCE_DIR) != 0) _exit(4);  // the game reads maps/NN.map from here
    Driver d;
    d.plan = &plan;
    d.before = copy_of_bitmap(screen);
    on_rest = [&d, fd](unsigned long) {
        std::string name = name_wait(d, fd);
        d.names.push_back(name);
        blit(screen, d.before, 0, 0, 0, 0, screen->w, screen->h);
    };
    hold_keys({});
    run_title_sequence();
    play_game();
    report(d, "play_game returned", fd);
    _exit(0);
}

static std::vector<std::string> lines_of(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(Playthrough, FifteenRoomsByTheirShortestSolutionsToTheEndingAndTheReturn) {
    if (shipped_room_count() < LAST_LEVEL)
        GTEST_SKIP() << "maps/ holds " << shipped_room_count() << " of the fifteen rooms";
    start_test_game();
    // The ending's pictures must differ, or the test could not tell them apart.
    BITMAP* black = create_bitmap(screen->w, screen->h);
    clear_to_color(black, makecol(0, 0, 0));
    auto over_black = [&](std::initializer_list<BITMAP*> pictures) {
        BITMAP* b = copy_of_bitmap(black);
        for (BITMAP* p : pictures) draw_sprite(b, p, 0, 0);
        return b;
    };
    const std::vector<BITMAP*> ending = {over_black({scene_image_1}), over_black({scene_image_2}),
                                         over_black({last_image2, last_image}),
                                         over_black({last_image2})};
    for (size_t i = 0; i < ending.size(); ++i)
        for (size_t j = i + 1; j < ending.size(); ++j)
            ASSERT_FALSE(same_pixels(ending[i], ending[j])) << "ending pictures " << i << ", " << j;
    for (BITMAP* b : ending) destroy_bitmap(b);
    destroy_bitmap(black);

    Plan plan;
    for (int n = 1; n <= LAST_LEVEL; ++n) {
        const SearchResult r = search_room(shipped_room(n), n, SearchGoal::finish_room);
        ASSERT_EQ(r.verdict, SearchVerdict::found) << "room " << n << " has no solution";
        plan.ways.push_back(r.solution);
    }
    plan.reward_frame = reward_frame_of(plan.ways[REWARD_LEVEL - 1]);
    start_test_game();

    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe_ends[0]);
        run_whole_game(plan, pipe_ends[1]);
    }
    close(pipe_ends[1]);
    const std::vector<std::string> waits = lines_of(pipe_ends[0]);
    close(pipe_ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the run did not return from play_game with status 0 (raw status " << status << ")";

    // Compared wait by wait, so that a failure names the first wait that went wrong.
    const std::vector<std::string> planned = planned_waits(plan);
    for (size_t i = 0; i < planned.size() || i < waits.size(); ++i) {
        const std::string want = i < planned.size() ? planned[i] : "(nothing)";
        const std::string got = i < waits.size() ? waits[i] : "(nothing)";
        if (want != got) {
            ADD_FAILURE() << "wait " << i << ": expected \"" << want << "\", the run had \"" << got
                          << "\""
                          << (i > 0 && i <= waits.size() ? ", after \"" + waits[i - 1] + "\"" : "");
            break;
        }
    }
    EXPECT_EQ(waits.size(), planned.size());
}
