#include "platform/engine/engine.h"

#include <malloc.h>

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "platform/base/log.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/input/gestures.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

constexpr auto kFramePeriod = 16ms;
// After a stall, motion continues instead of jumping.
constexpr Clock::duration kLongestFrame = 250ms;

Engine* current = nullptr;

// Lets Qt's own animations, such as a flicked list's, follow the engine's clock.
class ClockDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return Since(started_) / 1ms; }

 private:
  void start() override {
    started_ = Clock::Now();
    QAnimationDriver::start();
  }

  Clock::time_point started_;
};

void LogQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  (type == QtDebugMsg || type == QtInfoMsg ? Log::Info : Log::Warning)(message.toStdString());
}

}  // namespace

struct Engine::State {
  explicit State(Timing timing) : audio(timing == Timing::Stepped) {}

  void FitCanvas() {
    Viewport::Instance().Resize(window.size());
    for (QQuickItem* layer : {&canvas, &host_layer}) {
      layer->setScale(Screen::CanvasScale());
      layer->setSize(QSizeF(window.size()) / Screen::CanvasScale());
    }
  }

  void RunComponents() {
    Components::RunFrame();
    SceneManager::DeleteDestroyed();
  }

  AudioOutput audio;
  ClockDriver driver;
  QQmlEngine qml;
  QQuickWindow window;
  QQuickItem canvas{window.contentItem()};
  QQuickItem host_layer{window.contentItem()};
  InputCollector input{window};
  GestureRecogniser gestures;
  QTimer ticker;
  QElapsedTimer stopwatch;
  bool paused = false;
};

void Engine::PrepareProcess() {
  // Pictures are decoded, and photos analysed, on other threads and freed on this one. With an arena for each
  // thread, the allocator kept about ten megabytes free at the top of each, which trimming does not return:
  // 150 MB over the feature screens. Sharing one arena cost no measurable speed.
  mallopt(M_ARENA_MAX, 1);
  // Drawing on the main thread leaves the animation clock to the engine.
  qputenv("QSG_RENDER_LOOP", "basic");
  // The canvas scales itself, so screen positions can be plain pixels.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // Qt's own event loop wakes more cheaply than GLib's, and it wakes sixty times a second.
  qputenv("QT_NO_GLIB", "1");
  qInstallMessageHandler(LogQtMessage);
}

Engine::Engine(QSize window_size, Timing timing) : state_(std::make_unique<State>(timing)) {
  current = this;
  State& state = *state_;
  state.driver.install();
  state.qml.addImportPath(":/qt/qml");
  state.canvas.setTransformOrigin(QQuickItem::TopLeft);
  state.host_layer.setTransformOrigin(QQuickItem::TopLeft);

  state.window.setColor(Qt::black);
  state.window.resize(window_size);
  state.FitCanvas();
  Screen::Reset();
  QObject::connect(&state.window, &QWindow::activeChanged, &state.ticker,
                   [&state] { Components::NotifyFocus(state.window.isActive()); });
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &state.ticker, Components::NotifyQuit);

  if (timing == Timing::Real) {
    QObject::connect(&state.ticker, &QTimer::timeout, [this, &state] {
      const Clock::duration elapsed(state.stopwatch.nsecsElapsed() / 1000);
      state.stopwatch.start();
      Frame(std::min(elapsed, kLongestFrame));
    });
    state.stopwatch.start();
    state.ticker.setTimerType(Qt::PreciseTimer);
    state.ticker.start(kFramePeriod);
  }
}

Engine::~Engine() {
  SceneManager::Clear();
  qDeleteAll(state_->host_layer.childItems());
  state_.reset();
  current = nullptr;
}

Engine& Engine::Current() { return *current; }

void Engine::Frame(Clock::duration elapsed) {
  State& state = *state_;
  if (state.paused) return;
  Clock::BeginFrame(elapsed);
  Screen::FollowDevice();
  state.FitCanvas();
  state.input.BeginFrame();
  state.gestures.Update(Input::Touches(), state.input.TakeWheel());
  state.audio.Advance(elapsed);
  if (state.driver.isRunning()) state.driver.advance();
  state.RunComponents();
  state.input.EndFrame();

  // A new scene gets its first frame at once, so that it is never drawn before it is laid out.
  if (SceneManager::LoadRequestedScene()) {
    Clock::BeginFrame({});
    state.RunComponents();
  }
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(state_->paused, paused) == paused) return;
  state_->audio.SetPaused(paused);
  state_->input.SetPaused(paused);
  state_->canvas.setEnabled(!paused);
  Components::NotifyPause(paused);
}

bool Engine::IsPaused() const { return state_->paused; }

QQuickWindow& Engine::Window() { return state_->window; }
QQmlEngine& Engine::Qml() { return state_->qml; }
QQuickItem& Engine::Canvas() { return state_->canvas; }
QQuickItem& Engine::HostLayer() { return state_->host_layer; }

}  // namespace valmora
