// Each kind of packaged file missing, empty and cut short, on the screens that read it.
#include <QFile>
#include <QRegularExpression>
#include <filesystem>

#include "abuse/background_jobs.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "signcheck-screens/transfer_objects.h"
#include "support/journey.h"
#include "support/note_frames.h"
#include "support/sign_catalogue.h"

namespace valmora {
namespace {

namespace fs = std::filesystem;

enum class Use { Recognising, Browsing, Checking };

struct Kind {
  const char* name;
  // Compared with the start of the path relative to the packaged folder, so it can name a folder
  // or the beginning of a file name.
  const char* prefix;  // Of the packaged paths.
  Use use;
  // Searched for in everything written to standard error. Where there are alternatives, one is
  // enough, since the message can differ with the damage.
  const char* logged;  // A regular expression.
};

constexpr Kind kKinds[] = {
    {"TargetIndex", "Targets/", Use::Recognising, "targets.index"},
    {"Detector", "Models/best", Use::Recognising, "best.onnx|detector model cannot"},
    {"Classifier", "Models/cls", Use::Recognising, "cls_new.onnx|year-print model cannot"},
    {"Cascades", "Cascades/", Use::Recognising, "\\.vect"},
    {"Database", "mscdb", Use::Browsing, "mscdbv170.bytes"},
    {"NewsHistory", "notificationhistory", Use::Browsing, "Error.*notificationhistory.db"},
    {"NotePictures", "Image/Notes/", Use::Browsing, "picture Image/Notes/|Corrupt JPEG"},
    {"FeaturePictures", "Image/Signs/", Use::Browsing, "picture Image/Signs/|Corrupt JPEG"},
    {"Clips", "Audio/", Use::Browsing, "Cannot read the clip"},
    {"Networks", "SignCheck/smallAtom/", Use::Checking, "Cannot read .*\\.nn"},
    {"FieldDetectors", "SignCheck/Cascades/5000Front10/", Use::Checking, "\\.vect"},
    {"EmblemDetectors", "SignCheck/Spark/", Use::Checking, "\\.vect"},
    {"PrecheckDetectors", "SignCheck/Cascades/5000FrontModifCheck/", Use::Checking, "\\.vect"},
    {"SamplePhotos", "Image/TestBnkPhotos/", Use::Checking, "TestBnkPhotos|Premature end of JPEG"},
};

enum class Damage { Missing, Empty, Truncated };
// Indexed by the value of Damage, so both lists must keep the same order.
constexpr const char* kDamageNames[] = {"Missing", "Empty", "Truncated"};

// Reads along with standard error, to which the detector's library writes past the log.
class ErrorOutput {
 public:
  // Without a buffer, each message is in the file at once, where Text can read it through a second
  // handle while the test runs.
  ErrorOutput() { std::setbuf(stderr = std::fopen(file_.c_str(), "w"), nullptr); }
  ~ErrorOutput() {
    // Puts the real stream back before closing the file, then passes on what was caught. The
    // folder still exists here, because members are destroyed after this body.
    std::fclose(std::exchange(stderr, real_));
    std::fputs(Text().toUtf8(), stderr);
  }

  QString Text() const {
    QFile file(file_.c_str());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "";
  }

 private:
  TemporaryFolder folder_;
  fs::path file_ = folder_.Path() / "errors";
  // Initialised before the constructor's body replaces stderr, so it holds the original stream.
  std::FILE* real_ = stderr;
};

// Reading the catalogue copies the database into the writable folder. Made in the test's own
// folder, that intact copy would be kept and would hide a damaged one.
CataloguedSign AWatermark() {
  const TemporaryWritableFolder elsewhere;  // The first copy of the database in a folder is kept.
  return FirstSign(SignShowType::WatermarkMode);
}

class DamagedData : public Journey, public ::testing::WithParamInterface<std::tuple<Kind, Damage>> {
 protected:
  void SetUp() override {
    // A directory is visited before its contents, so the parent exists by the time a file is
    // placed in it.
    for (const fs::directory_entry& real : fs::recursive_directory_iterator(packaged_.Real())) {
      const fs::path path = real.path().lexically_relative(packaged_.Real());
      const fs::path file = packaged_.Path() / path;
      if (real.is_directory()) {
        fs::create_directory(file);
      } else if (!path.string().starts_with(kind.prefix)) {
        fs::create_symlink(real, file);
      } else if (damage != Damage::Missing) {
        // Copied and not linked, because resizing through a link would cut the real file.
        fs::copy_file(real, file);
        // A truncated file keeps its first half: 1000 bytes become 500.
        fs::resize_file(file, damage == Damage::Empty ? 0 : real.file_size() / 2);
      }
    }
  }

