// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Qorlu {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = (std::filesystem::temp_directory_path() / ("qorlu-instance-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(folder);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

// The holder polls as its main loop would, until told to stop.
class PollingHolder {
public:
    explicit PollingHolder(SingleInstance& instance)
        : thread([this, &instance] {
              while (!stop) {
                  instance.Poll([this](int code, int data) {
                      std::lock_guard<std::mutex> lock(mutex);
                      received.emplace_back(code, data);
                  });
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    ~PollingHolder() {
        stop = true;
        thread.join();
    }
    std::vector<std::pair<int, int>> Received() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

private:
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::vector<std::pair<int, int>> received;
    std::thread thread;
};

TEST_F(SingleInstanceTest, SecondInstanceIsRefusedAndItsNotifyIsAnswered) {
    SingleInstance first("Qorlu Game", folder);
    ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);

    SingleInstance second("Qorlu Game", folder);
    EXPECT_EQ(second.Acquire(), SingleInstance::Result::AlreadyRunning);
    EXPECT_FALSE(second.IsHeld());
    PollingHolder holder(first);
    EXPECT_TRUE(second.Notify(0, 42));
    EXPECT_TRUE(second.Notify(3, -1));
    EXPECT_EQ(holder.Received(), (std::vector<std::pair<int, int>>{{0, 42}, {3, -1}}));
}

// A holder that no longer polls (it is closing, or hung) must not count as
// having taken the start over, though the kernel accepts the connection.
TEST_F(SingleInstanceTest, NotifyToAHolderThatDoesNotPollIsNotAnswered) {
    SingleInstance first("Qorlu", folder);
    ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
    SingleInstance second("Qorlu", folder);
    EXPECT_FALSE(second.Notify(0, 0, 50));
}

TEST_F(SingleInstanceTest, AHolderThatStoppedListeningRefusesAtOnceUntilItListensAgain) {
    SingleInstance first("Qorlu", folder);
    ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
    first.StopListening();
    SingleInstance second("Qorlu", folder);
    EXPECT_FALSE(second.Notify(0, 0));
    EXPECT_EQ(second.Acquire(), SingleInstance::Result::AlreadyRunning);

    // The close was called off: the holder hears starts again.
    first.Listen();
    PollingHolder holder(first);
    EXPECT_TRUE(second.Notify(0, 7));
}

TEST_F(SingleInstanceTest, LockIsFreedWithItsHolder) {
    {
        SingleInstance first("Qorlu", folder);
        ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
    }
    SingleInstance next("Qorlu", folder);
    EXPECT_FALSE(std::filesystem::exists(next.LockPath()));  // no file left behind per run
    EXPECT_FALSE(next.Notify(0, 0));                         // nobody listens any more
    EXPECT_EQ(next.Acquire(), SingleInstance::Result::Acquired);
}

TEST_F(SingleInstanceTest, ALockWonOnAFileItsHolderRemovedDoesNotCount) {
    auto first = std::make_unique<SingleInstance>("Qorlu", folder);
    ASSERT_EQ(first->Acquire(), SingleInstance::Result::Acquired);
    // A late start opened the file while the holder still had it...
    int stale = open(first->LockPath().c_str(), O_RDWR);
    ASSERT_GE(stale, 0);
    first.reset();                                  // ...and the holder left, removing it
    ASSERT_EQ(flock(stale, LOCK_EX | LOCK_NB), 0);  // the old file locks, but is no longer at the path

    SingleInstance next("Qorlu", folder);
    EXPECT_EQ(next.Acquire(), SingleInstance::Result::Acquired);
    SingleInstance third("Qorlu", folder);
    EXPECT_EQ(third.Acquire(), SingleInstance::Result::AlreadyRunning);
    close(stale);
}

TEST_F(SingleInstanceTest, OtherProductsDoNotCollide) {
    SingleInstance a("Alpha", folder);
    SingleInstance b("Beta", folder);
    EXPECT_EQ(a.Acquire(), SingleInstance::Result::Acquired);
    EXPECT_EQ(b.Acquire(), SingleInstance::Result::Acquired);
}

TEST_F(SingleInstanceTest, NameCannotLeaveTheFolder) {
    SingleInstance sneaky("../../etc/x", folder);
    EXPECT_EQ(std::filesystem::path(sneaky.LockPath()).parent_path().string(), folder);
}

TEST_F(SingleInstanceTest, FolderOthersCanWriteIsNotUsedByDefault) {
    std::string shared = folder + "/shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    chmod(shared.c_str(), 0777);
    std::string old = getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : "";
    setenv("XDG_RUNTIME_DIR", shared.c_str(), 1);
    std::string chosen = SingleInstance::DefaultRuntimeFolder();
    if (old.empty())
        unsetenv("XDG_RUNTIME_DIR");
    else
        setenv("XDG_RUNTIME_DIR", old.c_str(), 1);
    EXPECT_NE(chosen, shared);
    struct stat st;
    ASSERT_EQ(lstat(chosen.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name), had(getenv(name) != nullptr) {
        if (had) old = getenv(name);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { had ? setenv(name, old.c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    bool had;
    std::string old;
};

// Without a runtime folder the lock lives in a private folder in the temp
// folder: the instance that made it removes it as it closes; a folder it
// found there stays, and so does one that another instance still uses.
TEST_F(SingleInstanceTest, TempFolderGoesWithTheInstanceThatMadeIt) {
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr), tmp("TMPDIR", folder.c_str());
    const std::string own = folder + "/qorlu-" + std::to_string(getuid());
    {
        SingleInstance first("Qorlu");
        ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
        EXPECT_EQ(std::filesystem::path(first.LockPath()).parent_path().string(), own);
        {
            SingleInstance second("Qorlu");
            EXPECT_EQ(second.Acquire(), SingleInstance::Result::AlreadyRunning);
        }
        EXPECT_TRUE(std::filesystem::exists(own)) << "the refused start took the folder away";
    }
    EXPECT_FALSE(std::filesystem::exists(own)) << "the folder outlived the instance that made it";
    {
        auto first = std::make_unique<SingleInstance>("Qorlu");
        ASSERT_EQ(first->Acquire(), SingleInstance::Result::Acquired);
        SingleInstance other("Other game");
        ASSERT_EQ(other.Acquire(), SingleInstance::Result::Acquired);
        first.reset();
        EXPECT_TRUE(std::filesystem::exists(other.LockPath())) << "a folder in use was taken away";
    }
    ASSERT_TRUE(std::filesystem::exists(own)) << "the folder was neither instance's own to remove";
    {
        SingleInstance found("Qorlu");
        ASSERT_EQ(found.Acquire(), SingleInstance::Result::Acquired);
    }
    EXPECT_TRUE(std::filesystem::exists(own)) << "a folder the instance found there was removed";
}

// The instance that made the temp folder closed between another start's
// choosing it and taking the lock: the start makes the folder again, and
// then it is its own.
TEST_F(SingleInstanceTest, ALockFolderRemovedMeanwhileIsMadeAgain) {
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr), tmp("TMPDIR", folder.c_str());
    const std::string own = folder + "/qorlu-" + std::to_string(getuid());
    {
        SingleInstance late("Qorlu");
        ASSERT_EQ(rmdir(own.c_str()), 0);
        EXPECT_EQ(late.Acquire(), SingleInstance::Result::Acquired);
    }
    EXPECT_FALSE(std::filesystem::exists(own));
}

}  // namespace
}  // namespace Qorlu
