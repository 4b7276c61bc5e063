/*
 * Runs the note checks and the texture measurements on picture files and prints the results as
 * JSON. Check() builds one PairChecker for the denomination and reuses its modules for every pair
 * of pictures, and each Outcome leaves through Print(). A pair that throws still gets its line,
 * with the error as its result, and the loop goes on to the next. Both subcommands read pictures
 * through ReadRgb(), so the analysis gets RGB.
 */
#include <chrono>
#include <cmath>
#include <iostream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "evaluate/commands.h"
#include "evaluate/muted_output.h"
#include "platform/base/text.h"
#include "signcheck/modification/bnk_modification_checker.h"
#include "signcheck/sign_checkers.h"
#include "signcheck/texture/atom_code.h"
#include "signcheck/texture/pattern_calculator.h"
#include "signcheck/texture/wave_atom.h"

namespace valmora::evaluate {
namespace {

using namespace SignCheckVq;

// imread() reports failure by an empty matrix, not by an exception, so the test turns it into one
// that names the file. It loads channels as BGR, hence the conversion.
cv::Mat ReadRgb(const std::string& file) {
  cv::Mat picture = cv::imread(file);
  if (picture.empty()) throw std::runtime_error(Format("{0} is not a readable picture", file));
  cv::cvtColor(picture, picture, cv::COLOR_BGR2RGB);
  return picture;
}

// The defaults matter: a pair that failed is printed from an Outcome with only `result` set, so it
// shows a false precheck and 0 ms.
struct Outcome {
  bool precheck = false;
  FindResult result;
  std::chrono::duration<double, std::milli> time{};
};

class PairChecker {
 public:
  explicit PairChecker(const std::string& value)
      : value_(std::stoi(value)), nominal_(Convertors::GetNominalByStr(value)) {}

  Outcome Check(const cv::Mat& straight, const cv::Mat& tilted) {
    // Lives until the return, so output of the checks cannot mix with the JSON. Print() must
    // therefore run after Check() has returned, as it does in the loop below.
    const MutedOutput muted;
    const auto start = std::chrono::steady_clock::now();
    // Members in braces are initialised from left to right, so the clock is read last and the time
    // covers both checks. The value 2000 is checked with 2017, the other two with 2010.
    return {precheck_.CheckBnkModification(straight, nominal_),
            RunSignCheck(value_, value_ == 2000 ? 2017 : 2010, straight, tilted, modules_),
            std::chrono::steady_clock::now() - start};
  }

 private:
  int value_;
  Nominal nominal_;
  BnkModificationChecker precheck_;
  SignCheckModules modules_;
};

void Print(const Outcome& outcome) {
  const FindResult& result = outcome.result;
  const std::string detail = Format("{0};[err={1}];[weights={2}]", result.SignCheckResultStr(),
                                    result.FullError(), result.DebugDetectorResultString());
  std::cout << Format(R"({"precheck":{0},"verdict":{1},"score":{2},"error":{3},"detail":{4},"ms":{5}})",
                      outcome.precheck ? "true" : "false", Quoted(NameOf(result.SignCheckResultEnum())),
                      result.SignCheckResultPatialValue(), Quoted(result.Error), Quoted(detail),
                      ToFixedText(outcome.time.count(), 1))
            << std::endl;
}

// JSON has no NaN, which is the skewness of a blank field.
std::string JsonArray(std::span<const double> values) {
  std::string list;
  for (const double value : values) {
    // Infinities become null as well. A value is replaced and never dropped, so the others keep
    // their positions.
    list += (list.empty() ? "" : ",") + (std::isfinite(value) ? ToText(value) : "null");
  }
  return '[' + list + ']';
}

}  // namespace

int Check(Arguments arguments) {
  // One denomination and then whole pairs make an odd count of at least 3. With 4 arguments, the
  // last straight picture would lack its tilted one.
  if (arguments.size() < 3 || arguments.size() % 2 == 0) throw UsageError();
  if (arguments[0] != "1000" && arguments[0] != "2000" && arguments[0] != "5000") throw UsageError();
  PairChecker checker(arguments[0]);

  int status = 0;
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    try {
      const cv::Mat straight = ReadRgb(arguments[i]);
      Print(checker.Check(straight, ReadRgb(arguments[i + 1])));
    } catch (const std::exception& error) {
      // Status 1 records that some pair failed, and later successes do not reset it.
      Print({.result = FindResult(error.what())});
      status = 1;
    }
  }
  return status;
}

int Texture(Arguments arguments) {
  if (arguments.size() != 1) throw UsageError();
  const cv::Mat square = AtomCode::GetMatForAtom(ReadRgb(arguments[0]));
  std::string atoms;
  for (int scale = 1; scale <= 4; ++scale) {
    atoms += (scale > 1 ? "," : "") + JsonArray(WaveAtom::GetWaveAtomRezForMat(square, scale));
  }
  std::cout << Format(R"({"atoms":[{0}],"pattern":{1}})", atoms,
                      JsonArray(PatternCalculator::GetVectorForField(square, 27)))
            << std::endl;
  return 0;
}

}  // namespace valmora::evaluate
