// morvane-world-link: the links of the local service's world under ./run.sh as root. Each link
// joins two TAP devices, each in a network namespace of the world, and carries every frame from
// one to the other after a one-way delay, at most at a rate, in user space: the kernel here has
// no traffic shaping of its own. Routing stays the kernels' (the namespaces between the links
// forward), so a route trace meets real hops.
//
//   morvane-world-link NS_A/TAP_A=NS_B/TAP_B/DELAY_MS[/RATE_MBIT] ...
//
// The TAP devices must exist (ip tuntap add ... mode tap); the program runs until it is killed.

#include <fcntl.h>
#include <linux/if.h>
#include <linux/if_tun.h>
#include <pthread.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string system_error(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Puts the thread on the real-time FIFO scheduler at a low priority, above every ordinary thread:
// on a machine whose cores are all busy, time slices would otherwise hold frames back past their
// due time and the link's rate and delays would be the machine's, not the world's. Without the
// right to (no CAP_SYS_NICE), the thread runs on as it was and the link says so once.
void make_realtime(pthread_t thread) {
    sched_param param{};
    param.sched_priority = 10;
    const int error = pthread_setschedparam(thread, SCHED_FIFO, &param);
    static std::once_flag told;
    if (error != 0) {
        std::call_once(told, [error] {
            std::fprintf(stderr, "[world-link] real-time priority: %s; a busy machine may slow the links\n",
                         std::strerror(error));
        });
    }
}

// Opens the TAP device of that name inside the namespace; the calling thread comes back to its own.
int open_tap(const std::string& netns, const std::string& name) {
    const int own = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = open(("/var/run/netns/" + netns).c_str(), O_RDONLY | O_CLOEXEC);
    if (own < 0 || target < 0) {
        throw std::runtime_error(system_error("network namespace " + netns));
    }
    if (setns(target, CLONE_NEWNET) != 0) {
        throw std::runtime_error(system_error("entering " + netns));
    }
    const int tap = open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    ifreq request{};
    request.ifr_flags = IFF_TAP | IFF_NO_PI;
    std::snprintf(request.ifr_name, IFNAMSIZ, "%s", name.c_str());
    const bool attached = tap >= 0 && ioctl(tap, TUNSETIFF, &request) == 0;
    const std::string error = attached ? std::string() : system_error("TAP device " + netns + "/" + name);
    if (setns(own, CLONE_NEWNET) != 0) {
        throw std::runtime_error(system_error("leaving " + netns));
    }
    close(own);
    close(target);
    if (!attached) {
        throw std::runtime_error(error);
    }
    return tap;
}

// One direction of a link: a reader takes frames as they come, a writer hands each on when its
// time has come. Frames never overtake each other.
class Direction {
public:
    Direction(int from, int to, std::chrono::microseconds delay, double rate_bits)
        : from_(from), to_(to), delay_(delay), rate_bits_(rate_bits) {}

    void run() {
        std::thread writer([this] { write_loop(); });
        make_realtime(writer.native_handle());
        make_realtime(pthread_self());
        read_loop();
        writer.join();
    }

private:
    struct Frame {
        Clock::time_point due;
        std::vector<unsigned char> bytes;
    };

    // Bytes that may wait for the rate before a frame is dropped, as a router's queue would.
    static constexpr std::size_t QueueBytes = 256 * 1024;

