/*
 * Checks the event log by comparing the whole content of its file, which a fixed clock makes
 * predictable. The fixture's world supplies the engine and the save folder.
 */
#include "shell/logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/testing/world.h"

namespace Foo {
// The virtual destructor makes Bar polymorphic, so typeid applied to a Bar object would give its
// dynamic type, while typeid(T) gives the declared one.
struct Bar {
    virtual ~Bar() = default;
};
struct Baz : Bar {};
}  // namespace Foo

namespace UM_Logger {
namespace {

std::tm FixedTime() {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March and the stamp reads
    // 03/14/2024 09:05:03.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 14;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 3;
    return when;
}

class LoggerTest : public ::testing::Test {
protected:
    // The clock is kept in the current engine's module, so the world member must exist first; it
    // is built before SetUp runs.
    void SetUp() override { Logger::SetClock(FixedTime); }
    std::filesystem::path file() const { return world.saveDir() / "EventLog.txt"; }
    std::string Read() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::testing::World world;
};

TEST_F(LoggerTest, AppendsOneLinePerEventAfterWhatWasThere) {
    std::ofstream(file(), std::ios::binary) << "earlier\n";
    Logger::Log(Foo::Bar{}, "started");
    Logger::Log(42, "answer");
    EXPECT_EQ(Read(),
              "earlier\n"
              "[03/14/2024 09:05:03]Foo.Bar - started\n"
              "[03/14/2024 09:05:03]int - answer\n");
}

TEST_F(LoggerTest, NamesTheDeclaredTypeNotTheValue) {
    const Foo::Baz baz;
    const Foo::Bar& bar = baz;
    Logger::Log(bar, "x");
    EXPECT_EQ(Read(), "[03/14/2024 09:05:03]Foo.Bar - x\n");
}

TEST_F(LoggerTest, WritesNothingWhileOff) {
    Logger::SetActivated(false);
    Logger::Log(Foo::Bar{}, "started");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(LoggerTest, SettingsSwitchTheRunAndMakeTheFileEmpty) {
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "S", "objects": [
        {"name": "Log", "components": [{"type": "LogSettings", "isActive": false}]}]})"));
    EXPECT_FALSE(Logger::IsActivated());
    EXPECT_TRUE(std::filesystem::exists(file()));
    Logger::Log(Foo::Bar{}, "started");
    EXPECT_EQ(Read(), "");
}

TEST_F(LoggerTest, AWriteErrorIsReportedOnceAndTheGameGoesOn) {
    // A directory standing at the file's path makes opening it for writing fail.
    std::filesystem::create_directory(file());
    Logger::Log(Foo::Bar{}, "one");
    Logger::Log(Foo::Bar{}, "two");
    world.StepFrames(2);
    EXPECT_EQ(world.log().Count("UM_Logger: cannot write"), 1);
}

}  // namespace
}  // namespace UM_Logger
