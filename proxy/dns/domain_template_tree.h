#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dns_wire.h"

// The labels of one name as views into the bytes that hold it, leftmost first.
using DomainLabelViews = dns_wire::LabelViews;

// The labels of a template, or nothing (with its error line logged) when the
// template is empty or has "*" anywhere but as its whole leftmost label.
std::optional<std::vector<std::string>> domain_template_labels(std::string_view name_template);

// The labels joined with dots, for log lines.
std::string join_domain_labels(std::span<const std::string_view> labels);

// Domain-name templates ("x.y" or "*.x.y") read from the right, each with a
// shared record. Not locked: the owner serialises writers with readers. A lookup
// never changes the tree, so a tree that no longer grows may be read from many
// threads at once.
template <typename Record>
class DomainTemplateTree {
public:
    using RecordPtr = std::shared_ptr<Record>;

    DomainTemplateTree() = default;
    DomainTemplateTree(const DomainTemplateTree&) = delete;
    DomainTemplateTree& operator=(const DomainTemplateTree&) = delete;

    // The record of the template, created on first use; null when refused.
    RecordPtr add_template(std::string_view name_template) {
        auto labels = domain_template_labels(name_template);
        return labels ? insert(*labels) : nullptr;
    }

    // The record at the node of the labels (leftmost first), created when missing; never null.
    RecordPtr insert(std::span<const std::string> labels) {
        Node* node = &root_;
        for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
            auto& child = node->children[*label];
            if (!child) {
                child = std::make_unique<Node>();
            }
            node = child.get();
        }
        if (!node->record) {
            node->record = std::make_shared<Record>();
        }
        return node->record;
    }

    // The records matching the name, most specific first; empty when none does.
    std::vector<RecordPtr> find(std::span<const std::string_view> labels) const {
        std::vector<RecordPtr> found;
        collect(root_, labels, found);
        return found;
    }

private:
    struct LabelHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view label) const noexcept {
            return std::hash<std::string_view>{}(label);
        }
    };
    struct Node {
        std::unordered_map<std::string, std::unique_ptr<Node>, LabelHash, std::equal_to<>> children;
        RecordPtr record;
    };

    static void collect(const Node& node, std::span<const std::string_view> labels,
                        std::vector<RecordPtr>& found) {
        if (labels.empty()) {
            if (node.record) {
                found.push_back(node.record);
            }
            return;
        }
        if (const auto child = node.children.find(labels.back()); child != node.children.end()) {
            collect(*child->second, labels.first(labels.size() - 1), found);
        }
        if (const auto any = node.children.find(std::string_view("*")); any != node.children.end()) {
            if (any->second->record) {
                found.push_back(any->second->record);
            }
        }
    }

    Node root_;
};
