// The entry to the analysis library: one check of a note from two photos.
//
// Photos are 8-bit RGB or RGBA at the camera's resolution: the note straight on, and then tilted.
#pragma once

#include "signcheck/fields/bnk_cropper.h"
#include "signcheck/network/neural_network.h"
#include "signcheck/result/find_result.h"
#include "signcheck/spark/spark_solver.h"

namespace valmora::SignCheckVq {

// The keys of a note's texture statistics, and the files of the networks that rate them.
struct TextureKeys {
  const char* wave_atom_key;
  const char* wave_atom_file;
  const char* pattern_key;
  const char* pattern_file;
};

inline constexpr TextureKeys kTexture5000{"5000Front", "SignCheck/smallAtom/front_5000_2010.nn",
                                          "5000_2010Front", "SignCheck/smallPatterns/5000_front_pattern2.nn"};
inline constexpr TextureKeys kTexture2000{"2000Front", "SignCheck/smallAtom/2000_front_atom_zoom.nn",
                                          "2000Front", "SignCheck/smallPatterns/2000_front_pattern_zoom.nn"};
inline constexpr TextureKeys kTexture1000{"1000Front", "SignCheck/smallAtom/1000_front_atom_test3_1.nn",
                                          "1000Front", "SignCheck/smallPatterns/1000_front_pattern1.nn"};

struct WaveAtomNetworks {
  NeuralNetwork Front5000_2010Network{kTexture5000.wave_atom_file};
  NeuralNetwork Front2000Network{kTexture2000.wave_atom_file};
  NeuralNetwork Front1000Network{kTexture1000.wave_atom_file};
};

struct PatternNetworks {
  NeuralNetwork Front5000Network{kTexture5000.pattern_file};
  NeuralNetwork Front2000Network{kTexture2000.pattern_file};
  NeuralNetwork Front1000Network{kTexture1000.pattern_file};
};

// The library's loaded parts, for one check at a time. Making them reads the six networks, and throws when
// one is missing or malformed; the detectors are read on their first use.
struct SignCheckModules {
  SignCheckModules() = default;
  SignCheckModules(const SignCheckModules&) = delete;
  SignCheckModules& operator=(const SignCheckModules&) = delete;

  SignCheckVq::WaveAtomNetworks WaveAtomNetworks;
  SignCheckVq::PatternNetworks PatternNetworks;
  SignCheckVq::BnkCropper BnkCropper;
  SignCheckVq::SparkSolver SparkSolver{BnkCropper};
};

// An exception of any step passes to the caller.
namespace Front1000SignChecker {
// Marks what it found on the tilted photo.
FindResult CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom, SignCheckModules& modules);
}  // namespace Front1000SignChecker
namespace Front2000SignChecker {
FindResult CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom, SignCheckModules& modules);
}
namespace Front5000_2010_SignChecker {
// Releases both photos once it has measured the emblem.
FindResult CheckSign(cv::Mat& photo_top, cv::Mat& photo_bottom, SignCheckModules& modules);
}  // namespace Front5000_2010_SignChecker

// All that the check's worker does: runs the note's checker, releases the intermediate images, and fills in
// the note and the run time. An exception gives the error "Exception", a note without a checker "ERROR".
FindResult RunSignCheck(int value, int year, cv::Mat straight, cv::Mat tilted, SignCheckModules& modules);

}  // namespace valmora::SignCheckVq
