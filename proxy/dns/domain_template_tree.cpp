#include "proxy/dns/domain_template_tree.h"

#include "core/log.h"

namespace {

// "*" only as the whole leftmost label, followed by a dot and a rest without "*".
bool valid_asterisk_use(std::string_view name_template) {
    if (name_template.find('*') == std::string_view::npos) {
        return true;
    }
    return name_template.size() > 2 && name_template[0] == '*' && name_template[1] == '.' &&
           name_template.find('*', 2) == std::string_view::npos;
}

}  // namespace

std::optional<std::vector<std::string>> domain_template_labels(std::string_view name_template) {
    if (!valid_asterisk_use(name_template)) {
        if (hasLog()) {
            logError("Asterisk (*) in domain name template may be used only for subdomains");
        }
        return std::nullopt;
    }
    if (name_template.empty()) {
        if (hasLog()) {
            logError("No domain name defined");
        }
        return std::nullopt;
    }
    std::vector<std::string> labels;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = name_template.find('.', start);
        labels.emplace_back(name_template.substr(start, dot - start));
        if (dot == std::string_view::npos) {
            return labels;
        }
        start = dot + 1;
    }
}

std::string join_domain_labels(std::span<const std::string_view> labels) {
    std::string name;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) {
            name += '.';
        }
        name += labels[i];
    }
    return name;
}
