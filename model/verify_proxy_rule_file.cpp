#include "model/verify_proxy_rule_file.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "model/proxy_rule_parser.h"

namespace {

const char* const line_end = "\r\n";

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
    QFile file(QString::fromStdString(path));
    // A directory opens like a file but reads as empty, which must not pass as a good rule file.
    if (path.empty() || QFileInfo(file).isDir() || !file.open(QIODevice::ReadOnly)) {
        return "Exception opening/reading file";
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return "Exception opening/reading file";
    }
    file.close();

    std::string report;
    try {
        auto rules = parse_proxy_rules(QString::fromUtf8(content), std::make_shared<const Datacenters>(),
                                       std::make_shared<const IpGroupMap>());
        report = review(*rules);
    } catch (const std::exception& error) {
        // The caller shows the verdict in a box; a parse error is the verdict, not a crash.
        report = std::string(error.what()) + line_end;
    }
    return report.empty() ? "Success" : "Error:" + std::string(line_end) + report;
}
