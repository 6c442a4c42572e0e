#pragma once

#include <QString>
#include <memory>

#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "model/proxy_rule.h"

// Parses one application's rule text into its rules, one per statement, in text order. The text
// is lower-cased as a whole. Throws std::invalid_argument, std::logic_error or std::runtime_error
// with a fixed English text and returns nothing on failure; unknown statements and keys are kept
// as warnings in their rules. The maps are only read; ids they lack are logged and skipped.
std::shared_ptr<ProxyRules> parse_proxy_rules(const QString& text,
                                              std::shared_ptr<const Datacenters> datacenters,
                                              std::shared_ptr<const IpGroupMap> ip_groups);
