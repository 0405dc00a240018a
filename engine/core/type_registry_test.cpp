/*
 * Registers two empty Object types under one name and checks that the registry refuses the second
 * with a std::logic_error naming both, while a lookup still gives the first.
 */
#include "engine/core/type_registry.h"

#include <gtest/gtest.h>

#include "engine/core/register_type.h"

namespace engine {
namespace {

struct FirstHolder : Object {};
struct SecondHolder : Object {};

TEST(TypeRegistry, ASecondTypeUnderATakenNameIsRefusedNamingBothAndTheFirstStays) {
    RegisterType<FirstHolder>("Holder.Taken");
    // Repeating the same type under its own name is allowed; a clash needs a different type.
    EXPECT_NO_THROW(RegisterType<FirstHolder>("Holder.Taken"));
    try {
        RegisterType<SecondHolder>("Holder.Taken");
        FAIL() << "a duplicate name was accepted";
    } catch (const std::logic_error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("'Holder.Taken'"), std::string::npos) << text;
        EXPECT_NE(text.find("FirstHolder"), std::string::npos) << text;
        EXPECT_NE(text.find("SecondHolder"), std::string::npos) << text;
    }
    ASSERT_NE(TypeRegistry::Find("Holder.Taken"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Holder.Taken")->type, std::type_index(typeid(FirstHolder)));
}

}  // namespace
}  // namespace engine
