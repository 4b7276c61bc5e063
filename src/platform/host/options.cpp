/*
 * Turns the command line into HostOptions, or throws BadOption at the first thing it cannot use.
 * Qt splits the arguments; plain values are then copied as they are, and after them the size, the
 * broker, the photos and the extras are checked in that order. Without --size or --push-broker,
 * the defaults in HostOptions stand.
 */
#include "platform/host/options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace valmora {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
constexpr int kLastPort = 65535;

QSize ParseSize(const QString& text) {
  // Text that does not match leaves both captures empty, and toInt makes 0 of them, as it does of
  // a number too big for an int. So "540" fails the range check below like "0x960".
  const auto match = QRegularExpression("^(\\d+)x(\\d+)$").match(text);
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  // The braces matter: this form of minmax returns copies, while the two-argument form would
  // return references to temporaries. 1600x1200 gives 1200 and 1600, and one test of each covers
  // both limits for both sides.
  const auto [shorter, longer] = std::minmax({size.width(), size.height()});
  if (shorter < kSmallestSide || longer > kLargestSide) {
    throw BadOption(QString("--size wants WxH, each from %1 to %2, not \"%3\"")
                        .arg(kSmallestSide)
                        .arg(kLargestSide)
                        .arg(text));
  }
  return size;
}

void ParseBroker(const QString& text, HostOptions& options) {
  // The brackets around an IPv6 address are dropped, and the port is what follows the last colon:
  // "[::1]:1883" gives "::1" and 1883. Without a match the port is 0, which the range check
  // refuses.
  const auto match = QRegularExpression(R"(^\[?(.+?)\]?:(\d+)$)").match(text);
  options.broker_host = match.captured(1);
  options.broker_port = match.captured(2).toInt();
  if (options.broker_port < 1 || options.broker_port > kLastPort) {
    throw BadOption("--push-broker wants HOST:PORT, not \"" + text + "\"");
  }
}

}  // namespace

HostOptions ParseOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  // Naming a value makes Qt demand one, so a bare "--size" at the end fails in parse().
  for (const char* name : {"data", "size", "scene", "camera", "photo", "push-broker", "extra"}) {
    parser.addOption({name, {}, "value"});
  }
  parser.addOptions({QCommandLineOption("screen-reader"), QCommandLineOption(QStringList{"h", "help"})});
  // Unlike process(), parse() reports an error and leaves the application running.
  if (!parser.parse(arguments)) throw BadOption(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    throw BadOption("Unexpected argument \"" + parser.positionalArguments().front() + "\"");
  }

  // value() takes the last of a repeated option, values() all of them in order. --help skips none
  // of the checks that follow.
  HostOptions options{.data_folder = parser.value("data"),
                      .first_scene = parser.value("scene"),
                      .camera = parser.value("camera"),
                      .photos = parser.values("photo"),
                      .screen_reader = parser.isSet("screen-reader"),
                      .help = parser.isSet("help")};
  if (parser.isSet("size")) options.window_size = ParseSize(parser.value("size"));
  if (parser.isSet("push-broker")) ParseBroker(parser.value("push-broker"), options);
  for (const QString& photo : options.photos) {
    if (!QFileInfo(photo).isFile()) throw BadOption("--photo names no file: \"" + photo + "\"");
  }
  for (const QString& extra : parser.values("extra")) {
    // Refuses both a missing "=" (-1) and an empty key (0).
    if (extra.indexOf('=') < 1) throw BadOption("--extra wants KEY=VALUE, not \"" + extra + "\"");
    // Only the first "=" separates: "a=b=c" sets a to "b=c". A repeated key keeps its last value.
    options.extras[extra.section('=', 0, 0)] = extra.section('=', 1);
  }
  return options;
}

// Written by hand, so a change to the options or to the default window size has to be repeated
// here.
const char* HelpText() {
  return R"(Usage: valmora [options]

  --data DIR               writable folder (default: the user's data folder)
  --size WxH               window size in pixels (default: 540x960)
  --scene NAME             first scene, also for those that no screen opens
  --camera SOURCE          device, video file or picture
  --photo FILE             repeatable: what the next photos taken will show (JPEG or PNG)
  --screen-reader          act as if the system's screen reader were on
  --push-broker HOST:PORT  the MQTT broker that delivers news
  --extra KEY=VALUE        repeatable: an extra of the launching intent

Keys and mouse stand in for the phone:

  left button              a finger
  wheel                    pinch and stretch
  Escape                   the back key
  arrows, right-drag       tilt
  L                        hold the phone up to the light, and lower it again
  [ and ]                  turn about the vertical axis (compass)
  Home                     lay the phone flat
  F2                       turn the phone: upright, left side down, right side down
  F3                       pause and resume
  F4                       a display cut-out on and off
  F5                       the camera permission: granted, ask again, denied
)";
}

}  // namespace valmora
