#include "model/proxy_rule_parser.h"

#include "model/proxy_rules/root.h"
#include "model/proxy_rules/tokens.h"

std::shared_ptr<ProxyRules> parse_proxy_rules(const QString& text,
                                              std::shared_ptr<const Datacenters> datacenters,
                                              std::shared_ptr<const IpGroupMap> ip_groups) {
    proxy_rules::ParseContext context(std::move(datacenters), std::move(ip_groups));
    proxy_rules::Root root(context);
    proxy_rules::tokenize(text, [&root](proxy_rules::TokenId id, const QString& token) {
        const auto result = root.feed(id, token);
        return result.ok && result.consumed;
    });
    return root.build_rules();
}
