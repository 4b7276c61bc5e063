/*
 * Runs a callback and turns a std::exception into a log line.
 */
#include "platform/engine/event.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora {

void Guarded(const QObject* owner, const std::function<void()>& callback) {
  // The callback may delete its owner, whose class name is logged afterwards.
  const QPointer<const QObject> alive = owner;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error(Format("{0}: {1}", alive ? alive->metaObject()->className() : "Callback", error.what()));
  }
}

}  // namespace valmora