    void read_loop() {
        std::vector<unsigned char> buffer(65536);
        for (;;) {
            const ssize_t got = read(from_, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                std::fprintf(stderr, "[world-link] %s\n", system_error("reading a frame").c_str());
                std::lock_guard lock(mutex_);
                stopped_ = true;
                ready_.notify_one();
                return;
            }
            const auto now = Clock::now();
            std::lock_guard lock(mutex_);
            Clock::time_point departure = now;
            if (rate_bits_ > 0) {
                if (queued_bytes_ + static_cast<std::size_t>(got) > QueueBytes) {
                    continue;  // the queue is full: the frame is lost
                }
                departure = std::max(now, last_departure_) +
                            std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(static_cast<double>(got) * 8 / rate_bits_));
                last_departure_ = departure;
                queued_bytes_ += static_cast<std::size_t>(got);
            }
            frames_.push_back({departure + delay_, {buffer.begin(), buffer.begin() + got}});
            ready_.notify_one();
        }
    }

    void write_loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ready_.wait(lock, [this] { return stopped_ || !frames_.empty(); });
            if (stopped_) {
                return;
            }
            const Clock::time_point due = frames_.front().due;
            if (ready_.wait_until(lock, due, [this] { return stopped_; })) {
                return;
            }
            Frame frame = std::move(frames_.front());
            frames_.pop_front();
            if (rate_bits_ > 0) {
                queued_bytes_ -= frame.bytes.size();
            }
            lock.unlock();
            if (write(to_, frame.bytes.data(), frame.bytes.size()) < 0 && errno != EIO) {
                std::fprintf(stderr, "[world-link] %s\n", system_error("writing a frame").c_str());
            }
            lock.lock();
        }
    }

    const int from_;
    const int to_;
    const std::chrono::microseconds delay_;
    const double rate_bits_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Frame> frames_;
    std::size_t queued_bytes_ = 0;
    Clock::time_point last_departure_{};
    bool stopped_ = false;
};

struct LinkEnd {
    std::string netns;
    std::string tap;
};

LinkEnd parse_end(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
        throw std::runtime_error("a link end is NAMESPACE/TAP, not \"" + text + "\"");
    }
    return {text.substr(0, slash), text.substr(slash + 1)};
}

double parse_number(const std::string& text, const std::string& what) {
    std::size_t used = 0;
    double value = -1;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
    }
    if (used != text.size() || value < 0) {
        throw std::runtime_error(what + " must be a number of at least 0, not \"" + text + "\"");
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s NS_A/TAP_A=NS_B/TAP_B/DELAY_MS[/RATE_MBIT] ...\n", argv[0]);
        return 2;
    }
    std::vector<std::unique_ptr<Direction>> directions;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string link = argv[i];
            const auto equals = link.find('=');
            if (equals == std::string::npos) {
                throw std::runtime_error("a link is NS_A/TAP_A=NS_B/TAP_B/DELAY_MS[/RATE_MBIT]");
            }
            const LinkEnd a = parse_end(link.substr(0, equals));
            std::string rest = link.substr(equals + 1);
            // NS_B/TAP_B/DELAY_MS[/RATE_MBIT]
            std::vector<std::string> parts;
            for (std::size_t start = 0;;) {
                const auto next = rest.find('/', start);
                parts.push_back(rest.substr(start, next - start));
                if (next == std::string::npos) {
                    break;
                }
                start = next + 1;
            }
            if (parts.size() < 3 || parts.size() > 4) {
                throw std::runtime_error("a link is NS_A/TAP_A=NS_B/TAP_B/DELAY_MS[/RATE_MBIT], not \"" +
                                         link + "\"");
            }
            const LinkEnd b = parse_end(parts[0] + "/" + parts[1]);
            const auto delay = std::chrono::microseconds(
                static_cast<std::int64_t>(parse_number(parts[2], "the delay") * 1000));
            const double rate = parts.size() == 4 ? parse_number(parts[3], "the rate") * 1e6 : 0;
            const int tap_a = open_tap(a.netns, a.tap);
            const int tap_b = open_tap(b.netns, b.tap);
            directions.push_back(std::make_unique<Direction>(tap_a, tap_b, delay, rate));
            directions.push_back(std::make_unique<Direction>(tap_b, tap_a, delay, rate));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "[world-link] %s\n", error.what());
        return 1;
    }
    std::vector<std::thread> threads;
    for (auto& direction : directions) {
        threads.emplace_back([&direction] { direction->run(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    return 1;  // a device went away
}
