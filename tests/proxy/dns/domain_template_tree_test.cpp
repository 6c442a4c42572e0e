#include "proxy/dns/domain_template_tree.h"

#include <gtest/gtest.h>

#include "tests/support/log_lines.h"

namespace {

constexpr const char* AsteriskError = "Asterisk (*) in domain name template may be used only for subdomains";
constexpr const char* EmptyError = "No domain name defined";

struct Record {};
using Tree = DomainTemplateTree<Record>;

// Views into a name, leftmost label first, as the readers of DNS messages hand them over.
DomainLabelViews labels_of(const std::string& name) {
    static std::vector<std::unique_ptr<std::string>> kept;
    kept.push_back(std::make_unique<std::string>(name));
    DomainLabelViews labels;
    std::string_view rest = *kept.back();
    for (;;) {
        const auto dot = rest.find('.');
        labels.push_back(rest.substr(0, dot));
        if (dot == std::string_view::npos) {
            return labels;
        }
        rest.remove_prefix(dot + 1);
    }
}

class LoggedTreeTest : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }
    std::vector<std::string> lines;
    Tree tree;
};

struct TemplateCase {
    const char* name_template;
    const char* error;  // null: accepted
};

class TemplateSyntaxTest : public LoggedTreeTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(TemplateSyntaxTest, AsteriskOnlyAsTheWholeLeftmostLabel) {
    const auto& c = GetParam();
    const auto record = tree.add_template(c.name_template);
    if (c.error) {
        EXPECT_EQ(record, nullptr);
        EXPECT_EQ(lines, std::vector<std::string>{c.error});
    } else {
        EXPECT_NE(record, nullptr);
        EXPECT_TRUE(lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateSyntaxTest,
    ::testing::Values(TemplateCase{"x.y", nullptr}, TemplateCase{"*.x.y", nullptr},
                      TemplateCase{"*..y", nullptr},  // labels "*", empty, "y"
                      TemplateCase{"a.*.y", AsteriskError}, TemplateCase{"*", AsteriskError},
                      TemplateCase{"*.", AsteriskError}, TemplateCase{"**.x.y", AsteriskError},
                      TemplateCase{"*.x.*", AsteriskError}, TemplateCase{"x*.y", AsteriskError},
                      TemplateCase{"", EmptyError}));

TEST_F(LoggedTreeTest, AWildcardMatchesDeeperNamesOnlyAndComesAfterExactOnes) {
    const auto exact = tree.add_template("a.x.y");
    const auto deep = tree.add_template("*.x.y");
    const auto shallow = tree.add_template("*.y");
    const auto bare = tree.add_template("x.y");

    EXPECT_EQ(tree.find(labels_of("a.x.y")), (std::vector{exact, deep, shallow}));
    EXPECT_EQ(tree.find(labels_of("b.a.x.y")), (std::vector{deep, shallow}));
    EXPECT_EQ(tree.find(labels_of("x.y")), (std::vector{bare, shallow}));
    EXPECT_TRUE(tree.find(labels_of("y")).empty());
    EXPECT_TRUE(tree.find(labels_of("x.z")).empty());
}

TEST_F(LoggedTreeTest, TheSameTemplateGivesTheSameRecord) {
    const auto first = tree.add_template("*.x.y");
    EXPECT_EQ(tree.add_template("*.x.y"), first);
    EXPECT_NE(tree.add_template("x.y"), first);
}

TEST_F(LoggedTreeTest, LabelsAreComparedByteForByte) {
    (void)tree.add_template("x.y");
    (void)tree.add_template("*.y");
    EXPECT_EQ(tree.find(labels_of("X.y")).size(), 1u);  // only the wildcard
    EXPECT_TRUE(tree.find(labels_of("x.Y")).empty());
}

TEST_F(LoggedTreeTest, ATemplateWithAnEmptyLabelIsKeptButMatchesNoRealName) {
    const auto record = tree.add_template("a..y");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(tree.find(labels_of("a.b.y")).empty());
    EXPECT_TRUE(tree.find(labels_of("a.y")).empty());
}

TEST(DomainLabels, JoinedWithDotsForLogLines) {
    EXPECT_EQ(join_domain_labels(labels_of("a.x.y")), "a.x.y");
    EXPECT_EQ(join_domain_labels({}), "");
}

}  // namespace
