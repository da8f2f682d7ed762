// Start-up timing under X: launches a program, waits for the X server to report that a
// top-level window with the expected title was mapped, then for the first drawing into it (the
// first frame, seen through the DAMAGE extension), and reads the program's peak resident
// memory. No polling: the wait blocks on X events (CreateNotify, MapNotify, PropertyNotify,
// DamageNotify).
//
// Usage: startup_probe [--samples FILE] RUNS TITLE_A PROGRAM_A [ARGS...] -- TITLE_B PROGRAM_B
//        [ARGS...]
// Runs A and B alternately (one warm-up each, not counted), then prints both rows side by side
// with the ratio A/B, and the median and quartiles of the ratios of each pair of runs, which a
// machine that slows down and speeds up disturbs least. In B's arguments, %W and %H become the
// width and height of A's window, so that B can open a window of the same size. --samples
// writes every run as a line "A|B <tab> ms to the map <tab> peak KiB <tab> ms to the first
// frame".
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

struct Program {
    std::string title;
    std::vector<std::string> argv;
};

// Both times count from just before the fork. Width and height stay 0 when the server gives no
// geometry for the window.
struct Sample {
    double milliseconds = 0;
    double firstFrameMs = 0;
    double peakKib = 0;
    int width = 0, height = 0;
};

[[noreturn]] void die(const std::string& why)
{
    std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
    std::exit(2);
}

// The 0 asks the server to create the atom if it does not exist yet, so a missing reply means a
// failed request and not an unknown name.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!r)
        die(std::string("no atom ") + name);
    const xcb_atom_t a = r->atom;
    std::free(r);
    return a;
}

// Reads at most 1024 units of four bytes. A window that is already gone, a missing property and
// one of another type all give an empty string, so callers need no error path. The value has no
// terminator, hence the explicit length.
std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr);
    if (!r)
        return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(r)),
                      size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return value;
}

// The kernel keeps the peak in the VmHWM line, in KiB. atof skips the blanks after the six
// characters of the label and stops at the unit. The result is 0 when the line cannot be read, as
// for a process that has ended.
double peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6);
    return 0;
}

