#include "model/verify_proxy_rule_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

#include "core/log.h"
#include "model/proxy_rule_parser.h"

namespace {

const char* const line_end = "\r\n";
const char* const unreadable = "Exception opening/reading file";
// A verdict line longer than this (a huge token quoted in an error) is cut, so the box stays readable.
constexpr std::size_t max_line = 200;

void log_unreadable(const std::string& path, const std::string& reason) {
    logWarning("[VerifyProxyRule] Cannot read `" + path + "`: " + reason);
}

// The whole content of a regular file of at most max_rule_file_size bytes. Anything else (a directory,
// a FIFO that would block for ever, a device that never ends) is refused with the reason in the log.
std::optional<QByteArray> read_rule_file(const std::string& path) {
    if (path.empty()) {
        log_unreadable(path, "no path");
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        log_unreadable(path, std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    std::optional<QByteArray> content;
    if (::fstat(fd, &info) != 0) {
        log_unreadable(path, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        log_unreadable(path, "not a regular file");
    } else if (static_cast<std::uint64_t>(info.st_size) > max_rule_file_size) {
        log_unreadable(path, "larger than " + std::to_string(max_rule_file_size) + " bytes");
    } else {
        QByteArray bytes;
        char chunk[65536];
        for (;;) {
            const auto got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                log_unreadable(path, std::strerror(errno));
                break;
            }
            if (got == 0) {
                content = std::move(bytes);
                break;
            }
            // The file may grow while it is read.
            if (static_cast<std::uint64_t>(bytes.size()) + got > max_rule_file_size) {
                log_unreadable(path, "larger than " + std::to_string(max_rule_file_size) + " bytes");
                break;
            }
            bytes.append(chunk, static_cast<qsizetype>(got));
        }
    }
    ::close(fd);
    return content;
}

// Each line of the report at most max_line characters, the cut ones with their full length.
std::string cut_long_lines(const std::string& report) {
    std::string result;
    std::size_t begin = 0;
    while (begin < report.size()) {
        auto end = report.find(line_end, begin);
        end = end == std::string::npos ? report.size() : end;
        const std::size_t length = end - begin;
        if (length > max_line) {
            result += report.substr(begin, max_line) + "... (cut, " + std::to_string(length) + " characters)";
        } else {
            result += report.substr(begin, length);
        }
        if (end < report.size()) {
            result += line_end;
        }
        begin = end + 2;
    }
    return result;
}

// Every problem of the parsed rules that the applications' loader would complain about or drop.
std::string review(ProxyRules& rules) {
    std::string report;
    bool defaults_seen = false;
    bool semi_auto_seen = false;
    for (const auto& rule : rules) {
        if (rule->kind == ProxyRule::Kind::Default && rule->defaults) {
            if (defaults_seen) {
                report += std::string("Allow only one default rule") + line_end;
            }
            defaults_seen = true;
            const DefaultRuleValues values = std::move(*rule->defaults);
            rule->defaults.reset();
            if (values.semi_auto_fs) {
                if (semi_auto_seen) {
                    report += std::string("Multiple definitions of value: semi automatic FS") + line_end;
                }
                semi_auto_seen = true;
            }
        }
        if (rule->warnings) {
            for (const auto& warning : *rule->warnings) {
                report += "Rule was not parsed or parsed incompletely: " + warning + line_end;
            }
            rule->warnings.reset();
        }
    }
    return report;
}

}  // namespace

std::string verify_proxy_rule_file(const std::string& path) {
    return check_proxy_rule_file(path).text;
}

ProxyRuleVerdict check_proxy_rule_file(const std::string& path) {
    const auto content = read_rule_file(path);
    if (!content) {
        return {unreadable, 2};
    }

    std::string report;
    try {
        auto rules = parse_proxy_rules(QString::fromUtf8(*content), std::make_shared<const Datacenters>(),
                                       std::make_shared<const IpGroupMap>());
        report = review(*rules);
    } catch (const std::exception& error) {
        // The caller shows the verdict in a box; a parse error is the verdict, not a crash.
        report = std::string(error.what()) + line_end;
    }
    if (report.empty()) {
        return {"Success", 0};
    }
    return {"Error:" + std::string(line_end) + cut_long_lines(report), 1};
}
