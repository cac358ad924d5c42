// bench-startup [runs] [program] [yardstick]: the time from process start
// until the first window is mapped, and the peak memory at that moment, of
// the program (default: quintaro beside this binary) and of a yardstick
// (default: bench-bare-startup, a bare Qt window), started alternately on a
// private X server (Xvfb, no window manager: its work would only add the
// same to both) in a fresh empty working directory each.
//
// A small X client watches the root window for the first map; at that event
// the started process is stopped, its peak resident memory (VmHWM) read from
// /proc, and the process killed. No code of the measured programs takes part,
// so the program is measured as it is installed. One run of each is a
// warm-up (file cache, font cache) and is not counted. Prints the medians and
// the ratios program / yardstick; exits 77 when Xvfb is not installed.
// BENCH_STARTUP_RECORD=file starts the program beside a copy of that record.

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool onPath(const char *program)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// A private X server for the whole benchmark; killed on destruction.
class XServer {
public:
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const std::string fd = std::to_string(fds[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        display_ = ":" + number;
        return !number.empty();
    }
    const std::string &display() const { return display_; }
    ~XServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Sample {
    double ms = 0; // process start to first map
    double kib = 0; // peak resident memory at that moment
};

long peakKib(pid_t pid)
{
    FILE *status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

class Watcher {
public:
    explicit Watcher(const std::string &display) : conn_(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(conn_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_request_check(conn_, xcb_change_window_attributes_checked(conn_, root_, XCB_CW_EVENT_MASK, &mask));
        ok_ = true;
    }
    ~Watcher() { xcb_disconnect(conn_); }
    bool ok() const { return ok_; }

    // Starts `program` in `dir` and waits for its first top-level map.
    bool measure(const std::string &program, const std::string &dir, const std::vector<std::string> &env,
                 Sample *out)
    {
        std::vector<char *> envp;
        for (const std::string &e : env)
            envp.push_back(const_cast<char *>(e.c_str()));
        envp.push_back(nullptr);
        char *argv[] = {const_cast<char *>(program.c_str()), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        const double start = nowMs();
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return false;

        xcb_window_t mapped = XCB_NONE;
        double at = 0;
        const double deadline = start + 20000;
        while (mapped == XCB_NONE && nowMs() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(conn_);
            if (!event) {
                if (xcb_connection_has_error(conn_) || waitpid(pid, nullptr, WNOHANG) == pid)
                    return false; // the program ended before it showed a window
                pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
                poll(&p, 1, 50);
                continue;
            }
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->event == root_ && !map->override_redirect) {
                    at = nowMs();
                    kill(pid, SIGSTOP);
                    mapped = map->window;
                }
            }
            std::free(event);
        }
        out->ms = at - start;
        out->kib = mapped != XCB_NONE ? peakKib(pid) : -1;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (mapped == XCB_NONE || out->kib < 0)
            return false;
        waitForDestroy(mapped);
        return true;
    }

private:
    // The killed program's windows are gone before the next one starts.
    void waitForDestroy(xcb_window_t window)
    {
        const double deadline = nowMs() + 5000;
        while (nowMs() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(conn_);
            if (!event) {
                pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
                poll(&p, 1, 50);
                continue;
            }
            const bool gone = (event->response_type & 0x7F) == XCB_DESTROY_NOTIFY
                              && reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == window;
            std::free(event);
            if (gone)
                return;
        }
    }

    xcb_connection_t *conn_;
    xcb_window_t root_ = XCB_NONE;
    bool ok_ = false;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string programs[2] = {std::filesystem::absolute(argc > 2 ? argv[2] : self / "quintaro").string(),
                                     std::filesystem::absolute(argc > 3 ? argv[3] : self / "bench-bare-startup").string()};
    if (!onPath("Xvfb")) {
        std::puts("Xvfb is not installed: skipped");
        return 77;
    }
    XServer server;
    if (!server.start()) {
        std::puts("Xvfb did not start");
        return 1;
    }
    Watcher watcher(server.display());
    if (!watcher.ok()) {
        std::puts("cannot watch the private X server");
        return 1;
    }

    char pattern[] = "/tmp/bench-startup-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::filesystem::path work = pattern;
    std::filesystem::create_directory(work / "runtime");
    std::filesystem::permissions(work / "runtime", std::filesystem::perms::owner_all);

    // The caller's environment, with the private display and nothing that
    // points to another window system.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        const char *const dropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR="};
        if (std::none_of(std::begin(dropped), std::end(dropped),
                         [&](const char *d) { return entry.rfind(d, 0) == 0; }))
            env.push_back(entry);
    }
    env.push_back("DISPLAY=" + server.display());
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_RUNTIME_DIR=" + (work / "runtime").string());

    const char *record = std::getenv("BENCH_STARTUP_RECORD");
    std::vector<double> ms[2], kib[2];
    int count = 0;
    bool failed = false;
    for (int i = 0; i <= runs && !failed; ++i) { // run 0 is the warm-up
        for (int k = 0; k < 2 && !failed; ++k) {
            const std::filesystem::path dir = work / ("run-" + std::to_string(count++));
            std::filesystem::create_directory(dir);
            // BENCH_STARTUP_RECORD=file: the program starts beside a copy of
            // that pupil's record (quintaro-progress.sqlite), as at school.
            if (k == 0 && record)
                std::filesystem::copy_file(record, dir / "quintaro-progress.sqlite");
            Sample s;
            if (!watcher.measure(programs[k], dir.string(), env, &s)) {
                std::printf("could not measure %s\n", programs[k].c_str());
                failed = true;
            } else if (i > 0) {
                ms[k].push_back(s.ms);
                kib[k].push_back(s.kib);
            }
        }
    }
    std::filesystem::remove_all(work);
    if (failed)
        return 1;

    const double qm = median(ms[0]), bm = median(ms[1]), qk = median(kib[0]), bk = median(kib[1]);
    // Every figure measured, or the run says it could not measure.
    for (const double figure : {qm, bm, qk, bk}) {
        if (!std::isfinite(figure) || figure <= 0) {
            std::puts("a figure is missing: nothing to compare");
            return 1;
        }
    }
    const auto range = [](const std::vector<double> &v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    std::printf("program %s, yardstick %s: %d runs each, alternating, after one warm-up each\n",
                programs[0].c_str(), programs[1].c_str(), runs);
    std::printf("start to first map  program %5.1f ms (%.1f-%.1f)  yardstick %5.1f ms (%.1f-%.1f)  ratio %.2f\n",
                qm, range(ms[0]).first, range(ms[0]).second, bm, range(ms[1]).first, range(ms[1]).second, qm / bm);
    std::printf("peak memory at map  program %5.1f MiB  yardstick %5.1f MiB  ratio %.2f\n", qk / 1024, bk / 1024,
                qk / bk);
    return 0;
}