// Holds one X connection for all runs, so the set-up cost stays outside the timings. Runs must
// follow one another, since they share its event queue.
class Probe {
public:
    Probe()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            die("cannot open the X display (is DISPLAY set?)");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_netWmName = atom(m_c, "_NET_WM_NAME");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            die("the X server has no DAMAGE extension");
        // The server assigns extension event numbers at run time, so the number is worked out here
        // and compared in run() with an if; it could not be a case label.
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // DAMAGE expects a client to negotiate the version before it makes other requests. The
        // reply itself is of no interest and is only freed.
        std::free(xcb_damage_query_version_reply(
            m_c, xcb_damage_query_version(m_c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        m_utf8 = atom(m_c, "UTF8_STRING");
        // Selected on the root, this mask reports the creation and mapping of its direct children,
        // whichever program owns them.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
    }
    ~Probe() { xcb_disconnect(m_c); }

    // Starts the program, follows X events until the window with its title is mapped and drawn
    // into, then measures and kills it. A program that ends early or takes too long ends the whole
    // probe through die.
    Sample run(const Program& p)
    {
        // Throws away events left by the previous run's windows, which could otherwise be taken
        // for this program's.
        drain();
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid < 0)
            die(std::strerror(errno));
        if (pid == 0) {
            std::vector<char*> args;
            for (const std::string& a : p.argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            // _Exit leaves without flushing the stdio buffers copied from the parent, which would
            // print their contents twice. It is reached only when execvp fails; the parent learns
            // of that from waitpid.
            std::_Exit(127);
        }

        // Windows mapped before their title matched. A later title change on one of them can still
        // settle the search.
        std::set<xcb_window_t> mapped;
        xcb_window_t found = XCB_NONE;
        double mapMs = 0;
        bool drawn = false;
        const auto since = [&start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        while (!drawn) {
            // The queue is tried before the socket: xcb may have read events in while waiting for
            // a reply, as in hasTitle, and poll would not see those.
            xcb_generic_event_t* e = xcb_poll_for_event(m_c);
            if (!e) {
                if (xcb_connection_has_error(m_c))
                    die("lost the X connection");
                pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
                // Zero means a second passed without data; only then are the child's end and the
                // 60-second limit looked at. An interrupted poll simply goes round again.
                if (poll(&fd, 1, 1000) == 0) {
                    int status = 0;
                    if (waitpid(pid, &status, WNOHANG) == pid)
                        die(p.argv[0] + " ended before its window was mapped");
                    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60))
                        die(p.argv[0] + (found == XCB_NONE
                                             ? ": no window titled \"" + p.title + "\" within 60 s"
                                             : ": its window was not drawn within 60 s"));
                }
                continue;
            }
            // The top bit marks events sent by another client and is masked off. Errors of
            // unchecked requests, such as those on a window that has just vanished, arrive as type
            // 0 and fall through to the default.
            const uint8_t type = e->response_type & 0x7f;
            if (type == m_damageEvent) {
                auto* de = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (found != XCB_NONE && de->drawable == found)
                    drawn = true;
                std::free(e);
                continue;
            }
            switch (type) {
            case XCB_CREATE_NOTIFY: {
                // Titles may arrive after the map; watch the new window's properties. Its
                // drawing is watched from the start, so that no first frame is missed.
                auto* ce = reinterpret_cast<xcb_create_notify_event_t*>(e);
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(m_c, ce->window, XCB_CW_EVENT_MASK, &mask);
                // The damage object goes with the window.
                xcb_damage_create(m_c, xcb_generate_id(m_c), ce->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                // Requests wait in xcb's buffer until flushed, and the poll above does not send
                // them; without this the loop could sleep while the window goes unwatched.
                xcb_flush(m_c);
                break;
            }
            case XCB_MAP_NOTIFY: {
                auto* me = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (me->event == m_root && found == XCB_NONE) {
                    mapped.insert(me->window);
                    // The clock is read after the title query, so its round trip is part of the
                    // map time.
                    if (hasTitle(me->window, p.title)) {
                        found = me->window;
                        mapMs = since();
                    }
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                auto* pe = reinterpret_cast<xcb_property_notify_event_t*>(e);
                // A window that is not mapped yet is passed over even if its title fits; its
                // MapNotify will check the title again.
                if (found == XCB_NONE && mapped.count(pe->window) &&
                    hasTitle(pe->window, p.title)) {
                    found = pe->window;
                    mapMs = since();
                }
                break;
            }
            default:
                break;
            }
            std::free(e);
        }
        Sample s;
        s.milliseconds = mapMs;
        // Read before the geometry request and the sleep, so that neither counts towards the first
        // frame.
        s.firstFrameMs = since();
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, found), nullptr);
        if (g) {
            s.width = g->width;
            s.height = g->height;
            std::free(g);
        }
        // Let the first paint happen before the memory figure is taken.
        usleep(300 * 1000);
        // Must come before the kill, since a dead process no longer reports its memory. The
        // waitpid after it makes sure the program is gone before the next run starts.
        s.peakKib = peakResidentKib(pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return s;
    }

private:
    // Tries the UTF-8 title first and the older WM_NAME only when that differs. The match is
    // exact, not by part of the title.
    bool hasTitle(xcb_window_t w, const std::string& title)
    {
        return property(m_c, w, m_netWmName, m_utf8) == title ||
               property(m_c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == title;
    }

    void drain()
    {
        roundTrip();
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_c))
            std::free(e);
    }

    // The server answers in order, so once this reply is in, events caused by earlier requests are
    // in the queue as well. drain() relies on that before it empties the queue.
    void roundTrip()
    {
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_netWmName = XCB_NONE, m_utf8 = XCB_NONE;
    uint8_t m_damageEvent = 0;
};

// Interpolates between the two nearest sorted values: for 10, 20, 30, 40 and q = 0.25 the position
// is 0.75, giving 17.5. The list must not be empty; main ensures this by refusing fewer than one
// run. It is taken by value because it gets sorted.
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t lo = size_t(pos);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

struct Summary {
    double median, q1, q3, min, max, peakMib;
};

// The values are given in the order of Summary's fields. Peak memory is the median over the runs,
// turned from KiB into MiB.
Summary summarise(const std::vector<Sample>& samples)
{
    std::vector<double> ms, kib;
    for (const Sample& s : samples) {
        ms.push_back(s.milliseconds);
        kib.push_back(s.peakKib);
    }
    return {quantile(ms, 0.5),
            quantile(ms, 0.25),
            quantile(ms, 0.75),
            *std::min_element(ms.begin(), ms.end()),
            *std::max_element(ms.begin(), ms.end()),
            quantile(kib, 0.5) / 1024};
}

Program parseProgram(char** begin, char** end)
{
    if (end - begin < 2)
        die("each program needs a title and a command");
    Program p{begin[0], {}};
    for (char** a = begin + 1; a != end; ++a)
        p.argv.emplace_back(*a);
    return p;
}

// Replaces every occurrence, so "%Wx%H" becomes "640x480" for that size. Searching from the start
// each time still ends, as the digits put in never form a new key.
std::string substituteSize(std::string arg, int width, int height)
{
    for (auto [key, value] : {std::pair{"%W", width}, std::pair{"%H", height}})
        for (size_t at; (at = arg.find(key)) != std::string::npos;)
            arg.replace(at, 2, std::to_string(value));
    return arg;
}

} // namespace

int main(int argc, char** argv)
{
    const char* samplesFile = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--samples") == 0) {
        samplesFile = argv[2];
        // Shifts the arguments so that RUNS is argv[1] with or without the option.
        argc -= 2;
        argv += 2;
    }
    if (argc < 6)
        die("usage: startup_probe [--samples FILE] RUNS TITLE_A PROGRAM_A [ARGS...] -- TITLE_B "
            "PROGRAM_B [ARGS...]");
    const int runs = std::atoi(argv[1]);
    if (runs < 1)
        die("RUNS must be at least 1");
    // The first "--" divides the programs, so A's arguments cannot contain one of their own, while
    // B's can.
    char** sep = std::find_if(argv + 2, argv + argc,
                              [](const char* a) { return std::strcmp(a, "--") == 0; });
    if (sep == argv + argc)
        die("missing -- between the two programs");
    const Program a = parseProgram(argv + 2, sep);
    Program b = parseProgram(sep + 1, argv + argc);

