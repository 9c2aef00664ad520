/*
 * Runs the same checks against three container variants that map text keys to row pointers, so N,
 * S and H must behave alike. The typed fixture fills one container with three rows, and the tests
 * then look up, remove or extract by key and compare addresses, which shows that the caller's own
 * object comes back. Positions follow insertion order and close up after a removal.
 */
#include "core/data/KXContainer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
  std::string name;
};

template <class Container>
class KXContainerTest : public ::testing::Test {
 protected:
  void InsertAll() {
    // A failed ASSERT here ends only InsertAll, not the test that called it, so the checks after
    // the call would still run.
    for (Row* row : {&a, &b, &c}) ASSERT_TRUE(container.Insert(row->name.c_str(), row));
  }
  // Declared ahead of the container, so the rows and the names whose characters serve as keys are
  // destroyed after it.
  Row a{"alfa"}, b{"beta"}, c{"gama"};
  Container container;
};

using Variants = ::testing::Types<TKXContainerN<Row>, TKXContainerS<Row>, TKXContainerH<Row>>;
TYPED_TEST_SUITE(KXContainerTest, Variants);

TYPED_TEST(KXContainerTest, KeepsInsertionOrderThroughRemoval) {
  this->InsertAll();
  EXPECT_EQ(this->container.GetSize(), 3u);
  EXPECT_EQ(this->container.Find("beta"), &this->b);
  EXPECT_TRUE(this->container.Remove("alfa"));
  EXPECT_EQ(this->container.GetSize(), 2u);
  EXPECT_EQ(this->container.GetItem(0), &this->b);
  EXPECT_EQ(this->container.GetItem(1), &this->c);
  EXPECT_EQ(this->container.GetItem(2), nullptr);
  EXPECT_EQ(this->container.Find("alfa"), nullptr);
  EXPECT_FALSE(this->container.Remove("alfa"));
}

TYPED_TEST(KXContainerTest, RefusesDuplicatesAndNullKeys) {
  this->InsertAll();
  // The same key at another address: had the insertion replaced the entry, Find would return other
  // instead of b.
  Row other{"beta"};
  EXPECT_FALSE(this->container.Insert(other.name.c_str(), &other));
  EXPECT_FALSE(this->container.Insert(nullptr, &other));
  EXPECT_EQ(this->container.GetSize(), 3u);
  EXPECT_EQ(this->container.Find("beta"), &this->b);
  EXPECT_EQ(this->container.Find(nullptr), nullptr);
}

TYPED_TEST(KXContainerTest, KeysAreCaseSensitive) {
  this->InsertAll();
  EXPECT_EQ(this->container.Find("Beta"), nullptr);
  EXPECT_EQ(this->container.Find("bet"), nullptr);
  Row upper{"BETA"};
  EXPECT_TRUE(this->container.Insert(upper.name.c_str(), &upper));
  EXPECT_EQ(this->container.Find("BETA"), &upper);
}

TYPED_TEST(KXContainerTest, ExtractHandsBackTheValue) {
  this->InsertAll();
  EXPECT_EQ(this->container.Extract("delta"), nullptr);
  EXPECT_EQ(this->container.GetSize(), 3u);
  EXPECT_EQ(this->container.Extract("beta"), &this->b);
  EXPECT_EQ(this->container.GetSize(), 2u);
  EXPECT_EQ(this->container.GetItem(1), &this->c);
  EXPECT_EQ(this->container.Extract(nullptr), nullptr);
}

// The container never owns its values: destroying it leaves them alone.
TEST(KXContainer, DestructionLeavesValuesToTheirOwners) {
  Row row{"alfa"};
  {
    TKXContainerN<Row> container;
    container.Insert(row.name.c_str(), &row);
  }
  EXPECT_EQ(row.name, "alfa");
}

}  // namespace
