// Settings and news while the process is killed, and while the disk is full.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <thread>

#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "shell/news/news_history.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

using NotificationHistoryDBHelper::GetNotificationByGuid;

const QString kBody(3000, 'x');  // Every second item needs a new page of the database.

bool AddNews(int number) {
  return NotificationHistoryDBHelper::AddNotification(QString::number(number), "", "", "", kBody, "1");
}

bool HasNews(int number) {
  const auto item = GetNotificationByGuid(QString::number(number));
  return item && item->BodyEng == kBody;
}

// One start of the application's storage, in a process of its own that can report numbers.
class Process {
 public:
  explicit Process(const std::function<void(const Process&)>& body) {
    if (pipe(pipe_) != 0 || (id_ = fork()) < 0) throw std::runtime_error("Cannot start a process");
    if (id_ == 0) {
      Log::SetThreshold(Log::Level::Warning);
      body(*this);
      std::fflush(nullptr);
      _exit(::testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    close(pipe_[1]);
  }
  ~Process() { close(pipe_[0]); }

  void Report(int number) const { std::ignore = write(pipe_[1], &number, sizeof number); }

  // Nothing once the process has ended.
  std::optional<int> NextReport() const {
    int number = 0;
    if (read(pipe_[0], &number, sizeof number) != sizeof number) return std::nullopt;
    return number;
  }

  void Kill() const { kill(id_, SIGKILL); }

  bool Succeeds() const {
    int status = 0;
    return waitpid(id_, &status, 0) == id_ && status == 0;
  }

 private:
  int pipe_[2] = {};
  pid_t id_ = 0;
};

// Setting and news up to `last` are there, and nothing is reported as damaged.
bool NextStartHas(int last) {
  const Process start([&](const Process&) {
    const LogCapture log;
    EXPECT_GE(Preferences::GetInt("Last"), last);
    EXPECT_GE(std::ssize(NotificationHistoryDBHelper::GetNotificationHistory()), last);
    EXPECT_TRUE(last == 0 || HasNews(last));
    EXPECT_EQ(log.Problems(), std::vector<std::string>());
  });
  return start.Succeeds();
}

// No file can grow past `bytes`, so writes are cut short and then fail, as on a full disk.
void LimitFiles(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(Storage, AKillAtAnyMomentLosesNothingAcknowledged) {
  constexpr int kKillsInAFolder = 10;  // The first of them may hit the making of the files.
  std::mt19937 random(1);
  for (int folders = 0; folders < 20; ++folders) {
    const TemporaryWritableFolder folder;
    int acknowledged = 0;
    for (int kills = 0; kills < kKillsInAFolder; ++kills) {
      const Process writer([&](const Process& self) {
        self.Report(acknowledged);
        for (int number = acknowledged + 1; HasNews(number) || AddNews(number); ++number) {
          Preferences::SetInt("Last", number);
          self.Report(number);
        }
      });
      // Counting writes as well as time keeps the kills among them on a slow disk.
      for (int reports = 0; reports <= kills % 3; ++reports) acknowledged = writer.NextReport().value();
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
      writer.Kill();
      ASSERT_FALSE(writer.Succeeds()) << "It could not write any more";
      while (const std::optional<int> number = writer.NextReport()) acknowledged = *number;
      ASSERT_TRUE(NextStartHas(acknowledged));
    }
  }
}

TEST(Storage, AFullDiskIsReportedAndSpoilsNothing) {
  for (const int stored : {0, 3}) {
    for (const rlim_t room : {0, 100, 5'000, 14'000, 30'000}) {
      SCOPED_TRACE(testing::Message() << stored << " stored, " << room << " bytes");
      const TemporaryWritableFolder folder;
      const Process writer([&](const Process& self) {
        for (int number = 1; number <= stored; ++number) EXPECT_TRUE(AddNews(number));
        if (stored > 0) Preferences::SetInt("Last", stored);

        const LogCapture log;
        LimitFiles(room);
        Preferences::SetString("Long", QString(40'000, 'x'));
        int last = stored;
        while (AddNews(last + 1)) ++last;
        LimitFiles(RLIM_INFINITY);
        EXPECT_EQ(log.Count("Cannot write the preferences"), 1);
        EXPECT_GT(log.Count("Exception"), 0);

        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("Last"), stored);
        EXPECT_TRUE(AddNews(++last)) << "There is room again";
        Preferences::SetInt("Last", last);
        self.Report(last);
      });
      ASSERT_TRUE(writer.Succeeds());
      EXPECT_TRUE(NextStartHas(writer.NextReport().value()));
    }
  }
}

}  // namespace
}  // namespace valmora