    Probe probe;
    const Sample first = probe.run(a); // warm-up: file system and font caches
    // Needs A's warm-up for the size and must precede B's first run, which is why b is not const.
    for (std::string& arg : b.argv)
        arg = substituteSize(arg, first.width, first.height);
    const Sample firstB = probe.run(b);
    if (firstB.width != first.width || firstB.height != first.height)
        std::fprintf(stderr, "startup_probe: note: windows differ in size (%dx%d, %dx%d)\n",
                     first.width, first.height, firstB.width, firstB.height);

    std::vector<Sample> sa, sb;
    for (int i = 0; i < runs; ++i) {
        sa.push_back(probe.run(a));
        sb.push_back(probe.run(b));
    }
    const Summary ra = summarise(sa), rb = summarise(sb);
    std::printf("Start-up to the main window mapped, %d runs each, window %dx%d\n", runs,
                first.width, first.height);
    std::printf("  %-16s %10s %18s %18s %12s\n", "", "median", "quartiles", "min..max", "peak RSS");
    auto row = [](const std::string& name, const Summary& s) {
        char quartiles[32], range[32];
        std::snprintf(quartiles, sizeof quartiles, "%.1f..%.1f ms", s.q1, s.q3);
        std::snprintf(range, sizeof range, "%.1f..%.1f ms", s.min, s.max);
        std::printf("  %-16s %7.1f ms %18s %18s %8.1f MiB\n", name.c_str(), s.median, quartiles,
                    range, s.peakMib);
    };
    row(a.title, ra);
    row(b.title, rb);
    std::printf("  %-16s %9.2fx %18s %18s %11.2fx\n", "ratio", ra.median / rb.median, "", "",
                ra.peakMib / rb.peakMib);
    // Each ratio compares two neighbouring runs: if a slow spell doubles both, 400 ms to 200 ms
    // still gives 2, as 200 to 100 did.
    std::vector<double> timeRatios, memoryRatios, frameRatios, frameA, frameB;
    for (int i = 0; i < runs; ++i) {
        const Sample &x = sa[size_t(i)], &y = sb[size_t(i)];
        timeRatios.push_back(x.milliseconds / y.milliseconds);
        memoryRatios.push_back(x.peakKib / y.peakKib);
        frameRatios.push_back(x.firstFrameMs / y.firstFrameMs);
        frameA.push_back(x.firstFrameMs);
        frameB.push_back(y.firstFrameMs);
    }
    std::printf("  %-16s %9.3fx %8.3f..%.3fx %25.3fx\n", "ratio of pairs",
                quantile(timeRatios, 0.5), quantile(timeRatios, 0.25), quantile(timeRatios, 0.75),
                quantile(memoryRatios, 0.5));
    std::printf("  first frame: %.1f ms and %.1f ms, ratio of pairs %.3fx (%.3f..%.3fx)\n",
                quantile(frameA, 0.5), quantile(frameB, 0.5), quantile(frameRatios, 0.5),
                quantile(frameRatios, 0.25), quantile(frameRatios, 0.75));
    // Comes after the report, so a file that cannot be written does not cost the printed results.
    // A and B of the same pair stand on consecutive lines.
    if (samplesFile) {
        FILE* out = std::fopen(samplesFile, "w");
        if (!out)
            die(std::string("cannot write ") + samplesFile);
        for (int i = 0; i < runs; ++i)
            for (const auto& [who, x] : {std::pair{'A', sa[size_t(i)]}, {'B', sb[size_t(i)]}})
                std::fprintf(out, "%c\t%.3f\t%.0f\t%.3f\n", who, x.milliseconds, x.peakKib,
                             x.firstFrameMs);
        std::fclose(out);
    }
    return 0;
}