  // What else is logged follows from the damage.
  void TearDown() override {
    PowerOff();
    // Jobs still running may read the packaged folder, which is removed along with the fixture.
    WaitForBackgroundJobs();
  }

  // The text only grows during a test, so once this is true it stays true.
  bool IsReported() const { return errors_.Text().contains(QRegularExpression(kind.logged)); }

  // The back of this note needs the tracker, the detector and the cascades, and has two look-alikes.
  void Recognise() {
    const std::string frame = WriteNoteFrame(writable_folder.Path() / "frame.png", "500-2004-2");
    Launch({.first_scene = "PreDetectScreenScene", .camera = frame.c_str()});
    WaitUntil([&] { return IsReported(); });
    // Not asserted, since the damage may rightly prevent recognition. If a result does appear, it
    // has to be the right note.
    WaitUntil([] { return SceneName() == "DetectResultScene"; }, 500ms);
    if (SceneName() == "DetectResultScene") {
      EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"500", "2004", "2"}));
    }
  }

  void Browse() {
    Preferences::SetInt(SettingKeys::kAudioMode, 1);
    LaunchAt("FirstScene");
    for (const char* scene :
         {"FirstScene", "NotificationsScene", "DetectResultScene", "AllSignsScreen", "SignInfoScreen"}) {
      feature_.HandOver();
      Open(scene);
      Step(1s);
      Turn(DeviceOrientation::LandscapeLeft);
      Turn(DeviceOrientation::Portrait);
      Grab();
    }
  }

  // The note is genuine, but a check that lacks a part must not say so.
  void Check() {
    Preferences::SetInt(SettingKeys::kSignCheckHelpsHide, 1);
    // The result is static and outlives a test. An Original left from an earlier one would fail
    // the last expectation.
    SignCheckResultTransferObject::SignCheckResult = SignCheckVq::SignCheckResult::Null;
    DataTransferer::TransferObject = {"5000", "2010", "1"};
    LaunchAt("PreSignCheckScene");
    // Some damage is reported before the camera appears, and then there may be no picture to wait
    // for.
    ASSERT_TRUE(WaitUntil([&] { return IsShown("CameraPicture") || IsReported(); }));
    for (const char* shutter : {"Capture1", "Capture2"}) {
      if (IsShown(shutter)) Tap(shutter);
      Step();
    }
    // A check still running would leave Null behind, and the expectation below would pass without
    // having tested anything.
    WaitForBackgroundJobs();
    Step(3 * kFrame);
    EXPECT_NE(SignCheckResultTransferObject::SignCheckResult, SignCheckVq::SignCheckResult::Original);
  }

  const Kind kind = std::get<Kind>(GetParam());
  const Damage damage = std::get<Damage>(GetParam());

 private:
  // Declared before packaged_, because members are initialised in this order and the sign has to
  // be read before the folder that SetUp damages exists.
  CataloguedSign feature_ = AWatermark();
  TemporaryPackagedFolder packaged_;
  ErrorOutput errors_;
};

TEST_P(DamagedData, IsReportedAndGivesNoWrongAnswer) {
  if (kind.use == Use::Recognising) Recognise();
  if (kind.use == Use::Browsing) Browse();
  if (kind.use == Use::Checking) Check();
  EXPECT_TRUE(IsReported());

  const std::string scene = SceneName();
  // Going back must still lead to another scene, so the damage may not leave the user stuck.
  PressBack();
  EXPECT_NE(SceneName(), scene);
}

std::string NameOf(const ::testing::TestParamInfo<DamagedData::ParamType>& info) {
  const auto& [kind, damage] = info.param;
  // Forms names such as ClipsEmpty. The test library accepts only letters, digits and underscores
  // here, and each name must be unique.
  return std::string(kind.name) + kDamageNames[static_cast<int>(damage)];
}

// 14 kinds with 3 sorts of damage make 42 tests.
INSTANTIATE_TEST_SUITE_P(, DamagedData,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(Damage::Missing, Damage::Empty,
                                                              Damage::Truncated)),
                         NameOf);

}  // namespace
}  // namespace valmora
