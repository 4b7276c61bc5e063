/*
 * Turns passages into words without digits and then into Ogg Vorbis clips. WriteClips first
 * prepares the whole list on one thread, so a number without words throws before any speech is
 * made. The clips are then made in parallel: Synthesise has espeak-ng write a wave file, Compress
 * encodes it, and the wave file is removed. The tasks share just the finished list, which they
 * read and do not change.
 */
#include "packager/texts/speech.h"

#include <QProcess>
#include <opencv2/core/utility.hpp>
#include <sndfile.hh>
#include <stdexcept>

#include "platform/base/text.h"

namespace valmora::packager {
namespace {

constexpr int kWordsPerMinute = 160;
constexpr double kVorbisQuality = 0.0;  // of 0 to 1; ample for a synthetic voice

void Synthesise(const std::string& words, const Language& language, const std::filesystem::path& wave) {
  QProcess espeak;
  // The words go in through standard input as UTF-8, which "-b 1" announces.
  espeak.start("espeak-ng", {"-v", language.voice, "-s", QString::number(kWordsPerMinute), "-b", "1", "-w",
                             wave.c_str(), "--stdin"});
  espeak.write(words.c_str());
  // Without this espeak-ng would go on waiting for more text.
  espeak.closeWriteChannel();
  // -1 waits without a time limit. The call also returns false when the program could not be
  // started, so a missing espeak-ng ends up here too.
  if (!espeak.waitForFinished(-1) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0) {
    throw std::runtime_error("espeak-ng (Debian package espeak-ng) is missing or failed: " +
                             espeak.readAllStandardError().toStdString());
  }
}

void Compress(const std::filesystem::path& wave, const std::filesystem::path& clip) {
  SndfileHandle from(wave.string());
  if (from.error() || from.frames() == 0) throw std::runtime_error("no speech in " + wave.string());
  SndfileHandle to(clip.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, from.samplerate());
  double quality = kVorbisQuality;
  // The quality has to be set before the first samples are written.
  to.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  std::array<float, 4096> samples;
  // With one channel, samples and frames are the same count. 10000 samples arrive as 4096, 4096
  // and 1808, and the 0 after them ends the loop.
  while (const sf_count_t count = from.read(samples.data(), samples.size())) {
    if (to.write(samples.data(), count) != count) throw std::runtime_error("cannot write " + clip.string());
  }
}

}  // namespace

std::string SpokenForm(const TextSources& sources, const std::string& passage, std::size_t language) {
  constexpr char kDigits[] = "0123456789";
  std::string words = sources.passages.at(passage)[language];
  // The search starts again from the beginning after each replacement, so the words for a number
  // must contain no digits themselves.
  for (std::size_t start = 0; (start = words.find_first_of(kDigits)) != std::string::npos;) {
    // When the digits end the text, the length comes out larger than what is left, and substr
    // stops at the end.
    const std::string digits = words.substr(start, words.find_first_not_of(kDigits, start) - start);
    const auto number = sources.numbers.find(digits);
    if (number == sources.numbers.end()) {
      throw std::runtime_error(Format("numbers.xml has no words for {0} in {1}", digits, passage));
    }
    words.replace(start, digits.size(), number->second[language]);
  }
  return words;
}

void WriteClips(const TextSources& sources, const std::filesystem::path& packaged) {
  struct Clip {
    std::string words;
    Language language;
    std::string path;  // without an extension
  };

  std::filesystem::remove_all(packaged / "Audio");
  std::vector<Clip> clips;
  for (const auto& [passage, wording] : sources.passages) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      const std::filesystem::path path = packaged / ClipPath(passage, kLanguages[i]);
      std::filesystem::create_directories(path.parent_path());
      clips.push_back({SpokenForm(sources, passage, i), kLanguages[i], path});
    }
  }

  // Passage names are unique map keys and each language has its own folder, so no two tasks write
  // the same file.
  cv::parallel_for_({0, static_cast<int>(clips.size())}, [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) {
      const Clip& clip = clips[i];
      Synthesise(clip.words, clip.language, clip.path + ".wav");
      Compress(clip.path + ".wav", clip.path + ".ogg");
      std::filesystem::remove(clip.path + ".wav");
    }
  });
}

}  // namespace valmora::packager
